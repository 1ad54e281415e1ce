#pragma once

#include "engine/base/large_number.h"
#include "engine/render/sprite.h"
#include "game/data/ids/currency_type.h"
#include "game/data/ids/reward_ids.h"
#include "game/economy/shop/cost_values.h"

namespace game {

/// Something that the shop sells. Each is a file in Data/ShopItems, whose one key names its kind.
class BaseShopItem {
public:
    virtual ~BaseShopItem() = default;

    const BaseCostValue& CostValue() const { return *baseCostValue; }
    /// The player owns it. What is consumable or resettable is never owned.
    bool IsOpen() const;
    /// Grants it, unless it is owned.
    void Open(OpenItemMethodType openMethodType) const;

    game::ShopItemType ShopItemType = game::ShopItemType::None;
    bool IsConsumable = false;
    Sprite ShopItemSprite;
    /// It cools down after it has been paid for with videos.
    bool IsResettable = false;
    float ResetTimerInHour = 0;

    FIELDS(ShopItemType, IsConsumable, ShopItemSprite, baseCostValue, IsResettable, ResetTimerInHour)
    void OnLoaded(const Content& source) const;

protected:
    virtual void OpenInternal(OpenItemMethodType) const {}
    void CoolDownAfterVideo(OpenItemMethodType openMethodType) const;

private:
    Asset<BaseCostValue> baseCostValue;
};

void Load(const Content& from, Asset<BaseShopItem>& item);

/// A fixed amount of a currency.
class CurrencyShopItem : public BaseShopItem {
public:
    virtual LargeNumber CurrencyValue() const { return currencyValue; }

    game::CurrencyType CurrencyType = game::CurrencyType::None;

    FIELDS_WITH_BASE(BaseShopItem, CurrencyType, currencyValue)
    void OnLoaded(const Content& source) const;

protected:
    LargeNumber currencyValue;

private:
    void OpenInternal(OpenItemMethodType openMethodType) const override;
};

/// An amount that keeps up with the player: its `currencyValue` counts seconds of income.
class SoftCurrencyShopItem final : public CurrencyShopItem {
public:
    LargeNumber CurrencyValue() const override;

    FIELDS_WITH_BASE(CurrencyShopItem, minCurrencyValue)

private:
    LargeNumber minCurrencyValue;
};

/// Something to own. The offline-reward products also raise the level of that reward.
class ProductShopItem final : public BaseShopItem {
    void OpenInternal(OpenItemMethodType openMethodType) const override;
};

/// A chest, which is opened at once.
class RewardChestShopItem final : public BaseShopItem {
public:
    game::RewardChestType RewardChestType = game::RewardChestType::None;

    FIELDS_WITH_BASE(BaseShopItem, RewardChestType)
    void OnLoaded(const Content& source) const;

private:
    void OpenInternal(OpenItemMethodType openMethodType) const override;
};

}  // namespace game
