/*
 * Plays the tweens that are in no sequence and reuses the states of those that have ended. Create
 * moves a state from the vacant list to the playing one; Update sweeps dead states back and then
 * moves the rest by the frame's time. The deque owns the states, and both lists point into it,
 * which works because it leaves its elements in place as it grows.
 */
#include "engine/tween/tween_player.h"

#include "engine/base/time.h"
#include "engine/scene/game_object.h"

namespace engine {

void TweenPlayer::Update() {
    Sweep();
    // The count is taken first and states are reached by index, because a callback may call
    // Create, which can reallocate `playing`.
    for (size_t i = 0, count = playing.size(); i < count; ++i) {
        TweenState& tween = *playing[i];
        if (tween.Parent || tween.IsPaused || tween.IsComplete || !tween.IsAlive()) continue;
        tween.GoTo(tween.Elapsed + (tween.Clock == TweenClock::Scaled ? Time::Delta() : Time::UnscaledDelta()));
    }
}

TweenState& TweenPlayer::Create(Owner owner) {
    if (vacant.empty()) vacant.push_back(&states.emplace_back());
    TweenState& tween = *playing.emplace_back(vacant.back());
    vacant.pop_back();
    tween.OwnedBy = owner;
    return tween;
}

void TweenPlayer::KillAllOf(const GameObject& object) {
    for (TweenState* tween : playing) {
        if (tween->Parent || tween->IsKilled) continue;
        if (tween->OwnedBy == Owner(object) || tween->Changes(object)) tween->Kill();
    }
}

void TweenPlayer::Reserve(size_t count) {
    vacant.reserve(count);
    playing.reserve(count);
    while (states.size() < count) vacant.push_back(&states.emplace_back());
}

/// States are only freed here, where no callback can be running inside one.
void TweenPlayer::Sweep() {
    // Steps leave the list first: the second pass vacates them through their sequence, and they
    // would end up both playing and vacant.
    std::erase_if(playing, [](const TweenState* tween) { return tween->Parent != nullptr; });
    std::erase_if(playing, [this](TweenState* tween) {
        if (tween->IsAlive()) return false;
        tween->Vacate(vacant);
        return true;
    });
}

}  // namespace engine
