#pragma once

#include "engine/ecs/system.h"
#include "game/bridge/entity_scene_object.h"

namespace game {

/// An object whose being switched on or off is part of the player's progress.
struct Openable {
    bool IsOpenedOnStart = false;
    bool IsOpened = false;

    FIELDS(IsOpenedOnStart)
};

/// Puts openables in their starting state, then mirrors whether each is active.
class OpenableSystem final : public ecs::RunSystem {
public:
    void Init() override;
    void Run() override;

private:
    ecs::Filter<With<Openable, EcsEntitySceneObjectRef>> openables;
};

}  // namespace game
