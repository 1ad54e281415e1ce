#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/assets/fields.h"

namespace engine {

struct SoundRecipe;

/// A sound, written in content as a recipe (see docs/audio.md). It is synthesised when its samples are first asked
/// for, which only a real sound device does.
class AudioClip {
public:
    static constexpr int SampleRate = 32000;
    static constexpr int Channels = 2;

    /// In seconds.
    float Length() const;
    /// Left and right in turn.
    std::span<const int16_t> Samples() const;

private:
    friend void Load(const Content& from, AudioClip& clip);

    std::shared_ptr<const SoundRecipe> recipe;
    mutable std::vector<int16_t> samples;
};

void Load(const Content& from, AudioClip& clip);

}  // namespace engine
