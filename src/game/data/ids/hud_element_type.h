#pragma once

#include "engine/base/enum.h"
#include "game/game.h"

namespace game {

/// The widgets of the HUD. The progress file stores the numbers of the opened control-panel items.
NAMED_ENUM(HudElementType, None = 0, LevelNumber = 10, Currency = 20, TutorialHint = 30, DialogBubble = 40, Quests = 50,
           ProgressMap = 60, QuestSelection = 70, Bonuses = 80, BoosterWidgets = 90, OfferWidgets = 100, Settings = 110,
           Tickets = 120, HardCurrency = 130, Stats = 140, TutorialFinger = 150, IntroStartButton = 160,
           LevelsMapButton = 170, ControlPanel = 200, UpgradesPassiveEffects = 209, UpgradesMobs = 210,
           UpgradesAbilities = 211, QuestPanel = 212, AbilitiesCooldown = 215, Bank = 220, Equipment = 230,
           Prestige = 250, Announcers = 300);

}  // namespace game
