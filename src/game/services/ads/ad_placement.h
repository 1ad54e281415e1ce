/*
 * Names the places an advert can be asked for, as text that the ads service hands on to the ad
 * network unchanged. The literals last as long as the program, so a view of one stays valid.
 */
#pragma once

#include "game/game.h"

namespace game {

/// Where in the game an advert was asked for.
struct AdPlacement {
    // The ads service itself uses this one, for the interstitials that its countdown brings up.
    static constexpr const char* Gameplay = "gameplay";
    static constexpr const char* Upgrade = "upgrade";
    static constexpr const char* BuyAssistant = "buy_assistant";
    static constexpr const char* Booster = "booster";
    static constexpr const char* OfflineReward = "offline_reward";
    static constexpr const char* Gift = "gift";
    static constexpr const char* SkinsOutfits = "skins_outfits";
    // Distinct from the placement above, so the two must not be swapped.
    static constexpr const char* SkinsOutfitsAdsPayment = "skins_outfits_ads_payment";
    static constexpr const char* NoAds24Hours = "no_ads_24_hours";
    static constexpr const char* Bonus = "bonus";
    static constexpr const char* FreeCash = "free_cash";
    static constexpr const char* ExchangeX2 = "exchange_x2";
    static constexpr const char* CollectedVegetables = "collected_vegetables";
    static constexpr const char* BonusLevel = "bonus_level";
    static constexpr const char* LevelResult = "level_result";
    static constexpr const char* ExtraGems = "extra_gems";
    static constexpr const char* FlyChest = "fly_chest";
};

}  // namespace game
