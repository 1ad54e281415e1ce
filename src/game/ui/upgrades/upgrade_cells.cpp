/*
 * Builds the cells of an upgrade family and keeps their heights in step with what is shown. A root
 * cell's Init instantiates the nested cells, forwards their signals to its own and sizes the
 * column that holds them, even while they are hidden. If the root already has a level, its cell is
 * made tall at once; otherwise the first OnBuyPress activates the nested cells and animates that
 * growth. Refreshes, lookups and shutdown reach the nested cells through the root.
 */
#include "game/ui/upgrades/upgrade_cells.h"

#include "engine/assets/localization.h"
#include "engine/scene/component_type.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "game/services/localization/localized_text.h"
#include "game/ui/common/ui_progress_bar.h"
#include "game/ui/common/warning_pointer.h"

namespace game {
namespace {

constexpr float UnfoldTime = 0.25f;

void Grow(RectTransform& rect, float height) {
    rect.SetHeight(rect.Height() + height);
}

/// It adds to the height step by step, so that two of these on one rectangle both count.
Tween TweenGrowth(RectTransform& rect, float height) {
    // For a height of 30, calls with 10, 25 and 30 add 10, 15 and 5: grown remembers the value of
    // the last call.
    const auto grow = [&rect, grown = 0.0f](float now) mutable { Grow(rect, now - std::exchange(grown, now)); };
    return TweenValue(rect, 0.0f, height, UnfoldTime, grow);
}

}  // namespace

REGISTER_COMPONENT(UpgradeNestedCell);
REGISTER_COMPONENT(UpgradeRootCell);

float ColumnHeight(const RectTransform& column, float cellsHeight, size_t count) {
    const auto& layout = column.RequireComponent<VerticalLayout>();
    // Three cells have two gaps: 300 of cells, a spacing of 10 and paddings of 5 need 300 + 20 +
    // 10 = 330.
    const float gaps = layout.Spacing() * (static_cast<float>(count) - 1);
    return cellsHeight + gaps + layout.Padding().Bottom + layout.Padding().Top;
}

void UpgradeRootCell::Init(const game::StaticData& staticData, game::RuntimeData& runtimeData, game::UpgradeType type,
                           std::span<const UpgradesHierarchyNested> nestedUpgrades, const Template& nestedTemplate) {
    BaseUpgradeCell::Init(staticData, runtimeData, type);
    const std::string& description = UpgradeData->Description;
    descriptionLabel->SetText(description.empty() ? "" : Localization::Localize(description));
    isNestedUpgradesUnlocked = CurrentLevel() != 0;

    float cellsHeight = 0;
    for (const UpgradesHierarchyNested& nested : nestedUpgrades) {
        auto& cell = nestedTemplate.Instantiate<UpgradeNestedCell>(additionalUpgradesTransform->Object());
        cell.Init(staticData, runtimeData, nested.UpgradeType);
        listeners += cell.OnUpgradeBuy.Connect(std::ref(OnUpgradeBuy));
        listeners += cell.OnRelease.Connect(std::ref(OnRelease));
        cell.Object().SetActive(isNestedUpgradesUnlocked);
        upgradeCells.emplace_back(cell);
        cellsHeight += cell.RectTransform().Height();
    }
    // With no cells, ColumnHeight would count minus one gap and still add the padding.
    if (upgradeCells.empty()) return;

    const float extra = ColumnHeight(*additionalUpgradesTransform, cellsHeight, upgradeCells.size());
    // The hidden column is sized too, because UnlockNestedUpgrades reads its height to know how
    // far to unfold.
    Grow(*additionalUpgradesTransform, extra);
    if (isNestedUpgradesUnlocked) Grow(RectTransform(), extra);
}

void UpgradeRootCell::Shutdown() {
    for (const auto& cell : upgradeCells) cell->Shutdown();
    BaseUpgradeCell::Shutdown();
}

void UpgradeRootCell::UpdateView(UpgradesMultiplier multiplier) {
    BaseUpgradeCell::UpdateView(multiplier);
    for (const auto& cell : upgradeCells) cell->UpdateView(multiplier);
}

BaseUpgradeCell* UpgradeRootCell::FindCell(game::UpgradeType type) {
    if (UpgradeType() == type) return this;
    const auto found = std::ranges::find(upgradeCells, type, &BaseUpgradeCell::UpgradeType);
    return found == upgradeCells.end() ? nullptr : found->Get();
}

void UpgradeRootCell::OnBuyPress() {
    if (!isNestedUpgradesUnlocked) UnlockNestedUpgrades();
    BaseUpgradeCell::OnBuyPress();
}

void UpgradeRootCell::UnlockNestedUpgrades() {
    isNestedUpgradesUnlocked = true;
    for (const auto& cell : upgradeCells) cell->Object().SetActive(true);

    const float height = additionalUpgradesTransform->Height();
    // The parent is the list of families, which is fitted to its cells only once, so it has to
    // grow along with this cell. If two families unfold together, both add to that one list.
    NewSequence(this)
        .Append(TweenGrowth(RectTransform(), height))
        .Join(TweenGrowth(RectOf(*Object().Parent()), height));
}

}  // namespace game
