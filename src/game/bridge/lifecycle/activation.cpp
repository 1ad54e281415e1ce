/*
 * Applies activation requests to scene objects and tags their entities. Init and Run share
 * ApplyRequests, and Run then advances the delayed requests, which end in the same Activate as the
 * immediate ones.
 */
#include "game/bridge/lifecycle/activation.h"

#include "engine/base/time.h"
#include "game/data/runtime_data.h"

namespace game {
namespace {

void Activate(ecs::Entity entity, const EcsEntitySceneObjectRef& object) {
    object.Value->Object().SetActive(true);
    entity.Ensure<Active>();
}

}  // namespace

void RequestActivity(ecs::Entity entity, bool isActive) {
    if (isActive) {
        entity.Ensure<ActivateSceneObjectRequest>();
    } else {
        entity.Ensure<DeactivateSceneObjectRequest>();
    }
}

void SceneObjectActivationSystem::Run() {
    ApplyRequests();
    // Delays stand still outside main gameplay, while the immediate requests above still go
    // through.
    if (runtimeData->GameplayState != GameplayState::MainGameplay) return;

    for (auto [entity, object, request] : toActivateLater) {
        request.CurrentTime -= Time::Delta();
        if (request.CurrentTime > 0) continue;
        Activate(entity, object);
        entity.Remove<ActivateSceneObjectAfterTimeRequest>();
    }
}

void SceneObjectActivationSystem::ApplyRequests() const {
    for (auto [entity, object] : toActivate) Activate(entity, object);
    // Runs second, so an entity with both requests ends up inactive and without the tag.
    for (auto [entity, object] : toDeactivate) {
        object.Value->Object().SetActive(false);
        entity.Remove<Active>();
    }
}

}  // namespace game
