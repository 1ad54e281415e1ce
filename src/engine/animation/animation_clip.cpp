/*
 * Loads animation clips from content and works out the value of a track at a given time. Loading
 * checks the rules that playback relies on: every track has at least one key, key times never
 * fall, and the length takes in every event. The sampling can therefore search the keys without
 * checking them again.
 */
#include "engine/animation/animation_clip.h"

#include "engine/base/hash.h"

namespace engine {
namespace {

AnimationTrack LoadTrack(const Content& path, const Content& property, const Content& keys) {
    const auto candidates = AnimatedProperty::Named(property.Text());
    property.Require(!candidates.empty(), "a property that can be animated");
    // The first candidate settles how the keys are read, which works because types that share a
    // name must also share the kind. The check above has to come first, as an empty list has no
    // front.
    AnimationTrack track{path.Raw(), property.Text(), candidates.front()->Kind};

    // A plain value, as opposed to a list of keys, holds for the whole clip.
    if (!keys.IsList() || keys.Items().empty() || !keys.Items().front().IsList()) {
        // [1, 2, 3] is one value, since its first item is not a list, while [[0, 1], [2, 5]] is
        // two keys.
        track.Keys.push_back({0, LoadPropertyValue(keys, track.Kind), Ease::Linear});
        return track;
    }
    for (const Content& key : keys.Items()) {
        const std::vector<Content> parts = key.Items();
        key.Require(parts.size() == 2 || parts.size() == 3, "[time, value] or [time, value, ease]");
        const auto time = parts[0].As<float>();
        // Equal times are allowed and make a jump: with two keys at 1, the later one counts from
        // time 1 on.
        parts[0].Require(time >= (track.Keys.empty() ? 0 : track.Keys.back().Time), "times that rise from 0");
        const Ease ease = parts.size() == 3 ? parts[2].As<Ease>() : Ease::Linear;
        track.Keys.push_back({time, LoadPropertyValue(parts[1], track.Kind), ease});
    }
    return track;
}

std::optional<int32_t> TakeHash(FieldReader& reader, std::string_view key) {
    const auto name = reader.Take(key);
    return name ? std::optional(NameHash(name->Text())) : std::nullopt;
}

}  // namespace

Vector4 AnimationTrack::At(float time) const {
    // This finds the first key after the time. Before the first key its value holds, and after the
    // last key that one's does.
    const auto next = std::ranges::upper_bound(Keys, time, {}, &Key::Time);
    if (next == Keys.begin()) return next->Value;
    const Key& last = *std::prev(next);
    if (next == Keys.end() || Kind == PropertyKind::Switch) return last.Value;
    // The ease belongs to the key being approached. Between 10 at time 0 and 20 at time 2, a
    // linear ease gives 12.5 at time 0.5. The next key is strictly later than the last, so the
    // span is never zero.
    return LerpUnclamped(last.Value, next->Value, Evaluate(next->Easing, InverseLerp(last.Time, next->Time, time)));
}

void Load(const Content& from, AnimationClipEvent& event) {
    const std::vector<Content> parts = from.Items();
    from.Require(parts.size() == 2 || parts.size() == 3, "[time, method] or [time, method, text]");
    event = {parts[0].As<float>(), parts[1].Text(), parts.size() == 3 ? parts[2].Text() : ""};
}

void Load(const Content& from, AnimationClip& clip) {
    FieldReader reader(from);
    reader("clip", clip.Name);
    reader("loop", clip.IsLooped);
    reader("speed", clip.Speed);
    reader("nextFade", clip.NextFade);
    reader("events", clip.Events);
    clip.Next = TakeHash(reader, "next");
    clip.SpeedParameter = TakeHash(reader, "speedParameter");
    clip.OffsetParameter = TakeHash(reader, "offsetParameter");
    if (const auto tracks = reader.Take("tracks")) {
        for (const auto& [path, properties] : tracks->Members()) {
            for (const auto& [name, keys] : properties.Members()) clip.Tracks.push_back(LoadTrack(path, name, keys));
        }
    }

    // Events at the same time stay in the order in which they were written.
    std::ranges::stable_sort(clip.Events, {}, &AnimationClipEvent::Time);
    const float lastEvent = clip.Events.empty() ? 0 : clip.Events.back().Time;
    // The length defaults to the last event or key, whichever is later, and a written length then
    // replaces it. With an event at 1.5 and keys up to 2 the default is 2; a written 1.7 is
    // accepted and 1.2 refused.
    clip.Length = lastEvent;
    for (const AnimationTrack& track : clip.Tracks) clip.Length = std::max(clip.Length, track.Keys.back().Time);
    reader("length", clip.Length);
    // This must follow the last read, because a key counts as known once it has been asked for.
    reader.RefuseUnknownKeys();

    from.Field("length").Require(clip.Length >= lastEvent, "a length that takes in every event");
    from.Field("speed").Require(clip.Speed >= 0, "a speed of 0 or more");
    from.Field("next").Require(!clip.Next || !clip.IsLooped, "no state after one that loops");
    // A clip without length has nothing to repeat. The flag is cleared only after the check above,
    // so a loop with a next state is refused even at length 0.
    if (clip.Length <= 0) clip.IsLooped = false;
}

}  // namespace engine
