/*
 * Loads the shop items once, picks the shop that matches a price and passes the purchase on to it.
 * A cool-down is kept in two places: the settings hold the UTC time at which it began, which
 * outlasts the session, and FreeShopItemsSet holds the time left, which Update counts down.
 * Registering and unregistering change both together. Init has to come first, because it sets the
 * settings reference that the other methods use.
 */
#include "game/economy/shop/shop_service.h"

#include <algorithm>

#include "engine/base/time_text.h"
#include "engine/scene/component_type.h"
#include "game/data/service.h"
#include "game/save/player_settings_service.h"

namespace game {
namespace {

// The timer is given in hours: 0.5 becomes 1800 seconds.
TimeSpan CoolDownOf(const BaseShopItem& item) {
    return FromSeconds(item.ResetTimerInHour * 3600.0);
}

}  // namespace

REGISTER_COMPONENT(ShopService);

void ShopService::Init(RuntimeData& runtimeData) {
    playerSettingsService = Service<PlayerSettingsService>::Get();
    // The exchange sets the flag and returns its old value, so later calls only renew the settings
    // reference above.
    if (std::exchange(isInit, true)) return;

    // The balance shops keep this reference, so the RuntimeData of the first call has to outlive
    // them.
    shops.push_back(std::make_unique<CoinsShop>(runtimeData));
    shops.push_back(std::make_unique<GemsShop>(runtimeData));
    shops.push_back(std::make_unique<RewardedVideoShop>());
    shops.push_back(std::make_unique<InAppShop>());
    shops.push_back(std::make_unique<FreeShop>());
    LoadShopItems();
}

void ShopService::LoadShopItems() {
    for (const std::string& path : Resources::List(resourcePath)) {
        const Content source(Resources::Document("Resources/" + path));
        const auto item = source.As<Asset<BaseShopItem>>();
        // emplace leaves an existing entry alone, so a second file with the same type is noticed
        // and fails the load.
        const bool isNew = ShopItemsSet.emplace(item->ShopItemType, item).second;
        if (!isNew) source.Fail(fmt::format("expected only one shop item of type {}", item->ShopItemType));

        const auto* product = dynamic_cast<const ProductShopItem*>(item.get());
        const auto* money = dynamic_cast<const InAppCostValue*>(&item->CostValue());
        if (product && money) ProductShopItems[money->ProductId] = product;
        if (item->IsResettable) ResumeCoolDown(*item);
    }
}

void ShopService::ResumeCoolDown(const BaseShopItem& item) {
    auto& stamps = playerSettingsService->SettingsData.FreeOpenedShopItemsTime;
    const auto stamp = stamps.find(item.ShopItemType);
    if (stamp == stamps.end()) return;

    // A two-hour cool-down that began 30 minutes ago resumes with 90 minutes. One that began three
    // hours ago gives minus one hour, and its stamp is dropped.
    const TimeSpan remaining = CoolDownOf(item) - (Time::UtcNow() - stamp->second);
    if (remaining < TimeSpan::zero()) {
        stamps.erase(stamp);
    } else {
        FreeShopItemsSet[item.ShopItemType] = remaining;
    }
}

const BaseShopItem* ShopService::FindShopItem(ShopItemType type) const {
    const auto found = ShopItemsSet.find(type);
    return found == ShopItemsSet.end() ? nullptr : found->second.get();
}

const Shop* ShopService::FindShop(const BaseCostValue& costValue) const {
    // Null when no shop takes this kind of price, which callers have to check.
    const auto found = std::ranges::find(shops, costValue.CostType(), &Shop::CostType);
    return found == shops.end() ? nullptr : found->get();
}

void ShopService::BuyProduct(const BaseShopItem& item, const BaseCostValue& costValue,
                             PurchaseCallback callback) const {
    // The price passed in chooses the shop, not the item's own CostValue().
    if (const Shop* shop = FindShop(costValue)) {
        shop->Buy(item, costValue, std::move(callback));
    } else if (callback) {
        callback({PurchaseResult::PurchaseResultState::Error, &costValue, &item});
    }
}

bool ShopService::CanPurchase(const BaseCostValue& costValue, const BaseShopItem& item) const {
    const Shop* shop = FindShop(costValue);
    return shop && shop->CanPurchase(costValue, item);
}

int ShopService::AdsProgressShopItem(const BaseShopItem& item) const {
    const auto& progress = playerSettingsService->SettingsData.ShopItemsByAdsProgress;
    const auto found = progress.find(item.ShopItemType);
    return found == progress.end() ? 0 : found->second;
}

void ShopService::UpdateShopItemsByAdsProgress(const BaseShopItem& item) {
    // The first video creates the entry at zero before adding to it. Saving at once keeps the
    // count if the game closes between videos.
    ++playerSettingsService->SettingsData.ShopItemsByAdsProgress[item.ShopItemType];
    playerSettingsService->SaveSettings();
}

TimeSpan ShopService::GetFreeShopItemTimer(ShopItemType type) const {
    const auto found = FreeShopItemsSet.find(type);
    return found == FreeShopItemsSet.end() ? TimeSpan::zero() : found->second;
}

void ShopService::RegisterFreeShopItem(const BaseShopItem& item) {
    SettingsData& settings = playerSettingsService->SettingsData;
    settings.FreeOpenedShopItemsTime[item.ShopItemType] = Time::UtcNow();
    settings.ShopItemsByAdsProgress.erase(item.ShopItemType);
    FreeShopItemsSet[item.ShopItemType] = CoolDownOf(item);
    playerSettingsService->SaveSettings();
}

void ShopService::UnregisterFreeShopItem(ShopItemType type) {
    FreeShopItemsSet.erase(type);
    playerSettingsService->SettingsData.FreeOpenedShopItemsTime.erase(type);
    playerSettingsService->SaveSettings();
}

void ShopService::Update() {
    // Ended types are collected first, because unregistering erases from the map that the loop
    // above is walking.
    std::vector<ShopItemType> ended;
    for (auto& [type, remaining] : FreeShopItemsSet) {
        remaining -= FromSeconds(Time::UnscaledDelta());
        if (remaining < TimeSpan::zero()) ended.push_back(type);
    }
    for (const ShopItemType type : ended) {
        UnregisterFreeShopItem(type);
        // Sent after the removal, so a listener that asks about this item no longer finds it
        // cooling down.
        OnResetFreeShopItem();
    }
}

}  // namespace game
