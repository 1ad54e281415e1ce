#pragma once

#include <map>

#include "engine/base/large_number.h"
#include "engine/base/ref.h"
#include "engine/base/signal.h"
#include "engine/ecs/entity.h"
#include "game/data/ids/ability_type.h"
#include "game/data/ids/currency_type.h"
#include "game/data/ids/gameplay_state.h"
#include "game/data/ids/upgrade_type.h"
#include "game/game.h"

namespace engine {
class Camera;
}

namespace game {

struct SaveData;

/// The live state of one run: balances, upgrade levels, and what systems work out for one another. It survives level
/// changes; the systems of each new level write that level's values again.
class RuntimeData : public Tracked {
public:
    /// Gives every currency and upgrade an entry, with its saved value if there is one.
    void Init(const SaveData& saveData);

    LargeNumber GetCurrencyValue(CurrencyType type) const { return Currencies.at(type); }
    void ChangeCurrencyValue(CurrencyType type, LargeNumber value);
    void IncrementCurrencyValue(CurrencyType type, LargeNumber value);
    /// Changes nothing when the balance is too small.
    bool TryDecrementCurrencyValue(CurrencyType type, LargeNumber value);

    LargeNumber SoftCurrency() const { return GetCurrencyValue(CurrencyType::Soft); }
    LargeNumber HardCurrency() const { return GetCurrencyValue(CurrencyType::Hard); }
    LargeNumber TicketsCurrency() const { return GetCurrencyValue(CurrencyType::Tickets); }
    void SetSoftCurrency(LargeNumber value) { ChangeCurrencyValue(CurrencyType::Soft, value); }
    void SetHardCurrency(LargeNumber value) { ChangeCurrencyValue(CurrencyType::Hard, value); }
    void SetTicketsCurrency(LargeNumber value) { ChangeCurrencyValue(CurrencyType::Tickets, value); }

    /// What an upgrade's table gives at the level that the player has.
    template <class Table>
    const auto& ValueOf(const Table& table) const {
        return table.Item(UpgradeLevels.at(table.UpgradeType()));
    }

    /// Raised after every write of a balance, even one that leaves it as it was.
    Signal<CurrencyType> OnCurrencyUpdate;

    game::GameplayState GameplayState = game::GameplayState::None;
    Ref<Camera> MainCamera;
    ecs::Entity MainHoleEntity;
    ecs::Entity MainAbilitiesOwnerEntity;
    bool IsSwipe = false;
    float AdsBlockedTime = 0;
    int LastCustomerSkinIndex = 0;

    std::map<CurrencyType, LargeNumber> Currencies;
    std::map<UpgradeType, int> UpgradeLevels;

    /// Only one timed ability runs at a time.
    AbilityType AbilityInProgress = AbilityType::None;

    // What the upgrade levels come to.
    int MobsCount = 0;
    float MobSpawnCooldown = 0;
    float MobFallCooldown = 0;
    float MobFallCount = 0;
    int BigMobsCount = 0;
    float HoleSize = 0;
    int TornadoCount = 0;
    float TornadoRadius = 0;
    int TentaclesCount = 0;
    int MeteorRainsCount = 0;
    float MeteorRainDuration = 0;
    float MeteorRainRate = 0;

    int PrestigeLevel = 0;
    float PrestigeMultiplayer = 1;
    float PrestigePercent = 0;
    bool CanUnlockNextLevel = false;
    LargeNumber RealProfitPerSecond;
    LargeNumber SoftCurrencySpentOnUpgrades;
    int X2ProfitMultiplayer = 1;
    float SpeedMultiplayer = 1;

    /// False while a story sequence runs.
    bool IsSaveProgressAvailable = true;
    bool isFirstTapEventAlreadySent = false;
    float CurrentOfflineTime = 0;
    bool IsNoAds24Enabled = false;
    double NoAds24TimeLeft = 0;
    int SkipFreeCashCount = 0;
    int SelectedEquipItemId = 0;
};

}  // namespace game
