#pragma once

#include "engine/audio/audio_source.h"
#include "engine/ecs/system.h"
#include "game/data/fwd.h"
#include "game/game.h"

namespace game {

class PlayerSettingsService;
struct MusicPlaylist;

/// Plays one track at a time on a source of its own.
class TrackPlayer : public Component {
public:
    /// An empty playlist changes nothing.
    void LoadAndPlayRandomTrackFromPlaylist(const MusicPlaylist& playlist);

    FIELDS(musicAudioSource)

private:
    Ref<AudioSource> musicAudioSource;
};

/// The sounds of the level's surroundings. They follow the sound switch.
class AmbientService final : public TrackPlayer {};

/// The music, and the player's switch for it.
class MusicService final : public TrackPlayer {
public:
    void Init();

    bool IsMusicOn() const;
    /// Saves the settings, but leaves the mixer alone.
    void SetMusicOn(bool isOn);
    void SetVolumeEnabled(bool isEnabled) const;
    void TurnOn() { Switch(true); }
    void TurnOff() { Switch(false); }

    FIELDS_WITH_BASE(TrackPlayer, audioMixer)

private:
    void Switch(bool isOn);

    AudioMixer audioMixer;
    Ref<PlayerSettingsService> playerSettingsService;
};

/// Starts the music and the ambience anew with each level.
class MusicAndAmbientSystem final : public ecs::System {
public:
    void Init() override;

private:
    ecs::Inject<const StaticData> staticData;
    ecs::Inject<MusicService> musicService;
    ecs::Inject<AmbientService> ambientService;
};

}  // namespace game
