/*
 * Shows the hint of the active tutorial and animates its box. UpdateView writes the text and fits
 * the label and the box to it; UpdateSequence fades and scales the box in or out. With no active
 * tutorial UpdateView leaves the last text in place.
 */
#include "engine/assets/localization.h"
#include "engine/scene/component_type.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "game/data/config/tutorials_data.h"
#include "game/data/static_data.h"
#include "game/narrative/tutorials/tutorial.h"
#include "game/save/save_data.h"
#include "game/ui/framework/hud_element.h"

namespace game {
namespace {

/// The active tutorial's hint, in a box as wide as its text. A hint that is not a localization key shows as it is.
class TutorialHintHudElement final : public HudElement {
public:
    void UpdateView() override {
        const Tutorial* tutorial = SaveData->NarrativeProgress.ActiveTutorial.Get();
        if (!tutorial) return;
        const std::string& hint = tutorial->TutorialHint;
        hintLabel->SetText(Localization::Has(hint) ? Localization::Localize(hint) : hint);
        // The preferred width follows the text, so it is read only after the text has been set.
        RectOf(*hintLabel).SetWidth(hintLabel->PreferredWidth());
        RectTransform->SetWidth(hintLabel->PreferredWidth());
    }

    void UpdateSequence(bool isShowing) override {
        const TutorialHintData& data = StaticData->Tutorials().TutorialHintData;
        const float duration = isShowing ? data.ShowDuration : data.HideDuration;
        if (isShowing) Object().SetActive(true);
        // Fade and scale run side by side. Showing ends at 1 for both, hiding at the configured
        // start values.
        Sequence = NewSequence(*this)
                       .Append(TweenFade(*CanvasGroup, isShowing ? 1 : data.StartFadeValue, duration))
                       .Join(TweenScale(*RectTransform, isShowing ? 1 : data.StartScaleValue, duration))
                       .SetAutoKill(false);
        // Switching the object off waits for the end of the sequence, so that the hiding can be
        // seen.
        if (!isShowing) Sequence.AppendCallback([this] { Object().SetActive(false); });
    }

    FIELDS(hintLabel)

private:
    Ref<Label> hintLabel;
};
REGISTER_COMPONENT(TutorialHintHudElement);

}  // namespace
}  // namespace game
