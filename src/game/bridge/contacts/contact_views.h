#pragma once

#include "engine/physics/contact_listener.h"
#include "game/bridge/contacts/collisions_service.h"
#include "game/bridge/entity_scene_object.h"

namespace game {

/// Reports one kind of contact in the name of its object's entity. Content has a view for each kind, from
/// OnTriggerEnterView to OnCollisionExitView.
class BaseOnInteractionEventView : public ContactListener {
public:
    FIELDS(isNestedCollider)

protected:
    void OnCreate() override;

    /// Whether the entity may be that of an object above.
    bool isNestedCollider = false;
    Ref<game::CollisionsService> CollisionsService;
    Ref<EcsEntitySceneObject> EntitySceneObject;
};

/// Lets a collider on a child enter triggers in the name of the entity that it belongs to.
class TriggerEnterMediator final : public Component {
public:
    Ref<EcsEntitySceneObject> EntitySceneObject;

private:
    void OnCreate() override;
};

}  // namespace game
