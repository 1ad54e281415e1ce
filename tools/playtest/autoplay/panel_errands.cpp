/*
 * Carries out a simulated player's errands in the game's panels: claiming a quest, wearing better
 * equipment, buying what a ShoppingList names and closing the open panel. An errand that needs a
 * panel gets it through Open, then finds the button below the panel's object and presses it
 * through Hands. A false result can mean that there was nothing to do, that the panel is not open
 * yet or that the press failed.
 */
#include "engine/scene/game_object.h"
#include "game/data/config/equipment_data.h"
#include "game/data/service.h"
#include "game/economy/equipment/equipment_service.h"
#include "game/ui/control_panel/control_panel_hud_element.h"
#include "game/ui/control_panel/control_panel_item.h"
#include "game/ui/framework/hud_service.h"
#include "game/ui/upgrades/base_upgrade_cell.h"
#include "game/ui/upgrades/upgrade_buttons.h"
#include "game/ui/upgrades/upgrades_hud_element.h"
#include "playtest/autoplay/errands.h"
#include "playtest/autoplay/game_view.h"
#include "playtest/autoplay/hands.h"
#include "playtest/autoplay/shopping.h"

namespace playtest {

using namespace game;

namespace {

// The same press opens and closes, so Open and ClosePanel share it. False also when no item of the
// control panel leads to the panel.
bool PressToggle(Hands& hands, const GameView& game, HudElementType panel) {
    for (const auto* item : ControlPanelHudElement::Of(game.Hud).Object().GetComponentsInChildren<ControlPanelItem>()) {
        if (item->ShowHudElement() == panel) return hands.Press(&item->Object());
    }
    return false;
}

bool Open(Hands& hands, const GameView& game, HudElementType panel) {
    // A panel that is already open is left alone, because another press on its toggle would be the
    // way to close it.
    if (game.OpenPanel() != panel && game.CanOpen(panel)) PressToggle(hands, game, panel);
    // The game is asked again instead of trusting the press, so a panel that is not open right
    // after it counts as a failure for now.
    return game.OpenPanel() == panel;
}

const GameObject& ObjectOf(const GameView& game, HudElementType panel) {
    return game.Hud.GetHudElement<HudElement>(panel)->Object();
}

/// What it adds to the income, taking every kind of bonus as about as good as another.
float WorthOf(const EquipmentCharacteristicsValue& item) {
    float worth = 0;
    for (const EquipmentCharacteristicValue& bonus : item.CharacteristicValues) worth += bonus.Value;
    return worth;
}

/// The inventory id of one that beats what is in its slot.
std::optional<int> FindBetterItem(const GameView& game) {
    const EquipmentService& equipment = Service<EquipmentService>::Get();
    for (const EquipmentSaveContent& owned : game.Progress.InventoryItems) {
        const EquipmentCharacteristicsValue* item = equipment.FindItem(owned.Id);
        if (!item) continue;
        const int worn = equipment.EquipmentSlotsSet().at(item->Type).front().EquipmentId;
        // Strictly better, so that the worn item does not beat itself. The first such item is
        // returned, not the best: with 1 worn and 2 and 3 owned in that order, one call finds 2
        // and a later one finds 3.
        if (WorthOf(*item) > WorthOf(equipment.GetEquipmentCharacteristics(worn))) return owned.Id;
    }
    return {};
}

bool BuyIn(Hands& hands, const GameView& game, HudElementType panelType, const ShoppingList& list) {
    const auto* panel = game.Hud.GetHudElement<UpgradesHudElement>(panelType);
    bool hasBought = false;
    for (const UpgradeType type : panel->UpgradeTypes) {
        const auto wanted = list.Levels.find(type);
        if (wanted == list.Levels.end()) continue;
        // Opened only once something wanted turns up, so a panel without wanted upgrades stays
        // shut.
        if (!Open(hands, game, panelType)) break;

        const GameObject* single = FindActive(panel->Object(), "X1");
        // The loop below counts one level for each press, so the single step has to be selected
        // first.
        if (single && !FindActive(*single, "Lit")) hands.Press(single, Hands::Drumming);
        const GameObject& button = panel->TryGetUpgradeCell(type)->Button().Object();
        // Ends at the first press that fails: of three wanted levels, a refused third press leaves
        // two bought.
        for (int left = wanted->second; left > 0 && hands.Press(&button, Hands::Drumming); --left) hasBought = true;
    }
    return hasBought;
}

}  // namespace

bool ClaimQuest(Hands& hands, const GameView& game) {
    const QuestId quest = game.QuestToClaim();
    if (quest == QuestId::None || !Open(hands, game, HudElementType::QuestPanel)) return false;
    return hands.Press(FindActive(ObjectOf(game, HudElementType::QuestPanel), "Claim"));
}

bool WearBestItem(Hands& hands, const GameView& game) {
    const std::optional<int> item = FindBetterItem(game);
    if (!item || !Open(hands, game, HudElementType::Equipment)) return false;
    // The button is named after the inventory id, so id 12 is looked up as Item12.
    return hands.Press(FindActive(ObjectOf(game, HudElementType::Equipment), fmt::format("Item{}", *item)));
}

bool BuyUpgrades(Hands& hands, const GameView& game, const ShoppingList& list) {
    constexpr HudElementType Passives = HudElementType::UpgradesPassiveEffects;
    bool hasBought = false;
    for (const HudElementType panel : {HudElementType::UpgradesMobs, HudElementType::UpgradesAbilities, Passives}) {
        // BuyIn stands on the right of the assignment, so it runs for each panel even after an
        // earlier one has sold something.
        hasBought |= BuyIn(hands, game, panel, list);
    }
    if (list.HasPassiveUnlock && Open(hands, game, Passives)) {
        hasBought |= hands.Press(FindActive(ObjectOf(game, Passives), "Unlock"));
    }
    return hasBought;
}

bool ClosePanel(Hands& hands, const GameView& game) {
    const HudElementType panel = game.OpenPanel();
    if (panel == HudElementType::None) return false;
    // The close button is the fallback for a panel that no toggle leads to, or whose toggle could
    // not be pressed.
    return PressToggle(hands, game, panel) || hands.Press(FindActive(ObjectOf(game, panel), "CloseButton"));
}

}  // namespace playtest
