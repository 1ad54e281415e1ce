/*
 * Tests when the running game writes its progress file: on a timer, on request, and not while a
 * story sequence runs. A write is recognised by its success line in the game's log, so the tests
 * compare the number of such lines before and after letting time pass. Requests are posted to the
 * game world and must be gone after a frame, whether or not they led to a write.
 */
#include "game/data/level_requests.h"
#include "game/narrative/shipped_story_test.h"
#include "game/save/save_data_service.h"

namespace game {
namespace {

using testing::DoubleNear;
using testing::Pointwise;

class SaveSystemsTest : public ShippedStoryTest {
protected:
    /// How often the progress file has been replaced in this run.
    int Writes() const { return static_cast<int>(std::ranges::count(play->Log().Lines(), WrittenLine)); }

    /// The seconds, from now, at which the file was written while `seconds` passed.
    std::vector<double> WriteTimes(double seconds) {
        std::vector<double> times;
        const double start = play->Elapsed();
        for (int written = Writes(); play->Elapsed() - start < seconds;) {
            play->RunFrames();
            // Adds one entry for each new line, so two writes in one frame show up as two times.
            for (const int now = Writes(); written < now; ++written) times.push_back(play->Elapsed() - start);
        }
        return times;
    }

    static constexpr std::string_view WrittenLine = "Save file written successfully";
};

TEST_F(SaveSystemsTest, SavesEveryFifteenSecondsOfScaledTimeAndNeverWhileTimeStands) {
    // The run lasts 50 unscaled seconds. At scale 0.5 that makes 25 scaled ones, so the interval
    // of 15 is reached once, at 30.
    const std::pair<float, std::vector<double>> cases[] = {
        {1, {15, 30, 45}},
        {0.5f, {30}},
        {0, {}},
    };
    for (const auto& [scale, expected] : cases) {
        SCOPED_TRACE(scale);
        Boot(SkipStory);
        Time::SetScale(scale);
        EXPECT_THAT(WriteTimes(50), Pointwise(DoubleNear(0.1), expected));
    }
}

TEST_F(SaveSystemsTest, RequestsOfOneFrameMakeOneWriteOfTheLiveState) {
    Boot(SkipStory);
    for (const int requests : {0, 1, 3}) {
        SCOPED_TRACE(requests);
        // The amount differs in each round and ends at 103, which the file must hold at the end.
        Runtime().SetHardCurrency(100 + requests);
        for (int i = 0; i < requests; ++i) World().Post<SaveProgressRequest>();
        const int before = Writes();
        play->RunFrames();

        EXPECT_EQ(Writes() - before, std::min(requests, 1));
        EXPECT_TRUE(All<SaveProgressRequest>().IsEmpty());
    }
    EXPECT_EQ(Service<SaveDataService>::Get().Load().Currencies.at(1).Amount, 103);
}

TEST_F(SaveSystemsTest, NothingIsWrittenWhileAStorySequenceRuns) {
    StartAfresh();
    ASSERT_TRUE(play->RunUntil([] { return Runtime().GameplayState == GameplayState::NarrativeSequence; }));
    const int before = Writes();
    World().Post<SaveProgressRequest>();
    World().Post<SaveProgressRequest>();
    play->Run(1);
    play->Pause();
    play->Resume();
    // Sixteen seconds exceed the timer's interval, so the timer, the requests and the pause have
    // all had their chance to write.
    play->Run(16);
    EXPECT_EQ(Writes(), before);
    EXPECT_TRUE(All<SaveProgressRequest>().IsEmpty());

    while (Story().ActiveSequence && play->Elapsed() < 60) FollowTheFinger();
    EXPECT_GT(Writes(), before);
    EXPECT_THAT(Service<SaveDataService>::Get().Load().NarrativeProgress.CompletedSequencesIds,
                testing::Contains(SequenceId::Intro));
}

}  // namespace
}  // namespace game
