#pragma once

#include "engine/assets/fields.h"
#include "engine/render/sprite.h"
#include "game/data/ids/currency_type.h"
#include "game/data/lookup.h"
#include "game/game.h"

namespace game {

struct CurrencyData {
    /// Of its icon in rich text.
    int SpriteIndex = 0;
    Sprite RewardSprite;
    FIELDS(SpriteIndex, RewardSprite)
};

/// The pictures of each currency.
struct CurrenciesData : Lookup<CurrencyType, CurrencyData> {};

}  // namespace game
