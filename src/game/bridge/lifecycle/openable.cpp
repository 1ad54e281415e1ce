#include "game/bridge/lifecycle/openable.h"

#include "game/bridge/lifecycle/activation.h"
#include "game/bridge/provider.h"

namespace game {

using OpenableProvider = EcsComponentProvider<Openable>;
REGISTER_COMPONENT(OpenableProvider);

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

}  // namespace game
