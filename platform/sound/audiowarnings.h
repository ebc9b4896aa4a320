// Keeps the audio stack's own warnings out of the player's terminal.
#pragma once

// Qt Multimedia reports a missing sound server or sound device as plain warnings on the
// thread that plays the cues, at every start of a game that then simply stays silent.
// Called on that thread, this holds back what it and Qt Multimedia's categories say for
// the rest of the program. With the environment variable QUORBEL_SOUND_WARNINGS set to 1
// they are shown as usual.
void HoldBackAudioWarningsOnThisThread();
