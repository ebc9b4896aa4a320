// Opening the game's help from the program, through the help module.
#include "helpcall.h"

#include "helpmodule.h"
#include "language.h"
#include "plainmessage.h"
#include "programmodule.h"

#include <QApplication>

void ShowProgramHelp(QWidget *owner, const QString &executablePath)
{
    // The cast must agree with the signature the module's entry really has, as the compiler cannot
    // check it across the module boundary.
    const auto show = reinterpret_cast<ShowHelpFunction>(
        ResolveModule(ProgramModulePath(executablePath, HelpModuleFile), HelpModuleEntry));
    // A null entry must end here, before the call through the pointer below.
    if (!show) {
        ShowPlainMessage(owner, QMessageBox::Warning, QApplication::applicationDisplayName(),
                         QCoreApplication::translate("ProgramHelp",
                                                     "The help cannot be opened: its module (%1 in the folder "
                                                     "\"modules\" beside the game) is missing or damaged.")
                             .arg(ProgramModuleFile(HelpModuleFile)));
        return;
    }
    // The language is asked for at each call and not kept here.
    show(owner, executablePath, InterfaceLanguage());
}
