#pragma once

#include "engine/base/enum.h"
#include "game/game.h"

namespace game {

/// One for each upgrade table. The progress file stores the numbers, and analytics events use the names.
NAMED_ENUM(UpgradeType, None = 0, Prestige = 1, MobsCount = 100, MobSpeed = 101, MobProfit = 102, MobFallCooldown = 103,
           MobSpawnCooldown = 104, BigMobsCount = 200, BigMobSpeed = 201, BigMobProfit = 202, HoleSize = 300,
           HoleWideningCooldown = 301, TornadoCount = 400, TornadoRadius = 401, TornadoSpawnCooldown = 402,
           TentaclesCount = 500, TentaclesSpawnCooldown = 501, MeteorRainsCount = 600, MeteorRainDuration = 601,
           MeteorRainRate = 602, AbilitiesProfitMultiplier = 700, CriticalProfit = 800,
           AbilitiesCooldownModifyChance = 805, AbilitiesAdditionalProfitChance = 806, OfflineRewardMultiplayer = 810,
           DropGemChance = 815, BackgroundProfitPerMob = 900, ProfitGeneratorBuilding = 1000);

}  // namespace game
