/*
 * Runs a page where soft currency buys a roulette spin and a rewarded video brings more currency.
 * A click on spin picks the prize, pays and saves first, and then a routine lights the cells in
 * the order already laid down in rouletteSpinCells. The bonus button posts a request entity that
 * carries this page's own entity, and Update waits for the answer to it. Both paths block input
 * under this page's name, and ReleaseInput is their common way out.
 */
#include "game/screens/skins/soft_currency_skins_page.h"

#include <fmt/ranges.h>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/component_type.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "game/data/config/shop_data.h"
#include "game/data/level_requests.h"
#include "game/data/runtime_data.h"
#include "game/data/service.h"
#include "game/data/static_data.h"
#include "game/narrative/tutorials/buy_skin_tutorial.h"
#include "game/save/player_settings_service.h"
#include "game/save/save_data.h"
#include "game/screens/tabs/tab.h"
#include "game/services/ads/ad_placement.h"
#include "game/services/ads/ads_components.h"
#include "game/ui/framework/ui_service.h"

namespace game {

REGISTER_COMPONENT(SoftCurrencySkinsOutfitsTabPage);

void SoftCurrencySkinsOutfitsTabPage::Init(const LevelContext& level, Tab& tab, GameObject& nonScrollableObjectsParent,
                                           const ShopTabPageData& data) {
    TabPage::Init(level, tab, nonScrollableObjectsParent, data);
    uiService = Service<UiService>::Get();
    parentTab = tab;
    // This entity serves as the page's identity, so that bonus answers can be told apart by who
    // asked.
    pageEntity = World->Post(UiTabPage{});
    OnClick(rouletteSpinButton, [this] { OnRouletteSpinButton_Click(); });
    OnClick(getMoneyButton, [this] { GetMoneyButton_OnClick(); });
    extraItemsClaimedEventsFilter = decltype(extraItemsClaimedEventsFilter)(*World);
}

void SoftCurrencySkinsOutfitsTabPage::Shutdown() {
    // The routine is stopped first, since it would otherwise go on using the page. Stopping it
    // skips its own ReleaseInput, so input is released here.
    StopAllRoutines();
    ReleaseInput();
    TabPage::Shutdown();
}

void SoftCurrencySkinsOutfitsTabPage::Show() {
    // The arrow appears only during the skin tutorial, and the first test keeps a second Show from
    // adding another.
    if (!tutorialArrow && dynamic_cast<BuySkinTutorial*>(SaveData->NarrativeProgress.ActiveTutorial.Get())) {
        tutorialArrow = tutorialArrowTemplate.Instantiate(*rouletteSpinButton->Object().Parent());
        tutorialArrow->GetTransform().SetLocalPosition(rouletteSpinButton->GetTransform().LocalPosition());
    }
    TabPage::Show();
}

void SoftCurrencySkinsOutfitsTabPage::Hide() {
    RemoveTutorialArrow();
    TabPage::Hide();
}

void SoftCurrencySkinsOutfitsTabPage::UpdateView(ShopItemId selectedId, bool isWithSequence) {
    TabPage::UpdateView(selectedId, isWithSequence);

    // With every cell bought there is nothing to win, so both buttons go, from the screen and from
    // NonScrollableObjects. The labels below then need no update.
    const bool isSoldOut = std::ranges::all_of(Cells, &TabPageCell::IsBought);
    for (GameObject* button : {&rouletteSpinButton->Object(), &getMoneyButton->Object()}) {
        button->SetActive(!isSoldOut);
        if (isSoldOut) std::erase(NonScrollableObjects, button);
    }
    if (isSoldOut) return;

    const int price = GetRouletteSpinCurrentPrice();
    priceLabel->SetText(fmt::format("{} <sprite index=[0]>", price));
    getMoneyLabel->SetText(fmt::format("+{} <sprite index=[0]>", GetAdsBonusValue()));
    availableRouletteSpinImage->Object().SetActive(IsEnoughMoney(price));
    notAvailableRouletteSpinImage->Object().SetActive(!IsEnoughMoney(price));
}

int SoftCurrencySkinsOutfitsTabPage::GetRouletteSpinCurrentPrice() const {
    const std::vector<int>& prices = StaticData->Shop().SoftCurrencySkinsPrices[PageId].RouletteSpinPrices;
    // The price goes by how many skins of the page are bought, and stays at the last entry once
    // the list runs out. With prices 100, 200 and 300, no skins cost 100 and five skins cost 300.
    // The list must have at least one entry, or size() - 1 wraps round.
    return prices[std::min<size_t>(GetBoughtItemsCount(), prices.size() - 1)];
}

int SoftCurrencySkinsOutfitsTabPage::GetAdsBonusValue() const {
    return StaticData->Shop().SoftCurrencySkinsPrices[PageId].AdsBonusValue;
}

bool SoftCurrencySkinsOutfitsTabPage::IsEnoughMoney(int price) const {
    return RuntimeData->SoftCurrency() >= price;
}

int SoftCurrencySkinsOutfitsTabPage::GetBoughtItemsCount() const {
    // Cells with no item behind them are left out, so they do not push the price up.
    return static_cast<int>(std::ranges::count_if(
        Cells, [](const Ref<TabPageCell>& cell) { return cell->IsBought && cell->ShopItemId != ShopItemId::None; }));
}

void SoftCurrencySkinsOutfitsTabPage::OnRouletteSpinButton_Click() {
    PlaySound(SoundId::UiBrightClick);
    // The price is taken before BuySkin, which raises the count of bought skins that it depends
    // on.
    const int price = GetRouletteSpinCurrentPrice();
    if (!IsEnoughMoney(price)) return;

    RemoveTutorialArrow();
    FillRouletteSpinCellsIndices(rouletteSettings.LoopsCount);
    if (rouletteSpinCells.empty()) return;

    // Before the show begins, so that one which is cut short loses the player nothing.
    BuySkin(rouletteSpinCells.back()->ShopItemId, price);
    StartRoutine(RouletteRoutine());

    std::vector<ShopItemId> ids;
    for (const auto& cell : rouletteSpinCells) ids.push_back(cell->ShopItemId);
    Log::Info("Spin roulette: {}", fmt::join(ids, ", "));
}

void SoftCurrencySkinsOutfitsTabPage::FillRouletteSpinCellsIndices(int loopsCount) {
    rouletteSpinCells.clear();
    std::vector<Ref<TabPageCell>> lap = Cells;
    std::erase_if(lap, [](const Ref<TabPageCell>& cell) { return IsShopItemBought(cell->ShopItemId); });
    if (lap.empty()) return;

    // Full laps come first, then a partial one that stops on the prize. With unbought A, B and C,
    // two loops and B as the prize, the order is A B C A B C A B, so the last element is the
    // prize.
    for (int i = 0; i < loopsCount; ++i) rouletteSpinCells.insert(rouletteSpinCells.end(), lap.begin(), lap.end());
    const auto target = std::ranges::find(lap, GetRouletteSpinCellTarget(lap));
    rouletteSpinCells.insert(rouletteSpinCells.end(), lap.begin(), target + 1);
}

Ref<TabPageCell> SoftCurrencySkinsOutfitsTabPage::GetRouletteSpinCellTarget(
    const std::vector<Ref<TabPageCell>>& unbought) {
    // The list must not be empty. FillRouletteSpinCellsIndices returns early in that case.
    return unbought[Random::Range(0, static_cast<int>(unbought.size()))];
}

void SoftCurrencySkinsOutfitsTabPage::BuySkin(ShopItemId id, int price) {
    // The caller has already checked the price against the balance. The skin goes into the
    // settings, which are saved at once, while progress is saved through a request.
    RuntimeData->TryDecrementCurrencyValue(CurrencyType::Soft, price);
    PlayerSettingsService->SettingsData.BoughtShopItemsIds.push_back(id);
    PlayerSettingsService->SaveSettings();
    World->Post<SaveProgressRequest>();
}

Routine SoftCurrencySkinsOutfitsTabPage::RouletteRoutine() {
    uiService->DisableInput(this);
    for (size_t step = 0; step < rouletteSpinCells.size(); ++step) {
        // There is no wait before the first cell, and the curve is read at the index of the step
        // just shown. Eight steps make seven waits, at 0 to 6.
        if (step > 0) co_await WaitForSeconds(rouletteSettings.DelaysCurve.Evaluate(static_cast<float>(step - 1)));

        // The previous cell is not tracked. All are dimmed and then one is lit, which also clears
        // the skin selected before the spin.
        for (const auto& cell : Cells) cell->SwitchViewToUnselected(true);
        rouletteSpinCells[step]->SwitchViewToSelected(true);
        PlaySound(SoundId::UiCards);
    }
    PlaySound(SoundId::UiChestIntro);
    // So far only the look of the cells has changed, and this makes the real selection. BuySkin
    // has already run, so the prize counts as bought.
    parentTab->SelectCell(rouletteSpinCells.back()->ShopItemId);
    ReleaseInput();
}

void SoftCurrencySkinsOutfitsTabPage::GetMoneyButton_OnClick() {
    PlaySound(SoundId::UiBrightClick);
    // One bonus request at a time, whichever page made it.
    if (!ecs::Filter<With<ExtraCurrency>>(*World).IsEmpty()) return;

    uiService->DisableInput(this);
    const auto giveUp = [this] { ReleaseInput(); };
    // If no answer comes, this gives input back. The unscaled clock lets it run out even while
    // game time is stopped.
    bonusTimeout = DelayedCall(this, BonusPatience, giveUp, TweenClock::Unscaled);
    World->Post(ExtraCurrency{pageEntity, GetAdsBonusValue()}).Set(RequestRewardedAdsEvent{AdPlacement::SkinsOutfits});
}

void SoftCurrencySkinsOutfitsTabPage::Update() {
    for (auto [entity, bonus, answer] : extraItemsClaimedEventsFilter) {
        // Another page's bonus must not release this page's input.
        if (bonus.IssuerEntity != pageEntity) continue;

        // New money can make a spin affordable, so the price images are redrawn. A failed video
        // changes nothing, but input is released after either answer.
        if (answer.IsSuccessfully) UpdateView(PlayerSettingsService->SettingsData.SelectedSkinId, false);
        ReleaseInput();
    }
}

void SoftCurrencySkinsOutfitsTabPage::ReleaseInput() {
    bonusTimeout.Kill();
    // OnDisable may call this before Init has set the service. Killing the timeout keeps an old
    // one from cutting short a later block.
    if (uiService) uiService->EnableInput(this);
}

void SoftCurrencySkinsOutfitsTabPage::RemoveTutorialArrow() {
    // The member is cleared before the object is destroyed, so a second call finds nothing to do.
    if (const Ref<GameObject> arrow = std::exchange(tutorialArrow, nullptr)) arrow->Destroy();
}

}  // namespace game
