#pragma once

#include <vector>

#include "engine/base/color.h"
#include "game/narrative/tutorials/tutorial.h"
#include "game/ui/framework/hud_element.h"

namespace game {

class UiTutorial;

struct TutorialFinger {
    /// A tap finger has a canvas of its own.
    Ref<RectTransform> FingerTransform;
    TutorialFingerType FingerType = TutorialFingerType::None;
    FIELDS(FingerTransform, FingerType)
};

/// Points at the active tutorial's target. For a button it can also dim the rest of the screen and keep touches away.
class TutorialFingerHudElement final : public HudElement {
public:
    void Init(const LevelContext& level) override;
    void Shutdown() override;
    void UpdateView() override;

    /// Takes back a finger that was lent to the tutorial's button.
    void TutorialComplete();

    FIELDS(fadeImage, tutorialFingers)

private:
    static constexpr int SortingOrder = 1000;
    static constexpr int OrderAboveTarget = 5;
    static constexpr float LentRotation = -45;
    static constexpr float WobbleDistance = 15;
    static constexpr float WobbleTime = 0.5f;

    void Update() override;
    void OnDisable() override;

    /// Hides the others. Null when there is none of that type.
    engine::RectTransform* ShowFinger(TutorialFingerType type) const;
    void PointAtButton(engine::RectTransform& finger, const UiTutorial& tutorial);
    void StopWobble();

    Ref<Image> fadeImage;
    std::vector<TutorialFinger> tutorialFingers;
    Ref<engine::RectTransform> lentFinger;
    /// The finger that points into the level, if one does.
    Ref<engine::RectTransform> worldFinger;
    Tween fingerTween;
    bool isInited = false;
    Color hideColor;
    Color showColor;
};

}  // namespace game
