#pragma once

#include <optional>

#include "engine/ecs/system.h"
#include "engine/scene/behaviour.h"
#include "game/bridge/factory/entity_factory.h"
#include "game/data/fwd.h"

namespace game {

class SaveAndLoadProgressSystem;

/// The host of a level. It owns the entity world and the two lists of systems, binds the services, screens and
/// widgets to them for as long as its scene is loaded, and saves when the app is paused or quits.
class GameplayEcsController final : public Behaviour {
public:
    bool IsInitied() const { return isInitied; }
    ecs::World& World() { return world.value(); }
    EcsEntitySceneObjectFactory& Factory() { return entitySceneObjectFactory; }

    /// Offers a list on this level's world everything that a system may ask to have injected.
    void Inject(ecs::SystemList& systems);

private:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnPause(bool isPaused) override;
    void OnQuit() override { TrySaveSettingsAndProgress(); }
    void OnDisable() override;

    void CreateSystems();
    void InitServicesAndUi();
    void TrySaveSettingsAndProgress();

    Ref<GameplaySceneData> sceneData;
    EcsEntitySceneObjectFactory entitySceneObjectFactory;
    std::optional<ecs::World> world;
    std::optional<ecs::SystemList> updateSystems;
    std::optional<ecs::SystemList> fixedUpdateSystems;
    SaveAndLoadProgressSystem* saveAndLoadProgressSystem = nullptr;
    bool isInitied = false;
};

}  // namespace game
