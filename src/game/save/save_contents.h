#pragma once

#include "engine/assets/fields.h"
#include "engine/base/large_number.h"
#include "game/data/ids/currency_type.h"
#include "game/data/ids/equipment_ids.h"
#include "game/data/ids/reward_ids.h"
#include "game/data/ids/upgrade_type.h"
#include "game/game.h"

// The entries of the progress record's lists. Each FIELDS list is the layout in the file.

namespace game {

/// One balance.
struct CurrencySaveContent {
    game::CurrencyType CurrencyType = game::CurrencyType::None;
    LargeNumber Amount;
    FIELDS(CurrencyType, Amount)
};

/// The level of one upgrade.
struct UpgradeSaveContent {
    UpgradeType Type = UpgradeType::None;
    int Level = 0;
    FIELDS(Type, Level)
};

/// A level object that the story locks. Here and in the next four, `Id` is the object's SaveContent.ContentId.
struct LockedByNarrativeSaveContent {
    int Id = 0;
    bool IsLocked = false;
    FIELDS(Id, IsLocked)
};

/// A level object that appears at some point.
struct OpenableSaveContent {
    int Id = 0;
    bool IsOpened = false;
    FIELDS(Id, IsOpened)
};

/// A building that has to be bought.
struct BuyableSaveContent {
    int Id = 0;
    bool IsBought = false;
    FIELDS(Id, IsBought)
};

/// The seconds of double profit that are left.
struct X2ProfitSaveContent {
    int Id = 0;
    float CurrentTime = 0;
    FIELDS(Id, CurrentTime)
};

/// What a piggy bank holds.
struct PiggyBankBuildingSaveContent {
    int Id = 0;
    LargeNumber CurrentProfit;
    FIELDS(Id, CurrentProfit)
};

/// What is worn in one slot.
struct EquipmentSlotSaveContent {
    int SlotId = 0;
    /// The `Id` of an inventory item, not a catalogue id; -1 for an empty slot.
    int EquipmentId = 0;
    game::EquipmentType EquipmentType = game::EquipmentType::None;
    FIELDS(SlotId, EquipmentId, EquipmentType)
};

/// One item of the inventory.
struct EquipmentSaveContent {
    int Id = 0;
    game::EquipmentId EquipmentId = game::EquipmentId::None;
    game::RarityType RarityType = game::RarityType::None;
    FIELDS(Id, EquipmentId, RarityType)
};

/// A chest that waits to be opened.
struct RewardChestSaveContent {
    game::RewardChestType RewardChestType = game::RewardChestType::None;
    FIELDS(RewardChestType)
};

}  // namespace game
