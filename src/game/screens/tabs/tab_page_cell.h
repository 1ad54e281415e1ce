/*
 * Holds what a shop cell remembers between refreshes: its item, the look it already has, and its
 * running animations. Init comes first, as it sets the item and the parent tab that a click needs.
 * After that a page sets the selection and the bought look at each refresh.
 */
#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "game/data/ids/shop_ids.h"
#include "game/ui/framework/level_ui.h"

namespace game {

class Tab;

/// One item on a page: a silhouette until it is bought, and then something to select. Its object takes the item's name.
class TabPageCell : public LevelUi {
public:
    virtual void Init(const LevelContext& level, Tab& tab, game::ShopItemId id);

    virtual void SwitchToBoughtState(bool isWithSequence);
    virtual void SwitchToDefaultState();

    // The flag matters only when selecting, as unselecting has no pulse.
    void SetSelected(bool isSelected, bool isWithSequence);
    void SwitchViewToSelected(bool isWithSequence) { SetSelected(true, isWithSequence); }
    void SwitchViewToUnselected(bool isWithSequence) { SetSelected(false, isWithSequence); }

    game::ShopItemId ShopItemId = game::ShopItemId::None;
    // The look the cell has now, not what the save says. IsShopItemBought asks the save, and a
    // refresh brings this into line.
    bool IsBought = false;

    FIELDS(defaultViewObjects, selectedViewObjects, selectButton, icon, buyAnimationScale, buyAnimationTime,
           buyAnimationColorTime, buyAnimationForwardEase, buyAnimationBackwardEase, selectAnimationScale,
           selectAnimationTime, selectAnimationForwardEase, selectAnimationBackwardEase)

protected:
    using LevelUi::Init;

    virtual void OnSelectButton_Click();

    Ref<Tab> ParentTab;

private:
    /// Swells to `scale` and shrinks back.
    Sequence Pulse(float scale, float duration, Ease forward, Ease backward);

    std::vector<Ref<GameObject>> defaultViewObjects;
    std::vector<Ref<GameObject>> selectedViewObjects;
    Ref<Button> selectButton;
    Ref<Image> icon;
    float buyAnimationScale = 1.25f;
    float buyAnimationTime = 0.5f;
    // Runs beside the pulse and outlasts it: with these values the cell is back to its size after
    // 0.5 seconds, while the colour takes 1.
    float buyAnimationColorTime = 1;
    Ease buyAnimationForwardEase = Ease::OutBack;
    Ease buyAnimationBackwardEase = Ease::InBack;
    float selectAnimationScale = 1.3f;
    float selectAnimationTime = 0.5f;
    Ease selectAnimationForwardEase = Ease::OutBack;
    Ease selectAnimationBackwardEase = Ease::InBack;

    // Kept so that a new animation can end the one before it.
    Sequence changeBoughtStateSequence;
    Sequence selectSequence;
};

/// The settings file lists it as bought.
bool IsShopItemBought(ShopItemId id);

}  // namespace game
