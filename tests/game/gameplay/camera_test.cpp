/*
 * Checks where the camera rig wants to be and how the real camera follows it. Rig gives the target
 * offset and rotation, which change at once with quests, upgrades and open panels, while Lens
 * gives the transform that eases towards them. The tests therefore compare the rig after a frame
 * or two but give the lens seconds to arrive, except where the ease itself or the jump at the end
 * of a level is measured.
 */
#include <cmath>

#include "engine/render/camera.h"
#include "game/data/level_requests.h"
#include "game/game_test.h"
#include "game/gameplay/camera/camera_transform.h"
#include "game/save/save_data.h"

namespace game {
namespace {

MATCHER_P2(LiesWithin, expected, tolerance, "") {
    *result_listener << fmt::format("at ({}, {}, {}), not ({}, {}, {})", arg.x, arg.y, arg.z, expected.x, expected.y,
                                    expected.z);
    return glm::distance(arg, expected) < tolerance;
}

auto LiesNear(Vector3 expected) {
    return LiesWithin(expected, 1e-3f);
}

// The shipped rig and tuning: where the camera stands with nothing bought, how much closer it comes in a new game, and
// how far it leans over an open panel.
const Vector3 RigOffset(0, 22.9f, -19.4f);
const Vector3 RigRotation(48, 0, 0);
const Vector3 StartOffset(0, -1.6f, 3.1f);
const Vector3 TiltedRotation(57, 0, 0);

class CameraTest : public GameTest {
protected:
    static CameraTransform& Rig() { return All<CameraTransform>().First().Get<CameraTransform>(); }
    static Transform& Lens() { return Runtime().MainCamera->GetTransform(); }
    static void SetUpgrades(int hole, int crowd) {
        Runtime().UpgradeLevels[UpgradeType::HoleSize] = hole;
        Runtime().UpgradeLevels[UpgradeType::MobsCount] = crowd;
    }
};

TEST_F(CameraTest, ANewGameStandsAtTheStartOffsetUntilTheFrameAfterThePushQuestIsDone) {
    Boot();
    // These levels would move the rig by the crowd's (0, 3.7, -3.75), but they must have no effect
    // as long as the start offset holds.
    SetUpgrades(10, 100);
    play->Run(5);
    EXPECT_THAT(Rig().Offset, LiesNear(RigOffset + StartOffset));
    EXPECT_THAT(Lens().Position(), LiesNear(RigOffset + StartOffset));

    Progress().NarrativeProgress.CompletedQuestsIds.push_back(QuestId::PushMobs);
    play->RunFrames();
    EXPECT_THAT(Rig().Offset, LiesNear(RigOffset + StartOffset)) << "The frame that sees the quest done";
    // One more frame is needed because the rig is still at the old offset in the frame in which
    // the quest is first seen as done.
    play->RunFrames();
    EXPECT_THAT(Rig().Offset, LiesNear(RigOffset + Vector3(0, 3.7f, -3.75f)));
    play->Run(5);
    EXPECT_THAT(Lens().Position(), LiesNear(RigOffset + Vector3(0, 3.7f, -3.75f)));
}

TEST_F(CameraTest, BacksOffByTheHigherAndDeeperOfTheHoleAndCrowdOffsets) {
    Boot(SkipStory);
    EXPECT_THAT(Rig().Offset, LiesNear(RigOffset)) << "A game past the push quest starts with no start offset";

    // A hole level backs off by (0.25, -0.253) and a crowd level by (0.037, -0.0375).
    const struct {
        int hole;
        int crowd;
        Vector3 backOff;
    } cases[] = {
        {0, 0, {}},
        {10, 0, {0, 2.5f, -2.53f}},
        {0, 100, {0, 3.7f, -3.75f}},
        {2, 10, {0, 0.5f, -0.506f}},
        // The hole is a little higher, the crowd a little deeper.
        {4, 27, {0, 1, -1.0125f}},
    };
    for (const auto& [hole, crowd, backOff] : cases) {
        SetUpgrades(hole, crowd);
        play->RunFrames();
        // The tolerance is finer than elsewhere because in the last case the two candidates differ
        // by only 0.001 in height and 0.0005 in depth, which LiesNear could not tell apart.
        EXPECT_THAT(Rig().Offset - RigOffset, LiesWithin(backOff, 1e-5f)) << "hole " << hole << ", crowd " << crowd;
    }
    play->Run(3);
    // The upgrades of the last case are still set, so the lens settles where that case put the
    // rig.
    EXPECT_THAT(Lens().Position(), LiesNear(RigOffset + Vector3(0, 1, -1.0125f)));
}

TEST_F(CameraTest, LeansOverThePanelsThatCoverTheLevelWhileTheyAreOpen) {
    Boot(SkipStory);
    const struct {
        std::string_view toggle;
        std::string_view panel;
        bool isCovering;
    } cases[] = {
        {"MobsToggle", "MobsPanel", true},    {"PassivesToggle", "PassivesPanel", true},
        {"QuestsToggle", "QuestPanel", true}, {"AbilitiesToggle", "AbilitiesPanel", false},
        {"BankToggle", "BankPanel", false},
    };
    for (const auto& [toggle, panel, isCovering] : cases) {
        Press(toggle, 2);
        play->ExpectVisible(panel);
        EXPECT_THAT(Rig().Rotation, LiesNear(isCovering ? TiltedRotation : RigRotation)) << toggle;
        // The lens is compared with the rig as well, since a right target alone would not show
        // that the camera has turned to it.
        EXPECT_THAT(EulerAngles(Lens().Rotation()), LiesNear(Rig().Rotation)) << toggle;
        Press(toggle, 2);
        play->ExpectHidden(panel);
        EXPECT_THAT(Rig().Rotation, LiesNear(RigRotation)) << toggle << " closed";
        EXPECT_THAT(EulerAngles(Lens().Rotation()), LiesNear(RigRotation)) << toggle << " closed";
    }
}

TEST_F(CameraTest, EasesQuickerInMainGameplayAndQuickerStillWhenTheGameIsSpedUp) {
    Boot(SkipStory);
    // The rig eases in 0.25 s in main gameplay, and in 0.6 s in every other state whatever the speed.
    const struct {
        GameplayState state;
        float speed;
        float smoothTime;
    } cases[] = {
        {GameplayState::MainGameplay, 1, 0.25f},     {GameplayState::MainGameplay, 2, 0.125f},
        {GameplayState::NarrativeSequence, 1, 0.6f}, {GameplayState::NarrativeSequence, 2, 0.6f},
        {GameplayState::LevelFinished, 1, 0.6f},
    };
    const Vector3 step(0, 1, -2);
    const float turn = 10;
    for (const auto& [state, speed, smoothTime] : cases) {
        Runtime().GameplayState = state;
        Runtime().SpeedMultiplayer = speed;
        // The formula below holds only for an ease that starts from rest, and the previous case
        // leaves its speed behind.
        Rig().OffsetVelocity = Rig().RotationVelocity = {};
        Lens().SetPositionAndRotation(RigOffset - step, Euler(RigRotation - Vector3(turn, 0, 0)));

        // A critically damped ease from rest leaves (1 + 2t/T) e^(-2t/T) of the way after t seconds.
        const int frames = 15;
        const float seconds = static_cast<float>(frames) / playtest::Playtest::FrameRate;
        play->RunFrames(frames);
        // After a quarter of a second, a smooth time of 0.25 gives a ratio of 2 and leaves 3 e^-2,
        // about 41 percent of the way. At double speed the ratio is 4 and about 9 percent is left.
        const float ratio = 2 * seconds / smoothTime;
        const float left = (1 + ratio) * std::exp(-ratio);
        const std::string label = fmt::format("{} at speed {}", NameOf(state), speed);
        EXPECT_THAT(Lens().Position(), LiesNear(RigOffset - step * left)) << label;
        EXPECT_NEAR(EulerAngles(Lens().Rotation()).x, RigRotation.x - turn * left, 1e-3f) << label;
    }
}

TEST_F(CameraTest, JumpsToItsTargetWhenTheLevelEnds) {
    Boot(SkipStory);
    SetUpgrades(10, 0);
    // An ease so slow that only the jump can bring the camera to its target.
    Rig().MainGameplaySmoothTime = Rig().SequenceSmoothTime = 1e6f;
    Lens().SetPosition({0, 50, 0});
    play->RunFrames();
    // The target is copied because the rig belongs to the level that is about to go.
    const Vector3 target = Rig().Offset;
    ASSERT_THAT(target, LiesNear(RigOffset + Vector3(0, 2.5f, -2.53f)));
    // The lens must still be far off here, or the last check would pass without a jump.
    ASSERT_GT(glm::distance(Lens().Position(), target), 10);

    // The reference turns empty once the controller of the old level is destroyed, which marks the
    // moment when the level has ended.
    const Ref<GameplayEcsController> leaving = Host();
    World().Post(GoToLevelRequest{1});
    ASSERT_TRUE(play->RunUntil([&] { return !leaving; }));
    EXPECT_THAT(Lens().Position(), LiesNear(target));
}

}  // namespace
}  // namespace game
