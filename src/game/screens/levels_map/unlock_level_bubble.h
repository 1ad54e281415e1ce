#pragma once

#include <vector>

#include "engine/assets/fields.h"
#include "engine/base/large_number.h"
#include "engine/base/signal.h"
#include "engine/scene/game_object.h"
#include "engine/ui/fwd.h"
#include "game/data/fwd.h"
#include "game/game.h"

namespace game {

/// Hangs over the next level's marker, says what that level costs and pays, and takes the payment.
class UnlockLevelBubble final : public Component {
public:
    /// The level with this index has been paid for.
    Signal<int> GoToLevel;

    void Init(const StaticData& config, RuntimeData& live, int index);
    void UpdateView();
    void PlayShowAnimation();
    void PlayHideAnimation();

    FIELDS(lockedUnlockLevelView, unlockLevelButton, levelMultiplierText, pricesTexts)

private:
    void UnlockLevelButton_OnClick();

    Ref<GameObject> lockedUnlockLevelView;
    Ref<Button> unlockLevelButton;
    Ref<Label> levelMultiplierText;
    std::vector<Ref<Label>> pricesTexts;
    const StaticData* staticData = nullptr;
    RuntimeData* runtimeData = nullptr;
    LargeNumber unlockPrice;
    float levelMultiplier = 1;
    int levelIndex = 0;
    Connection click;
};

}  // namespace game
