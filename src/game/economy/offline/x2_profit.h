#pragma once

#include "engine/assets/fields.h"
#include "engine/ecs/system.h"
#include "game/bridge/lifecycle/activation.h"
#include "game/data/fwd.h"

namespace game {

/// The double-profit booster. It works while its object is Active and has time left.
struct X2Profit {
    float CurrentTime = 0;

    FIELDS(CurrentTime)
};

/// Runs the booster down and publishes its multiplier. As a level starts, it pays what the booster earned while the
/// game was closed.
class X2ProfitSystem final : public ecs::RunSystem {
public:
    void Init() override;
    void Run() override;

private:
    ecs::Inject<const StaticData> staticData;
    ecs::Inject<RuntimeData> runtimeData;
    ecs::Inject<const SaveData> saveData;
    ecs::Filter<With<X2Profit, ActivateSceneObjectRequest>> opened;
    ecs::Filter<With<X2Profit, Active>> boosters;
};

}  // namespace game
