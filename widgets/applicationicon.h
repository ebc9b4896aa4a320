// The game's icon, for its windows and the about box.
#pragma once

#include <QIcon>

// Drawn ahead at the sizes window managers ask for.
QIcon ApplicationIcon();
