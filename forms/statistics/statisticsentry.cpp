// The statistics module's entries: open the Statistics window, or bring the open one forward; read the games again.
#include "statisticsfm.h"
#include "statisticsmodule.h"
#include "windowplace.h"

extern "C" Q_DECL_EXPORT QWidget *QuorbelShowStatistics(QWidget *owner, HistorySource *source)
{
    auto *window = owner->findChild<StatisticsFM *>(QString(), Qt::FindDirectChildrenOnly);
    if (window) {
        window->reload();
    } else {
        window = new StatisticsFM(*source, owner);
        // Beside the game, never over it where there is room at its layout's least width, and
        // wholly on the screen.
        PlaceBeside(window, owner, window->size(), std::nullopt, window->minimumSizeHint().width());
    }
    BringForward(window);
    return window;
}

extern "C" Q_DECL_EXPORT void QuorbelReloadStatistics(QWidget *window)
{
    if (auto *statistics = qobject_cast<StatisticsFM *>(window))
        statistics->reload();
}
