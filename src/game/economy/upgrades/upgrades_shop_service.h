#pragma once

#include "engine/base/ref.h"
#include "game/data/fwd.h"
#include "game/data/upgrades/upgrade_data.h"

namespace game {

class GameAnalyticsService;

/// How many levels one purchase takes: one, ten, or as many as the balance covers.
NAMED_ENUM(UpgradesMultiplier, None = 0, X1 = 1, X10 = 10, Max = 99999);

/// Some next levels of an upgrade and what they cost together. At the end of a table it is empty.
struct UpgradePurchase {
    UpgradePrice Price;
    int LevelsCount = 0;

    bool operator==(const UpgradePurchase&) const = default;
};

/// Prices and sells upgrade levels. The systems of each feature turn a new level into live values later.
class UpgradesShopService : public Tracked {
public:
    void Init(const StaticData& staticData, RuntimeData& runtimeData, SaveData& saveData);

    /// It may cost more than the player has: even Max always includes the next level.
    UpgradePurchase GetUpgradePurchase(UpgradeType upgradeType, UpgradesMultiplier multiplier) const;
    /// Whether there is a next level and the balance covers it.
    bool CanBuyUpgrade(UpgradeType upgradeType) const;
    bool TryBuyUpgrade(UpgradeType upgradeType, UpgradesMultiplier multiplier);

private:
    void Report(UpgradeType upgradeType, int levelsCount);

    const StaticData* staticData = nullptr;
    RuntimeData* runtimeData = nullptr;
    SaveData* saveData = nullptr;
    Ref<GameAnalyticsService> analyticsService;
};

}  // namespace game
