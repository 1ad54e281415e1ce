/*
 * Gives each bank found at Init a counter and a fullness bar under the root of the world-space UI,
 * each linked back to its bank. Run reads the bank through that link, so the bank must keep its
 * component as long as its widgets live. Widgets are not switched off here but shown and hidden by
 * animation requests that follow the Bought marker.
 */
#include "game/gameplay/buildings/piggy_bank_world_ui.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/bridge/factory/entity_factory.h"
#include "game/bridge/provider.h"
#include "game/data/config/currencies_data.h"
#include "game/data/config/ui_data.h"
#include "game/data/static_data.h"
#include "game/gameplay/animation/animatable.h"
#include "game/ui/common/large_number_formatting.h"
#include "game/ui/common/warning_pointer.h"
#include "game/ui/framework/world_space_ui.h"

namespace game {

using PiggyBankCounterWorldUiItemProvider = EcsComponentWithTransformProvider<PiggyBankCounterWorldUiItem>;
using PiggyBankFullnessWorldUiItemProvider = EcsComponentWithTransformProvider<PiggyBankFullnessWorldUiItem>;
REGISTER_COMPONENT(PiggyBankCounterWorldUiItemProvider);
REGISTER_COMPONENT(PiggyBankFullnessWorldUiItemProvider);

void PiggyBankBuildingWorldUiSystem::Init() {
    for (auto [entity, bank] : banks) {
        const ecs::Entity counter = ProduceWidget(TemplateId::PiggyBankCounter, *bank.UiCounterPoint);
        counter.Get<PiggyBankCounterWorldUiItem>().LinkedEntity = entity;
        const ecs::Entity bar = ProduceWidget(TemplateId::PiggyBankFullnessIndicator, *bank.UiFullnessPoint);
        bar.Get<PiggyBankFullnessWorldUiItem>().LinkedEntity = entity;
    }
}

void PiggyBankBuildingWorldUiSystem::Run() {
    for (auto [entity, counter] : counters) {
        const auto& bank = counter.LinkedEntity.Get<PiggyBankBuilding>();
        const bool isBought = counter.LinkedEntity.Has<Bought>();
        // The text of an unbought bank is left alone, since its counter is hidden.
        if (isBought) ShowProfit(counter, bank.CurrentProfit);
        RequestShown(entity, isBought);
        // With a TimeBeforeWarning of 10, the pointer is called for once the bank has been full
        // for 10 seconds.
        const bool isOverdue = bank.IsFull() && bank.FullFilledTime >= counter.TimeBeforeWarning;
        // The bank's full time is updated only while it is bought, so isBought keeps an old value
        // from raising the warning.
        counter.WarningPointer->CustomUpdate(isBought && isOverdue);
    }
    for (auto [entity, bar] : bars) {
        const bool isBought = bar.LinkedEntity.Has<Bought>();
        if (isBought) bar.Foreground->SetFillAmount(bar.LinkedEntity.Get<PiggyBankBuilding>().FilledFactor);
        RequestShown(entity, isBought);
    }
}

ecs::Entity PiggyBankBuildingWorldUiSystem::ProduceWidget(TemplateId templateId, const Transform& point) const {
    const EcsEntitySceneObject& widget =
        factory->Produce(templateId, point.Position(), staticData->Ui().Indicators.Rotation);
    widget.Object().SetParent(worldSpaceUiService->RootTransform().Object());
    // Starts hidden, whatever the state of the bank; Run asks for the right state afterwards.
    RequestShown(widget.Entity, false);
    return widget.Entity;
}

void PiggyBankBuildingWorldUiSystem::ShowProfit(PiggyBankCounterWorldUiItem& counter, const LargeNumber& profit) const {
    // The text is rebuilt only when the amount changes. ShownProfit starts out empty, which equals
    // no amount, so even a profit of 0 is written the first time.
    if (std::exchange(counter.ShownProfit, profit) == profit) return;
    const int coin = staticData->Currencies()[CurrencyType::Soft].SpriteIndex;
    counter.CounterText->SetText(fmt::format("<sprite index={}> {}", coin, ToIdleGameFormat(profit)));
}

// Called for each widget on each run, whether or not the state has changed.
void PiggyBankBuildingWorldUiSystem::RequestShown(ecs::Entity widget, bool isShown) {
    widget.Set(ChangeAnimationRequest{.AnimationHash = isShown ? showAnimationHash : quickHideAnimationHash});
}

}  // namespace game
