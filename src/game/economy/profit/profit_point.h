#pragma once

#include "engine/base/large_number.h"
#include "engine/base/math.h"
#include "game/data/ids/ability_type.h"
#include "game/data/ids/currency_type.h"
#include "game/data/ids/death_cause.h"
#include "game/data/ids/upgrade_type.h"
#include "game/game.h"

namespace game {

/// A kill that waits to be paid, on an entity of its own.
struct ProfitPoint {
    Vector3 Position;
    /// The upgrade that prices it.
    UpgradeType SourceUpgradeType = UpgradeType::None;
    game::DeathCause DeathCause = game::DeathCause::None;
    AbilityType RelatedAbilityType = AbilityType::None;
    float CurrentTime = 0;
};

/// Asks for an amount that was just credited to be shown.
struct CreateProfitMiniAnnouncerRequest {
    game::CurrencyType CurrencyType = game::CurrencyType::Soft;
    Vector3 TargetPosition;
    game::DeathCause DeathCause = game::DeathCause::None;
    AbilityType RelatedAbilityType = AbilityType::None;
    bool IsCritical = false;
    LargeNumber Profit;
};

}  // namespace game
