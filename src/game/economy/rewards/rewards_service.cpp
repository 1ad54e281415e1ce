/*
 * Holds unopened chests on a stack and takes each through two steps, dealing and claiming.
 * GenerateReward draws cards for the top chest and files them under its key, and ClaimReward uses
 * that key to grant them and remove the chest. The stack and the dealt cards outlive a level,
 * while the pointers to configuration, save and runtime data are replaced by each Init, which must
 * come before dealing or claiming.
 */
#include "game/economy/rewards/rewards_service.h"

#include "engine/base/random.h"
#include "game/bridge/helpers/collections.h"
#include "game/data/config/currencies_data.h"
#include "game/data/config/rewards_data.h"
#include "game/data/runtime_data.h"
#include "game/data/service.h"
#include "game/data/static_data.h"
#include "game/economy/equipment/equipment_service.h"
#include "game/economy/rounding.h"
#include "game/save/save_data.h"
#include "game/ui/common/large_number_formatting.h"

namespace game {
namespace {

/// The mantissa and the exponent are drawn apart.
LargeNumber Draw(const CurrencyValue& range) {
    const auto between = [](auto min, auto max) {
        return Random::Range(static_cast<float>(min), static_cast<float>(max));
    };
    const float mantissa = between(range.MinValue.Mantissa(), range.MaxValue.Mantissa());
    const float exponent = between(range.MinValue.Exponent(), range.MaxValue.Exponent());
    // The cast drops the fraction of the exponent, so a draw of 4.7 gives 4.
    return {mantissa, static_cast<int64_t>(exponent)};
}

}  // namespace

void RewardsService::Init(const StaticData& config, SaveData& progress, RuntimeData& runtime) {
    staticData = &config;
    saveData = &progress;
    runtimeData = &runtime;
    equipmentService = &Service<EquipmentService>::Get();
    // The pointers above are renewed on each call, but the saved chests must be read once, or they
    // would be stacked again at the next level.
    if (std::exchange(isInited, true)) return;

    // The saved list has its top first and the stack has it last, hence the reverse walk: saved A,
    // B is pushed as B, A. Incrementing before use makes the first key 1.
    for (auto chest = progress.RewardChests.rbegin(); chest != progress.RewardChests.rend(); ++chest) {
        rewardChestsStack.push_back({++lastHash, *chest});
    }
}

void RewardsService::AddRewardChest(RewardChestType type) {
    rewardChestsStack.push_back({++lastHash, {type}});
    OnChangeRewardsChestCount(RewardChestsCount());
}

std::optional<RewardChestSaveContent> RewardsService::GetLastRewardChest() const {
    if (rewardChestsStack.empty()) return std::nullopt;
    return rewardChestsStack.back().Content;
}

std::vector<RewardChestSaveContent> RewardsService::RewardChestSaveContents() const {
    std::vector<RewardChestSaveContent> contents(rewardChestsStack.size());
    // Writing from the back undoes the stack's order, which gives the same top-first order that
    // Init reads.
    std::ranges::transform(rewardChestsStack, contents.rbegin(), &PendingChest::Content);
    return contents;
}

bool RewardsService::IsRewardChestEnabled() const {
    return Contains(saveData->NarrativeProgress.CompletedTutorialsIds, TutorialId::OpenRewardChest);
}

RewardsContainer RewardsService::GenerateReward() {
    if (rewardChestsStack.empty()) throw std::logic_error("There is no chest to open");

    RewardsContainer dealt{rewardChestsStack.back().Hash, rewardChestsStack.back().Content.RewardChestType, {}};
    const RewardChestData* chest = staticData->Rewards().GetRewardChestData(dealt.RewardChestType);
    if (!chest) throw std::out_of_range(fmt::format("The rewards have no table for {}", dealt.RewardChestType));

    bool hasCurrency = false;
    for (int slot = 0; slot < chest->CardCount; ++slot) {
        // After one currency card, the remaining slots are all equipment, so a chest holds at most
        // one currency card.
        const RewardType type = hasCurrency ? RewardType::Equipment : chest->GetRandomReward();
        if (type == RewardType::Currency) {
            dealt.Rewards.push_back(std::make_shared<CurrencyReward>(GetCurrencyReward(chest->GetRandomCurrency())));
            hasCurrency = true;
        } else if (type == RewardType::Equipment) {
            const RarityType rarity = chest->GetRandomRare();
            dealt.Rewards.push_back(std::make_shared<EquipmentReward>(equipmentService->GetEquipmentReward(rarity)));
        }
    }
    // Dealing the same chest again before it is claimed replaces its earlier cards, since both
    // deals share a key.
    return generatedRewards[dealt.Hash] = dealt;
}

CurrencyReward RewardsService::GetCurrencyReward(CurrencyType currency) const {
    const CurrencyValue* range = staticData->Rewards().GetCurrencyValue(currency);
    if (!range) throw std::out_of_range(fmt::format("The rewards have no range for {}", currency));

    LargeNumber value = Draw(*range);
    if (currency == CurrencyType::Soft) {
        // For soft currency the draw is a multiplier of the saved long-term income. A draw of 60
        // at an average of 2.2 gives 132, which is rounded to 130.
        value = RoundToMultiple(value * saveData->LongTermAverageProfitPerSecond, RoundModulus);
    }
    const Sprite& icon = staticData->Currencies()[currency].RewardSprite;
    return {{RewardType::Currency, icon, "+" + ToIdleGameFormat(value)}, currency, value};
}

void RewardsService::ClaimReward(int hash) {
    // Taking the deal out before granting it means that a second claim with the same key finds
    // nothing and pays nothing.
    const auto dealt = generatedRewards.extract(hash);
    if (!dealt) return;

    for (const auto& reward : dealt.mapped().Rewards) Grant(*reward);
    std::erase_if(rewardChestsStack, [hash](const PendingChest& chest) { return chest.Hash == hash; });
    OnChangeRewardsChestCount(RewardChestsCount());
}

void RewardsService::Grant(const Reward& reward) {
    // The casts rely on Type matching the object's real class, so whatever builds a card must set
    // both together. Anything but equipment is treated as currency.
    if (reward.Type == RewardType::Equipment) {
        equipmentService->AddEquipment(static_cast<const EquipmentReward&>(reward));
    } else {
        const auto& card = static_cast<const CurrencyReward&>(reward);
        runtimeData->IncrementCurrencyValue(card.CurrencyType, card.Value);
    }
}

}  // namespace game
