#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/signal.h"
#include "engine/base/time.h"
#include "engine/scene/behaviour.h"
#include "game/economy/shop/shop_items.h"
#include "game/economy/shop/shops.h"

namespace game {

class PlayerSettingsService;

/// Sells the items of Data/ShopItems, each in the way that its price asks for. What is owned, what is cooling down and
/// the videos watched towards an item are kept in the settings file.
class ShopService final : public Behaviour {
public:
    /// At every level start. Only the first call loads the items.
    void Init(RuntimeData& runtimeData);
    bool IsInit() const { return isInit; }

    /// Null for a type that is not on sale.
    const BaseShopItem* FindShopItem(ShopItemType type) const;

    /// The item and the price have to last until the purchase ends.
    void BuyProduct(const BaseShopItem& item, const BaseCostValue& costValue, PurchaseCallback callback) const;
    bool CanPurchase(const BaseCostValue& costValue, const BaseShopItem& item) const;
    bool IsShopItemOpen(const BaseShopItem& item) const { return item.IsOpen(); }

    /// The videos watched towards it.
    int AdsProgressShopItem(const BaseShopItem& item) const;
    void UpdateShopItemsByAdsProgress(const BaseShopItem& item);

    /// It is cooling down.
    bool IsShopItemResets(const BaseShopItem& item) const { return FreeShopItemsSet.contains(item.ShopItemType); }
    /// What is left of its cool-down.
    TimeSpan GetFreeShopItemTimer(ShopItemType type) const;
    void RegisterFreeShopItem(const BaseShopItem& item);
    void UnregisterFreeShopItem(ShopItemType type);
    /// Once for each cool-down that runs out.
    Signal<> OnResetFreeShopItem;

private:
    void Update() override;

    void LoadShopItems();
    void ResumeCoolDown(const BaseShopItem& item);
    const Shop* FindShop(const BaseCostValue& costValue) const;

    Ref<PlayerSettingsService> playerSettingsService;
    bool isInit = false;
    std::string resourcePath = "Data/ShopItems";
    std::map<ShopItemType, Asset<BaseShopItem>> ShopItemsSet;
    std::map<ShopItemType, TimeSpan> FreeShopItemsSet;
    std::vector<std::unique_ptr<Shop>> shops;
    /// By product id.
    std::map<std::string, const ProductShopItem*> ProductShopItems;
};

}  // namespace game
