/*
 * Checks tweens and sequences by creating them on a small scene, advancing engine time by set
 * amounts and comparing the outcome with results worked out by hand. ValueTo drives the fixture's
 * own float, so progress can be read without a scene object, while Note makes callbacks that
 * append to a list whose order is then compared. Time adds up within a test, so a check depends on
 * the seconds already run before it.
 */
#include "engine/tween/transform_tweens.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

class TweenTest : public EngineTest {
protected:
    TweenTest() { LoadScene("[{name: Mob, children: [{name: Hat}]}, {name: Other}]"); }

    static Transform& Body(std::string_view name = "Mob") { return Object(name).GetTransform(); }
    Tween ValueTo(float to, float duration) {
        return TweenValue(
                   owner, [this] { return value; }, [this](float next) { value = next; }, to, duration)
            .SetEase(Ease::Linear);
    }
    std::function<void()> Note(std::string text) {
        return [this, text] { calls.push_back(text); };
    }

    Tracked owner;
    float value = 0;
    std::vector<std::string> calls;
};

TEST(EaseTest, CurvesHaveTheirShapeAndNoJumps) {
    // At t = 0.25 OutQuad gives 1 - 0.75 squared = 0.4375 and InOutCubic gives 4 times 0.25 cubed
    // = 0.0625. InBack is negative because it first pulls back below its start.
    const std::pair<Ease, float> atAQuarter[] = {
        {Ease::InSine, 0.0761f},  {Ease::OutQuad, 0.4375f},    {Ease::InOutCubic, 0.0625f}, {Ease::OutExpo, 0.8232f},
        {Ease::InBack, -0.0641f}, {Ease::OutElastic, 0.9116f}, {Ease::OutBounce, 0.4727f},
    };
    for (const auto& [ease, expected] : atAQuarter) EXPECT_NEAR(Evaluate(ease, 0.25f), expected, 1e-3) << NameOf(ease);
    for (const Ease ease : EnumValues<Ease>()) {
        // Samples a thousandth apart may differ by at most 0.05, so a curve built from pieces that
        // don't meet fails here. The last pair ends at exactly 1.
        for (float i = 0; i < 1000; ++i) {
            ASSERT_NEAR(Evaluate(ease, i / 1000), Evaluate(ease, (i + 1) / 1000), 0.05) << NameOf(ease) << " " << i;
        }
    }
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEasesOutByDefault) {
    const Tween tween = TweenScale(Body(), 4, 1).SetDelay(0.5f).OnComplete(Note("done"));
    RunSeconds(0.25);
    // Changed while the delay still runs, so the tween must start from 0 and not from the scale it
    // was created at. At 1 s it is halfway through, and the default ease gives 4 times (1 - 0.5
    // squared) = 3.
    Body().SetLocalScale(Vector3(0));
    RunSeconds(0.75);
    EXPECT_NEAR(Body().LocalScale().x, 3, 1e-3);
    RunSeconds(0.5);
    EXPECT_EQ(Body().LocalScale().x, 4);
    EXPECT_THAT(calls, ElementsAre("done"));

    // The next tween takes over the state, which the old handle must not reach.
    RunFrames();
    const Tween next = ValueTo(1, 1);
    tween.CompleteAndKill();
    tween.Restart();
    EXPECT_FALSE(tween);
    EXPECT_TRUE(next.IsPlaying());
}

TEST_F(TweenTest, ASequenceLaysOutItsStepsAndALongFrameKeepsTheirOrder) {
    // Without the delay, the first value runs from 0 to 1 s and the joined scale from 0.5 to 1.5
    // s. The interval lasts until 2 s, and the second value runs from 2 to 3 s. The delay of 1 s
    // counts towards the duration, hence 4. After 3.5 s the sequence stands at 2.5 s, midway
    // between 10 and 20.
    const Sequence sequence = NewSequence(owner)
                                  .Append(ValueTo(10, 1))
                                  .Join(TweenScale(Body(), 2, 1).SetDelay(0.5f).OnComplete(Note("joined")))
                                  .AppendInterval(0.5f)
                                  .Append(ValueTo(20, 1))
                                  .AppendCallback(Note("last"))
                                  .InsertCallback(0.1f, Note("first"))
                                  .SetDelay(1);
    EXPECT_EQ(sequence.Duration(), 4);
    RunSeconds(3.5);
    EXPECT_NEAR(value, 15, 1e-3);

    // Rewinding restores the start values and leaves the sequence stopped, so running on changes
    // nothing.
    sequence.Rewind();
    RunSeconds(2);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(Body().LocalScale().x, 1);

    // The first play has already logged some of these names. Complete then crosses every step in
    // one jump and must still call back in timeline order, not in the order the steps were added.
    calls.clear();
    sequence.OnComplete(Note("complete")).Complete();
    EXPECT_EQ(value, 20);
    EXPECT_THAT(calls, ElementsAre("first", "joined", "last", "complete"));
}

TEST_F(TweenTest, LoopsAndRestarts) {
    const Tween bounce = ValueTo(1, 0.5f).SetLoops(4, LoopType::Yoyo).SetAutoKill(false);
    NewSequence(owner).AppendInterval(0.1f).AppendCallback(Note("tick")).SetLoops(Forever);
    // The second loop runs backwards and is 0.4 s old by now: 1 - 0.4 / 0.5 = 0.2.
    RunSeconds(0.9);
    EXPECT_NEAR(value, 0.2, 1e-3);
    // A single long frame must make up for every loop it passes: 1.23 s in total holds 12 loops of
    // 0.1 s.
    engine->Frame(0.33);
    EXPECT_EQ(calls.size(), 12u);

    RunSeconds(1);
    // Without auto-kill the handle outlives the end and can be restarted. An even number of yoyo
    // loops finishes back at the start value.
    EXPECT_TRUE(bounce && bounce.IsComplete());
    EXPECT_EQ(value, 0);
    bounce.Restart();
    RunSeconds(0.25);
    EXPECT_NEAR(value, 0.5, 1e-3);
}

TEST_F(TweenTest, ZeroLengthsEndAtTheNextUpdateAndOnlyUnscaledTimeRunsInAPause) {
    Time::SetScale(0);
    NewSequence(owner).Append(ValueTo(1, 0)).AppendCallback([this] { DelayedCall(owner, 0, Note("chained")); });
    DelayedCall(owner, 0.1f, Note("scaled"));
    DelayedCall(owner, 0.1f, Note("unscaled"), TweenClock::Unscaled);
    EXPECT_EQ(value, 0);
    RunFrames();
    EXPECT_EQ(value, 1);
    // The call was made from inside a callback, so even with no delay it waits for a later update.
    EXPECT_TRUE(calls.empty());
    RunSeconds(1);
    EXPECT_THAT(calls, ElementsAre("chained", "unscaled"));
}

TEST_F(TweenTest, CallbacksMayKillOrCompleteTheirOwnSequence) {
    const Sequence killed = NewSequence(owner);
    // Killing from within a callback must stop the later callback and the completion too.
    killed.AppendCallback([&] { killed.Kill(); }).AppendCallback(Note("never")).OnComplete(Note("never"));

    const Sequence hurried = NewSequence(owner);
    // Completing from within a callback jumps over the 9 s step, which is why the value is 5 after
    // one second.
    hurried.AppendCallback([&] { hurried.Complete(); }).Append(ValueTo(5, 9)).OnComplete(Note("hurried"));

    const Sequence shown = NewSequence(owner).AppendInterval(0.2f).SetAutoKill(false);
    RunFrames();
    shown.OnComplete([&] {
        EXPECT_TRUE(shown.IsComplete());
        // Ends the sequence while its completion is being reported. This must neither report it
        // again nor drop the waiter added after this one.
        shown.CompleteAndKill();
    });
    shown.OnComplete(Note("second waiter"));
    RunSeconds(1);
    EXPECT_EQ(value, 5);
    EXPECT_THAT(calls, ElementsAre("hurried", "second waiter"));
}

TEST_F(TweenTest, EndsWithItsOwnerItsTargetOrItsRecycledObject) {
    Tracked level;
    DelayedCall(level, 0.5f, Note("owner gone"));
    TweenScale(Body("Other"), 2, 0.5f).SetOwner(owner).OnComplete(Note("target gone"));
    // The sequence belongs to the fixture's owner, so losing the target of one step skips that
    // step and the callback after it still runs.
    NewSequence(owner).Append(TweenScale(Body("Other"), 2, 0.5f)).AppendCallback(Note("step passed over"));
    NewSequence(owner).Append(TweenScale(Body("Hat"), 2, 0.5f)).AppendCallback(Note("recycled"));
    RunFrames();

    level.ExpireHandles();
    Object("Other").Destroy();
    // Hat is a child of Mob, so this must reach down the hierarchy and stop the whole sequence
    // that holds Hat's step.
    KillTweensOf(Object("Mob"));
    RunSeconds(1);
    EXPECT_THAT(calls, ElementsAre("step passed over"));
}

TEST_F(TweenTest, JumpsInAnArcAndTurnsTheShortWayUnderASequenceEase) {
    Body().SetRotation(Euler({0, 350, 0}));
    NewSequence(owner)
        .Append(TweenJump(Body(), {8, -4, 0}, 3, 1, 1))
        .Join(TweenRotation(Body(), {0, 30, 0}, 1).SetEase(Ease::Linear))
        .SetEase(Ease::InQuad);
    // Half the time under InQuad is a progress of 0.25. The jump is then at x = 2, and its height
    // is 4 times 3 times 0.25 times 0.75 = 2.25, less 1 for the drop. The turn from 350 to 30
    // degrees goes 40 degrees through 0, so a quarter of it ends at 0.
    RunSeconds(0.5);
    EXPECT_NEAR(glm::distance(Body().Position(), Vector3(2, 1.25f, 0)), 0, 1e-3);
    EXPECT_NEAR(Angle(Body().Rotation(), Quaternion()), 0, 0.1);
    RunSeconds(0.5);
    EXPECT_EQ(Body().Position(), Vector3(8, -4, 0));
}

}  // namespace
}  // namespace engine
