/*
 * Drives the HUD and the screens over a level. Init shows the starting widgets, some only if the
 * saved story progress allows it. Each Run then matches the booster widgets to the current offers,
 * hides two widgets when the level finishes, and advances the opening and closing timers of
 * UiService, which move only when they are processed.
 */
#include "game/ui/flow/ui_flow_system.h"

#include "game/bridge/helpers/collections.h"
#include "game/economy/rewards/rewards_service.h"
#include "game/save/save_data.h"
#include "game/ui/framework/hud_service.h"
#include "game/ui/framework/ui_service.h"

namespace game {

void UiFlowSystem::Init() {
    hudService->ShowHudElement(HudElementType::Currency);
    hudService->ShowHudElement(HudElementType::Tickets);
    hudService->ShowHudElement(HudElementType::HardCurrency);
    hudService->ShowHudElement(HudElementType::Settings);
    hudService->ShowHudElement(HudElementType::Prestige);

    // Until the player has come this far, it is for the story to show these.
    const NarrativeProgress& story = saveData->NarrativeProgress;
    // Read once, at Init: progress made later in the level does not show these widgets from here.
    if (Contains(story.CompletedQuestsIds, QuestId::PushMobs)) {
        hudService->ShowHudElement(HudElementType::ControlPanel);
        hudService->ShowHudElement(HudElementType::OfferWidgets);
    }
    if (Contains(story.CompletedSequencesIds, SequenceId::OpenLevelsMap)) {
        hudService->ShowHudElement(HudElementType::LevelsMapButton);
    }

    hudService->ShowHudElement(HudElementType::AbilitiesCooldown);

    hudService->ShowHudElement(HudElementType::Announcers);
}

void UiFlowSystem::Run() {
    UpdateBoosterWidgets();
    HideAtLevelEnd();
    uiService->ProcessShowingScreens();
    uiService->ProcessHidingScreens();
}

// Called on every run without tracking changes, because HudService returns at once when the widget
// is already in the wanted state. A last reward chest keeps the widgets up even with no offer.
void UiFlowSystem::UpdateBoosterWidgets() {
    const bool hasOffer = !x2ProfitsFilter.IsEmpty() || !freeCashesFilter.IsEmpty() || !autoTapFilter.IsEmpty() ||
                          !waitingAutoTapFilter.IsEmpty() || !extraGemsFilter.IsEmpty();
    if (hasOffer || rewardsService->GetLastRewardChest()) {
        hudService->ShowHudElement(HudElementType::BoosterWidgets);
    } else {
        hudService->HideHudElement(HudElementType::BoosterWidgets);
    }
}

void UiFlowSystem::HideAtLevelEnd() {
    for (auto [entity, request] : changeGameplayStateEventsFilter) {
        // Changes to other states leave the HUD alone.
        if (request.NextGameplayState != GameplayState::LevelFinished) continue;
        hudService->HideHudElement(HudElementType::Currency);
        hudService->HideHudElement(HudElementType::Quests);
    }
}

}  // namespace game
