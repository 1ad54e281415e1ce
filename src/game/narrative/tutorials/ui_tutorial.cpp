/*
 * Guides the player to a button and ends when it is clicked. Init finds the button by its id, or
 * through FindUnlistedButton, and SetButton prepares it: it connects the click, lifts the button
 * above an overlay and holds still the list around it. Complete undoes this from the references
 * that SetButton stored, so it has to run before another button is set. The derived kinds supply a
 * button that has no id, or add a further reason to end.
 */
#include "game/narrative/tutorials/ui_tutorial.h"

#include "engine/scene/component_type.h"
#include "engine/ui/scroll_view.h"
#include "game/data/runtime_data.h"
#include "game/data/service.h"
#include "game/economy/progression/prestige_price.h"
#include "game/economy/upgrades/upgrades_shop_service.h"
#include "game/narrative/story_context.h"
#include "game/ui/equipment/equipment_hud_element.h"
#include "game/ui/equipment/equipment_item_view.h"
#include "game/ui/framework/hud_service.h"
#include "game/ui/tutorial/tutorial_finger_hud_element.h"
#include "game/ui/upgrades/base_upgrade_cell.h"
#include "game/ui/upgrades/upgrades_hud_element.h"

namespace game {
namespace {

bool IsScrolledIntoView(const Button& button) {
    const auto* list = button.Object().GetComponentInParent<ScrollView>();
    if (!list) return true;
    const RectTransform& viewport = list->Viewport();
    // The centre of the button is brought into the viewport's own space and tested there. Only the
    // centre counts, so a button that is partly cut off can still pass.
    return viewport.LocalRect().Contains(viewport.InverseTransformPoint(RectOf(button).WorldCenter()));
}

/// While an upgrade can be afforded, points at its buy button, or at a button with an id that leads there.
class BuyUpgradeTutorial final : public UiTutorial {
public:
    bool CanBeFollowed(const StoryContext& story) const override {
        return Service<UpgradesShopService>::Get().CanBuyUpgrade(UpgradeType) && UiTutorial::CanBeFollowed(story);
    }

    game::UpgradeType UpgradeType = game::UpgradeType::None;
    FIELDS_WITH_BASE(UiTutorial, UpgradeType)

private:
    Button* FindUnlistedButton(const StoryContext& story) const override {
        // The upgrade may have its cell in either panel, and the mobs panel is asked first.
        for (const HudElementType panel : {HudElementType::UpgradesMobs, HudElementType::UpgradesAbilities}) {
            const auto* cell = story.Hud.GetHudElement<UpgradesHudElement>(panel)->TryGetUpgradeCell(UpgradeType);
            if (cell) return &cell->Button();
        }
        return nullptr;
    }
};
REGISTER_COMPONENT(BuyUpgradeTutorial);

/// Points at an item of the equipment panel.
class SelectEquipItemTutorial final : public UiTutorial {
    Button* FindUnlistedButton(const StoryContext& story) const override {
        auto* item = story.Hud.GetHudElement<EquipmentHudElement>(HudElementType::Equipment)->TryGetEquipmentItem();
        return item ? &item->Button() : nullptr;
    }
};
REGISTER_COMPONENT(SelectEquipItemTutorial);

/// Also ends when the next level can no longer be afforded.
class OpenLevelsMapTutorial final : public UiTutorial {
public:
    bool IsTutorialComplete(const StoryContext& story) const override {
        // Counts as completed rather than dismissed, since UpdateTutorials asks this before
        // CanGoOn.
        return UiTutorial::IsTutorialComplete(story) || !story.RuntimeData.CanUnlockNextLevel;
    }
};
REGISTER_COMPONENT(OpenLevelsMapTutorial);

/// Also ends when the next prestige can no longer be afforded.
class OpenPrestigeTutorial final : public UiTutorial {
public:
    bool IsTutorialComplete(const StoryContext& story) const override {
        const LargeNumber price = NextPrestigePrice(story.StaticData, story.RuntimeData);
        // With a price of 100, funds of 100 keep the tutorial going and funds of 99 end it.
        return UiTutorial::IsTutorialComplete(story) || PrestigeFunds(story.StaticData, story.RuntimeData) < price;
    }
};
REGISTER_COMPONENT(OpenPrestigeTutorial);

}  // namespace

REGISTER_COMPONENT(UiTutorial);

void UiTutorial::Init(const StoryContext& story) {
    // Otherwise a click from an earlier run would complete the tutorial as soon as it starts
    // again.
    isTutorialComplete = false;
    if (Button* button = FindButton(story)) SetButton(*button);
}

void UiTutorial::Release(const StoryContext& story) {
    Complete();
    story.Hud.GetHudElement<TutorialFingerHudElement>(HudElementType::TutorialFinger)->TutorialComplete();
}

bool UiTutorial::CanBeFollowed(const StoryContext& story) const {
    // While the tutorial runs, the check stays with the button that SetButton prepared. Before
    // that there is none, so the button is looked up.
    const Button* button = story.Progress().ActiveTutorial == this ? targetButton.Get() : FindButton(story);
    // With touches locked and no button to click, the player would be stuck, so only a tutorial
    // that leaves touches free may go without one.
    if (!button) return !IsLockTouches;
    return button->IsRunning() && button->IsInteractable() && IsScrolledIntoView(*button);
}

Button* UiTutorial::FindButton(const StoryContext& story) const {
    const auto listed = story.TutorialButtons.find(buttonId);
    return listed == story.TutorialButtons.end() ? FindUnlistedButton(story) : listed->second->Button.Get();
}

void UiTutorial::SetButton(Button& button) {
    if (HasOverlay()) {
        canvas = button.Object().AddComponent<Canvas>();
        const auto raise = [this] {
            canvas->SetOverrideSorting(true);
            canvas->SetSorting(SortingLayer::UI, LiftedSortingOrder);
        };
        // Unscaled time lets the lift happen even while the game's time is stopped. The callback
        // uses canvas, so it must not outlive it.
        lift = DelayedCall(canvas, LiftDelay, raise, TweenClock::Unscaled);
        graphicRaycaster = button.Object().AddComponent<GraphicRaycaster>();
    }
    // Dragging a list would carry the button away from under the finger.
    if (auto* list = button.Object().GetComponentInParent<ScrollView>(); list && list->IsEnabled() && IsLockTouches) {
        list->SetEnabled(false);
        // Only a list that was enabled is remembered, so Complete does not switch on one that was
        // already off.
        heldList = list;
    }
    targetButton = button;
    click = button.Clicked.Connect([this] { OnButtonClick(); });
    // Replaces the authored target, so that the finger points at the button that was found.
    TargetTransform = button.GetTransform();
}

// Can run twice, from Release and again from OnDisable. The references are cleared at the end, so
// the second run finds nothing to remove or enable.
void UiTutorial::Complete() {
    // Comes first, as a lift that is still pending would otherwise reach for a canvas that is
    // gone.
    lift.Kill();
    if (graphicRaycaster) graphicRaycaster->Object().RemoveComponent(*graphicRaycaster);
    if (canvas) canvas->Object().RemoveComponent(*canvas);
    if (heldList) heldList->SetEnabled(true);
    heldList = nullptr;
    graphicRaycaster = nullptr;
    canvas = nullptr;
    click.Disconnect();
}

}  // namespace game
