/*
 * Carries out calls on tween handles by changing the state that the TweenPlayer creates for each
 * tween or sequence. Calls go through Live first, so a handle whose tween has ended does nothing.
 * Sequences are built by moving LastAppendedAt and Length along and inserting tweens at those
 * times.
 */
#include "engine/tween/tween.h"

#include "engine/tween/tween_player.h"

namespace engine {

TweenState* TweenHandle::Live() const {
    return state && state->IsAlive() ? state.Get() : nullptr;
}

bool TweenHandle::IsPlaying() const {
    // An empty handle counts as complete, so the state is read only when there is one.
    return !IsComplete() && !state->IsPaused;
}

bool TweenHandle::IsComplete() const {
    return !Live() || state->IsComplete;
}

float TweenHandle::Duration() const {
    return Live() ? state->Duration() : 0;
}

void TweenHandle::Kill() const {
    if (TweenState* live = Live()) live->Kill();
}

void TweenHandle::Complete() const {
    // A tween inside a sequence is left alone, as is one that loops forever and so has no end to
    // go to.
    if (IsComplete() || state->Parent || state->Loops < 0) return;
    state->GoTo(state->Duration());
}

// These two work on a copy, because a callback may put another tween into this very handle.
void TweenHandle::CompleteAndKill() const {
    const TweenHandle tween = *this;
    tween.Complete();
    tween.Kill();
}

void TweenHandle::Restart() const {
    const TweenHandle tween = *this;
    tween.Rewind();
    // Rewind leaves the tween paused, so this has to come after it.
    if (TweenState* live = tween.Live()) live->IsPaused = false;
}

void TweenHandle::Rewind() const {
    TweenState* live = Live();
    if (!live || live->Parent) return;
    live->IsPaused = true;
    live->Rewind();
}

Tween::Tween(Owner owner, std::unique_ptr<TweenTrack> track, float duration, Component* target) {
    state = TweenPlayer::Instance().Create(owner);
    state->Track = std::move(track);
    state->Target = target;
    state->Length = std::max(duration, 0.0f);
    state->Easing = Ease::OutQuad;
}

Sequence Sequence::Append(const TweenHandle& tween) const {
    // The empty interval moves LastAppendedAt to the current end, where Join then inserts.
    return AppendInterval(0).Join(tween);
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (TweenState* live = Live()) {
        // With a length of 1, an interval of 2 sets this to 1 and the length to 3: a Join starts
        // along with the interval, an Append after it.
        live->LastAppendedAt = live->Length;
        live->Length += std::max(seconds, 0.0f);
    }
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> call) const {
    return Live() ? Append(DelayedCall(*state->OwnedBy, 0, std::move(call))) : *this;
}

Sequence Sequence::Join(const TweenHandle& tween) const {
    return Insert(Live() ? state->LastAppendedAt : 0, tween);
}

Sequence Sequence::Insert(float at, const TweenHandle& tween) const {
    if (Live() && tween) {
        state->Insert(at, *tween.state);
    } else {
        // A tween meant for a sequence that has ended is killed, or it would play by itself.
        tween.Kill();
    }
    return *this;
}

Sequence Sequence::InsertCallback(float at, std::function<void()> call) const {
    return Live() ? Insert(at, DelayedCall(*state->OwnedBy, 0, std::move(call))) : *this;
}

Sequence NewSequence(Owner owner) {
    Sequence sequence;
    sequence.state = TweenPlayer::Instance().Create(owner);
    return sequence;
}

Tween DelayedCall(Owner owner, float seconds, std::function<void()> call, TweenClock clock) {
    // Without a track it only lets time pass, and the call is made as its completion.
    return Tween(owner, nullptr, seconds).SetClock(clock).OnComplete(std::move(call));
}

void KillTweensOf(const GameObject& object) {
    TweenPlayer::Instance().KillAllOf(object);
}

void ReserveTweens(int tweens, int sequences) {
    TweenPlayer::Instance().Reserve(static_cast<size_t>(std::max(tweens + sequences, 0)));
}

}  // namespace engine
