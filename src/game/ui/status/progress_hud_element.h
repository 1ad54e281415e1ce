#pragma once

#include "engine/animation/animator.h"
#include "game/ui/framework/hud_element.h"

namespace game {

class UIProgressBar;

/// How near the story's next gift is.
class ProgressHudElement final : public HudElement {
public:
    void UpdateView() override;

    FIELDS(progressLabel, progressBar)

private:
    void Update() override;

    void ShowProgress(bool isImmediately);

    Ref<Label> progressLabel;
    Ref<UIProgressBar> progressBar;
};

/// One step of a progress display, which lights up when it is reached.
class ProgressItem final : public Component {
public:
    void SetActive(bool immediate);
    /// There is no animation for going out, so only the immediate call does anything.
    void SetInactive(bool immediate);

    FIELDS(animator, activeSprite)

private:
    Ref<Animator> animator;
    Ref<Image> activeSprite;
};

}  // namespace game
