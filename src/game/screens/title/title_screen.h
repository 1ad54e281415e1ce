#pragma once

#include "game/ui/framework/ui_screen.h"

namespace engine {
class Label;
}

namespace game {

/// The title and the loading bar. It shows before there is a level, outside UiService, and is destroyed afterwards.
class TitleScreen final : public UiScreenWithAnimation {
public:
    UiScreenType ScreenType() const override { return UiScreenType::Title; }

    using UiScreenWithAnimation::Init;
    void Init() { InitAnimation(); }
    float Show() override;
    void UpdateProgress(float value) const;

    FIELDS_WITH_BASE(UiScreen, progressBarImage, versionLabel)

private:
    Ref<Image> progressBarImage;
    Ref<Label> versionLabel;
};

}  // namespace game
