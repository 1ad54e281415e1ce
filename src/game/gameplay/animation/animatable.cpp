/*
 * Connects entities to their animators and drives them in two ways. The providers put the object's
 * Animator into the component, and the systems then act on the entities that have it. Each system
 * keeps its memory in the component itself, so a repeated run does not repeat the work.
 */
#include "game/gameplay/animation/animatable.h"

#include "engine/base/random.h"
#include "game/bridge/provider.h"

namespace game {

class AnimatableProvider final : public EcsComponentProvider<Animatable> {
    void Prepare(EcsEntitySceneObject&) override { Component.Animator = RequireComponent<Animator>(); }
};
REGISTER_COMPONENT(AnimatableProvider);

class AnimationWithOffsetProvider final : public EcsComponentProvider<AnimationWithOffset> {
    void AddComponentToEntity(EcsEntitySceneObject& object) override {
        Component.Animator = RequireComponent<Animator>();
        EcsComponentProvider::AddComponentToEntity(object);
    }
};
REGISTER_COMPONENT(AnimationWithOffsetProvider);

void ChangeAnimationSystem::Run() {
    for (auto [entity, animatable, request] : requests) {
        // The exchange stores the new hash and returns the old one, so a request for the state
        // already led to ends here.
        if (std::exchange(animatable.LastAnimationHash, request.AnimationHash) == request.AnimationHash) continue;
        animatable.Animator->CrossFade(request.AnimationHash, request.TransitionDuration, request.Layer.value_or(-1),
                                       request.Offset.value_or(0));
    }
}

void AnimationWithOffsetSystem::Run() {
    for (auto [entity, animation] : animations) {
        // The old flag comes back from the exchange: false on the first run, true afterwards, so
        // the random offset is drawn once.
        if (std::exchange(animation.IsAnimationStarted, true)) continue;
        animation.Animator->SetFloat(OffsetHash, Random::Range(0.0f, 1.0f));
    }
}

}  // namespace game
