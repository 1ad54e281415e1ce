/*
 * Puts the version on the title screen when it is shown, and passes loading progress on to the
 * bar.
 */
#include "game/screens/title/title_screen.h"

#include "engine/device/application.h"
#include "engine/scene/component_type.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace game {
namespace {

struct RuntimeConfig {
    std::string BuildVersion;

    FIELDS(BuildVersion)
};

}  // namespace

REGISTER_COMPONENT(TitleScreen);

float TitleScreen::Show() {
    const auto config = Resources::Get<RuntimeConfig>("RuntimeConfig");
    // Version 1.4 with build 27 reads "v1.4.27". It is set before the base class starts to show
    // the screen.
    versionLabel->SetText(fmt::format("v{}.{}", Application::Version(), config->BuildVersion));
    return UiScreenWithAnimation::Show();
}

void TitleScreen::UpdateProgress(float value) const {
    progressBarImage->SetFillAmount(value);
}

}  // namespace game
