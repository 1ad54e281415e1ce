/*
 * Posts a countdown entity on the level that qualifies, then grants the configured chest and marks
 * the save so that a later Init posts none.
 */
#include "game/economy/offers/free_reward_chest.h"

#include "engine/base/time.h"
#include "game/data/config/rewards_data.h"
#include "game/data/static_data.h"
#include "game/economy/rewards/rewards_service.h"
#include "game/save/save_data.h"

namespace game {

void FreeRewardChestSystem::Init() {
    if (saveData->PrestigeLevel != 0 || saveData->LevelIndex != GiftLevelIndex || saveData->IsFreeRewardChestGet)
        return;
    // A level that is left early sets no flag, so the next Init that qualifies starts the full
    // wait again.
    world->Post(FreeRewardChest{staticData->Rewards().FirstFreeChestTime});
}

void FreeRewardChestSystem::Run() {
    for (auto [entity, gift] : gifts) {
        gift.CurrentTime -= Time::Delta();
        if (gift.CurrentTime > 0) continue;

        saveData->IsFreeRewardChestGet = true;
        rewardsService->AddRewardChest(staticData->Rewards().FirstFreeChest);
        entity.Destroy();
    }
}

}  // namespace game
