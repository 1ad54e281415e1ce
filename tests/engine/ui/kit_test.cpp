/*
 * Loads the shipped pictures and the popup template through the engine, to catch content that logs
 * warnings or animations that don't restore what they changed.
 */
#include "engine/animation/animator.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas_group.h"
#include "support/engine_test.h"

namespace engine {
namespace {

/// Runs on the shipped kit.
class KitTest : public EngineTest {
protected:
    KitTest() {
        // A relative link target would be resolved from the link's own folder, so it is made
        // absolute. The tests must therefore run from the directory that holds content.
        create_directory_symlink(std::filesystem::absolute("content/Resources"), content.Path() / "Resources");
    }
};

TEST_F(KitTest, EveryPictureCanBeDrawn) {
    const std::vector<std::string> paths = Resources::List("Ui", ".svg");
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) Sprite::At(path).Region(0.25f);
    EXPECT_THAT(log.Lines(LogLevel::Warning), testing::IsEmpty());
}

TEST_F(KitTest, APopupComesBackWholeAfterHiding) {
    LoadScene("- {name: Root, RectTransform: {}, Canvas: {}, children: [{template: Ui/Popup}]}");
    const auto play = [&](std::string_view state) {
        ComponentOf<Animator>("Popup").CrossFade(NameHash(state), 0);
        // The extra 0.05 s carries the state past the end of its clip. The summed alphas then tell
        // both objects at once: 0 when both are hidden, 2 when both are opaque.
        RunSeconds(ComponentOf<Animator>("Popup").ClipLength(state) + 0.05);
        return ComponentOf<CanvasGroup>("Window").Alpha() + ComponentOf<CanvasGroup>("Dimmer").Alpha();
    };

    EXPECT_FLOAT_EQ(play("Hide"), 0);
    EXPECT_FLOAT_EQ(play("Show"), 2);
    EXPECT_FLOAT_EQ(Object("Window").GetTransform().LocalScale().x, 1);
}

}  // namespace
}  // namespace engine
