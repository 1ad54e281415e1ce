/*
 * Advances the listed sources each update and hands out one mutable desk per mixer path.
 */
#include "engine/audio/audio.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/mixing_desk.h"
#include "engine/base/time.h"

namespace engine {

void Audio::Update() {
    std::erase_if(sources, [this](const Ref<AudioSource>& source) {
        if (!source) return true;
        if (source->IsPlaying()) source->Advance(Time::UnscaledDelta(), device);
        // Advance may have ended the sound, so this asks again. The flag must match the list, or
        // Play would add the source twice or not at all.
        source->isListed = source->IsPlaying();
        return !source->isListed;
    });
}

void Audio::Pause(bool isPaused) {
    if (device) device->SetPaused(isPaused);
}

std::shared_ptr<MixingDesk> Audio::Desk(const std::string& path, const SourceLocation& askedAt) {
    auto& desk = desks[path];
    // Assets are shared and read-only, so the faders move on a copy.
    if (!desk) desk = std::make_shared<MixingDesk>(*Resources::Get<MixingDesk>(path, askedAt));
    return desk;
}

}  // namespace engine
