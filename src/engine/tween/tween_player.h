#pragma once

#include <deque>
#include <vector>

#include "engine/base/current.h"
#include "engine/tween/tween_state.h"

namespace engine {

/// Keeps the states of all tweens and plays them, in the order in which they were made.
class TweenPlayer : public Current<TweenPlayer> {
public:
    /// A tween that is made during this waits for the next one.
    void Update();

    TweenState& Create(Owner owner);
    void KillAllOf(const GameObject& object);
    void Reserve(size_t count);

private:
    void Sweep();

    std::deque<TweenState> states;
    std::vector<TweenState*> vacant;
    std::vector<TweenState*> playing;
};

}  // namespace engine
