/*
 * Timed endings and temporary blocks for entities, as plain components plus the two systems that
 * advance them. LifetimeSystem turns an expired Lifetime into a Dead component or a
 * DestroyRequest, as its type says.
 */
#pragma once

#include "engine/base/enum.h"
#include "engine/ecs/system.h"
#include "engine/scene/transform.h"
#include "game/game.h"

namespace game {

NAMED_ENUM(EndLifetimeType, None = 0, Dead = 1, Destroy = 2);

struct Lifetime {
    Ref<engine::Transform> Transform;
    game::EndLifetimeType EndLifetimeType = game::EndLifetimeType::None;
    float TotalTime = 0;
    float CurrentTime = 0;

    // CurrentTime is left out, so content can't set it and a loaded lifetime starts from 0.
    FIELDS(Transform, EndLifetimeType, TotalTime)
    void OnLoaded(const Content& source) const;
};

struct Dead {
    Vector3 KillerPosition;
    bool IsSplattersNeeded = false;
};

struct TemporaryBlocked {
    float CurrentBlockedTime = 0;
};

struct Obstacle {};

/// Ends timed objects once their time is up.
class LifetimeSystem final : public ecs::RunSystem {
public:
    void Run() override;

private:
    static void End(ecs::Entity entity, const Lifetime& lifetime);

    // Leaving out the dead keeps an expired lifetime from setting Dead again over the one already
    // there.
    ecs::Filter<With<Lifetime>, Without<Dead>> living;
};

/// Lifts temporary blocks once their time is up.
class TemporaryBlockedSystem final : public ecs::RunSystem {
public:
    void Run() override;

private:
    ecs::Filter<With<TemporaryBlocked>> blocked;
};

}  // namespace game
