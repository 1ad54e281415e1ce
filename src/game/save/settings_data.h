#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/fields.h"
#include "engine/base/time_text.h"
#include "game/data/ids/shop_ids.h"
#include "game/game.h"

namespace game {

/// The player's preferences and the shop's counters, which are kept apart from the progress.
struct SettingsData {
    std::string SelectedLanguage;
    bool IsSoundsOn = true;
    bool IsMusicOn = true;
    bool IsVibrationOn = true;
    bool IsNotificationsEnable = false;
    bool IsRateUsAvailable = true;
    ShopItemId SelectedSkinId = ShopItemId::None;
    std::vector<ShopItemId> BoughtShopItemsIds;
    std::vector<ShopItemType> OpenedShopItems;
    /// When the cool-down of each item began, in UTC.
    std::map<ShopItemType, DateTime> FreeOpenedShopItemsTime;
    /// The rewarded videos watched towards each item.
    std::map<ShopItemType, int> ShopItemsByAdsProgress;
    int WatchedRewardedAds = 0;
    DateTime WatchedRewardedAdsLastTimeUtc = MinDateTime;
    DateTime NoAds24StartTimeUtc = MinDateTime;
    DateTime WatchedNoAds24ScreenLastTimeUtc = MinDateTime;
    bool IsNoAds24WasUsed = false;

    // This list is the layout of the file.
    FIELDS(SelectedLanguage, IsSoundsOn, IsMusicOn, IsVibrationOn, IsNotificationsEnable, IsRateUsAvailable,
           SelectedSkinId, BoughtShopItemsIds, OpenedShopItems, FreeOpenedShopItemsTime, ShopItemsByAdsProgress,
           WatchedRewardedAds, WatchedRewardedAdsLastTimeUtc, NoAds24StartTimeUtc, WatchedNoAds24ScreenLastTimeUtc,
           IsNoAds24WasUsed)
};

}  // namespace game
