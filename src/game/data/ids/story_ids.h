#pragma once

#include "engine/base/enum.h"
#include "game/game.h"

namespace game {

// The progress file stores these by number, and analytics events use the names.

/// A chapter of the story.
NAMED_ENUM(PeriodId, None = 0, LevelMain = 10);

/// A scripted run of story actions.
NAMED_ENUM(SequenceId, None = 0, Intro = 5, ShowHud = 10, OpenX2Profit = 15, OpenPassiveEffects = 20,
           OpenEquipment = 25, OpenLevelsMap = 30, RateUs1 = 5000, RateUs2 = 5001, RateUs3 = 5002, Notification1 = 5100,
           Notification2 = 5101, Notification3 = 5102);

/// A task with a reward. Quests in progress are stored by name.
NAMED_ENUM(QuestId, None = 0, PushMobs = 5, BuyMobs = 10, BuyAutoTap = 15, BuyBigMobs = 20, BuyTentacle = 30,
           CollectSoft = 35, BuyMeteorRain = 40, BuyTornado = 50, BuyHoleSize = 60, BuyPiggyBank = 70, BuyMobs60 = 1000,
           BuyMobs80 = 1001, BuyMobs100 = 1002, BuyMobs120 = 1003, BuyMobs140 = 1004, BuyMobs150 = 1005,
           BuyMobs170 = 1006, BuyMobs200 = 1007, BuyBigMobs3 = 1020, BuyBigMobs5 = 1021, BuyBigMobs10 = 1022,
           Prestige2 = 1050, Prestige3 = 1051, Prestige4 = 1052, CriticalProfit1 = 1100, CriticalProfitChance2 = 1110,
           MeteorRain3 = 1120, MeteorRain6 = 1121);

/// One step that the tutorial finger shows.
NAMED_ENUM(TutorialId, None = 0, OpenMobMenu = 1, BuyMob = 5, BuySpawn = 10, CloseMobMenu = 15, PushMobs = 20,
           OpenPrestige = 25, BuyPrestige = 30, OpenPassiveProfitMenu = 35, BuyPassiveProfit = 40, TapOnPiggyBank = 50,
           GetRewardChest = 60, OpenRewardChest = 65, OpenEquipmentMenu = 70, SelectEquipItem = 75, EquippedItem = 80,
           FreeCash = 100, OpenLevelsMap = 110, BuyNextLevel = 120);

}  // namespace game
