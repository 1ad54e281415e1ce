/*
 * Carries clip events from an animated object into the level's world. The view receives the
 * animator's callback and adds its object's entity, and the service posts the result as an
 * AnimationEvent.
 */
#include "game/gameplay/animation/animation_events.h"

#include "engine/scene/component_type.h"
#include "game/data/service.h"

namespace game {

REGISTER_COMPONENT(AnimationEventView);

void AnimationService::TryToSendAnimationEvent(ecs::Entity sourceEntity, const std::string& eventName) const {
    // There is no world before Init or after Shutdown, and the event is then dropped.
    if (world) world->Post(AnimationEvent{sourceEntity, eventName});
}

void AnimationEventView::OnCreate() {
    animationService = Service<AnimationService>::Get();
    entitySceneObject = RequireComponent<EcsEntitySceneObject>();
}

void AnimationEventView::OnAnimationEvent(std::string_view method, const std::string& text) {
    if (method == "OnAnimationEventTrigger") OnAnimationEventTrigger(text);
}

void AnimationEventView::OnAnimationEventTrigger(const std::string& eventName) const {
    animationService->TryToSendAnimationEvent(entitySceneObject->Entity, eventName);
}

}  // namespace game
