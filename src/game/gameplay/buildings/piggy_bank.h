#pragma once

#include "engine/base/large_number.h"
#include "engine/ecs/system.h"
#include "engine/scene/transform.h"
#include "game/data/fwd.h"
#include "game/data/ids/template_id.h"
#include "game/gameplay/buildings/buyable.h"

namespace game {

class EcsEntitySceneObjectFactory;
class GameAnalyticsService;
class HudService;
struct ProfitGeneratorBuildingUpgradeValue;

/// A building that fills with a share of the player's income, up to a cap, and pays out when it is tapped.
struct PiggyBankBuilding {
    Ref<engine::Transform> Transform;
    float UpdatesPerSecond = 1;
    TemplateId TapVfxTemplateId = TemplateId::None;
    Vector3 TapVfxOffset;
    Ref<engine::Transform> UiFullnessPoint;
    Ref<engine::Transform> UiCounterPoint;
    /// Since the last filling step.
    float CurrentTime = 0;
    LargeNumber CurrentProfit;
    LargeNumber MaxProfit;
    /// The seconds of long-term income that it gains each second.
    LargeNumber ProfitMultiplier;
    float FilledFactor = 0;
    float FullFilledTime = 0;

    FIELDS(UpdatesPerSecond, TapVfxTemplateId, TapVfxOffset, UiFullnessPoint, UiCounterPoint)
    void OnLoaded(const Content& source) const;

    bool IsFull() const { return Approximately(FilledFactor, 1); }
};

/// Builds the piggy bank once its upgrade is bought, fills it, and empties it into the balance on a tap.
class PiggyBankBuildingSystem final : public ecs::RunSystem {
public:
    void Run() override;

private:
    int UpgradeLevel() const;
    const ProfitGeneratorBuildingUpgradeValue& UpgradeValue() const;
    void Fill(PiggyBankBuilding& bank) const;
    void Collect(PiggyBankBuilding& bank, const Buyable& buyable) const;
    void Report(const char* eventName) const;

    ecs::Inject<const StaticData> staticData;
    ecs::Inject<RuntimeData> runtimeData;
    ecs::Inject<const SaveData> saveData;
    ecs::Inject<HudService> hudService;
    ecs::Inject<GameAnalyticsService> analyticsService;
    ecs::Inject<EcsEntitySceneObjectFactory> factory;
    ecs::Filter<With<PiggyBankBuilding, Buyable, Bought>> built;
    ecs::Filter<With<PiggyBankBuilding, Buyable>, Without<Bought>> unbuilt;
};

}  // namespace game
