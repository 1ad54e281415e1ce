/*
 * Extends the bank tile with two states, ready and cooling down. UpdateView asks the shop service
 * which one holds and sets the timer label, the price label and both buttons to match; during a
 * cool-down, Update keeps the countdown current. The flag changes nowhere else, so the end of a
 * cool-down shows at the next UpdateView. For a locked chest, UpdateView turns off the ads button
 * and the timer and stops there.
 */
#include <chrono>
#include <optional>

#include "engine/base/time_text.h"
#include "engine/scene/component_type.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/data/service.h"
#include "game/economy/shop/shop_service.h"
#include "game/services/ads/ads_button.h"
#include "game/ui/bank/bank_cell_item.h"

namespace game {

/// A tile that is free or paid with videos. It counts those, and shows its item's cool-down in place of the price.
class FreeBankCellItem final : public BankCellItem {
public:
    FIELDS_WITH_BASE(BankCellItem, timerLabel, adsButton)

private:
    void Init(const BankCellItemData& data, const BaseShopItem& item, const StaticData& config,
              const BaseShopItem* bonus) override {
        BankCellItem::Init(data, item, config, bonus);
        shopService = Service<ShopService>::Get();
        adsButton->SetEnabled(VideoCost() && !IsLockedChest());
        if (!IsLockedChest()) ShowVideosWatched();
    }

    void UpdateView() override {
        BankCellItem::UpdateView();
        if (IsLockedChest()) {
            adsButton->SetEnabled(false);
            timerLabel->Object().SetActive(false);
            return;
        }

        isUpdateTimer = shopService->IsShopItemResets(*ShopItem);
        timerLabel->Object().SetActive(isUpdateTimer);
        // A tile may come without a price label.
        if (priceLabel) priceLabel->Object().SetActive(!isUpdateTimer);
        // In this order, because the ads button also sets the button as it comes and goes.
        adsButton->SetEnabled(VideoCost() && !isUpdateTimer);
        button->SetInteractable(!isUpdateTimer);
        if (isUpdateTimer) {
            ShowTimer();
        } else {
            ShowVideosWatched();
        }
    }

    void ChangeShopItem(const BaseShopItem& item) override {
        BankCellItem::ChangeShopItem(item);
        adsButton->SetEnabled(VideoCost() && !shopService->IsShopItemResets(item));
        button->SetInteractable(adsButton->IsEnabled());
    }

    void Update() override {
        if (isUpdateTimer) ShowTimer();
    }

    // Null unless the item is paid with videos, so it also serves as a yes-or-no test.
    const AdsCostValue* VideoCost() const { return dynamic_cast<const AdsCostValue*>(&ShopItem->CostValue()); }

    void ShowVideosWatched() const {
        const AdsCostValue* cost = VideoCost();
        // Any other cost leaves the price text untouched. With an AdsCount of 3 and one video
        // watched, the second line reads "1/3".
        if (!cost || cost->AdsCount <= 0) return;

        const int watched = shopService->AdsProgressShopItem(*ShopItem);
        SetPriceText(fmt::format("{}\n{}/{}", cost->GetCurrencyValue(), watched, cost->AdsCount));
    }

    void ShowTimer() {
        const auto left =
            std::chrono::floor<std::chrono::seconds>(shopService->GetFreeShopItemTimer(ShopItem->ShopItemType));
        // The label is written only when the whole second changes, though Update runs each frame:
        // 59.9 and 59.2 seconds both floor to 59. `shownTime` starts empty, so the first call
        // writes.
        if (std::exchange(shownTime, left) != left) timerLabel->SetText(FormatDuration(left, "hh\\:mm\\:ss"));
    }

    Ref<Label> timerLabel;
    Ref<AdsButton> adsButton;
    Ref<ShopService> shopService;
    bool isUpdateTimer = false;
    std::optional<std::chrono::seconds> shownTime;
};
REGISTER_COMPONENT(FreeBankCellItem);

}  // namespace game
