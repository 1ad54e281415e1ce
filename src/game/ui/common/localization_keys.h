/*
 * Gathers keys of localized UI texts as compile-time constants, so that callers share one
 * spelling. The compiler checks the constant's name but not the string, so a changed value must
 * match the localization table. The words for number scales are not here:
 * large_number_formatting.cpp keeps those keys in its own table.
 */
#pragma once

#include "game/game.h"

namespace game {

/// The keys of the localization table that code names. All others are written in content.
struct LocalizationKeys {
    static constexpr const char* PrestigeStartKey = "ui.prestige.start";
    static constexpr const char* PrestigeMoneySpendKey = "ui.prestige.moneyspend";
    static constexpr const char* StageKey = "ui.stage";
    static constexpr const char* HourKey = "ui.hour";
    static constexpr const char* MinutesKey = "ui.minutes";
    static constexpr const char* SecKey = "ui.sec";
    static constexpr const char* FreeKey = "ui.free";
    static constexpr const char* BankChestOpenKey = "ui.bank.chests.open";
    static constexpr const char* ProfitKey = "ui.profit";
    static constexpr const char* LevelKey = "ui.level";
    static constexpr const char* UpgradeKey = "ui.upgrade";
    static constexpr const char* MaxKey = "ui.max";
    // A different entry from EquipmentProfitPerMobKey, which has its own text under
    // "ui.equipment".
    static constexpr const char* ProfitPerMobKey = "ui.upgrade.profitpermob";
    static constexpr const char* EquipKey = "ui.equipment.equip";
    static constexpr const char* UnequipKey = "ui.equipment.unequip";
    static constexpr const char* EquipmentProfitPerMobKey = "ui.equipment.mobprofit";
    static constexpr const char* AllProfitKey = "ui.equipment.allprofit";
    static constexpr const char* SpawnKey = "ui.equipment.spawn";
    static constexpr const char* CriticalProfitChanceKey = "ui.equipment.criticalprofitchance";
    static constexpr const char* LevelMapProfitKey = "ui.levelmap.profit";
    // A key like the others, despite its name, and not yet the text to show.
    static constexpr const char* OfflineTimeText = "ui.offline.away";
    static constexpr const char* NoAdsTimeLeftKey = "ui.lockads.noadstimeleft";
    static constexpr const char* VideoKey = "ui.video";
    static constexpr const char* AdBreakKey = "ui.adbreak";
};

}  // namespace game
