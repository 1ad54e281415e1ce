#pragma once

#include <vector>

#include "engine/ecs/world.h"
#include "engine/scene/game_object.h"
#include "game/data/ids/template_id.h"

namespace game {

class BaseEcsComponentProvider;

/// Marks a scene object that the gameplay world mirrors as an entity. The providers beside it say which components
/// that entity starts with.
class EcsEntitySceneObject final : public Component {
public:
    static constexpr game::TemplateId NoTemplate{-1};
    static constexpr int NotPooled = -1;

    void EnableInPool() const { Object().SetActive(true); }
    void DisableInPool() const { Object().SetActive(false); }

    std::vector<Ref<BaseEcsComponentProvider>> ComponentsProviders;
    game::TemplateId TemplateId = NoTemplate;
    /// Dead while the object waits in its pool.
    ecs::Entity Entity;
    int IndexInPool = NotPooled;

    FIELDS(TemplateId)
};

/// The way back from an entity to its scene object.
struct EcsEntitySceneObjectRef {
    Ref<EcsEntitySceneObject> Value;
};

/// Asks for the entity's scene object to be despawned, which also ends the entity.
struct DestroyRequest {};

}  // namespace game
