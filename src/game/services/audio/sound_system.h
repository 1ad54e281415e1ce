#pragma once

#include <map>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "engine/ecs/system.h"
#include "game/data/fwd.h"
#include "game/services/audio/sound_requests.h"

namespace game {

class SoundService;
struct Sound;

struct SoundChannel {
    /// None while the source is silent.
    game::SoundId SoundId = game::SoundId::None;
    Ref<engine::AudioSource> AudioSource;
};

struct SoundCooldownState {
    float Cooldown = 0;
};

struct SoundPitchComboState {
    /// Seconds since the combo's last sound.
    float CurrentPitchComboDelay = 0;
    int PitchComboCount = -1;
};

/// An entity that makes sounds of its own, with a channel for each audio source on its object.
struct SoundsSource {
    std::vector<SoundChannel> SoundChannels;
    std::map<SoundId, SoundCooldownState> CooldownStates;
    std::map<SoundId, SoundPitchComboState> PitchComboStates;
};

/// Plays and stops the sounds that were asked for in this frame.
class SoundSystem final : public ecs::RunSystem {
public:
    void Run() override;

private:
    const Sound& SoundOf(SoundId id) const;
    void Advance(SoundsSource& source) const;
    void Play(SoundsSource& source, const PlaySoundRequest& request);
    float PitchOf(const Sound& sound, const SoundsSource& source, const PlaySoundRequest& request);

    ecs::Inject<const StaticData> staticData;
    ecs::Inject<SoundService> soundService;
    ecs::Filter<With<SoundsSource>> sources;
    ecs::Filter<With<PlayUiSoundRequest>> uiRequests;
    ecs::Filter<With<PlaySoundRequest>> playRequests;
    ecs::Filter<With<StopSoundRequest>> stopRequests;
    RandomStream pitchDice{1};
};

}  // namespace game
