// The main window as the tests play it: dice they script and cues that are only noted.
#pragma once

#include "fixeddice.h"
#include "mainfm.h"
#include "recordingplayer.h"

#include <memory>

inline std::unique_ptr<TMainForm> ScriptedMainForm(FixedDice **dice, RecordingPlayer **player)
{
    auto form = std::make_unique<TMainForm>();
    auto scripted = std::make_unique<FixedDice>();
    *dice = scripted.get();
    form->session().setRandomSource(std::move(scripted));
    auto recording = std::make_unique<RecordingPlayer>();
    *player = recording.get();
    form->setSoundPlayer(std::move(recording));
    return form;
}
