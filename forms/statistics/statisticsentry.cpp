// The statistics module's entry: opens the Statistics window, or brings the open one forward.
#include "statisticsfm.h"
#include "statisticsmodule.h"

extern "C" Q_DECL_EXPORT QWidget *QuorbelShowStatistics(QWidget *owner, HistorySource *source)
{
    auto *window = owner->findChild<StatisticsFM *>(QString(), Qt::FindDirectChildrenOnly);
    if (window)
        window->reload();
    else
        window = new StatisticsFM(*source, owner);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}
