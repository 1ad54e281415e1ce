#pragma once

#include "engine/ecs/system.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "game/game.h"

namespace game {

/// An object that swells and settles again when asked to.
struct Bounceable {
    Ref<Transform> TargetTransform;
    bool IsStartOnEnable = false;
    /// Bounces again after each pause of DelayLoopDuration, until it is stopped.
    bool IsLoop = false;
    /// ScaleTarget is added to the present scale.
    bool IncreaseScaleTarget = false;
    int BounceCount = 1;
    Vector3 ScaleTarget{1};
    engine::Ease Ease = engine::Ease::OutQuad;
    /// Of one way of one bounce.
    float Duration = 0;
    float DelayLoopDuration = 0;
    Tween BounceTween;
    float CurrentDelayLoop = 0;

    FIELDS(TargetTransform, IsStartOnEnable, IsLoop, IncreaseScaleTarget, BounceCount, ScaleTarget, Ease, Duration,
           DelayLoopDuration)
    void OnLoaded(const Content& source) const;
};

/// Waits for a bounce in progress to end.
struct StartBounceRequest {};
struct StopBounceRequest {};
struct BounceInProgress {};

/// Starts, repeats and ends bounces.
class BounceableSystem final : public ecs::RunSystem {
public:
    void Run() override;

private:
    static void Start(ecs::Entity entity, Bounceable& bounceable);
    static void RepeatAfterPause(Bounceable& bounceable);
    static void Stop(ecs::Entity entity, Bounceable& bounceable);

    ecs::Filter<With<Bounceable, StartBounceRequest>, Without<BounceInProgress>> starting;
    ecs::Filter<With<Bounceable, BounceInProgress>> bouncing;
    ecs::Filter<With<Bounceable, StopBounceRequest>> stopping;
};

}  // namespace game
