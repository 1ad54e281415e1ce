#pragma once

#include <string>

#include "engine/assets/resources.h"
#include "game/data/ids/shop_ids.h"

namespace game {

/// The price of a shop item. In content it is named by its kind: `{HardCurrencyCostValue: {Value: 30}}`.
class BaseCostValue {
public:
    virtual ~BaseCostValue() = default;

    virtual OpenItemMethodType OpenMethodType() const = 0;
    virtual game::CostType CostType() const = 0;
    /// The price as a button shows it.
    virtual std::string GetCurrencyValue() const = 0;
};

void Load(const Content& from, Asset<BaseCostValue>& cost);

/// Soft currency.
class CoinsCostValue final : public BaseCostValue {
public:
    OpenItemMethodType OpenMethodType() const override { return OpenItemMethodType::SoftMoney; }
    game::CostType CostType() const override { return CostType::Coins; }
    std::string GetCurrencyValue() const override { return {}; }

    int CoinsValue = 0;
    FIELDS(CoinsValue)
};

/// Gems.
class HardCurrencyCostValue final : public BaseCostValue {
public:
    OpenItemMethodType OpenMethodType() const override { return OpenItemMethodType::HardMoney; }
    game::CostType CostType() const override { return CostType::Gems; }
    std::string GetCurrencyValue() const override;

    int Value = 0;
    FIELDS(Value)
};

/// Rewarded videos, for each of which a ticket will do.
class AdsCostValue final : public BaseCostValue {
public:
    OpenItemMethodType OpenMethodType() const override { return OpenItemMethodType::RewardedVideo; }
    game::CostType CostType() const override { return CostType::RewardedVideo; }
    std::string GetCurrencyValue() const override;

    std::string AdPlacement;
    /// 0 takes one video as 1 does, but shows no count.
    int AdsCount = 0;
    FIELDS(AdPlacement, AdsCount)
};

/// Real money.
class InAppCostValue final : public BaseCostValue {
public:
    OpenItemMethodType OpenMethodType() const override { return OpenItemMethodType::Free; }
    game::CostType CostType() const override { return CostType::Purchase; }
    std::string GetCurrencyValue() const override { return {}; }

    /// One of game::ProductId.
    std::string ProductId;
    FIELDS(ProductId)
};

/// Tickets, with no video to fall back on.
class TicketsCostValue final : public BaseCostValue {
public:
    OpenItemMethodType OpenMethodType() const override { return openMethodType; }
    game::CostType CostType() const override { return CostType::Tickets; }
    std::string GetCurrencyValue() const override { return std::to_string(TicketsValue); }

    int TicketsValue = 0;
    FIELDS(TicketsValue, openMethodType)

private:
    OpenItemMethodType openMethodType = OpenItemMethodType::Free;
};

/// Nothing at all.
class FreeCostValue final : public BaseCostValue {
public:
    OpenItemMethodType OpenMethodType() const override { return OpenItemMethodType::Free; }
    game::CostType CostType() const override { return CostType::Free; }
    std::string GetCurrencyValue() const override;

    FIELDS()
};

}  // namespace game
