#pragma once

#include "game/ui/framework/hud_element.h"

namespace game {

class UIProgressBar;
class WarningPointer;

/// The button that opens the prestige screen. It counts the mobs, fills as the next stage comes near, and drops a hint
/// once that can be had.
class PrestigeHudElement final : public HudElement {
public:
    void Init(const LevelContext& level) override;
    void Shutdown() override;

    FIELDS(hudButton, uiProgressBar, mobsCountLabel, warningPointer, hintSceneObject)

private:
    void Update() override;

    void ShowHint();
    void HideHint();

    Ref<Button> hudButton;
    Ref<UIProgressBar> uiProgressBar;
    Ref<Label> mobsCountLabel;
    Ref<WarningPointer> warningPointer;
    Ref<GameObject> hintSceneObject;
    engine::Sequence hintSequence;
};

}  // namespace game
