// The four sound cues, declared once: what the options, the store and the window know of each.
#pragma once

#include "config.h"

#include <array>

enum class SoundCue { Roll, Quorbel, HighScore, GameFinished };

struct CueDeclaration
{
    SoundCue cue;
    // The names its switch and its file are stored under.
    const char *switchValue;
    const char *fileValue;
    // Where its default file lies, from the program's folder.
    const char *defaultFile;
    bool TConfigRec::*on;
    QString TConfigRec::*file;
};

// In the order the options dialog lists them and the store reads them.
inline constexpr std::array<CueDeclaration, 4> SoundCues{{
    {SoundCue::Roll, "RollSound", "RollSoundFile", "Sounds/roll.wav", &TConfigRec::RollSound,
     &TConfigRec::RollSoundFile},
    {SoundCue::Quorbel, "QuorbelSound", "QuorbelSoundFile", "Sounds/tada.wav", &TConfigRec::QuorbelSound,
     &TConfigRec::QuorbelSoundFile},
    {SoundCue::HighScore, "HighScoreSound", "HighScoreSoundFile", "Sounds/final.wav",
     &TConfigRec::HighScoreSound, &TConfigRec::HighScoreSoundFile},
    {SoundCue::GameFinished, "GameFinishedSound", "GameFinishedSoundFile", "Sounds/clap.wav",
     &TConfigRec::GameFinishedSound, &TConfigRec::GameFinishedSoundFile},
}};

constexpr const CueDeclaration &DeclarationOf(SoundCue cue)
{
    return SoundCues[static_cast<std::size_t>(cue)];
}
