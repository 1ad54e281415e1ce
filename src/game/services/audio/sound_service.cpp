/*
 * Turns a Sound's data into a playing AudioSource and applies the player's sound switch to three
 * mixer volumes. UI sounds first claim one of the shared sources through ClaimChannel, while other
 * callers pass a source of their own choice. Init fetches the settings that the switch methods
 * read and write.
 */
#include "game/services/audio/sound_service.h"

#include "engine/scene/component_type.h"
#include "game/data/service.h"
#include "game/save/player_settings_service.h"

namespace game {

REGISTER_COMPONENT(SoundService);

void SoundService::Init() {
    playerSettingsService = Service<PlayerSettingsService>::Get();
    SetVolumeEnabled(IsSoundsOn());
}

bool SoundService::IsSoundsOn() const {
    return playerSettingsService->SettingsData.IsSoundsOn;
}

void SoundService::SetSoundsOn(bool isOn) {
    playerSettingsService->SettingsData.IsSoundsOn = isOn;
    playerSettingsService->SaveSettings();
}

void SoundService::SetVolumeEnabled(bool isEnabled) const {
    for (const char* volume : {"AmbientVolume", "UiVolume", "SoundsVolume"}) {
        audioMixer.SetVolume(volume, isEnabled ? 0 : AudioMixer::SilentDecibels);
    }
}

void SoundService::Switch(bool isOn) {
    SetVolumeEnabled(isOn);
    SetSoundsOn(isOn);
}

void SoundService::PlaySound(AudioSource& source, const Sound& sound, std::optional<float> customPitch) {
    // A source is reused for different sounds, so its values are written before each play; a
    // skipped one would carry over from the last sound.
    source.Pitch = customPitch.value_or(1);
    // The sound needs at least one clip variant, or at() throws.
    source.Clip = sound.AudioClipVariants.at(clipDice.Range(0, static_cast<int>(sound.AudioClipVariants.size())));
    // ClaimChannel later compares this number, where a larger one means less important.
    source.Priority = static_cast<int>(sound.Priority);
    source.Loop = sound.IsLooped;
    source.Volume = sound.Volume;
    source.PlayDelayed(sound.Delay > NegligibleSoundTime ? sound.Delay : 0);
}

void SoundService::PlayUiSound(const Sound& sound, std::optional<float> customPitch) {
    if (const auto* source = ClaimChannel(uiAudioSources, sound)) PlaySound(**source, sound, customPitch);
}

}  // namespace game
