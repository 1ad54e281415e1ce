/*
 * Works through the frame's sound requests against the state that each SoundsSource entity keeps:
 * what its channels play, which sounds are cooling down and how far each pitch combo has come. Run
 * first ages that state, then handles UI sounds, plays and stops. A play passes the cooldown
 * check, gets a channel and a pitch, and goes to SoundService.
 */
#include "game/services/audio/sound_system.h"

#include <algorithm>

#include "engine/base/time.h"
#include "game/bridge/provider.h"
#include "game/data/static_data.h"
#include "game/services/audio/sound_service.h"

namespace game {
namespace {

class SoundsSourceProvider final : public EcsComponentProvider<SoundsSource> {
    void Prepare(EcsEntitySceneObject&) override {
        Component = {};
        for (AudioSource* source : Object().GetComponents<AudioSource>()) {
            Component.SoundChannels.push_back({.AudioSource = source});
        }
    }
};

// A sound already on a channel takes that channel again, so a one-shot restarts instead of piling
// up, and a loop gets null and plays on undisturbed. Sounds that ignore their own channel may
// overlap with themselves.
SoundChannel* ChooseChannel(SoundsSource& source, const Sound& sound) {
    if (!sound.IsIgnoringSelfChannel) {
        const auto own = std::ranges::find(source.SoundChannels, sound.Id, &SoundChannel::SoundId);
        if (own != source.SoundChannels.end()) return sound.IsLooped ? nullptr : &*own;
    }
    return ClaimChannel(source.SoundChannels, sound, &SoundChannel::AudioSource);
}

// The count starts at -1 and stops at the last pitch: with three pitches, successive plays use
// indices 0, 1, 2, 2. The list must not be empty.
void StepCombo(SoundPitchComboState& combo, const Sound& sound) {
    combo.PitchComboCount = std::min(combo.PitchComboCount + 1, static_cast<int>(sound.PitchCombo.size()) - 1);
    combo.CurrentPitchComboDelay = 0;
}

// Stops the first playing channel with this sound; further copies on other channels go on.
void Stop(const SoundsSource& source, SoundId id) {
    for (const SoundChannel& channel : source.SoundChannels) {
        if (channel.SoundId == id && channel.AudioSource->IsPlaying()) return channel.AudioSource->Stop();
    }
}

}  // namespace

REGISTER_COMPONENT(SoundsSourceProvider);

void SoundSystem::Run() {
    // Ageing comes first, so that channels and cooldowns that have run out no longer hold back
    // this frame's requests.
    for (auto [entity, source] : sources) Advance(source);
    for (auto [entity, request] : uiRequests) soundService->PlayUiSound(SoundOf(request.SoundId));
    for (auto [entity, request] : playRequests) {
        if (auto* source = request.SoundsSourceEntity.TryGet<SoundsSource>()) Play(*source, request);
    }
    for (auto [entity, request] : stopRequests) {
        if (const auto* source = request.SoundsSourceEntity.TryGet<SoundsSource>()) Stop(*source, request.SoundId);
    }
}

const Sound& SoundSystem::SoundOf(SoundId id) const {
    return staticData->Audio().SoundsLookup[id];
}

void SoundSystem::Advance(SoundsSource& source) const {
    for (SoundChannel& channel : source.SoundChannels) {
        if (!channel.AudioSource->IsPlaying()) channel.SoundId = SoundId::None;
    }

    for (auto& [id, state] : source.CooldownStates) state.Cooldown -= Time::Delta();
    // An entry in the map is itself the block on the sound, so a finished cooldown has to be
    // erased.
    std::erase_if(source.CooldownStates, [](const auto& entry) { return entry.second.Cooldown <= 0; });

    for (auto& [id, combo] : source.PitchComboStates) combo.CurrentPitchComboDelay += Time::Delta();
    // Once erased, the combo begins again at its first pitch.
    std::erase_if(source.PitchComboStates, [this](const auto& entry) {
        return entry.second.CurrentPitchComboDelay > SoundOf(entry.first).MaxPitchComboDelay;
    });
}

void SoundSystem::Play(SoundsSource& source, const PlaySoundRequest& request) {
    const Sound& sound = SoundOf(request.SoundId);
    if (source.CooldownStates.contains(sound.Id)) return;
    SoundChannel* channel = ChooseChannel(source, sound);
    // A sound refused here or by its cooldown neither advances the combo nor starts a new
    // cooldown.
    if (!channel) return;

    // This creates the state on first use, and has to precede PitchOf, which looks it up with
    // at().
    if (!sound.PitchCombo.empty()) StepCombo(source.PitchComboStates[sound.Id], sound);
    soundService->PlaySound(*channel->AudioSource, sound, PitchOf(sound, source, request));
    if (sound.Cooldown > NegligibleSoundTime) source.CooldownStates[sound.Id] = {sound.Cooldown};
    channel->SoundId = sound.Id;
}

float SoundSystem::PitchOf(const Sound& sound, const SoundsSource& source, const PlaySoundRequest& request) {
    // The request's own multiplier wins over combo and random pitch: a PitchStep of 0.1 times 3
    // gives 1.3. The combo has still moved on by then.
    if (request.PitchStepMultiplier) return 1 + sound.PitchStep * *request.PitchStepMultiplier;
    if (!sound.PitchCombo.empty()) return sound.PitchCombo[source.PitchComboStates.at(sound.Id).PitchComboCount];
    const AudioData& audio = staticData->Audio();
    return sound.IsRandomPitch ? pitchDice.Range(audio.LowPitchRange, audio.HighPitchRange) : 1;
}

}  // namespace game
