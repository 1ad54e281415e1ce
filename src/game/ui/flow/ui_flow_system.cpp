#include "game/ui/flow/ui_flow_system.h"

#include "game/bridge/helpers/collections.h"
#include "game/save/save_data.h"
#include "game/ui/framework/hud_service.h"
#include "game/ui/framework/ui_service.h"

namespace game {

void UiFlowSystem::Init() {
    hudService->ShowHudElement(HudElementType::Currency);
    hudService->ShowHudElement(HudElementType::Tickets);
    hudService->ShowHudElement(HudElementType::HardCurrency);
    // LATER meta: hudService->ShowHudElement(HudElementType::Settings); the same for Prestige

    // Until the player has come this far, it is for the story to show these.
    const NarrativeProgress& story = saveData->NarrativeProgress;
    if (Contains(story.CompletedQuestsIds, QuestId::PushMobs)) {
        hudService->ShowHudElement(HudElementType::ControlPanel);
        // LATER offers: hudService->ShowHudElement(HudElementType::OfferWidgets);
    }
    if (Contains(story.CompletedSequencesIds, SequenceId::OpenLevelsMap)) {
        // LATER meta: hudService->ShowHudElement(HudElementType::LevelsMapButton);
    }

    hudService->ShowHudElement(HudElementType::AbilitiesCooldown);

    // LATER meta: hudService->ShowHudElement(HudElementType::Announcers);
}

void UiFlowSystem::Run() {
    UpdateBoosterWidgets();
    HideAtLevelEnd();
    uiService->ProcessShowingScreens();
    uiService->ProcessHidingScreens();
}

void UiFlowSystem::UpdateBoosterWidgets() {
    // LATER offers: show BoosterWidgets while one of the five filters has an entity or rewardsService has a last chest,
    // else hide it
}

void UiFlowSystem::HideAtLevelEnd() {
    for (auto [entity, request] : changeGameplayStateEventsFilter) {
        if (request.NextGameplayState != GameplayState::LevelFinished) continue;
        hudService->HideHudElement(HudElementType::Currency);
        hudService->HideHudElement(HudElementType::Quests);
    }
}

}  // namespace game
