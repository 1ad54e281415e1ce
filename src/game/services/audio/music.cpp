/*
 * Starts a random track for the music and another for the ambience, and ties the player's music
 * switch to the mixer. The saved setting and the mixer volume are separate states, and Switch
 * changes both. Init of the music service has to run before the switch is read or set, because it
 * fetches the settings.
 */
#include "game/services/audio/music.h"

#include "engine/base/random.h"
#include "engine/scene/component_type.h"
#include "game/bridge/asset_path.h"
#include "game/data/config/audio_data.h"
#include "game/data/service.h"
#include "game/data/static_data.h"
#include "game/save/player_settings_service.h"

namespace game {

REGISTER_COMPONENT(AmbientService);
REGISTER_COMPONENT(MusicService);

void TrackPlayer::LoadAndPlayRandomTrackFromPlaylist(const MusicPlaylist& playlist) {
    const std::vector<MusicTrack>& tracks = playlist.MusicTracks;
    if (tracks.empty()) return;

    const MusicTrack& track = tracks[Random::Range(0, static_cast<int>(tracks.size()))];
    musicAudioSource->Clip = Resources::Get<AudioClip>(AssetPath::ConvertToResourcesPath(track.AssetPath));
    musicAudioSource->Volume = track.Volume;
    musicAudioSource->Play();
}

void MusicService::Init() {
    playerSettingsService = Service<PlayerSettingsService>::Get();
    // Brings the mixer in line with the saved switch. Nothing is saved, as the value has just been
    // read from the settings.
    SetVolumeEnabled(IsMusicOn());
}

bool MusicService::IsMusicOn() const {
    return playerSettingsService->SettingsData.IsMusicOn;
}

void MusicService::SetMusicOn(bool isOn) {
    playerSettingsService->SettingsData.IsMusicOn = isOn;
    playerSettingsService->SaveSettings();
}

void MusicService::SetVolumeEnabled(bool isEnabled) const {
    // Zero decibels leaves the level to the track's own Volume. The source is not stopped, so
    // muted music isn't restarted by TurnOn.
    audioMixer.SetVolume("MusicVolume", isEnabled ? 0 : AudioMixer::SilentDecibels);
}

void MusicService::Switch(bool isOn) {
    SetVolumeEnabled(isOn);
    SetMusicOn(isOn);
}

void MusicAndAmbientSystem::Init() {
    musicService->LoadAndPlayRandomTrackFromPlaylist(staticData->Audio().MusicPlaylist);
    ambientService->LoadAndPlayRandomTrackFromPlaylist(staticData->Audio().AmbientPlaylist);
}

}  // namespace game
