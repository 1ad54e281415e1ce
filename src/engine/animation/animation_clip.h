#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animated_property.h"
#include "engine/tween/ease.h"

namespace engine {

/// The keys of one property of one object.
struct AnimationTrack {
    /// Written as [time, value] or [time, value, ease]. The ease shapes the way to this key.
    struct Key {
        float Time;
        Vector4 Value;
        Ease Easing;
    };

    NodePtr Path;
    std::string Property;
    PropertyKind Kind;
    std::vector<Key> Keys;
    /// Which of its controller's channels it drives.
    size_t Channel = 0;

    /// Before the first key and after the last, the value holds.
    Vector4 At(float time) const;
};

/// A call that a clip makes at a given time, written as [time, method] or [time, method, text].
struct AnimationClipEvent {
    float Time = 0;
    std::string Method;
    std::string Text;
};

/// One state of a controller: what it plays and what comes after it.
struct AnimationClip {
    std::string Name;
    int32_t Hash = 0;
    /// Unless it is given, the time of the last key or event.
    float Length = 0;
    bool IsLooped = false;
    float Speed = 1;
    /// The state that follows when this one ends, and the seconds of the fade to it.
    std::optional<int32_t> Next;
    float NextFade = 0;
    /// Float parameters: a factor on the speed, and a fraction of a cycle by which a looped pose is ahead.
    std::optional<int32_t> SpeedParameter;
    std::optional<int32_t> OffsetParameter;
    std::vector<AnimationTrack> Tracks;
    /// In the order of their times.
    std::vector<AnimationClipEvent> Events;
};

void Load(const Content& from, AnimationClipEvent& event);
void Load(const Content& from, AnimationClip& clip);

}  // namespace engine
