#pragma once

#include "engine/ecs/world.h"
#include "engine/scene/fwd.h"
#include "game/game.h"

namespace game {

/// Turns contacts into events of the level's world. It drops those with an object that stands for no entity, and all
/// of them between levels.
class CollisionsService : public Tracked {
public:
    void Init(ecs::World& levelWorld) { world = levelWorld; }
    void Shutdown() { world = nullptr; }

    /// The only kind for which a TriggerEnterMediator counts.
    void TryToSendTriggerEnterEvent(ecs::Entity source, const GameObject& incoming) const;
    void TryToSendTriggerStayEvent(ecs::Entity source, const GameObject& incoming) const;
    void TryToSendTriggerExitEvent(ecs::Entity source, const GameObject& incoming) const;
    void TryToSendCollisionEnterEvent(ecs::Entity source, const GameObject& incoming) const;
    void TryToSendCollisionStayEvent(ecs::Entity source, const GameObject& incoming) const;
    void TryToSendCollisionExitEvent(ecs::Entity source, const GameObject& incoming) const;

private:
    template <class Event>
    void TryToSend(ecs::Entity source, const GameObject& incoming) const;

    Ref<ecs::World> world;
};

}  // namespace game
