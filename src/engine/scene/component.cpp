/*
 * Works out from creation, the enabled flag and the object's activity whether a component runs,
 * and makes callbacks only when the answer changes.
 */
#include "engine/scene/component.h"

#include "engine/scene/game_object.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    isEnabled = enabled;
    UpdateRunning();
}

void Component::CreateIfActive() {
    if (isCreated || !object->IsActiveInHierarchy()) return;
    isCreated = true;
    OnCreate();
}

void Component::UpdateRunning() {
    const bool shouldRun = isCreated && isEnabled && object->IsActiveInHierarchy();
    if (shouldRun == isRunning) return;
    // Stored before the callbacks, so a nested UpdateRunning compares with the new state.
    isRunning = shouldRun;
    OnRunningChanged();
    isRunning ? OnEnable() : OnDisable();
}

}  // namespace engine
