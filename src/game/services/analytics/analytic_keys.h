/*
 * Keeps the texts under which events and their parameters are reported in one place. The text, not
 * the constant's name, is what leaves the game: GameAnalyticsService passes it on as it is, or
 * adds a suffix for progress. Changing a text therefore starts a new series in the reports, while
 * renaming a constant does not affect them. The constants are pointers to literals, fixed at
 * compile time, so they can be used at any point of start-up.
 */
#pragma once

#include "game/game.h"

namespace game {

/// The names of an event's parameters.
struct Params {
    // AnalyticsSystem sends this with the start of a level, filled from the save's
    // LevelPlayedTime.
    static constexpr const char* LevelPlayTime = "play_time";
    static constexpr const char* Value = "value";
    // This has the same text as AnalyticKeys::Level, but it labels a value inside an event, such
    // as the level number sent with first_tap.
    static constexpr const char* Level = "level";
    static constexpr const char* UpgradeLevel = "upgrade_level";
    static constexpr const char* Count = "count";
};

/// The names of events. Some senders join "_" and an id to theirs: "quest_done_BuyMobs".
struct AnalyticKeys {
    static constexpr const char* FirstTap = "first_tap";
    // This is only a stem. AnalyticsSystem joins the level number to it and GameAnalyticsService
    // adds the stage, so the start of level 3 is reported as "level_3_start".
    static constexpr const char* Level = "level";
    // The texts do not always follow the constants: this one and the next end in "done", not
    // "complete", so search reports by the text.
    static constexpr const char* TutorialComplete = "tutor_done";
    static constexpr const char* QuestComplete = "quest_done";
    static constexpr const char* QuestClaimed = "quest_claimed";
    static constexpr const char* SequenceComplete = "sequence_complete";
    static constexpr const char* NoInternetShow = "no_internet_show";
    static constexpr const char* ShowLevelMap = "show_level_map";
    static constexpr const char* GoToLevel = "go_to_level";
    static constexpr const char* OpenBank = "open_bank";
    static constexpr const char* OpenQuests = "open_quests";
    static constexpr const char* OpenPrestigeScreen = "open_prestige_screen";
    static constexpr const char* OpenEquipments = "open_equipment";
    static constexpr const char* BuyUpgrade = "buy_upgrade";
    static constexpr const char* BuyShopItem = "buy_shop_item";
    static constexpr const char* BuyPrestige = "buy_prestige";
    static constexpr const char* BuyPiggyBank = "buy_piggy_bank";
    static constexpr const char* ClaimPiggyBankReward = "claim_piggy_bank_reward";
    static constexpr const char* TryBuyPassiveEffect = "try_buy_passive_effect";
    static constexpr const char* BuyPassiveEffect = "buy_passive_effect";
    static constexpr const char* TryGetFreeCash = "try_get_free_cash";
    static constexpr const char* FreeCashClaim = "free_cash_claim";
    static constexpr const char* FreeCashSkip = "free_cash_skip";
    static constexpr const char* TryGetAutoTapAds = "try_get_auto_tap_ads";
    static constexpr const char* TryGetAutoTapGem = "try_get_auto_tap_gem";
    static constexpr const char* AutoTapClaimGem = "auto_tap_claim_ads_gem";
    static constexpr const char* AutoTapClaimAds = "auto_tap_claim_ads";
    static constexpr const char* AutoTapSkip = "auto_tap_skip";
    // For this bonus the means of payment is part of the name, not a parameter, so a total over
    // both needs two events added together.
    static constexpr const char* TryGetX2ProfitAds = "try_get_x2_profit_ads";
    static constexpr const char* TryGetX2ProfitGem = "try_get_x2_profit_gem";
    static constexpr const char* GetX2ProfitAds = "get_x2_profit_ads";
    static constexpr const char* GetX2ProfitGem = "get_x2_profit_gem";
    static constexpr const char* GetExtraGems = "get_extra_gems";
    static constexpr const char* ExtraGemsSkip = "extra_gems_skip";
    static constexpr const char* TryGetExtraGems = "try_get_extra_gems";
    static constexpr const char* TryGetFlyChest = "try_get_fly_chest";
    static constexpr const char* GetFlyChest = "get_fly_chest";
    static constexpr const char* FlyChestSkip = "fly_chest_skip";
    static constexpr const char* OpenRewardChest = "open_reward_chest";
    static constexpr const char* EquipItem = "equip_item";
    static constexpr const char* CloseOfflineReward = "close_offline_reward";
    // This text is also the beginning of the next one, so a filter by prefix would count both
    // events.
    static constexpr const char* GetOfflineReward = "get_offline_reward";
    static constexpr const char* GetOfflineRewardGem = "get_offline_reward_gem";
    static constexpr const char* OfferWidgetTap = "offer_widget_tap";
    static constexpr const char* NotificationAllow = "notification_allow";
    static constexpr const char* NotificationSkip = "notification_skip";
    static constexpr const char* RateUsRate = "rateus_rate";
    static constexpr const char* RateUsSkip = "rateus_skip";
    static constexpr const char* SkinsOutfitsShow = "skins_outfits_show";
    static constexpr const char* BuySkin = "buy_skin";
};

}  // namespace game
