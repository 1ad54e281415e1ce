#pragma once

#include <string>
#include <vector>

#include "engine/assets/fields.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/enum.h"
#include "game/data/checks.h"
#include "game/data/ids/sound_id.h"
#include "game/data/lookup.h"
#include "game/game.h"

namespace game {

/// Lower numbers win a channel.
NAMED_ENUM(SoundChannelPriority, None = 0, MustPlay = 80, Important = 100, Regular = 128);

/// How one sound is played. Times are in seconds.
struct Sound {
    std::string Name;
    SoundChannelPriority Priority = SoundChannelPriority::Regular;
    float Cooldown = 0;
    bool IsRandomPitch = false;
    float Volume = 1;
    float Delay = 0;
    bool IsLooped = false;
    bool IsIgnoringSelfChannel = false;
    /// The pitches of plays that follow each other within MaxPitchComboDelay.
    std::vector<float> PitchCombo;
    float MaxPitchComboDelay = 0;
    float PitchStep = 0;
    std::vector<Asset<AudioClip>> AudioClipVariants;
    FIELDS(Name, Priority, Cooldown, IsRandomPitch, Volume, Delay, IsLooped, IsIgnoringSelfChannel, PitchCombo,
           MaxPitchComboDelay, PitchStep, AudioClipVariants)
    void OnLoaded(const Content& source) const { RequireEntries(source, "AudioClipVariants", AudioClipVariants); }

    SoundId Id = SoundId::None;
};

using SoundsLookup = Lookup<SoundId, Sound>;

struct MusicTrack {
    std::string AssetPath;
    float Volume = 1;
    FIELDS(AssetPath, Volume)
};

struct MusicPlaylist {
    std::vector<MusicTrack> MusicTracks;
    FIELDS(MusicTracks)
};

/// The sounds, the music and the ambience.
struct AudioData {
    game::SoundsLookup SoundsLookup;
    /// The range of a random pitch.
    float LowPitchRange = 0.95f;
    float HighPitchRange = 1.05f;
    game::MusicPlaylist MusicPlaylist;
    game::MusicPlaylist AmbientPlaylist;
    FIELDS(SoundsLookup, LowPitchRange, HighPitchRange, MusicPlaylist, AmbientPlaylist)
};

}  // namespace game
