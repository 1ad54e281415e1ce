/*
 * Runs one sound's clock and keeps the device's voice in step with it. PlayDelayed lists the
 * source with Audio, whose updates call Advance until the clip ends or Stop clears it.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"
#include "engine/scene/component_type.h"

namespace engine {

REGISTER_COMPONENT(AudioSource);

void AudioSource::PlayDelayed(float seconds) {
    Stop();
    if (!IsRunning() || !Clip) return;
    playing = Clip;
    playhead = -std::max(seconds, 0.0f);
    // A source stopped since the last update is still listed and must not be added again.
    if (!std::exchange(isListed, true)) Audio::Instance().sources.push_back(this);
}

void AudioSource::Stop() {
    if (voice != 0) Audio::Instance().device->Stop(std::exchange(voice, 0));
    playing = nullptr;
    isSounding = false;
}

void AudioSource::OnEnable() {
    if (PlayOnEnable) Play();
}

void AudioSource::Advance(float delta, AudioOutput* device) {
    const AudioOutput::Tuning wanted{Clamp01(Volume) * Output.Gain(), std::max(Pitch, 0.01f), Loop};
    if (!isSounding) {
        // The playhead waits at 0 until the device is ready, so a late start skips nothing.
        playhead = std::min(playhead + delta, 0.0);
        isSounding = (!device || device->Prepare(playing)) && playhead == 0;
        if (isSounding && device) voice = device->Start(playing, wanted);
    } else {
        // The time just passed was played at the previous pitch, so `tuning` is replaced only
        // afterwards.
        playhead += delta * tuning.Pitch;
        if (device && wanted != tuning) device->Retune(voice, wanted);
    }
    tuning = wanted;

    if (playhead < playing->Length()) return;
    if (Loop) {
        // Keeps the overshoot: 2.1 seconds into a 2 second clip becomes 0.1.
        playhead = std::fmod(playhead, playing->Length());
    } else {
        // The device runs a little behind, so its voice is left to ring out.
        voice = 0;
        Stop();
    }
}

}  // namespace engine
