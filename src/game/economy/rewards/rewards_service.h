#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/base/ref.h"
#include "engine/base/signal.h"
#include "game/data/fwd.h"
#include "game/economy/rewards/reward.h"
#include "game/save/save_contents.h"

namespace game {

class EquipmentService;

/// Keeps the chests that wait to be opened, with the newest on top. It deals the cards of the top one, and grants
/// them when the player collects.
class RewardsService : public Tracked {
public:
    /// At every level start. Only the first call loads the saved chests.
    void Init(const StaticData& config, SaveData& progress, RuntimeData& runtime);

    void AddRewardChest(RewardChestType type);
    int RewardChestsCount() const { return static_cast<int>(rewardChestsStack.size()); }
    /// The top chest, if there is one.
    std::optional<RewardChestSaveContent> GetLastRewardChest() const;
    /// Top first.
    std::vector<RewardChestSaveContent> RewardChestSaveContents() const;
    /// The player has been taught to open chests.
    bool IsRewardChestEnabled() const;

    /// Deals the top chest, which stays on the stack until it is claimed. Throws when there is none.
    RewardsContainer GenerateReward();
    /// Grants the dealt cards and removes their chest. A key that is not pending does nothing.
    void ClaimReward(int hash);

    /// With the new count.
    Signal<int> OnChangeRewardsChestCount;

private:
    static constexpr double RoundModulus = 5;

    /// Its key finds it again even when others have been put on top since it was dealt.
    struct PendingChest {
        int Hash;
        RewardChestSaveContent Content;
    };

    CurrencyReward GetCurrencyReward(CurrencyType currency) const;
    void Grant(const Reward& reward);

    const StaticData* staticData = nullptr;
    SaveData* saveData = nullptr;
    RuntimeData* runtimeData = nullptr;
    EquipmentService* equipmentService = nullptr;
    /// The top is at the back.
    std::vector<PendingChest> rewardChestsStack;
    std::map<int, RewardsContainer> generatedRewards;
    int lastHash = 0;
    bool isInited = false;
};

}  // namespace game
