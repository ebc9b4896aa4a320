// The help module's entry: opens the help window for the program.
#include "helpmodule.h"

#include "helpviewer.h"

extern "C" Q_DECL_EXPORT void QuorbelShowHelp(QWidget *owner, const QString &executablePath, const QString &language)
{
    HelpViewer::showHelp(owner, HelpFileFor(executablePath, language), HelpFileFor(executablePath, QStringLiteral("en")));
}
