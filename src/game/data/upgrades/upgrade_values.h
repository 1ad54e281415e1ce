/*
 * Plain records whose FIELDS list drives their loading: LoadValue visits the listed members and
 * evaluates a separate Series for each. A member left out of the list would keep its default, and
 * its key in the content would be refused as unknown.
 */
#pragma once

#include "engine/assets/fields.h"
#include "engine/base/large_number.h"
#include "game/game.h"

namespace game {

// What one level of an upgrade gives, where that is more than a number. Chances are in percent.

struct SpeedUpgradeValue {
    float Speed = 0;
    float Acceleration = 0;
    FIELDS(Speed, Acceleration)
};

struct CriticalProfitValue {
    float Chance = 0;
    float Multiplier = 0;
    FIELDS(Chance, Multiplier)
};

struct HoleSizeUpgradeValue {
    float HoleSize = 0;
    float CameraOffsetY = 0;
    float CameraOffsetZ = 0;
    FIELDS(HoleSize, CameraOffsetY, CameraOffsetZ)
};

struct AdditionalProfitChanceValue {
    float Chance = 0;
    float Multiplayer = 0;
    FIELDS(Chance, Multiplayer)
};

struct DropGemChanceValue {
    float Chance = 0;
    // Rounded from its curve when loaded, so 1.6 becomes 2.
    int Count = 0;
    FIELDS(Chance, Count)
};

struct MobFallCooldownUpgradeValue {
    float Cooldown = 0;
    int Count = 0;
    FIELDS(Cooldown, Count)
};

struct MobsCountUpgradeValue {
    int Count = 0;
    float CameraOffsetY = 0;
    float CameraOffsetZ = 0;
    FIELDS(Count, CameraOffsetY, CameraOffsetZ)
};

struct ProfitGeneratorBuildingUpgradeValue {
    // A fraction, unlike the chances: 0.25 stands for 25 percent.
    float Multiplier = 0;
    LargeNumber MaxProfit;
    FIELDS(Multiplier, MaxProfit)
};

struct PrestigeUpgradeValue {
    float Multiplayer = 0;
    int Reward = 0;
    FIELDS(Multiplayer, Reward)
};

/// A level that has no reward.
template <class T>
struct UpgradeValue {
    LargeNumber Price;
    T Value{};
    FIELDS(Price, Value)
};

}  // namespace game
