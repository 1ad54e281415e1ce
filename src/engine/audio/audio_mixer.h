#pragma once

#include <memory>
#include <string_view>

#include "engine/assets/fields.h"

// A mixer and its parts are handles: all that name the same resource share one set of faders. An empty handle,
// which is what content leaves unset, changes nothing.
namespace engine {

class MixingDesk;

/// Groups of sounds with a volume each. In content it is a resource path: "Audio/Mixer".
class AudioMixer {
public:
    /// The volume that counts as silence.
    static constexpr float SilentDecibels = -80;

    /// Sets an exposed volume, which is added to whatever the snapshots make of its group. Throws for a name that
    /// the mixer does not expose.
    void SetVolume(std::string_view exposedName, float decibels) const;

private:
    friend void Load(const Content& from, AudioMixer& mixer);

    std::shared_ptr<MixingDesk> desk;
};

/// What a source plays through. In content it is the mixer's path and the group's name: "Audio/Mixer/Music".
class AudioMixerGroup {
public:
    /// The factor on its sounds at this moment.
    float Gain() const;

private:
    friend void Load(const Content& from, AudioMixerGroup& group);

    std::shared_ptr<MixingDesk> desk;
    size_t index = 0;
};

/// A volume for each group. In content it is the mixer's path and the snapshot's name: "Audio/Mixer/Normal".
class AudioMixerSnapshot {
public:
    /// Moves the faders there from wherever they are, on unscaled time.
    void TransitionTo(float seconds) const;

private:
    friend void Load(const Content& from, AudioMixerSnapshot& snapshot);

    std::shared_ptr<MixingDesk> desk;
    size_t index = 0;
};

void Load(const Content& from, AudioMixer& mixer);
void Load(const Content& from, AudioMixerGroup& group);
void Load(const Content& from, AudioMixerSnapshot& snapshot);

}  // namespace engine
