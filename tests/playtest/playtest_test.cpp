/*
 * Runs playtest scripts against a small set of controls and checks what reaches the game and how
 * failures are worded. Launch starts the game and puts a Witness on its camera object, which
 * writes touches, the back key, pauses and quitting into the fixture's notes. Play returns a
 * script's error text, empty on success, so a test can compare both sides.
 */
#include "playtest/playtest.h"

#include <sstream>

#include "engine/render/camera.h"
#include "engine/scene/behaviour.h"
#include "playtest/script.h"
#include "support/engine_test.h"

namespace playtest {
namespace {

using namespace engine;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

/// Notes all that reaches the game.
class Witness final : public Behaviour {
public:
    explicit Witness(std::vector<std::string>& notes) : notes(notes) {}

    // Runs at the end of Update, so the frame's input is already noted if it throws or quits.
    std::function<void()> EachFrame = [] {};

private:
    void Update() override {
        for (const engine::Touch& touch : Input::Touches()) {
            notes.push_back(fmt::format("{} {:.0f} {:.0f}", touch.Phase, touch.Position.x, touch.Position.y));
        }
        if (Input::GetKeyDown(KeyCode::Escape)) notes.push_back("back");
        EachFrame();
    }
    void OnPause(bool isPaused) override { notes.push_back(isPaused ? "pause" : "resume"); }
    void OnQuit() override { notes.push_back("quit"); }

    std::vector<std::string>& notes;
};

class PlaytestTest : public testing::Test {
protected:
    PlaytestTest() { Launch(1); }

    void Launch(uint64_t seed) {
        play.emplace(Options{.ContentFolder = "tests/fixtures/controls", .Seed = seed});
        // Cleared after emplace, which first destroys an earlier game that may still note its end.
        notes.clear();
        witness = &Scenes::FindObject("Camera")->AddComponent<Witness>(notes);
        // This first frame counts in Time::FrameCount, before a script begins.
        play->RunFrames();
    }

    /// The failure of a script; empty when it passes.
    std::string Play(const std::string& script) {
        std::istringstream stream(script);
        return ErrorOf([&] { RunScript(*play, stream, "test"); });
    }

    // Declared before play and so destroyed after it: the witness holds a reference to this list
    // and may write to it while the game shuts down.
    std::vector<std::string> notes;
    std::optional<Playtest> play;
    Witness* witness = nullptr;
};

TEST_F(PlaytestTest, ALineThatIsBadOrDoesNotHoldIsReportedWithItsNumberAndReason) {
    const std::pair<std::string, std::string> cases[] = {
        {"jump", "expected one of: run, "},
        {"network maybe", "expected one of"},
        {"run", "expected seconds"},
        {"run -1", "not '-1'"},
        {"run nan", "not 'nan'"},
        {"run 1s", "not '1s'"},
        {"touch 0.5 0.5 1", "expected the end of the line"},
        {"touch 270 480", "a fraction of the width"},
        {"key F13", "not 'F13'"},
        {"tap \"Last Row", "closing quote"},
        {"tap witch", "no object's path ends in witch"},
        {"tap Closed/Switch", "Ui/Closed/Switch is inactive"},
        {"tap Buried", "is covered by Ui/Blocker"},
        {"tap Faded", "is faded out"},
        {"tap Away", "is off the screen"},
        {"tap Last Row", "is clipped away by List"},
        {"tap Under Ui", "is covered by Ui/Switch"},
        {"tap Behind", "is not in front of a camera"},
        {"wait Locked 0.1", "is not interactable"},
        {"expect visible Blocker", "draws nothing"},
        {"expect hidden Switch", "Ui/Switch is visible"},
        {"expect text Switch is on", "reads \"Light is off\""},
        {"expect error Broken", "no such error"},
        {"screenshot /dev/null/shot.png", "/dev/null"},
    };
    for (const auto& [line, reason] : cases) {
        // The comment and the blank line put the tested line at number 3. The carriage return must
        // not show up in the message, and the key press after it must never run.
        const std::string failure = Play("# A comment\n\n" + line + "\r\nkey back");
        EXPECT_THAT(failure, testing::StartsWith("test:3: " + line + ": "));
        EXPECT_THAT(failure, HasSubstr(reason));
    }
    // No failing line may have sent even part of its input to the game.
    EXPECT_THAT(notes, testing::IsEmpty());
}

TEST_F(PlaytestTest, TouchesKeysAndTheAppsLifeReachTheGame) {
    EXPECT_EQ(Play("touch 0.1 0.25\nswipe 0 0 1 0.5 0.034\nkey back\npause\npause\nresume"), "");
    play->Quit();
    // Script points are fractions from the top left, while touches count from the bottom of a 540
    // by 960 screen: 0.1 and 0.25 become 54 and 960 - 240 = 720. The swipe's 0.034 seconds are two
    // frames, so it moves halfway and then to its end. The second pause changes nothing and is not
    // noted.
    EXPECT_THAT(notes, ElementsAre("Began 54 720", "Ended 54 720", "Began 0 960", "Moved 270 720", "Moved 540 480",
                                   "Ended 540 480", "back", "pause", "resume", "quit"));
}

TEST_F(PlaytestTest, AnObjectInTheWorldIsTouchedWhereTheCameraShowsItsCollider) {
    const Vector3 point = Camera::Main()->WorldToScreenPoint({1, 3, 0});
    EXPECT_EQ(Play("hold Chest 0.05"), "");
    // One for the start, one for each of the three frames in 0.05 seconds, and one for the end.
    ASSERT_EQ(notes.size(), 5u);
    EXPECT_EQ(notes.back(), fmt::format("Ended {:.0f} {:.0f}", point.x, point.y));
}

TEST_F(PlaytestTest, TheWallClockFollowsSimulatedTimeEvenWhilePaused) {
    const DateTime start = Time::UtcNow();
    EXPECT_EQ(Play("run 2\npause\nrun 100\nskip -50\nresume"), "");
    // 2 + 100 - 50 = 52: time spent paused counts, and a skip may turn the clock back.
    EXPECT_EQ(Time::UtcNow() - start, 52s);
    // The launch ran one frame and two seconds add 120; the pause adds none.
    EXPECT_EQ(Time::FrameCount(), 121);
    EXPECT_THAT(Play("pause\ntap Switch"), HasSubstr("paused"));
}

TEST_F(PlaytestTest, ALoggedErrorFailsTheRunUnlessItIsExpected) {
    Log::Error("Foreseen");
    Log::Error("Unforeseen trouble");
    // An expected error is taken off the tally, which leaves one for Quit to report.
    EXPECT_EQ(Play("expect error Foreseen"), "");
    EXPECT_THAT(ErrorOf([&] { play->Quit(); }), HasSubstr("1 error(s), first: Unforeseen trouble"));
}

TEST_F(PlaytestTest, AGameThatThrowsIsNotAskedToSave) {
    witness->EachFrame = [] { throw std::runtime_error("Broken"); };
    EXPECT_EQ(Play("run 1"), "test:1: run 1: Broken");
    // Ending the playtest after an exception must not quit the game in the normal way, so the
    // witness notes nothing.
    play.reset();
    EXPECT_THAT(notes, testing::IsEmpty());
}

TEST_F(PlaytestTest, AGameThatQuitsRunsNoFurther) {
    witness->EachFrame = Application::Quit;
    EXPECT_THAT(Play("run 1"), HasSubstr("no longer running"));
    play.reset();
    // The game's own quit is noted once, and the reset does not add a second.
    EXPECT_THAT(notes, ElementsAre("quit"));
}

TEST_F(PlaytestTest, TheMonkeyFollowsFromTheSeed) {
    const auto romp = [&](uint64_t seed) {
        Launch(seed);
        EXPECT_EQ(Play("monkey 60"), "");
        EXPECT_NEAR(play->Elapsed(), 60, 0.1);
        EXPECT_FALSE(play->IsPaused());
        // Returns a copy, which outlives the clearing of the notes by the next launch.
        return notes;
    };
    const auto first = romp(7);
    // The monkey does pause the game along the way, so the check that it is not paused at the end
    // has something to prove.
    EXPECT_THAT(first, testing::IsSupersetOf({"pause", "resume"}));
    EXPECT_EQ(romp(7), first);
    EXPECT_NE(romp(8), first);
}

}  // namespace
}  // namespace playtest
