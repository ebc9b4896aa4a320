// The one face the game draws its text in, whatever else the machine has installed.
#pragma once

#include <QString>

// The family the windows' fixed layouts are measured in. The forms name the classic faces they
// were designed with ("MS Sans Serif", "Arial Black"), which a system may lack or map to any
// face it likes; this one, close to them in its metrics, draws every text instead.
QString GameFontFamily();

// Makes the game's face the application's font, at the size the desktop gives, once the
// application object exists and before any window is made. On Linux the system provides the
// face (Debian's fonts-liberation2, which the package depends on); where the system has no
// such package, the files shipped beside the program are added to Qt's fonts here first.
void InstallGameFont();
