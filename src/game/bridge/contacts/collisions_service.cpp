/*
 * Posts contacts to the level's world as event entities. The six public methods differ in the
 * event type they pick and meet in TryToSend, which looks up the incoming object's entity; trigger
 * entry first lets a mediator replace that object. Init has to supply a world before anything is
 * posted.
 */
#include "game/bridge/contacts/collisions_service.h"

#include "game/bridge/contacts/contact_events.h"
#include "game/bridge/contacts/contact_views.h"

namespace game {

template <class Event>
void CollisionsService::TryToSend(ecs::Entity source, const GameObject& incoming) const {
    // Parents aren't searched, so a child collider needs a link of its own to be reported here.
    const auto* link = incoming.GetComponent<EcsEntitySceneObject>();
    // The inner braces fill the ContactEvent base of the event.
    if (world && link) world->Post(Event{{source, link->Entity}});
}

void CollisionsService::TryToSendTriggerEnterEvent(ecs::Entity source, const GameObject& incoming) const {
    const auto* mediator = incoming.GetComponent<TriggerEnterMediator>();
    // A mediator that found no link is ignored, and the incoming object is used as it is.
    const bool isMediated = mediator && mediator->EntitySceneObject;
    TryToSend<TriggerEnterEvent>(source, isMediated ? mediator->EntitySceneObject->Object() : incoming);
}

void CollisionsService::TryToSendTriggerStayEvent(ecs::Entity source, const GameObject& incoming) const {
    TryToSend<TriggerStayEvent>(source, incoming);
}

void CollisionsService::TryToSendTriggerExitEvent(ecs::Entity source, const GameObject& incoming) const {
    TryToSend<TriggerExitEvent>(source, incoming);
}

void CollisionsService::TryToSendCollisionEnterEvent(ecs::Entity source, const GameObject& incoming) const {
    TryToSend<CollisionEnterEvent>(source, incoming);
}

void CollisionsService::TryToSendCollisionStayEvent(ecs::Entity source, const GameObject& incoming) const {
    TryToSend<CollisionStayEvent>(source, incoming);
}

void CollisionsService::TryToSendCollisionExitEvent(ecs::Entity source, const GameObject& incoming) const {
    TryToSend<CollisionExitEvent>(source, incoming);
}

}  // namespace game
