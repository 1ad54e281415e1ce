/*
 * Builds a bank section with one tile for each row that still has something to sell, and keeps it
 * current as items are bought. A tile reports a purchase by its row index; the section then offers
 * the row's next item or removes the tile. When no tile is left it signals that it is empty.
 */
#include "game/ui/bank/bank_cell.h"

#include "engine/assets/localization.h"
#include "engine/scene/component_type.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "game/economy/shop/shop_service.h"

namespace game {

REGISTER_COMPONENT(BankCell);
REGISTER_COMPONENT(SpecialBankCell);

const BaseShopItem* AvailableItem(const BankCellItemData& row, const ShopService& shopService) {
    // The order of the types is the order of sale: once the first is owned, the second is offered.
    for (const ShopItemType type : row.ShopItemTypes) {
        const BaseShopItem* item = shopService.FindShopItem(type);
        if (item && !shopService.IsShopItemOpen(*item)) return item;
    }
    return nullptr;
}

void BankCell::Init(const BankCellData& data, const StaticData& staticData, ShopService& shop) {
    shopService = shop;
    cellData = data;
    headerLabel->SetText(Localization::Localize(data.Header));
    headerImage->SetColor(data.HeaderColor);
    if (descriptionLabel && !data.Description.empty()) {
        descriptionLabel->SetText(Localization::Localize(data.Description));
    }

    const bool hasBonus = data.FirstPurchaseShopItem != ShopItemType::None;
    const BaseShopItem* bonus = hasBonus ? shop.FindShopItem(data.FirstPurchaseShopItem) : nullptr;
    for (int key = 0; key < std::ssize(data.BankCellItemDatas); ++key) {
        const BankCellItemData& row = data.BankCellItemDatas[key];
        const BaseShopItem* item = AvailableItem(row, shop);
        // A skipped row leaves a gap in the keys: with row 1 sold out, the tiles are 0 and 2. The
        // key must stay the row's index, as OnItemBuy looks the row up by it.
        if (!item) continue;

        auto& tile = row.BankCellItemTemplate.Instantiate<BankCellItem>(*itemsTransform);
        tile.Hash = key;
        tile.Init(row, *item, staticData, bonus);
        bankCellItems[key] = {tile, tile.OnItemBuy.Connect([this](int bought) { OnItemBuy(bought); })};
    }
}

void BankCell::Shutdown() {
    for (const auto& [key, tile] : bankCellItems) tile.Item->Object().Destroy();
    bankCellItems.clear();
}

void BankCell::UpdateView() {
    // Owned tiles are collected first, because OnItemBuy may erase from the map that this loop
    // walks.
    std::vector<int> owned;
    for (const auto& [key, tile] : bankCellItems) {
        if (tile.Item->ShopItem->IsOpen()) {
            owned.push_back(key);
        } else {
            tile.Item->UpdateView();
        }
    }
    for (const int key : owned) OnItemBuy(key);
}

bool BankCell::HasFreeShopItem() const {
    for (const auto& [key, tile] : bankCellItems) {
        const BaseShopItem& item = *tile.Item->ShopItem;
        // The first match settles the answer: if it is a locked chest the result is false,
        // whatever the later rows hold.
        if (item.IsResettable && !shopService->IsShopItemResets(item)) return !tile.Item->IsLockedChest();
    }
    return false;
}

void BankCell::OnItemBuy(int key) {
    if (const BaseShopItem* next = AvailableItem(cellData.BankCellItemDatas[key], *shopService)) {
        bankCellItems.at(key).Item->ChangeShopItem(*next);
    } else {
        RemoveTile(key);
    }

    // The tiles share one first purchase bonus, so a purchase on one can end the offer shown on
    // the others.
    for (const auto& [otherKey, tile] : bankCellItems) tile.Item->UpdateView();
    if (bankCellItems.empty()) OnBankCellEmpty(*this);
}

void BankCell::RemoveTile(int key) {
    // Taken before the erase, which drops the map's reference to the tile.
    GameObject& tile = bankCellItems.at(key).Item->Object();
    bankCellItems.erase(key);

    RectTransform& rect = RectOf(*this);
    // The height is read while the tile still exists: a section of 500 that loses a tile of 120
    // becomes 380.
    rect.SetHeight(rect.Height() - RectOf(tile).Height());
    tile.SetActive(false);
    tile.Destroy();
    RebuildLayout(*Object().Parent());
}

void SpecialBankCell::Init(const BankCellData& data, const StaticData& staticData, ShopService& shop) {
    BankCell::Init(data, staticData, shop);
    RectTransform& rect = RectOf(*this);
    // Runs after the base Init, which creates the tiles. A header of 100 with three tiles of 80
    // grows to 340.
    for (const auto& [key, tile] : bankCellItems) rect.SetHeight(rect.Height() + RectOf(*tile.Item).Height());
}

}  // namespace game
