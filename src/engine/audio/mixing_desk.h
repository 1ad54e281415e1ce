#pragma once

#include <string>
#include <vector>

#include "engine/assets/fields.h"

namespace engine {

/// The faders behind an AudioMixer. Volumes are in decibels.
class MixingDesk {
public:
    struct Group {
        std::string Name;
        /// The name under which the game may set Exposed.
        std::string ExposedAs;
        float Volume = 0;
        float Exposed = 0;
        /// The snapshots' share when the last transition began.
        float FadingFrom = 0;
    };

    struct Snapshot {
        std::string Name;
        /// One for each group.
        std::vector<float> Volumes;
    };

    std::vector<Group> Groups;
    /// A desk starts at the first.
    std::vector<Snapshot> Snapshots;

    Group& GroupExposing(std::string_view exposedName);
    float Gain(size_t group) const;

    void TransitionTo(size_t nextSnapshot, float seconds);

private:
    float SnapshotVolume(size_t group) const;

    size_t snapshot = 0;
    double transitionStart = 0;
    float transitionLength = 0;
};

void Load(const Content& from, MixingDesk& desk);

}  // namespace engine
