/*
 * Keeps each lock's visual in step with its state, and opens all locks at the start of a sandbox
 * level.
 */
#include "game/narrative/locks.h"

#include "game/bridge/lifecycle/activation.h"
#include "game/bridge/provider.h"
#include "game/data/static_data.h"

namespace game {
namespace {

class LockedByNarrativeProvider final : public EcsComponentProvider<LockedByNarrative> {
    // IsLocked is not read from content, so the closed state is set here.
    void Prepare(EcsEntitySceneObject&) override { Component.IsLocked = true; }
};
REGISTER_COMPONENT(LockedByNarrativeProvider);

}  // namespace

void LockedByNarrativeSystem::Run() {
    for (auto [entity, lock] : locks) {
        // A lock without a Visual is passed over, and so raises no UnlockedEvent.
        if (!lock.Visual || lock.Visual->IsActiveInHierarchy() == lock.IsLocked) continue;
        if (!lock.IsLocked) entity.Ensure<UnlockedEvent>();
        lock.Visual->SetActive(lock.IsLocked);
    }
}

void SandboxSystem::Init() {
    if (!staticData->IsSandbox) return;
    for (auto [entity, lock] : locks) {
        lock.IsLocked = false;
        // Hidden here, the visual already matches the open state, so LockedByNarrativeSystem
        // announces nothing for it.
        if (lock.Visual) lock.Visual->SetActive(false);
    }
}

}  // namespace game
