#pragma once

#include <map>

#include "game/data/config/bank_data.h"
#include "game/ui/bank/bank_cell_item.h"

namespace game {

class ShopService;

/// The first item of a row that is on sale and not owned, or null.
const BaseShopItem* AvailableItem(const BankCellItemData& row, const ShopService& shopService);

/// A section of the bank: a header, and a tile for each row that has something left to sell.
class BankCell : public Component {
public:
    virtual void Init(const BankCellData& data, const StaticData& staticData, ShopService& shop);
    virtual void Shutdown();
    void UpdateView();
    /// Its first resettable item that is not cooling down can be had now.
    bool HasFreeShopItem() const;

    /// Its last tile has gone.
    Signal<BankCell&> OnBankCellEmpty;

    FIELDS(headerLabel, headerImage, descriptionLabel, itemsTransform)

protected:
    struct Tile {
        Ref<BankCellItem> Item;
        Connection Purchases;
    };

    /// By the index of their rows.
    std::map<int, Tile> bankCellItems;

private:
    void OnItemBuy(int key);
    void RemoveTile(int key);

    Ref<Label> headerLabel;
    Ref<Image> headerImage;
    Ref<Label> descriptionLabel;
    Ref<GameObject> itemsTransform;

    Ref<ShopService> shopService;
    BankCellData cellData;
};

/// A section whose tiles lie one below another. It is authored as tall as its header, and grows to hold them.
class SpecialBankCell final : public BankCell {
public:
    void Init(const BankCellData& data, const StaticData& staticData, ShopService& shop) override;
};

}  // namespace game
