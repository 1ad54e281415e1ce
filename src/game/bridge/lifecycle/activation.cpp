#include "game/bridge/lifecycle/activation.h"

#include "engine/base/time.h"
#include "game/bridge/provider.h"
#include "game/data/runtime_data.h"

namespace game {
namespace {

using OpenableProvider = EcsComponentProvider<Openable>;
REGISTER_COMPONENT(OpenableProvider);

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

void OpenableSystem::Init() {
    for (auto [entity, openable, object] : openables) {
        // A saved state has arrived as a request by now, and wins over the authored one.
        if (entity.Has<ActivateSceneObjectRequest>() || entity.Has<DeactivateSceneObjectRequest>()) {
            openable.IsOpened = entity.Has<ActivateSceneObjectRequest>();
        } else {
            openable.IsOpened = openable.IsOpenedOnStart;
            RequestActivity(entity, openable.IsOpened);
        }
    }
}

void OpenableSystem::Run() {
    for (auto [entity, openable, object] : openables) openable.IsOpened = object.Value->Object().IsActiveInHierarchy();
}

void SceneObjectActivationSystem::Run() {
    ApplyRequests();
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
    for (auto [entity, object] : toDeactivate) {
        object.Value->Object().SetActive(false);
        entity.Remove<Active>();
    }
}

}  // namespace game
