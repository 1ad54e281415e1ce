/*
 * Carries out purchases, one shop for each way to pay. Every Buy wraps the item, the price and the
 * callback in an Order and first lets it refuse, which also reports the reason. What passes is
 * paid for in the shop's own way, and Fulfil then opens the item before it reports OK, so the
 * callback sees the grant already made.
 */
#include "game/economy/shop/shops.h"

#include "engine/device/application.h"
#include "game/data/runtime_data.h"
#include "game/data/service.h"
#include "game/economy/shop/shop_service.h"
#include "game/services/ads/ads_service.h"

namespace game {
namespace {

using State = PurchaseResult::PurchaseResultState;

/// A purchase that is under way.
struct Order {
    // Item and Cost are references even in a copy of the order, so both must outlive a video that
    // is still playing.
    const BaseShopItem& Item;
    const BaseCostValue& Cost;
    PurchaseCallback Callback;

    void Report(State state) const {
        // Calling an empty std::function would throw.
        if (Callback) Callback({state, &Cost, &Item});
    }

    void Fulfil() const {
        Item.Open(Cost.OpenMethodType());
        Report(State::OK);
    }

    /// Reports why the shop does not sell it, if there is a reason.
    bool IsRefusedBy(const Shop& shop) const {
        // Payment is checked first, so an owned item that the player cannot afford reports
        // InsufficientFunds, not AlreadyPurchased.
        const bool canPay = shop.CanPurchase(Cost, Item);
        if (canPay && !Item.IsOpen()) return false;
        Report(canPay ? State::AlreadyPurchased : State::InsufficientFunds);
        return true;
    }
};

// Reads one int member from a price of the given class, and gives nullopt if the price is of
// another class.
template <class Cost>
std::optional<int> AmountIn(const BaseCostValue& costValue, int Cost::*amount) {
    const auto* cost = dynamic_cast<const Cost*>(&costValue);
    return cost ? std::optional(cost->*amount) : std::nullopt;
}

}  // namespace

bool BalanceShop::CanPurchase(const BaseCostValue& costValue, const BaseShopItem&) const {
    const std::optional<int> amount = AmountOf(costValue);
    return amount && runtimeData.GetCurrencyValue(currency) >= *amount;
}

void BalanceShop::Buy(const BaseShopItem& item, const BaseCostValue& costValue, PurchaseCallback callback) const {
    const Order order{item, costValue, std::move(callback)};
    if (order.IsRefusedBy(*this)) return;

    // value() cannot throw here: CanPurchase has already been true, which takes an amount.
    runtimeData.TryDecrementCurrencyValue(currency, AmountOf(costValue).value());
    order.Fulfil();
}

std::optional<int> CoinsShop::AmountOf(const BaseCostValue& costValue) const {
    return AmountIn(costValue, &CoinsCostValue::CoinsValue);
}

std::optional<int> GemsShop::AmountOf(const BaseCostValue& costValue) const {
    return AmountIn(costValue, &HardCurrencyCostValue::Value);
}

std::optional<int> TicketsShop::AmountOf(const BaseCostValue& costValue) const {
    return AmountIn(costValue, &TicketsCostValue::TicketsValue);
}

void RewardedVideoShop::Buy(const BaseShopItem& item, const BaseCostValue& costValue, PurchaseCallback callback) const {
    const Order order{item, costValue, std::move(callback)};
    const auto* videos = dynamic_cast<const AdsCostValue*>(&costValue);
    if (order.IsRefusedBy(*this) || !videos) return;

    ShopService& shop = Service<ShopService>::Get();
    // The order is captured by copy, since the answer may come after Buy has returned.
    Service<AdsService>::Get().ShowRewarded(videos->AdPlacement, shop, [order, videos, &shop](bool isReceived) {
        if (!isReceived) return order.Report(State::Error);

        shop.UpdateShopItemsByAdsProgress(order.Item);
        // The video just watched is already counted. With an AdsCount of 3, the first two report
        // NotOpened and the third grants the item.
        if (shop.AdsProgressShopItem(order.Item) < videos->AdsCount) return order.Report(State::NotOpened);
        order.Fulfil();
    });
}

bool InAppShop::CanPurchase(const BaseCostValue&, const BaseShopItem&) const {
    return Application::IsInternetReachable();
}

void InAppShop::Buy(const BaseShopItem& item, const BaseCostValue& costValue, PurchaseCallback callback) const {
    // Called for its report: InsufficientFunds without internet, or AlreadyPurchased for an owned
    // item.
    Order{item, costValue, std::move(callback)}.IsRefusedBy(*this);
}

void FreeShop::Buy(const BaseShopItem& item, const BaseCostValue& costValue, PurchaseCallback callback) const {
    const Order order{item, costValue, std::move(callback)};
    if (!order.IsRefusedBy(*this)) order.Fulfil();
}

}  // namespace game
