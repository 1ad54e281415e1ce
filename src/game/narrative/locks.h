#pragma once

#include "engine/ecs/system.h"
#include "engine/scene/game_object.h"
#include "game/data/fwd.h"
#include "game/game.h"

namespace game {

/// A part of the level that stays closed until the story opens it.
struct LockedByNarrative {
    /// Shown while it is locked. May be empty.
    Ref<GameObject> Visual;
    bool IsLocked = false;

    FIELDS(Visual)
};

/// Keeps the look of each lock in step with its state, and announces the moment in which it opens.
class LockedByNarrativeSystem final : public ecs::RunSystem {
public:
    void Run() override;

private:
    ecs::Filter<With<LockedByNarrative>> locks;
};

/// Opens every lock of a sandbox level.
class SandboxSystem final : public ecs::System {
public:
    void Init() override;

private:
    ecs::Inject<const StaticData> staticData;
    ecs::Filter<With<LockedByNarrative>> locks;
};

}  // namespace game
