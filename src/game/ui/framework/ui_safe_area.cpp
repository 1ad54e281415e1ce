#include "engine/render/screen.h"
#include "engine/scene/component_type.h"
#include "engine/ui/rect_transform.h"
#include "game/game.h"

namespace game {
namespace {

/// Keeps a full-screen panel clear of notches and rounded corners, as they are when it is created.
class UiSafeArea final : public Component {
public:
    FIELDS(isConformX, isConformY)

private:
    void OnCreate() override {
        const Vector2 screen = Screen::Size();
        const glm::bvec2 conforms{isConformX, isConformY};
        RectOf(*this).SetAnchors(glm::mix(Vector2(0), Screen::SafeArea().Min / screen, conforms),
                                 glm::mix(Vector2(1), Screen::SafeArea().Max / screen, conforms));
    }

    bool isConformX = true;
    bool isConformY = true;
};
REGISTER_COMPONENT(UiSafeArea);

}  // namespace
}  // namespace game
