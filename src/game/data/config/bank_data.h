#pragma once

#include <string>
#include <vector>

#include "engine/assets/fields.h"
#include "engine/base/color.h"
#include "engine/scene/template.h"
#include "game/data/ids/shop_ids.h"
#include "game/game.h"

namespace game {

/// One tile of the bank.
struct BankCellItemData {
    /// The tile shows the first of these that is available.
    std::vector<ShopItemType> ShopItemTypes;
    Template BankCellItemTemplate;
    Color ValueColor;
    bool IsPopular = false;
    FIELDS(ShopItemTypes, BankCellItemTemplate, ValueColor, IsPopular)
};

/// One section of the bank.
struct BankCellData {
    /// A localization key, as is the description, which may be empty.
    std::string Header;
    Color HeaderColor;
    std::string Description;
    Template BankCellTemplate;
    std::vector<BankCellItemData> BankCellItemDatas;
    /// The bonus that goes with a first purchase, if any.
    ShopItemType FirstPurchaseShopItem = ShopItemType::None;
    Color FirstPurchaseColor;
    FIELDS(Header, HeaderColor, Description, BankCellTemplate, BankCellItemDatas, FirstPurchaseShopItem,
           FirstPurchaseColor)
};

/// The layout of the currency bank.
struct BankData {
    Template PopularTemplate;
    std::vector<BankCellData> BankCellDatas;
    FIELDS(PopularTemplate, BankCellDatas)
};

}  // namespace game
