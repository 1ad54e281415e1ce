#pragma once

#include "engine/tween/tween.h"
#include "game/data/ids/hud_element_type.h"
#include "game/ui/framework/level_ui.h"

namespace game {

class HudService;

/// A widget of the in-level HUD. HudService shows and hides it.
class HudElement : public LevelUi {
public:
    void Init(const LevelContext& level) override;
    void Shutdown() override;

    /// Refreshes what it displays. Called on every show.
    virtual void UpdateView() {}
    /// A widget whose appear type is Custom builds its Sequence here, and activates itself when showing.
    virtual void UpdateSequence(bool /*isShowing*/) {}

    Ref<engine::RectTransform> RectTransform;
    /// Empty when its object has none.
    Ref<engine::CanvasGroup> CanvasGroup;
    /// Its current show or hide animation.
    engine::Sequence Sequence;
    bool IsInited = false;
    bool IsShown = false;

protected:
    Ref<game::HudService> HudService;
};

}  // namespace game
