#pragma once

#include "engine/base/signal.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"
#include "game/data/fwd.h"
#include "game/economy/shop/shop_items.h"

namespace game {

struct BankCellItemData;

/// A tile of the bank, which sells one shop item and makes what was bought fly into its counter. Its object takes the
/// name of the item's type.
class BankCellItem : public Behaviour {
public:
    /// `bonus` goes with the first purchase, and may be null.
    virtual void Init(const BankCellItemData& data, const BaseShopItem& item, const StaticData& config,
                      const BaseShopItem* bonus);
    virtual void UpdateView();
    virtual void ChangeShopItem(const BaseShopItem& item);

    /// It sells a chest to a player who has not yet been taught to open one.
    bool IsLockedChest() const;

    /// With its Hash.
    Signal<int> OnItemBuy;
    /// The key of its row in its section.
    int Hash = 0;
    const BaseShopItem* ShopItem = nullptr;

    FIELDS(button, priceLabel, contentImage, valueLabel, popularTransform, firstPurchase, firstPurchaseLabel)

protected:
    virtual void UpdateValueLabel();
    void SetPriceText(std::string_view text) const;

    Ref<Button> button;
    Ref<Label> priceLabel;

private:
    void OnEnable() override;
    void OnDisable() override { click.Disconnect(); }

    void ShowItem(const BaseShopItem& item);
    void UpdateFirstPurchase();
    int SpriteIndexOf(const CurrencyShopItem& item) const;

    void Buy();
    void OnBought();
    /// Gives the amount of currency that it brought.
    LargeNumber GrantFirstPurchaseBonus() const;
    void Fly(const CurrencyShopItem& item, LargeNumber bonus) const;

    Ref<Image> contentImage;
    Ref<Label> valueLabel;
    Ref<GameObject> popularTransform;
    Ref<GameObject> firstPurchase;
    Ref<Label> firstPurchaseLabel;

    const StaticData* staticData = nullptr;
    const BaseShopItem* firstPurchaseShopItem = nullptr;
    bool isInClick = false;
    Connection click;
};

}  // namespace game
