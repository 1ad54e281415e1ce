/*
 * Turns a finished purchase into what the player receives. Open is the one way in: it checks the
 * saved list of owned types, records ownership, sends the analytics event and then hands over to
 * the OpenInternal of the concrete kind. Kinds that can be paid for with videos end by starting a
 * cool-down in ShopService.
 */
#include "game/economy/shop/shop_items.h"

#include "game/bridge/helpers/collections.h"
#include "game/bridge/helpers/string_extensions.h"
#include "game/data/game_data_provider.h"
#include "game/data/service.h"
#include "game/economy/rewards/rewards_service.h"
#include "game/economy/shop/kinds.h"
#include "game/economy/shop/shop_service.h"
#include "game/save/player_settings_service.h"
#include "game/services/analytics/game_analytics_service.h"
#include "game/ui/framework/ui_service.h"

namespace game {
namespace {

std::vector<ShopItemType>& OpenedShopItems() {
    return Service<PlayerSettingsService>::Get().SettingsData.OpenedShopItems;
}

}  // namespace

void Load(const Content& from, Asset<BaseShopItem>& item) {
    item = LoadOneOf<BaseShopItem, CurrencyShopItem, SoftCurrencyShopItem, ProductShopItem, RewardChestShopItem>(from);
}

// CostValue() dereferences the price without a check, so a file that has none must fail here.
void BaseShopItem::OnLoaded(const Content& source) const {
    source.Require(baseCostValue != nullptr, "a baseCostValue");
}

bool BaseShopItem::IsOpen() const {
    return Contains(OpenedShopItems(), ShopItemType);
}

void BaseShopItem::Open(OpenItemMethodType openMethodType) const {
    if (IsOpen()) return;

    // Consumable and resettable items stay off the list, so IsOpen() remains false and they can be
    // granted again.
    if (!IsConsumable && !IsResettable) OpenedShopItems().push_back(ShopItemType);
    // A restore gives the item back without counting it as a new sale.
    if (openMethodType != OpenItemMethodType::Restore) {
        const std::string event = fmt::format("{}_{}", AnalyticKeys::BuyShopItem, ShopItemType);
        Service<GameAnalyticsService>::Get().SendEvent(ToLower(event));
    }
    OpenInternal(openMethodType);
}

void BaseShopItem::CoolDownAfterVideo(OpenItemMethodType openMethodType) const {
    // Registering also clears the count of watched videos, so the next grant has to be earned from
    // zero.
    if (openMethodType == OpenItemMethodType::RewardedVideo) Service<ShopService>::Get().RegisterFreeShopItem(*this);
}

void CurrencyShopItem::OnLoaded(const Content& source) const {
    // OnLoaded is not virtual and this one hides the base version, so the base check is called by
    // name.
    BaseShopItem::OnLoaded(source);
    source.Field("CurrencyType").Require(CurrencyType != CurrencyType::None, "a CurrencyType");
}

void CurrencyShopItem::OpenInternal(OpenItemMethodType openMethodType) const {
    Service<GameDataProvider>::Get().RuntimeData().IncrementCurrencyValue(CurrencyType, CurrencyValue());
    CoolDownAfterVideo(openMethodType);
}

LargeNumber SoftCurrencyShopItem::CurrencyValue() const {
    const LargeNumber income = Service<GameDataProvider>::Get().SaveData().LongTermAverageProfitPerSecond;
    // With a minimum of 500 and a currencyValue of 60, an income of 5 gives 300 and pays 500,
    // while an income of 20 pays 1200.
    return std::max(minCurrencyValue, income * currencyValue);
}

void ProductShopItem::OpenInternal(OpenItemMethodType) const {
    // The range test relies on the three offline rewards being adjacent in the enum. Whichever is
    // bought, the level goes up by one.
    if (ShopItemType >= ShopItemType::OfflineReward1 && ShopItemType <= ShopItemType::OfflineReward3) {
        ++Service<GameDataProvider>::Get().SaveData().OfflineRewardLevel;
    }
}

void RewardChestShopItem::OnLoaded(const Content& source) const {
    BaseShopItem::OnLoaded(source);
    source.Field("RewardChestType").Require(RewardChestType != RewardChestType::None, "a RewardChestType");
}

void RewardChestShopItem::OpenInternal(OpenItemMethodType openMethodType) const {
    Service<RewardsService>::Get().AddRewardChest(RewardChestType);
    Service<UiService>::Get().ChangeActiveScreen(UiScreenType::RewardChest);
    CoolDownAfterVideo(openMethodType);
}

}  // namespace game
