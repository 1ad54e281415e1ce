#include "engine/scene/component_type.h"
#include "engine/ui/button.h"
#include "game/ui/framework/hud_service.h"

namespace game {
namespace {

/// The button that ends the intro. The story waits for it to hide itself.
class IntroStartHudElement final : public HudElement {
public:
    void Init(const LevelContext& level) override {
        HudElement::Init(level);
        OnClick(hideButton, [this] {
            HudService->HideHudElement(HudElementType::IntroStartButton);
            PlaySound(SoundId::UiBrightClick);
        });
    }

    FIELDS(hideButton)

private:
    Ref<Button> hideButton;
};
REGISTER_COMPONENT(IntroStartHudElement);

}  // namespace
}  // namespace game
