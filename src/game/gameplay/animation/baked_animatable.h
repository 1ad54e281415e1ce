#pragma once

#include <optional>

#include "engine/ecs/system.h"
#include "game/gameplay/animation/baked_animator.h"

namespace game {

struct BakedAnimatable {
    Ref<BakedAnimator> Animator;
};

/// Asks a BakedAnimatable for a clip, unless that one is playing or queued already.
struct ChangeBakedAnimationRequest {
    int AnimationIndex = 0;
    /// A clip to play on the way there.
    std::optional<int> TransactionAnimationIndex;
    /// The fraction of the clip at which it starts.
    float Offset = 0;
};

/// Advances the baked animators, and starts the clips that are asked of them.
class BakedAnimationSystem final : public ecs::RunSystem {
public:
    void Run() override;

private:
    static void Change(BakedAnimator& animator, const ChangeBakedAnimationRequest& request);

    ecs::Filter<With<BakedAnimatable>> animatables;
    ecs::Filter<With<BakedAnimatable, ChangeBakedAnimationRequest>> requests;
};

}  // namespace game
