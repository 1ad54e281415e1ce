/*
 * Works out which UI sounds are heard by mapping the clip on each audio source under Sounds back
 * to its sound id. Attach collects the sources and the map once, then Update compares each voice
 * with the frame before and stores what has begun until TakeBegun hands it over.
 */
#include "game/ui_voices.h"

#include "engine/scene/scenes.h"
#include "game/data/config/audio_data.h"
#include "game/data/game_data_provider.h"
#include "game/data/service.h"
#include "game/data/static_data.h"

namespace game {

UiVoices& UiVoices::Attach() {
    GameObject& sounds = *Scenes::FindObject("Audio")->Find("Sounds");
    auto& ears = sounds.AddComponent<UiVoices>();
    for (AudioSource* voice : sounds.GetComponentsInChildren<AudioSource>()) ears.voices.emplace_back(voice);
    const SoundsLookup& lookup = Service<GameDataProvider>::Get().StaticData().Audio().SoundsLookup;
    for (const SoundId id : EnumValues<SoundId>()) {
        if (!lookup.Contains(id)) continue;
        // If two sounds share a clip, emplace keeps the first id.
        for (const auto& clip : lookup[id].AudioClipVariants) ears.soundOfClip.emplace(clip.get(), id);
    }
    // What plays already is not reported as begun. This also gives heard one entry per voice,
    // which Update relies on when it indexes both lists.
    ears.heard = ears.Playing();
    return ears;
}

std::vector<SoundId> UiVoices::Playing() const {
    std::vector<SoundId> playing;
    for (const auto& voice : voices) playing.push_back(SoundOf(*voice));
    return playing;
}

std::vector<SoundId> UiVoices::TakeBegun() {
    // Catches sounds started since the last frame's update; as heard is renewed too, the next
    // update does not report them again.
    Update();
    return std::exchange(begun, {});
}

// A voice that goes on to another sound, or starts after silence, is heard beginning.
void UiVoices::Update() {
    const std::vector<SoundId> now = Playing();
    for (size_t i = 0; i < now.size(); ++i) {
        if (now[i] != SoundId::None && now[i] != heard[i]) begun.push_back(now[i]);
    }
    heard = now;
}

SoundId UiVoices::SoundOf(const AudioSource& voice) const {
    // Zero loudness counts as silence, so a voice that is unmuted while it plays is heard as
    // beginning.
    if (!voice.IsPlaying() || voice.Volume * voice.Output.Gain() <= 0) return SoundId::None;
    const auto found = soundOfClip.find(voice.Clip.get());
    return found == soundOfClip.end() ? SoundId::None : found->second;
}

}  // namespace game
