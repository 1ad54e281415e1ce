#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/component_type.h"
#include "game/gameplay/animation/baked_animator.h"

namespace game {

/// Tries out a mob's clips without a level: the space key makes it start and stop running.
class MobBaked final : public Behaviour {
    enum Clip { Idle = 0, Running = 1, StartRunning = 3, StopRunning = 4 };

    void OnCreate() override { animator = RequireComponent<BakedAnimator>(); }

    void Start() override {
        animator->Init();
        animator->Play(Idle);
    }

    void Update() override {
        animator->Process(Time::Delta());
        if (!Input::GetKeyDown(KeyCode::Space)) return;

        const bool wasIdle = animator->GetCurrentAnimationIndex() == Idle;
        animator->Play(wasIdle ? StartRunning : StopRunning);
        animator->Queue(wasIdle ? Running : Idle);
    }

    Ref<BakedAnimator> animator;
};
REGISTER_COMPONENT(MobBaked);

}  // namespace game
