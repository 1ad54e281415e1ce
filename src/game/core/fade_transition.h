#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/fwd.h"
#include "game/game.h"

namespace game {

/// The curtain that hides a change of scene.
class FadeTransition final : public Component {
public:
    void ShowTransition(std::function<void()> finishCallback);
    void HideTransition();

    FIELDS(canvas, image, duration)

private:
    /// Takes over from the fade that is running, whose end would otherwise undo this one.
    Tween FadeTo(float alpha);

    Ref<Canvas> canvas;
    Ref<Image> image;
    float duration = 1;
    Tween fade;
};

}  // namespace game
