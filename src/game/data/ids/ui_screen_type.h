#pragma once

#include "engine/base/enum.h"
#include "game/game.h"

namespace game {

/// The screens and pop-ups, of which one is current at a time.
NAMED_ENUM(UiScreenType, None = 0, Title = 10, MainMenu = 20, Shop = 30, Gameplay = 40, DayCompleted = 50,
           DayTransition = 60, NoVideoRewardAvailable = 100, PurchaseComplete = 101, PurchaseFailed = 102,
           Settings = 103, NoInternet = 105, Upgrade = 110, OfflineReward = 120, SpecialOffer = 130, AllUpgrades = 140,
           SkinsOutfits = 150, RateUs = 160, Notifications = 170, NoAds24Hours = 180, NoAdsOffer = 190, Prestige = 200,
           PrestigeUp = 201, FreeCash = 210, X2Profit = 220, AutoTap = 230, ExtraGems = 240, FlyChest = 250,
           EquipItem = 260, RewardChest = 270, LevelsMap = 280, InterstitialShow = 300);

}  // namespace game
