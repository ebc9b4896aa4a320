// The statistics module: the Statistics window and Qt Charts in a library the program loads on demand.
#pragma once

#include "gamerecord.h"

#include <QStringList>

#include <functional>

class QWidget;

inline constexpr auto StatisticsModuleFile = "quorbel-statistics";
inline constexpr auto StatisticsModuleEntry = "QuorbelShowStatistics";
inline constexpr auto StatisticsReloadEntry = "QuorbelReloadStatistics";

// What the window shows and changes, handed over by the program: the window reaches the
// store only through it.
class HistorySource
{
public:
    virtual ~HistorySource() = default;
    // Asks for the games played, which are read off the window's thread and handed to
    // `arrived` on it; damaged records are set aside and counted once. A request still
    // unanswered is answered by a later one's answer alone.
    virtual void read(std::function<void(const HistoryRead &)> arrived) = 0;
    // Forgets every game played; throws ERegistryException with the reason when the store refuses.
    virtual void clear() = 0;
    // Best play's figures file, made at build time beside the program.
    virtual QString bestPlayFile() const = 0;
    // The rows' captions, 1 to 13 at index 0 to 12, as the score sheet shows them.
    virtual QStringList rowNames() const = 0;
};

// The module's functions. Opens the Statistics window over the owner, or brings the open
// one to the front with the games read again. It shows at once and fills in when the games
// arrive. The window lives until its owner goes.
using ShowStatisticsFunction = QWidget *(*)(QWidget *owner, HistorySource *source);
// Reads the games again into a window the first function opened, where it is.
using ReloadStatisticsFunction = void (*)(QWidget *window);
