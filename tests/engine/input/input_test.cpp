/*
 * Checks how input events that arrive between frames become the touches and keys that a frame
 * shows. Events are queued by static calls and take effect when a frame runs, where a touch has a
 * single phase. Each test compares a run of frames as one text, so a phase that is lost, doubled
 * or late shows up at once.
 */
#include "engine/input/input.h"

#include "support/engine_test.h"

namespace engine {
namespace {

class InputTest : public EngineTest {
protected:
    /// The touches of each of the next frames, as "id phase x", with "|" between frames.
    std::string Frames(int count) {
        std::vector<std::string> frames;
        for (int i = 0; i < count; ++i) {
            RunFrames();
            std::vector<std::string> touches;
            for (const Touch& touch : Input::Touches()) {
                touches.push_back(fmt::format("{} {} {}", touch.Id, touch.Phase, touch.Position.x));
            }
            // A frame without touches adds an empty text, so trailing bars in an expected result
            // stand for quiet frames.
            frames.push_back(fmt::format("{}", fmt::join(touches, ", ")));
        }
        return fmt::format("{}", fmt::join(frames, "|"));
    }
};

TEST_F(InputTest, ATouchGoesThroughItsPhases) {
    Input::PressTouch(1, {10, 0});
    EXPECT_EQ(Frames(2), "1 Began 10|1 Stationary 10");

    Input::MoveTouch(1, {15, 0});
    // Two moves before one frame become a single Moved at the last place. The delta is measured
    // from the previous frame, 30 - 10 = 20.
    Input::MoveTouch(1, {30, 0});
    EXPECT_EQ(Frames(1), "1 Moved 30");
    EXPECT_EQ(Input::Touches()[0].Delta, Vector2(20, 0));

    // The touch ends where it last was, at 30, and the release that follows finds no touch to end,
    // so 40 does not appear.
    Input::CancelTouches();
    Input::ReleaseTouch(1, {40, 0});
    EXPECT_EQ(Frames(3), "1 Canceled 30||");
}

TEST_F(InputTest, NothingIsLostWhenTwoClicksArriveInOneFrame) {
    // Six events wait before the first frame runs. Began and Ended need frames of their own, so
    // they spread over four frames, and the moves to 11 and 51 are absorbed by the releases that
    // follow them.
    for (const float x : {10.0f, 50.0f}) {
        Input::PressTouch(0, {x, 0});
        Input::MoveTouch(0, {x + 1, 0});
        Input::ReleaseTouch(0, {x + 2, 0});
    }
    EXPECT_EQ(Frames(5), "0 Began 10|0 Ended 12|0 Began 50|0 Ended 52|");
}

TEST_F(InputTest, ASecondFingerCountsOnlyWithMultiTouch) {
    Input::PressTouch(1, {10, 0});
    Input::PressTouch(2, {20, 0});
    EXPECT_EQ(Frames(1), "1 Began 10, 2 Began 20");

    // Finger 2 was already down and still gets its end. Finger 3 comes while finger 1 is held, so
    // its press and its move are dropped. Finger 4 comes after the release of finger 1 and counts
    // as a first finger, one frame later.
    Input::SetMultiTouchEnabled(false);
    Input::ReleaseTouch(2, {20, 0});
    Input::PressTouch(3, {30, 0});
    Input::ReleaseTouch(1, {10, 0});
    Input::MoveTouch(3, {35, 0});
    Input::PressTouch(4, {40, 0});
    EXPECT_EQ(Frames(2), "1 Ended 10, 2 Ended 20|4 Began 40");
}

TEST_F(InputTest, AKeyIsDownForOneFrame) {
    Input::PressKey(KeyCode::Escape);
    RunFrames();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::A));
    // The second frame has no new press, and the key is no longer reported although no release was
    // sent.
    RunFrames();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
}

}  // namespace
}  // namespace engine
