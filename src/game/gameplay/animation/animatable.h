#pragma once

#include <optional>

#include "engine/animation/animator.h"
#include "engine/ecs/system.h"
#include "game/game.h"

namespace game {

struct Animatable {
    Ref<engine::Animator> Animator;
    /// The state that the last request led to.
    int32_t LastAnimationHash = 0;

    FIELDS(LastAnimationHash)
};

/// Asks an Animatable for a state, by its NameHash. Asking again for the same state does not restart it.
struct ChangeAnimationRequest {
    int32_t AnimationHash = 0;
    /// A fraction of the state's length, as is the offset.
    float TransitionDuration = 0;
    std::optional<int> Layer;
    std::optional<float> Offset;
};

struct AnimationWithOffset {
    Ref<engine::Animator> Animator;
    bool IsAnimationStarted = false;
};

/// Cross-fades an animator once for each change of the state that is asked of it.
class ChangeAnimationSystem final : public ecs::RunSystem {
public:
    void Run() override;

private:
    ecs::Filter<With<Animatable, ChangeAnimationRequest>> requests;
};

/// Starts each looping animation at a point of its own, so that objects of one kind do not move in step.
class AnimationWithOffsetSystem final : public ecs::RunSystem {
public:
    void Run() override;

private:
    const int32_t OffsetHash = NameHash("Offset");
    ecs::Filter<With<AnimationWithOffset>> animations;
};

}  // namespace game
