#pragma once

#include <functional>
#include <optional>

#include "game/data/fwd.h"
#include "game/data/ids/currency_type.h"
#include "game/data/ids/shop_ids.h"

namespace game {

class BaseCostValue;
class BaseShopItem;

/// How a purchase ended.
struct PurchaseResult {
    /// NotOpened is a video that was counted, when the item takes more.
    enum class PurchaseResultState { None, OK, Error, InsufficientFunds, AlreadyPurchased, NotOpened };

    PurchaseResultState purchaseResultState = PurchaseResultState::None;
    const BaseCostValue* cost = nullptr;
    const BaseShopItem* shopContentItem = nullptr;
};

/// May be empty. It is called once at most: later for a video, and never for a payment that does not come about.
using PurchaseCallback = std::function<void(const PurchaseResult&)>;

/// One way to pay.
class Shop {
public:
    virtual ~Shop() = default;

    virtual game::CostType CostType() const = 0;
    virtual bool CanPurchase(const BaseCostValue& costValue, const BaseShopItem& item) const = 0;
    virtual void Buy(const BaseShopItem& item, const BaseCostValue& costValue, PurchaseCallback callback) const = 0;
};

/// Pays from one of the player's balances.
class BalanceShop : public Shop {
public:
    bool CanPurchase(const BaseCostValue& costValue, const BaseShopItem& item) const final;
    void Buy(const BaseShopItem& item, const BaseCostValue& costValue, PurchaseCallback callback) const final;

protected:
    BalanceShop(RuntimeData& runtime, CurrencyType type) : runtimeData(runtime), currency(type) {}

private:
    /// Empty for a price of another kind.
    virtual std::optional<int> AmountOf(const BaseCostValue& costValue) const = 0;

    RuntimeData& runtimeData;
    CurrencyType currency;
};

/// Pays with soft currency.
class CoinsShop final : public BalanceShop {
public:
    explicit CoinsShop(RuntimeData& runtime) : BalanceShop(runtime, CurrencyType::Soft) {}
    game::CostType CostType() const override { return CostType::Coins; }

private:
    std::optional<int> AmountOf(const BaseCostValue& costValue) const override;
};

/// Pays with gems.
class GemsShop final : public BalanceShop {
public:
    explicit GemsShop(RuntimeData& runtime) : BalanceShop(runtime, CurrencyType::Hard) {}
    game::CostType CostType() const override { return CostType::Gems; }

private:
    std::optional<int> AmountOf(const BaseCostValue& costValue) const override;
};

/// Pays with tickets. ShopService does not use it: there, tickets are spent in place of videos.
class TicketsShop final : public BalanceShop {
public:
    explicit TicketsShop(RuntimeData& runtime) : BalanceShop(runtime, CurrencyType::Tickets) {}
    game::CostType CostType() const override { return CostType::Tickets; }

private:
    std::optional<int> AmountOf(const BaseCostValue& costValue) const override;
};

/// Counts one video for each purchase, and grants the item when there have been enough.
class RewardedVideoShop final : public Shop {
public:
    game::CostType CostType() const override { return CostType::RewardedVideo; }
    bool CanPurchase(const BaseCostValue&, const BaseShopItem&) const override { return true; }
    void Buy(const BaseShopItem& item, const BaseCostValue& costValue, PurchaseCallback callback) const override;
};

/// There is no store behind it, so a purchase that it does not refuse never ends.
class InAppShop final : public Shop {
public:
    game::CostType CostType() const override { return CostType::Purchase; }
    bool CanPurchase(const BaseCostValue& costValue, const BaseShopItem& item) const override;
    void Buy(const BaseShopItem& item, const BaseCostValue& costValue, PurchaseCallback callback) const override;
};

/// Gives the item away.
class FreeShop final : public Shop {
public:
    game::CostType CostType() const override { return CostType::Free; }
    bool CanPurchase(const BaseCostValue&, const BaseShopItem&) const override { return true; }
    void Buy(const BaseShopItem& item, const BaseCostValue& costValue, PurchaseCallback callback) const override;
};

}  // namespace game
