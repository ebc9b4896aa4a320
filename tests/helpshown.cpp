// The help a compiled help file shows on Linux: the game's own help window.
#include "helpshown.h"

#include "helpviewer.h"

#include <QTreeWidget>

QString FirstTopicShown(const QString &chmFile)
{
    auto *viewer = HelpViewer::showHelp(nullptr, chmFile);
    if (!viewer)
        return {};
    const QString shown = viewer->contents()->topLevelItem(0)->text(0);
    viewer->close();
    return shown;
}
