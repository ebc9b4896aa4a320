// Where the advisor window was and whether it was open, kept beside the game's own settings.
#pragma once

#include <QPoint>

#include <optional>

class TRegistry;

struct AdvisorWindowState
{
    bool open = false;
    std::optional<QPoint> place;
};

// Closed and placed by the system when nothing (or something unreadable) is stored. Both are
// silent: the window's place is a convenience, never worth a message.
AdvisorWindowState LoadAdvisorWindow(TRegistry &registry);
void SaveAdvisorWindow(const AdvisorWindowState &state);

// Whether the advisor lists every choice or only the best few; off when nothing is stored.
bool LoadAdvisorShowAll();
void SaveAdvisorShowAll(bool showAll);
