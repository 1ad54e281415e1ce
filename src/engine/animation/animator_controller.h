#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace engine {

/// A change of state that parameters bring about: a trigger that is set, or an integer that has a given value.
struct AnimatorTransition {
    /// Without it, from any state.
    std::optional<int32_t> From;
    int32_t To = 0;
    int32_t Parameter = 0;
    /// Without it, the parameter is a trigger.
    std::optional<int> Equals;
    /// In seconds.
    float Fade = 0;
};

/// The states that an Animator can be in, each with one clip of the same name. See docs/animation.md.
struct AnimatorController {
    /// A property of an object that at least one clip keys.
    struct Channel {
        NodePtr Path;
        std::string Property;
    };

    std::vector<AnimationClip> Clips;
    /// What plays from the moment an animator is enabled.
    std::optional<int32_t> Default;
    std::vector<AnimatorTransition> Transitions;
    /// The first values of the parameters, by the hashes of their names.
    std::map<int32_t, float> Parameters;
    std::vector<Channel> Channels;

    const AnimationClip* Find(int32_t stateHash) const;
};

void Load(const Content& from, AnimatorController& controller);

}  // namespace engine
