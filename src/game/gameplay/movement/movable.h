#pragma once

#include <vector>

#include "engine/ecs/system.h"
#include "engine/scene/game_object.h"
#include "game/game.h"

namespace game {

class RuntimeData;

/// How fast an object may go, whichever way it is moved.
struct Movable {
    float BaseSpeed = 0;
    float Acceleration = 0;
    /// BaseSpeed times this frame's speed factors.
    float ResultSpeed = 0;
    /// As measured.
    float ActualSpeed = 0;
    float StandStillTime = 0;

    FIELDS(BaseSpeed, Acceleration)
};

/// Factors that count for one frame, and have to be added again for the next.
struct SpeedModifiable {
    std::vector<float> SpeedModifiers;
    std::vector<float> RotationSpeedModifiers;

    FIELDS()
};

struct SpeedUpReceiver {
    Ref<GameObject> SpeedUpTrail;

    FIELDS(SpeedUpTrail)
    void OnLoaded(const Content& source) const;
};

/// Passes the global speed multiplier on, and shows the trails while it is above 1.
class SpeedUpReceiverSystem final : public ecs::RunSystem {
public:
    void Run() override;

private:
    ecs::Inject<RuntimeData> runtimeData;
    ecs::Filter<With<SpeedUpReceiver, SpeedModifiable>> receivers;
};

/// Turns this frame's factors into the resulting speed.
class SpeedModifiableSystem final : public ecs::RunSystem {
public:
    void Run() override;

private:
    ecs::Filter<With<Movable, SpeedModifiable>> modifiables;
};

/// Counts how long each object has stood still.
class MovableSystem final : public ecs::RunSystem {
public:
    void Run() override;

private:
    ecs::Filter<With<Movable>> movables;
};

}  // namespace game
