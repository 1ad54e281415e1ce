/*
 * Starts two scale fits from 1 to 3, one lasting a second and one with no time, and checks when
 * each arrives.
 */
#include "game/gameplay/movement/scale_fit.h"

#include "engine/assets/localization.h"
#include "game/data/static_data.h"
#include "game/entity_scene_test.h"

namespace game {
namespace {

using ScaleFitTest = EntitySceneTest;

TEST_F(ScaleFitTest, AFitTakesItsTimeAndOneWithoutTimeEndsAtOnce) {
    engine.emplace(EngineSetup{.ContentFolder = "content", .DataFolder = data.Path(), .Clock = &clock});
    Localization::Read();
    systems.Add<ScaleFitSystem>().Provide(*Resources::Get<StaticData>("Data/StaticData")).Init();
    Scene scene("Fits", -1);
    // The fit is posted with IsTargetScaleReached already true, which does not keep it from
    // running.
    const auto startFit = [&](float seconds) -> ScaleFit& {
        const ScaleFit fit{.Transform = GameObject::Create("Fit", scene.Top()).GetTransform(),
                           .TargetScale = Vector3(3),
                           .FitTime = seconds,
                           .EasingCurveType = EasingCurveType::Linear,
                           .IsTargetScaleReached = true};
        return world.Post(fit).Get<ScaleFit>();
    };
    const ScaleFit& slow = startFit(1);
    const ScaleFit& instant = startFit(0);

    RunSteps();
    EXPECT_EQ(instant.Transform->LocalScale(), Vector3(3));
    // The first step only starts the slow fit. These 25 make half a second, so the scale is 1 + 2
    // × 0.5 = 2.
    RunSteps(25);
    EXPECT_NEAR(slow.Transform->LocalScale().x, 2, 1e-3f);
    // Runs past the full second, to show that the scale stops at exactly 3.
    RunSteps(30);
    EXPECT_EQ(slow.Transform->LocalScale(), Vector3(3));
    EXPECT_TRUE(slow.IsTargetScaleReached);
}

}  // namespace
}  // namespace game
