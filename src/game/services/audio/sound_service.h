#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "game/data/config/audio_data.h"

namespace game {

class PlayerSettingsService;

/// A delay or a cooldown of no more seconds than this counts as none.
inline constexpr float NegligibleSoundTime = 0.0001f;

/// Plays sound effects, shares the UI's few sources out among them, and owns the player's sound switch.
class SoundService final : public Component {
public:
    void Init();

    bool IsSoundsOn() const;
    /// Saves the settings, but leaves the mixer alone.
    void SetSoundsOn(bool isOn);
    /// For everything but the music.
    void SetVolumeEnabled(bool isEnabled) const;
    void TurnOn() { Switch(true); }
    void TurnOff() { Switch(false); }

    void PlaySound(AudioSource& source, const Sound& sound, std::optional<float> customPitch = {});
    /// Drops the sound when it finds no source.
    void PlayUiSound(const Sound& sound, std::optional<float> customPitch = {});
    static void StopSound(AudioSource& source) { source.Stop(); }

    FIELDS(audioMixer, uiAudioSources)

private:
    void Switch(bool isOn);

    AudioMixer audioMixer;
    std::vector<Ref<AudioSource>> uiAudioSources;
    Ref<PlayerSettingsService> playerSettingsService;
    RandomStream clipDice{1};
};

/// The first of `channels` that is silent, or else the first that plays something less important than `sound`. Null
/// when there is neither. `sourceOf` gives a channel's AudioSource.
template <class Channel, class SourceOf = std::identity>
Channel* ClaimChannel(std::vector<Channel>& channels, const Sound& sound, SourceOf sourceOf = {}) {
    for (Channel& channel : channels) {
        if (!std::invoke(sourceOf, channel)->IsPlaying()) return &channel;
    }
    if (sound.Priority == SoundChannelPriority::Regular) return nullptr;
    for (Channel& channel : channels) {
        if (std::invoke(sourceOf, channel)->Priority > static_cast<int>(sound.Priority)) return &channel;
    }
    return nullptr;
}

}  // namespace game
