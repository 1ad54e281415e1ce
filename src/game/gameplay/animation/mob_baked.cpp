#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/component_type.h"
#include "game/gameplay/animation/baked_animator.h"
#include "game/gameplay/animation/mob_clip.h"

namespace game {

/// Tries out a mob's clips without a level: the space key makes it start and stop running.
class MobBaked final : public Behaviour {
    void OnCreate() override { animator = RequireComponent<BakedAnimator>(); }

    void Start() override {
        animator->Init();
        animator->Play(MobClip::Idle);
    }

    void Update() override {
        animator->Process(Time::Delta());
        if (!Input::GetKeyDown(KeyCode::Space)) return;

        const bool wasIdle = animator->GetCurrentAnimationIndex() == MobClip::Idle;
        animator->Play(wasIdle ? MobClip::StartRunning : MobClip::StopRunning);
        animator->Queue(wasIdle ? MobClip::Running : MobClip::Idle);
    }

    Ref<BakedAnimator> animator;
};
REGISTER_COMPONENT(MobBaked);

}  // namespace game
