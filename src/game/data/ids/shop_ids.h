#pragma once

#include "engine/base/enum.h"
#include "game/game.h"

namespace game {

/// A skin. The settings file stores the numbers.
NAMED_ENUM(ShopItemId, None = 0, SkinPoppy = 1, SkinPumpkin = 2, SkinCardMan = 20, SkinCock = 21, SkinGirl = 22,
           SkinGirlInRed = 23, SkinIndia = 24, SkinManInBlack = 25, SkinManRaven = 26, SkinSparrow = 27);

/// A page of the skins screen.
NAMED_ENUM(ShopPageId, None = 0, SkinsSoftCurrencyFirstPage = 1, SkinsSoftCurrencySecondPage = 2,
           SkinsInAppPurchaseFirstPage = 10, SkinsRewardedVideoFirstPage = 20);

/// How a skin is paid for.
NAMED_ENUM(PriceType, None = 0, SoftCurrency = 1, HardCurrency = 2, RewardedVideo = 3, InAppPurchase = 4,
           Roulette = 10);

/// An item of the shop. The settings file stores both the numbers and the names.
NAMED_ENUM(ShopItemType, None = 0, SoftCurrency1 = 1, SoftCurrency2 = 2, SoftCurrency3 = 3, SoftCurrency4 = 4,
           SoftCurrency5 = 5, SoftCurrency6 = 6, HardCurrency1 = 20, HardCurrency2 = 21, HardCurrency3 = 22,
           HardCurrency4 = 23, HardCurrency5 = 24, HardCurrency6 = 25, RewardChestWood = 30, RewardChestSilver = 31,
           RewardChestGold = 32, TicketsCurrency1 = 40, TicketsCurrency2 = 41, TicketsCurrency3 = 42,
           TicketsCurrency4 = 43, TicketsCurrency5 = 44, TicketsCurrency6 = 45, OfflineReward1 = 60,
           OfflineReward2 = 61, OfflineReward3 = 62, SpecialOffer = 100, NoAds = 110, FirstSoftCurrency = 200,
           FirstHardCurrency = 220, FreeSoftCurrency = 250, AdsSoftCurrency = 251);

/// How a shop item or an offer is paid for.
NAMED_ENUM(CostType, Coins = 0, Gems = 1, RewardedVideo = 2, Purchase = 3, Tickets = 4, Free = 5);

/// How a shop item was obtained.
NAMED_ENUM(OpenItemMethodType, Free = 0, RewardedVideo = 1, SoftMoney = 2, HardMoney = 3, Restore = 10);

}  // namespace game
