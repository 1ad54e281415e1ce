/*
 * Shows one shop item as a tile and carries out its purchase. Init sets the look, and UpdateView
 * refreshes what can change later: the amount, the bonus offer and a chest's lock. A click goes to
 * the shop service, whose answer may come during the call or long after it. On success the tile
 * grants the bonus, sends the currency flying and then reports its Hash to the listener, which may
 * swap the item or destroy the tile.
 */
#include "game/ui/bank/bank_cell_item.h"

#include "engine/assets/localization.h"
#include "engine/scene/component_type.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/bridge/helpers/string_extensions.h"
#include "game/data/config/bank_data.h"
#include "game/data/config/currencies_data.h"
#include "game/data/service.h"
#include "game/data/static_data.h"
#include "game/economy/rewards/rewards_service.h"
#include "game/economy/shop/shop_service.h"
#include "game/screens/effects/ui_collect_currency_service.h"
#include "game/ui/common/large_number_formatting.h"
#include "game/ui/common/localization_keys.h"

namespace game {
namespace {

// Null for a null item as well as for another kind, so callers may pass a missing bonus.
const CurrencyShopItem* AsCurrency(const BaseShopItem* item) {
    return dynamic_cast<const CurrencyShopItem*>(item);
}

const RewardChestShopItem* AsChest(const BaseShopItem* item) {
    return dynamic_cast<const RewardChestShopItem*>(item);
}

UiCollectCurrencyService& Flights() {
    return Service<UiCollectCurrencyService>::Get();
}

}  // namespace

REGISTER_COMPONENT(BankCellItem);

void BankCellItem::Init(const BankCellItemData& data, const BaseShopItem& item, const StaticData& config,
                        const BaseShopItem* bonus) {
    // Must be set before ShowItem, which looks up the currency's sprite through it. It is a
    // pointer, so the configuration must outlive the tile.
    staticData = &config;
    firstPurchaseShopItem = bonus;
    if (valueLabel) valueLabel->SetColor(data.ValueColor);
    ShowItem(item);
    UpdateFirstPurchase();
    if (data.IsPopular) config.BankData().PopularTemplate.Instantiate(*popularTransform);

    // Comes after ShowItem, whose price text it replaces.
    if (IsLockedChest()) {
        SetPriceText(Localization::Localize(LocalizationKeys::BankChestOpenKey));
        button->SetInteractable(false);
    }
}

void BankCellItem::UpdateView() {
    UpdateValueLabel();
    UpdateFirstPurchase();
    // Undoes the locked look from Init once chests are enabled. Nothing here locks a tile again.
    if (AsChest(ShopItem) && !IsLockedChest()) {
        SetPriceText(ShopItem->CostValue().GetCurrencyValue());
        button->SetInteractable(true);
    }
}

void BankCellItem::ChangeShopItem(const BaseShopItem& item) {
    ShowItem(item);
}

bool BankCellItem::IsLockedChest() const {
    return AsChest(ShopItem) && !Service<RewardsService>::Get().IsRewardChestEnabled();
}

void BankCellItem::ShowItem(const BaseShopItem& item) {
    // Set first, because UpdateValueLabel reads the member and not the argument.
    ShopItem = &item;
    Object().SetName(fmt::format("{}", item.ShopItemType));
    UpdateValueLabel();
    SetPriceText(item.CostValue().GetCurrencyValue());
    if (item.ShopItemSprite) {
        contentImage->SetSprite(item.ShopItemSprite);
        contentImage->SetNativeSize();
    }
}

void BankCellItem::SetPriceText(std::string_view text) const {
    if (priceLabel) priceLabel->SetText(text);
}

void BankCellItem::UpdateValueLabel() {
    if (!valueLabel) return;

    if (const CurrencyShopItem* pack = AsCurrency(ShopItem)) {
        const std::string amount = ToIdleGameFormat(pack->CurrencyValue());
        valueLabel->SetText(fmt::format("<sprite index={}>{}", SpriteIndexOf(*pack), amount));
    } else if (const RewardChestShopItem* chest = AsChest(ShopItem)) {
        // The key is lowered as a whole: a chest type named Gold would give ui.bank.chests.gold.
        // An item of neither kind leaves the label's text as it was.
        valueLabel->SetText(Localization::Localize(ToLower(fmt::format("ui.bank.chests.{}", chest->RewardChestType))));
    }
}

void BankCellItem::UpdateFirstPurchase() {
    if (!firstPurchase) return;

    // The bonus is offered until it has been opened once, by whichever tile that happens.
    const bool isOnOffer = firstPurchaseShopItem && !firstPurchaseShopItem->IsOpen();
    firstPurchase->SetActive(isOnOffer);
    if (const CurrencyShopItem* bonus = AsCurrency(firstPurchaseShopItem); bonus && isOnOffer) {
        const std::string amount = ToIdleGameFormat(bonus->CurrencyValue());
        firstPurchaseLabel->SetText(fmt::format("+{} <sprite index={}>", amount, SpriteIndexOf(*bonus)));
    }
}

int BankCellItem::SpriteIndexOf(const CurrencyShopItem& item) const {
    return staticData->Currencies()[item.CurrencyType].SpriteIndex;
}

void BankCellItem::OnEnable() {
    click = button->Clicked.Connect([this] { Buy(); });
}

void BankCellItem::Buy() {
    // The answer may never come, so the click holds the counter only while it lasts, and a flight takes its own hold.
    const CurrencyShopItem* pack = AsCurrency(ShopItem);
    if (pack) Flights().EnableFakeCounter(this, pack->CurrencyType);
    // Set before the call to the shop, so that an answer given inside it can be told from a later
    // one. Fly depends on the difference.
    isInClick = true;

    // Holds a reference that is tested, because the section may have destroyed the tile before the
    // answer comes.
    const auto onResult = [tile = Ref(this)](const PurchaseResult& result) {
        if (!tile) return;
        if (result.purchaseResultState == PurchaseResult::PurchaseResultState::OK) return tile->OnBought();
        tile->UpdateView();
    };
    Service<ShopService>::Get().BuyProduct(*ShopItem, ShopItem->CostValue(), onResult);

    isInClick = false;
    if (pack) Flights().DisableFakeCounter(this, pack->CurrencyType);
}

void BankCellItem::OnBought() {
    const LargeNumber bonus = GrantFirstPurchaseBonus();
    if (const CurrencyShopItem* pack = AsCurrency(ShopItem)) Fly(*pack, bonus);
    // Must stay last: the listener may change ShopItem to the row's next item or destroy this
    // tile, and Fly needs the item that was bought and the tile's position.
    OnItemBuy(Hash);
}

LargeNumber BankCellItem::GrantFirstPurchaseBonus() const {
    // Opening the bonus below makes IsOpen true, so a second purchase gets 0 here.
    if (!firstPurchaseShopItem || firstPurchaseShopItem->IsOpen()) return 0;

    firstPurchaseShopItem->Open(OpenItemMethodType::Free);
    const CurrencyShopItem* bonus = AsCurrency(firstPurchaseShopItem);
    return bonus ? bonus->CurrencyValue() : 0;
}

void BankCellItem::Fly(const CurrencyShopItem& item, LargeNumber bonus) const {
    const CurrencyType type = item.CurrencyType;
    const LargeNumber amount = item.CurrencyValue();
    // Soft currency uses the exponent, so the icons grow with the magnitude and not the amount.
    // Other currencies get an icon per unit, rounded up: 4.2 gives 5.
    const double icons =
        type == CurrencyType::Soft ? static_cast<double>(amount.Exponent()) : amount.Ceiling().ToDouble();
    // After a video the counter was free, and has nothing left to count up to.
    const LargeNumber uncounted = isInClick ? amount + bonus : 0;

    // The address serves as a key and is not dereferenced, so the release still works if the tile
    // has gone before the flight ends.
    const void* sender = this;
    // Taken before the flight starts and released by its callback, so this hold can outlast the
    // one in Buy.
    Flights().EnableFakeCounter(sender, type);
    Flights().FlyCurrency(type, uncounted, SaturateTo<int>(icons), RectOf(*this).WorldCenter(),
                          [sender, type] { Flights().DisableFakeCounter(sender, type); });
}

}  // namespace game
