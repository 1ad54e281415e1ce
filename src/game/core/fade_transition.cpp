/*
 * Fades a full-screen image in and out, with its canvas enabled only while it is needed and one
 * tween running at a time.
 */
#include "game/core/fade_transition.h"

#include "engine/scene/component_type.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"

namespace game {

REGISTER_COMPONENT(FadeTransition);

void FadeTransition::ShowTransition(std::function<void()> finishCallback) {
    canvas->SetEnabled(true);
    FadeTo(1).OnComplete(std::move(finishCallback));
}

void FadeTransition::HideTransition() {
    // Waits for the fade to end, since disabling the canvas sooner would cut it short.
    FadeTo(0).OnComplete([this] { canvas->SetEnabled(false); });
}

Tween FadeTransition::FadeTo(float alpha) {
    fade.Kill();
    return fade = TweenFade(*image, alpha, duration);
}

}  // namespace game
