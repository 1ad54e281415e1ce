#pragma once

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_output.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays one clip at a time, on unscaled time, and stops when it is disabled. It behaves the same with no device.
class AudioSource final : public Component {
public:
    /// Read by Play. The other fields may change while it plays.
    Asset<AudioClip> Clip;
    AudioMixerGroup Output;
    bool Loop = false;
    float Pitch = 1;
    float Volume = 1;
    /// For whoever shares sources out: lower numbers matter more.
    int Priority = 128;
    bool PlayOnEnable = false;

    FIELDS(Clip, Output, Loop, Pitch, Volume, Priority, PlayOnEnable)

    /// From the start, in place of whatever it plays. Nothing plays without a clip, or while it is not running.
    void Play() { PlayDelayed(0); }
    void PlayDelayed(float seconds);
    void Stop();
    /// True during the delay too.
    bool IsPlaying() const { return playing != nullptr; }

private:
    friend class Audio;

    void OnEnable() override;
    void OnDisable() override { Stop(); }

    void Advance(float delta, AudioOutput* device);

    Asset<AudioClip> playing;
    /// Seconds into the clip; below 0 during the delay.
    double playhead = 0;
    bool isSounding = false;
    bool isListed = false;
    AudioOutput::Voice voice = 0;
    AudioOutput::Tuning tuning;
};

}  // namespace engine
