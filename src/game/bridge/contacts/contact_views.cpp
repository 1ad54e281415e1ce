/*
 * Passes physics callbacks of a scene object on to the collisions service. On creation a view
 * fetches the service and its object's entity link; each callback then sends that entity as the
 * source and the other collider's object as the incoming one. The mediator handles no callbacks
 * and just holds a link for the service to read.
 */
#include "game/bridge/contacts/contact_views.h"

#include "engine/physics/collider.h"
#include "engine/scene/component_type.h"
#include "game/data/service.h"

namespace game {
namespace {

class OnTriggerEnterView final : public BaseOnInteractionEventView {
    void OnTriggerEnter(Collider& other) override {
        // The entity is read through the link at the time of the contact, because a pooled object
        // gets a new entity each time it is produced.
        CollisionsService->TryToSendTriggerEnterEvent(EntitySceneObject->Entity, other.Object());
    }
};

class OnTriggerStayView final : public BaseOnInteractionEventView {
    void OnTriggerStay(Collider& other) override {
        CollisionsService->TryToSendTriggerStayEvent(EntitySceneObject->Entity, other.Object());
    }
};

class OnTriggerExitView final : public BaseOnInteractionEventView {
    void OnTriggerExit(Collider& other) override {
        CollisionsService->TryToSendTriggerExitEvent(EntitySceneObject->Entity, other.Object());
    }
};

class OnCollisionEnterView final : public BaseOnInteractionEventView {
    void OnCollisionEnter(const Collision& collision) override {
        CollisionsService->TryToSendCollisionEnterEvent(EntitySceneObject->Entity, collision.Other.Object());
    }
};

class OnCollisionStayView final : public BaseOnInteractionEventView {
    void OnCollisionStay(const Collision& collision) override {
        CollisionsService->TryToSendCollisionStayEvent(EntitySceneObject->Entity, collision.Other.Object());
    }
};

class OnCollisionExitView final : public BaseOnInteractionEventView {
    void OnCollisionExit(const Collision& collision) override {
        CollisionsService->TryToSendCollisionExitEvent(EntitySceneObject->Entity, collision.Other.Object());
    }
};

}  // namespace

REGISTER_COMPONENT(OnTriggerEnterView);
REGISTER_COMPONENT(OnTriggerStayView);
REGISTER_COMPONENT(OnTriggerExitView);
REGISTER_COMPONENT(OnCollisionEnterView);
REGISTER_COMPONENT(OnCollisionStayView);
REGISTER_COMPONENT(OnCollisionExitView);
REGISTER_COMPONENT(TriggerEnterMediator);

void BaseOnInteractionEventView::OnCreate() {
    // The member CollisionsService hides the class of the same name here, hence the game:: prefix.
    CollisionsService = Service<game::CollisionsService>::Get();
    EntitySceneObject =
        isNestedCollider ? Object().GetComponentInParent<EcsEntitySceneObject>() : GetComponent<EcsEntitySceneObject>();
    // The callbacks use the link without a check, so a view can't be created without one.
    if (!EntitySceneObject) throw ContentError(Where(), "Collision event view must contains EcsEntitySceneObject");
}

void TriggerEnterMediator::OnCreate() {
    // Finding no link is no error here: the service then falls back to the object that entered.
    EntitySceneObject = Object().GetComponentInParent<EcsEntitySceneObject>();
}

}  // namespace game
