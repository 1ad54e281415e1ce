/*
 * Keeps a clip as its recipe and synthesises the samples on first use, then returns the cached
 * ones.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/sound_recipe.h"
#include "engine/audio/synthesiser.h"

namespace engine {

float AudioClip::Length() const {
    return recipe->Length();
}

std::span<const int16_t> AudioClip::Samples() const {
    if (samples.empty()) {
        const std::vector<float> wave = Synthesise(*recipe, SampleRate);
        samples.reserve(wave.size());
        // The wave must stay within -1 to 1 to fit. The cast drops the fraction: 0.5 becomes
        // 16383.
        for (const float sample : wave) samples.push_back(static_cast<int16_t>(sample * INT16_MAX));
    }
    return samples;
}

void Load(const Content& from, AudioClip& clip) {
    clip.recipe = std::make_shared<SoundRecipe>(from.As<SoundRecipe>());
}

}  // namespace engine
