/*
 * Sells passive upgrades one at a time for hard currency and turns the first locked slot into the
 * cell of the one drawn. A click pays, DrawNextUpgrade chooses, and Unlock records the upgrade,
 * scrolls to the slot if it is not wholly in sight, and lets OpenFirstSlot swap it for a cell. The
 * saved list of opened upgrades is the shared state: its size sets the next price and tells when
 * the unlock area goes. lockedCells must keep its order from the top, since its first item is
 * always the next slot to open.
 */
#include "game/ui/upgrades/passive_effects_hud_element.h"

#include "engine/scene/component_type.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_tweens.h"
#include "game/bridge/helpers/collections.h"
#include "game/bridge/helpers/weighted_draw.h"
#include "game/data/config/upgrades_data.h"
#include "game/data/runtime_data.h"
#include "game/data/service.h"
#include "game/data/static_data.h"
#include "game/save/save_data.h"
#include "game/services/analytics/game_analytics_service.h"
#include "game/ui/announcers/announcers_hud_element.h"
#include "game/ui/framework/hud_service.h"
#include "game/ui/framework/ui_service.h"

namespace game {
namespace {

constexpr float ScrollToSlotTime = 0.35f;

}  // namespace

REGISTER_COMPONENT(PassiveEffectsHudElement);

void PassiveEffectsHudElement::Init(const LevelContext& level) {
    UpgradesHudElement::Init(level);
    OnClick(unlockButton, [this] { OnUnlockClick(); });
    UpdateUnlockArea();
}

void PassiveEffectsHudElement::Shutdown() {
    // Completing the scroll lets its callback give input back and open the waiting slot, so this
    // comes before lockedCells is cleared, from which OpenFirstSlot takes that slot.
    scrollToSlot.CompleteAndKill();
    UpgradesHudElement::Shutdown();
    lockedCells.clear();
}

void PassiveEffectsHudElement::CreateContent() {
    // Two passes put the opened upgrades above the locked slots, wherever they stand among the
    // roots.
    for (const UpgradesHierarchyRoot& root : upgradesHierarchyRoots) {
        if (IsOpened(root.UpgradeType)) AddRootCell(root);
    }
    for (const UpgradesHierarchyRoot& root : upgradesHierarchyRoots) {
        if (!IsOpened(root.UpgradeType)) lockedCells.emplace_back(RectOf(lockCellTemplate.Instantiate(ListObject())));
    }
}

void PassiveEffectsHudElement::UpdateUnlockArea() const {
    const bool isAllOpened = OpenedCount() >= Passives().Counts();
    unlockContent->SetActive(!isAllOpened);
    RectOf(*contentRect).SetHeight(isAllOpened ? UnlockScrollHeight : DefaultScrollHeight);
    // The number already opened is the index of the next price: with 3 opened, GetCost(3) is the
    // price of the fourth. With all opened there is no next price to ask for.
    if (!isAllOpened) unlockPriceLabel->SetText(fmt::format("<sprite index=1> {}", Passives().GetCost(OpenedCount())));
}

void PassiveEffectsHudElement::OnUnlockClick() {
    Service<GameAnalyticsService>::Get().SendEvent(AnalyticKeys::TryBuyPassiveEffect);
    // The price is taken only if there is enough; otherwise nothing is drawn, and a sound and an
    // announcer tell the player.
    if (RuntimeData->TryDecrementCurrencyValue(CurrencyType::Hard, Passives().GetCost(OpenedCount()))) {
        return Unlock(DrawNextUpgrade());
    }
    PlaySound(SoundId::UiError);
    AnnouncersHudElement::Of(*HudService).ShowAnnouncer(RectOf(*unlockButton).WorldCenter());
}

UpgradeType PassiveEffectsHudElement::DrawNextUpgrade() const {
    // The fixed list goes first, in its order; only when all of it is opened does chance decide.
    for (const UpgradeType type : Passives().LinearOpenedUpgrades) {
        if (!IsOpened(type)) return type;
    }

    // A copy, so that removing the opened upgrades leaves the configuration as it is.
    std::vector<PassiveProfitInfo> lots = Passives().RandomOpenedUpgrades;
    std::erase_if(lots, [this](const PassiveProfitInfo& lot) { return IsOpened(lot.UpgradeType); });
    return DrawByWeight(lots).UpgradeType;
}

void PassiveEffectsHudElement::Unlock(UpgradeType type) {
    Service<GameAnalyticsService>::Get().SendEvent(AnalyticKeys::BuyPassiveEffect,
                                                   {{Params::Value, static_cast<int>(type)}});
    const auto root = std::ranges::find(upgradesHierarchyRoots, type, &UpgradesHierarchyRoot::UpgradeType);
    if (root == upgradesHierarchyRoots.end()) throw std::out_of_range(fmt::format("The panel has no root {}", type));

    // Recorded with the payment, so that a save during the scroll holds both.
    SaveData->OpenedPassiveUpgrades.push_back(type);

    // The slot and the part of the list in sight, in layout units down from the list's top. The new cell takes the
    // slot's place and size, so the list scrolls whenever any of the slot is out of sight.
    const engine::RectTransform& slot = *lockedCells.at(0);
    const float listHeight = contentRect->ContentRect().Height();
    const float viewHeight = contentRect->Viewport().Height();
    // The normalized position is 1 at the top and 0 at the bottom. A list of 1200 in a view of 760
    // at 0.5 shows 220 to 980: a slot from 300 to 500 opens at once, one from 900 to 1100 needs a
    // scroll. A list shorter than the view starts at 0.
    const float shownFrom = (1 - contentRect->NormalizedPosition().y) * std::max(listHeight - viewHeight, 0.0f);
    // Positions below the top are negative, so the sign is dropped.
    const float slotTop = std::abs(slot.AnchoredPosition().y);
    if (slotTop >= shownFrom && slotTop + slot.Height() <= shownFrom + viewHeight) return OpenFirstSlot(*root);

    // Input stays off during the scroll, so that a second purchase cannot start while this slot is
    // still waiting.
    Service<UiService>::Get().DisableInput(this);
    // A slot 300 down a list of 1200 scrolls to 0.75.
    scrollToSlot = TweenVerticalScroll(*contentRect, 1 - slotTop / listHeight, ScrollToSlotTime)
                       .SetEase(Ease::InOutBack)
                       .OnComplete([=, this] {
                           Service<UiService>::Get().EnableInput(this);
                           OpenFirstSlot(*root);
                       });
}

void PassiveEffectsHudElement::OpenFirstSlot(const UpgradesHierarchyRoot& root) {
    const engine::RectTransform& slot = *lockedCells.at(0);
    const UpgradeRootCell& cell = AddRootCell(root);
    // The cell takes over the slot's position and its place among the siblings before the slot is
    // destroyed, so the rest of the list keeps its order.
    cell.RectTransform().SetAnchoredPosition(slot.AnchoredPosition());
    cell.Object().SetSiblingIndex(slot.Object().SiblingIndex());
    unlockEffect.Instantiate(cell.Object()).GetTransform().SetLocalPosition({});

    slot.Object().SetActive(false);
    slot.Object().Destroy();
    // The next slot down becomes the first, ready for the next unlock.
    lockedCells.erase(lockedCells.begin());
    // The upgrade was recorded in Unlock, so this already shows the price of the next one, or
    // hides the area after the last.
    UpdateUnlockArea();
    // A new cell is priced for one level, whichever multiplier is chosen.
    UpdateView();
}

const PassiveProfitsData& PassiveEffectsHudElement::Passives() const {
    return StaticData->Upgrades().PassiveProfitsData;
}

int PassiveEffectsHudElement::OpenedCount() const {
    return static_cast<int>(SaveData->OpenedPassiveUpgrades.size());
}

bool PassiveEffectsHudElement::IsOpened(UpgradeType type) const {
    return Contains(SaveData->OpenedPassiveUpgrades, type);
}

}  // namespace game
