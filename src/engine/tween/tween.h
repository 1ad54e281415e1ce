#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_state.h"

namespace engine {

/// The count of loops that never ends.
inline constexpr int Forever = -1;

/// What a Tween and a Sequence can both be told. It is a handle: once the tween has been killed, has outlived its
/// owner or has ended with auto-kill on, it reads as empty, and every call on it does nothing.
class TweenHandle {
public:
    explicit operator bool() const { return Live() != nullptr; }
    /// It has time left to play, and is not waiting after a Rewind.
    bool IsPlaying() const;
    /// Nothing is left to play, which is also true of an empty handle.
    bool IsComplete() const;
    /// With its delay and its loops.
    float Duration() const;

    /// Ends it where it is, with no more callbacks.
    void Kill() const;
    /// Jumps to its end, making the callbacks on the way. A tween that loops forever has no end, and goes on.
    void Complete() const;
    void CompleteAndKill() const;
    /// Puts its start values back and waits there.
    void Rewind() const;
    /// Rewinds and plays again.
    void Restart() const;

protected:
    friend class Sequence;

    TweenState* Live() const;

    Ref<TweenState> state;
};

/// The settings of a tween, which chain. Timing is set before it first plays and before it goes into a sequence.
template <class Self>
class TweenSettings : public TweenHandle {
public:
    /// Out-quad for a tween and linear for a sequence, unless set.
    Self SetEase(Ease ease) const { return Set(&TweenState::Easing, ease); }
    Self SetDelay(float seconds) const { return Set(&TweenState::Delay, seconds); }
    /// Plays `count` times in all, or Forever.
    Self SetLoops(int count, LoopType type = LoopType::Restart) const {
        Set(&TweenState::Looping, type);
        return Set(&TweenState::Loops, count == 0 ? 1 : count);
    }
    /// With auto-kill off it stays after its end, to be asked or restarted, until it is killed or its owner goes.
    Self SetAutoKill(bool isOn) const { return Set(&TweenState::IsAutoKilled, isOn); }
    Self SetClock(TweenClock clock) const { return Set(&TweenState::Clock, clock); }
    Self SetOwner(Owner owner) const { return Set(&TweenState::OwnedBy, owner); }

    /// Adds to the calls made at its end, also while it plays. They find it complete.
    Self OnComplete(std::function<void()> call) const {
        if (TweenState* live = Live(); live && call) live->CompletionCalls.push_back(std::move(call));
        return static_cast<const Self&>(*this);
    }

private:
    template <class Field, class Value>
    Self Set(Field TweenRecord::*field, Value value) const {
        if (TweenState* live = Live()) live->*field = value;
        return static_cast<const Self&>(*this);
    }
};

/// A change of one value over time. It plays from the next tween step of a frame, and reads its start value only
/// when it starts: after its delay, or when its turn in a sequence comes.
///
///     TweenScale(transform, 1, 0.3f).SetEase(Ease::OutBack).SetDelay(0.1f).OnComplete([this] { Land(); });
class Tween : public TweenSettings<Tween> {
public:
    Tween() = default;
    /// Plays `track`. With a `target`, it also ends when that is gone, and KillTweensOf finds it.
    Tween(Owner owner, std::unique_ptr<TweenTrack> track, float duration, Component* target = nullptr);
};

/// Tweens and callbacks on one timeline. A tween that is put in belongs to the sequence from then on; one whose
/// target is gone is passed over.
///
///     NewSequence(entity).Append(TweenScale(body, 2, 0.2f)).Join(TweenPosition(body, top, 0.2f)).AppendCallback(pop);
class Sequence : public TweenSettings<Sequence> {
public:
    /// After everything so far.
    Sequence Append(const TweenHandle& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> call) const;
    /// Starting together with what was appended last.
    Sequence Join(const TweenHandle& tween) const;
    Sequence Insert(float at, const TweenHandle& tween) const;
    Sequence InsertCallback(float at, std::function<void()> call) const;

private:
    friend Sequence NewSequence(Owner owner);
};

Sequence NewSequence(Owner owner);

Tween DelayedCall(Owner owner, float seconds, std::function<void()> call, TweenClock clock = TweenClock::Scaled);

/// Kills every tween and sequence that changes `object` or anything below it, and those that `object` owns.
void KillTweensOf(const GameObject& object);

/// Makes room for that many at once, so that play does not allocate. More than that still work.
void ReserveTweens(int tweens, int sequences);

/// Tweens anything with +, - and * float from what `get()` gives at the start to `to`, through `set(value)`.
template <std::invocable Get, class Set, class Value = std::decay_t<std::invoke_result_t<Get>>>
Tween TweenValue(Owner owner, Get get, Set set, std::type_identity_t<Value> to, float duration,
                 Component* target = nullptr) {
    using Track = ValueTrack<Value, Get, Set>;
    return {owner, std::make_unique<Track>(std::move(get), std::move(set), to), duration, target};
}

/// The same between two given values: `TweenValue(label, 0.0f, 100.0f, 2, [&](float shown) { ... })`.
template <class Value, std::invocable<Value> Set>
Tween TweenValue(Owner owner, Value from, Value to, float duration, Set set) {
    const auto get = [from] { return from; };
    return TweenValue(owner, get, std::move(set), to, duration);
}

/// Tweens a property of a component, which owns the tween. `get` and `set` are member functions, or take the
/// component first: `TweenProperty(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, 0.0f, 0.3f)`.
template <std::derived_from<Component> Target, class Get, class Set>
Tween TweenProperty(Target& target, Get get, Set set, std::decay_t<std::invoke_result_t<Get, Target&>> to,
                    float duration) {
    const auto read = [&target, get] { return std::invoke(get, target); };
    const auto write = [&target, set](const auto& value) { std::invoke(set, target, value); };
    return TweenValue(target, read, write, to, duration, &target);
}

}  // namespace engine
