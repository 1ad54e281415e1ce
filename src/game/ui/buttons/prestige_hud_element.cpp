/*
 * Polls the runtime data each frame while shown, and feeds the mob count, the bar, the hint and
 * the warning mark from it. The hint's sequence doubles as the record that the hint is up, so
 * ShowHint and HideHint must keep the two together.
 */
#include "game/ui/buttons/prestige_hud_element.h"

#include "engine/scene/component_type.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "game/data/runtime_data.h"
#include "game/data/service.h"
#include "game/ui/common/ui_progress_bar.h"
#include "game/ui/common/warning_pointer.h"
#include "game/ui/framework/ui_service.h"

namespace game {
namespace {

constexpr float HintY = -10;
constexpr float HintTime = 0.15f;

}  // namespace

REGISTER_COMPONENT(PrestigeHudElement);

void PrestigeHudElement::Init(const LevelContext& level) {
    HudElement::Init(level);
    uiProgressBar->UpdateFill(RuntimeData->PrestigePercent, true);
    OnClick(hudButton, [] { Service<UiService>::Get().ChangeActiveScreen(UiScreenType::Prestige); });
}

void PrestigeHudElement::Shutdown() {
    HudElement::Shutdown();
    warningPointer->CustomUpdate(false);
    HideHint();
}

void PrestigeHudElement::Update() {
    if (!IsShown) return;

    mobsCountLabel->SetText(std::to_string(RuntimeData->MobsCount + RuntimeData->BigMobsCount));
    uiProgressBar->UpdateFill(RuntimeData->PrestigePercent, false);

    // The bar clamps to its own upper bound, 0.9 by default, so it can look full at 0.95 while the
    // hint still waits for 1.
    const bool isFull = Approximately(RuntimeData->PrestigePercent, 1);
    if (!isFull) {
        HideHint();
    } else if (!hintSequence) {
        ShowHint();
    }
    warningPointer->CustomUpdate(isFull);
}

void PrestigeHudElement::ShowHint() {
    hintSceneObject->SetActive(true);
    // Not killed on completion, so the handle stays set and Update does not start the hint again
    // in the next frame.
    hintSequence = NewSequence(*this)
                       .Append(TweenFade(hintSceneObject->RequireComponent<engine::CanvasGroup>(), 1, HintTime))
                       .Join(TweenAnchoredY(RectOf(*hintSceneObject), HintY, HintTime))
                       .SetAutoKill(false);
}

void PrestigeHudElement::HideHint() {
    hintSceneObject->SetActive(false);
    // Rewinding first puts alpha and height back to their starting values, or the next hint would
    // have nothing left to animate.
    hintSequence.Rewind();
    hintSequence.Kill();
}

}  // namespace game
