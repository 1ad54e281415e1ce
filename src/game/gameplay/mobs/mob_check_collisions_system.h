#pragma once

#include <array>

#include "engine/assets/project_settings.h"
#include "engine/ecs/system.h"
#include "game/gameplay/dying/dying.h"
#include "game/gameplay/mobs/mob.h"

namespace game {

/// In each fixed step, tells every mob who stands right in front of it.
class MobCheckCollisionsSystem final : public ecs::RunSystem {
public:
    static constexpr size_t MostInFront = 2;

    void Run() override;

private:
    void ProcessMobsPushers();
    void ProcessDyingMobsPushers();

    ecs::Filter<With<MobsPusher>, Without<Dying>> pushers;
    ecs::Filter<With<MobsPusher, Dying>> dyingPushers;
    LayerMask mobsTriggerMask = LayerMask::Of({"MobsTrigger"});
    std::array<Collider*, MostInFront> colliders{};
};

}  // namespace game
