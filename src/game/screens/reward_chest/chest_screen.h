#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "engine/ui/layout.h"
#include "game/ui/framework/ui_screen.h"

namespace game {

class RewardCard;

/// Base of the screens on which a chest drops in, is opened, and lets its cards fly out.
class ChestScreen : public UiScreenWithAnimation, public AnimationEventListener {
public:
    void Init(const LevelContext& level) override;
    /// With an empty chest.
    float Show() override;
    float Hide() override;

    FIELDS_WITH_BASE(UiScreen, getRewardButton, continueButton, giftCardFlyTransform, giftCardSpawnLayoutGroup,
                     rewardCardTemplate)

protected:
    void OnDisable() override { ClearCards(); }
    virtual void GetRewardButton_OnClick() = 0;

    RewardCard& AddCard(const Sprite& picture, std::string_view text);
    void ClearCards();
    /// Gives the flight of the cards.
    Sequence Open();

    Ref<Button> getRewardButton;
    Ref<Button> continueButton;

private:
    void OnAnimationEvent(std::string_view method, const std::string& text) override;
    void ContinueButton_OnClick();

    Ref<GameObject> giftCardFlyTransform;
    Ref<HorizontalLayout> giftCardSpawnLayoutGroup;
    Template rewardCardTemplate;

    bool isOverrideHide = false;
    float overrideHideDuration = 0;
    std::vector<Ref<RewardCard>> giftCards;
    Sequence flight;
};

}  // namespace game
