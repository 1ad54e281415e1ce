#pragma once

#include <string>
#include <vector>

#include "engine/assets/fields.h"
#include "engine/render/sprite.h"
#include "game/data/checks.h"
#include "game/data/ids/shop_ids.h"
#include "game/data/lookup.h"
#include "game/game.h"

namespace game {

/// A skin on sale.
struct ShopItem {
    std::string ItemName;
    Sprite Icon;
    int Price = 0;
    game::PriceType PriceType = game::PriceType::None;
    FIELDS(ItemName, Icon, Price, PriceType)

    ShopItemId Id = ShopItemId::None;
};

/// The roulette of one page of skins.
struct SoftCurrencySkinsPriceData {
    std::vector<int> RouletteSpinPrices;
    int AdsBonusValue = 0;
    FIELDS(RouletteSpinPrices, AdsBonusValue)
    void OnLoaded(const Content& source) const { RequireEntries(source, "RouletteSpinPrices", RouletteSpinPrices); }

    ShopPageId Id = ShopPageId::None;
};

/// The skins and their prices.
struct ShopData {
    Lookup<ShopItemId, ShopItem> ShopItemsLookup;
    Lookup<ShopPageId, SoftCurrencySkinsPriceData> SoftCurrencySkinsPrices;
    /// The number of rewarded videos that each skin takes.
    Lookup<ShopItemId, int> SkinsByAdsPrices;
    FIELDS(ShopItemsLookup, SoftCurrencySkinsPrices, SkinsByAdsPrices)
};

}  // namespace game
