#pragma once

#include "game/data/ids/ui_screen_type.h"
#include "game/ui/framework/level_ui.h"

namespace engine {
class Animator;
}

namespace game {

/// A full screen or a pop-up. UiService opens and closes it.
class UiScreen : public LevelUi {
public:
    virtual UiScreenType ScreenType() const { return UiScreenType::None; }

    /// Each starts its animation and says how many seconds that takes.
    virtual float Show() { return 0; }
    virtual float Hide() { return 0; }

    /// A menu that lies over gameplay, whose sound is muffled meanwhile.
    bool IsOverlapping = false;

    FIELDS(IsOverlapping)
};

/// A screen that comes and goes by the clips "Show" and "Hide" of the animator on its object.
class UiScreenWithAnimation : public UiScreen {
public:
    void Init(const LevelContext& level) override;
    float Show() override;
    float Hide() override;

protected:
    /// Lets the last frame of the closing animation be seen before the object is switched off.
    static constexpr float HideMargin = 0.1f;

    void InitAnimation();
    /// Has UiService close the active screen, which is this one whenever its buttons can be pressed.
    static void Close();

    Ref<engine::Animator> Animator;

private:
    float showDuration = 0;
    float hideDuration = 0;
};

}  // namespace game
