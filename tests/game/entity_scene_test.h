#pragma once

#include "engine/ecs/system.h"
#include "game/bridge/provider.h"
#include "support/engine_test.h"

namespace game {

/// A world without a level around it, for scenes whose objects stand for entities.
class EntitySceneTest : public EngineTest {
protected:
    /// Gives the scene's objects their entities, and then their components.
    void LoadEntities(std::string_view yaml) {
        const auto objects = LoadScene(yaml).Top().GetComponentsInChildren<EcsEntitySceneObject>();
        for (EcsEntitySceneObject* object : objects) object->Entity = world.Post(EcsEntitySceneObjectRef{object});
        for (EcsEntitySceneObject* object : objects) {
            for (auto* provider : object->Object().GetComponents<BaseEcsComponentProvider>()) {
                provider->Prepare(*object);
                provider->AddComponentToEntity(*object);
            }
        }
    }

    static ecs::Entity EntityOf(std::string_view name) { return ComponentOf<EcsEntitySceneObject>(name).Entity; }

    /// Each is a frame of one fixed step, followed by a run of the systems.
    void RunSteps(int count = 1) {
        for (int i = 0; i < count; ++i) {
            engine->Frame(Time::FixedDelta);
            systems.Run();
        }
    }

    ecs::World world;
    ecs::SystemList systems{world, "Test"};
};

}  // namespace game
