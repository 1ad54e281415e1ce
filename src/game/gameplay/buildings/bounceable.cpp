/*
 * Plays scale tweens on request. A start request becomes a tween and a BounceInProgress marker,
 * which holds back further starts until the bounce ends. A completed tween is either stopped or,
 * for a loop, replayed after a pause. Stop requests are handled last, so they end even a bounce
 * begun in the same run.
 */
#include "game/gameplay/buildings/bounceable.h"

#include "engine/base/time.h"
#include "engine/tween/transform_tweens.h"
#include "game/bridge/provider.h"

namespace game {

using BounceableProvider = EcsComponentProvider<Bounceable>;
REGISTER_COMPONENT(BounceableProvider);

void Bounceable::OnLoaded(const Content& source) const {
    source.Require(TargetTransform && BounceCount > 0, "a TargetTransform and a BounceCount above 0");
}

void BounceableSystem::Run() {
    for (auto [entity, bounceable] : starting) Start(entity, bounceable);
    for (auto [entity, bounceable] : bouncing) {
        if (!bounceable.BounceTween.IsComplete()) continue;
        if (bounceable.IsLoop) {
            RepeatAfterPause(bounceable);
        } else {
            Stop(entity, bounceable);
        }
    }
    for (auto [entity, bounceable] : stopping) {
        Stop(entity, bounceable);
        entity.Remove<StopBounceRequest>();
    }
}

void BounceableSystem::Start(ecs::Entity entity, Bounceable& bounceable) {
    Transform& target = *bounceable.TargetTransform;
    // From a scale of 1, a ScaleTarget of 0.2 leads to 1.2 when it is added and to 0.2 when it is
    // not.
    const Vector3 scale = bounceable.ScaleTarget + (bounceable.IncreaseScaleTarget ? target.LocalScale() : Vector3{});
    // Each way counts as one loop, so 2 bounces take 4 loops and end at the starting scale.
    // Auto-kill is off because the finished tween is still asked whether it is complete, and may
    // be restarted.
    bounceable.BounceTween = TweenScale(target, scale, bounceable.Duration)
                                 .SetEase(bounceable.Ease)
                                 .SetLoops(bounceable.BounceCount * 2, LoopType::Yoyo)
                                 .SetAutoKill(false);
    entity.Ensure<BounceInProgress>();
    entity.Remove<StartBounceRequest>();
}

void BounceableSystem::RepeatAfterPause(Bounceable& bounceable) {
    bounceable.CurrentDelayLoop += Time::Delta();
    if (bounceable.CurrentDelayLoop < bounceable.DelayLoopDuration) return;
    bounceable.CurrentDelayLoop = 0;
    bounceable.BounceTween.Restart();
}

void BounceableSystem::Stop(ecs::Entity entity, Bounceable& bounceable) {
    // Leaves the component with an empty tween. Completing before killing keeps the target from
    // being stuck halfway.
    std::exchange(bounceable.BounceTween, {}).CompleteAndKill();
    entity.Remove<BounceInProgress>();
}

}  // namespace game
