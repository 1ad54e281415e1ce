#pragma once

#include <optional>

#include "engine/base/hash.h"
#include "engine/ui/fwd.h"
#include "game/gameplay/buildings/piggy_bank.h"

namespace engine {
class Label;
}

namespace game {

class WarningPointer;
class WorldSpaceUiService;

/// The amount that hovers over a piggy bank.
struct PiggyBankCounterWorldUiItem {
    Ref<engine::Transform> Transform;
    Ref<Label> CounterText;
    Ref<game::WarningPointer> WarningPointer;
    /// How long the bank has to be full before the pointer shows.
    float TimeBeforeWarning = 0;
    ecs::Entity LinkedEntity;
    std::optional<LargeNumber> ShownProfit;

    FIELDS(CounterText, WarningPointer, TimeBeforeWarning)
};

/// The bar that shows how full it is.
struct PiggyBankFullnessWorldUiItem {
    Ref<engine::Transform> Transform;
    Ref<Image> Foreground;
    ecs::Entity LinkedEntity;

    FIELDS(Foreground)
};

/// Gives every piggy bank its counter and its bar, which show while it is bought.
class PiggyBankBuildingWorldUiSystem final : public ecs::RunSystem {
public:
    void Init() override;
    void Run() override;

private:
    static constexpr int32_t showAnimationHash = NameHash("Show");
    static constexpr int32_t quickHideAnimationHash = NameHash("QuickHide");

    ecs::Entity ProduceWidget(TemplateId templateId, const Transform& point) const;
    void ShowProfit(PiggyBankCounterWorldUiItem& counter, const LargeNumber& profit) const;
    static void RequestShown(ecs::Entity widget, bool isShown);

    ecs::Inject<const StaticData> staticData;
    ecs::Inject<WorldSpaceUiService> worldSpaceUiService;
    ecs::Inject<EcsEntitySceneObjectFactory> factory;
    ecs::Filter<With<PiggyBankBuilding>> banks;
    ecs::Filter<With<PiggyBankCounterWorldUiItem>> counters;
    ecs::Filter<With<PiggyBankFullnessWorldUiItem>> bars;
};

}  // namespace game
