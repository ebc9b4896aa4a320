// Opening the game's help from the program, through the help module.
#include "helpcall.h"

#include "helpmodule.h"
#include "programmodule.h"

void ShowProgramHelp(QWidget *owner, const QString &executablePath)
{
    static const auto show =
        reinterpret_cast<ShowHelpFunction>(ResolveProgramModule(HelpModuleFile, HelpModuleEntry));
    if (show)
        show(owner, executablePath);
}
