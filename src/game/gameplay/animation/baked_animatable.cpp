/*
 * Runs the baked animators once per frame and turns change requests into calls to Play and Queue.
 * The provider initialises each animator while the component is prepared.
 */
#include "game/gameplay/animation/baked_animatable.h"

#include "engine/base/time.h"
#include "game/bridge/provider.h"

namespace game {

class BakedAnimatableProvider final : public EcsComponentProvider<BakedAnimatable> {
    void Prepare(EcsEntitySceneObject&) override {
        Component.Animator = RequireComponent<BakedAnimator>();
        Component.Animator->Init();
    }
};
REGISTER_COMPONENT(BakedAnimatableProvider);

void BakedAnimationSystem::Run() {
    const float deltaTime = Time::Delta();
    // Time moves on before the requests are handled, so a clip started below is not advanced by
    // this frame's delta as well.
    for (auto [entity, animatable] : animatables) animatable.Animator->Process(deltaTime);
    for (auto [entity, animatable, request] : requests) Change(*animatable.Animator, request);
}

void BakedAnimationSystem::Change(BakedAnimator& animator, const ChangeBakedAnimationRequest& request) {
    const int wanted = request.AnimationIndex;
    if (wanted == animator.GetCurrentAnimationIndex() || animator.IsInQueue(wanted)) return;
    if (!request.TransactionAnimationIndex) return animator.Play(wanted, request.Offset);

    // Play has to come first, since it clears the queue and would drop the wanted clip.
    animator.Play(*request.TransactionAnimationIndex);
    animator.Queue(wanted, request.Offset);
}

}  // namespace game
