/*
 * Draws one shop item and passes its clicks on. A click does not change the cell directly: it asks
 * the parent tab, whose pages then call back into SetSelected and the bought or default switch.
 * Selecting and buying each have a pulse, and both scale the same transform, so the order in which
 * they are ended matters.
 */
#include "game/screens/tabs/tab_page_cell.h"

#include "engine/scene/component_type.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_tweens.h"
#include "game/bridge/helpers/collections.h"
#include "game/data/config/shop_data.h"
#include "game/data/service.h"
#include "game/data/static_data.h"
#include "game/save/player_settings_service.h"
#include "game/screens/tabs/tab.h"

namespace game {
namespace {

constexpr Color White{1, 1, 1, 1};
constexpr Color Black{0, 0, 0, 1};

}  // namespace

REGISTER_COMPONENT(TabPageCell);

bool IsShopItemBought(ShopItemId id) {
    return Contains(Service<PlayerSettingsService>::Get().SettingsData.BoughtShopItemsIds, id);
}

void TabPageCell::Init(const LevelContext& level, Tab& tab, game::ShopItemId id) {
    LevelUi::Init(level);
    ParentTab = tab;
    ShopItemId = id;
    Object().SetName(fmt::format("{}", id));
    icon->SetSprite(StaticData->Shop().ShopItemsLookup[id].Icon);
    OnClick(selectButton, [this] { OnSelectButton_Click(); });
}

void TabPageCell::SetSelected(bool isSelected, bool isWithSequence) {
    for (const auto& object : defaultViewObjects) object->SetActive(!isSelected);
    for (const auto& object : selectedViewObjects) object->SetActive(isSelected);

    // Finished rather than cut short, or a cell that is unselected in the middle of a pulse would
    // stay swollen.
    selectSequence.CompleteAndKill();
    if (isSelected && isWithSequence) {
        selectSequence =
            Pulse(selectAnimationScale, selectAnimationTime, selectAnimationForwardEase, selectAnimationBackwardEase);
    }
}

void TabPageCell::SwitchToBoughtState(bool isWithSequence) {
    // Only the first call after the default state gets past here, so a refresh does not pulse a
    // bought cell again.
    if (std::exchange(IsBought, true)) return;
    if (!isWithSequence) return icon->SetColor(White);

    changeBoughtStateSequence.CompleteAndKill();
    // A page's refresh calls SetSelected just before this, and the pulse begun there would fight
    // the new one over the scale.
    selectSequence.Kill();
    changeBoughtStateSequence =
        Pulse(buyAnimationScale, buyAnimationTime, buyAnimationForwardEase, buyAnimationBackwardEase)
            .Insert(0, TweenColor(*icon, White, buyAnimationColorTime).SetEase(buyAnimationForwardEase));
}

void TabPageCell::SwitchToDefaultState() {
    icon->SetColor(Black);
    // Cleared so that the next switch to the bought state tints the icon again.
    IsBought = false;
}

void TabPageCell::OnSelectButton_Click() {
    PlaySound(ParentTab->SelectCell(ShopItemId) ? SoundId::UiBrightClick : SoundId::UiNoVideoAvailable);
}

Sequence TabPageCell::Pulse(float scale, float duration, Ease forward, Ease backward) {
    // Half the time goes each way: 0.5 seconds is 0.25 up and 0.25 down. It ends at scale 1, which
    // is taken to be the cell's size at rest.
    return NewSequence(this)
        .Append(TweenScale(GetTransform(), scale, duration / 2).SetEase(forward))
        .Append(TweenScale(GetTransform(), 1, duration / 2).SetEase(backward));
}

}  // namespace game
