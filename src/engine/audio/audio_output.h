#pragma once

#include <cstdint>

#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"

namespace engine {

/// The sound device. The engine keeps the time of every sound itself, so it never asks a device how far one is.
class AudioOutput {
public:
    /// One playing of a clip. Once that has ended, calls with it do nothing; nor do they with 0.
    using Voice = uint64_t;

    struct Tuning {
        float Gain = 1;
        float Pitch = 1;
        bool IsLooped = false;

        bool operator==(const Tuning&) const = default;
    };

    virtual ~AudioOutput() = default;

    /// Whether the clip can start without holding up the frame. A sound waits, and keeps asking, until it can.
    virtual bool Prepare(const Asset<AudioClip>&) { return true; }
    virtual Voice Start(const Asset<AudioClip>& clip, const Tuning& tuning) = 0;
    virtual void Retune(Voice voice, const Tuning& tuning) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual void SetPaused(bool isPaused) = 0;
};

}  // namespace engine
