/*
 * Runs audio sources on simulated time, with no device or with a recording output, and checks
 * their timing, mixer gain, note pitch and the shipped clips. The recorder keeps the latest tuning
 * of each sounding voice, so a test can read what a device would be told. Tests that pass their
 * local recorder to the engine reset the engine before they return, because the engine is a
 * fixture member and would otherwise outlive the recorder it points to.
 */
#include "engine/audio/audio_source.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::HasSubstr;

struct RecordedOutput final : AudioOutput {
    bool Prepare(const Asset<AudioClip>&) override { return IsReady; }
    Voice Start(const Asset<AudioClip>&, const Tuning& tuning) override {
        // Voices are numbered from 1 and a number is not used twice, so voice 2 is the second
        // sound started.
        Sounding[++Started] = tuning;
        return Started;
    }
    // Using at makes a retune of a voice that was not started, or was already stopped, throw
    // instead of adding an entry.
    void Retune(Voice voice, const Tuning& tuning) override { Sounding.at(voice) = tuning; }
    void Stop(Voice voice) override { Sounding.erase(voice); }
    void SetPaused(bool) override {}

    std::map<Voice, Tuning> Sounding;
    Voice Started = 0;
    bool IsReady = true;
};

class AudioTest : public EngineTest {
protected:
    AudioSource& MakeSource() {
        WriteResource("Beep", "parts: [{instrument: {partials: [[1, 1, 0]], release: 0.2}, notes: A4 -, step: 0.4}]");
        WriteResource("Mixer", "{groups: {Music: {exposedAs: Loud}}, snapshots: {Normal: {}, Menu: {Music: -40}}}");
        LoadScene("[{name: Radio, AudioSource: {Clip: Beep, Output: Mixer/Music}}]");
        return ComponentOf<AudioSource>("Radio");
    }
};

TEST_F(AudioTest, KeepsTimeWithNoDeviceWhateverTheTimeScale) {
    AudioSource& source = MakeSource();
    Time::SetScale(0);
    source.Pitch = 2;
    source.PlayDelayed(0.3f);
    EXPECT_TRUE(source.IsPlaying());
    // Two steps of 0.4 s and a release of 0.2 s make 1 s of sound, which pitch 2 halves. After the
    // delay of 0.3 s it ends at 0.8 s, between the checks at 0.75 and 0.85, although scaled time
    // stands still.
    RunSeconds(0.75);
    EXPECT_TRUE(source.IsPlaying());
    RunSeconds(0.1);
    EXPECT_FALSE(source.IsPlaying());

    source.Loop = true;
    source.Play();
    RunSeconds(3);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioTest, TheDeviceHearsTheMixerAndNoVoiceOutlivesItsSource) {
    RecordedOutput output;
    // The engine is replaced before MakeSource, so that the scene is loaded into the engine that
    // holds the recorder.
    engine.emplace(
        EngineSetup{.ContentFolder = content.Path(), .DataFolder = data.Path(), .Clock = &clock, .Sound = &output});
    AudioSource& source = MakeSource();
    source.Loop = true;
    source.Volume = 0.5f;
    source.PlayDelayed(0.2f);
    RunSeconds(0.1);
    // Only 0.1 s of the 0.2 s delay has passed, and the output is not given a voice until the
    // delay is over.
    EXPECT_EQ(output.Started, 0u);
    RunSeconds(0.2);

    Parse<AudioMixerSnapshot>("Mixer/Menu").TransitionTo(1);
    RunSeconds(0.5);
    // Fades run evenly in decibels. Half way to -40 dB is -20 dB, a factor of 0.1, and the
    // source's volume of 0.5 makes it 0.05.
    EXPECT_NEAR(output.Sounding.at(1).Gain, 0.05, 1e-4);
    // Turning back half way starts from where the fader is.
    Parse<AudioMixerSnapshot>("Mixer/Normal").TransitionTo(1);
    RunSeconds(0.5);
    // The way back starts at -20 dB, so its half is -10 dB, a factor of 0.316, and with the volume
    // 0.158.
    EXPECT_NEAR(output.Sounding.at(1).Gain, 0.158, 1e-3);

    Parse<AudioMixer>("Mixer").SetVolume("Loud", -80);
    source.Play();
    RunSeconds(1);
    // Taken as plain decibels, -80 would still leave a gain of 0.00005. The exact 0 shows that
    // this level counts as silence.
    EXPECT_EQ(output.Sounding.at(2).Gain, 0);

    Object("Radio").Destroy();
    RunFrames();
    EXPECT_TRUE(output.Sounding.empty());
    engine.reset();
}

TEST_F(AudioTest, ASoundThatIsNotReadyIsLateRatherThanLost) {
    RecordedOutput output;
    output.IsReady = false;
    engine.emplace(
        EngineSetup{.ContentFolder = content.Path(), .DataFolder = data.Path(), .Clock = &clock, .Sound = &output});
    MakeSource().Play();
    RunSeconds(3);
    // Three seconds is longer than the clip lasts, so a source that counted its time while the
    // output was not ready would have finished without a sound.
    EXPECT_EQ(output.Started, 0u);

    output.IsReady = true;
    RunFrames();
    EXPECT_EQ(output.Started, 1u);
    engine.reset();
}

TEST_F(AudioTest, NotesSoundAtTheirPitchAndBadOnesAreRefused) {
    const auto recipe = [](std::string note) {
        return "parts: [{instrument: {partials: [[1, 1, 0]], release: 0.5}, step: 0.5, notes: " + note + "}]";
    };
    for (const auto& [note, hertz] : {std::pair("A4", 440), {"C4", 262}, {"F#5", 740}, {"Bb2", 117}}) {
        const auto clip = Parse<AudioClip>(recipe(note));
        const auto samples = clip.Samples();
        int cycles = 0;
        // Samples alternate between two channels, so a stride of 2 stays on one of them. Each rise
        // from zero or below to above it is one cycle, and as step and release make a clip of 1 s,
        // the count is the pitch in hertz.
        for (size_t i = 2; i < samples.size(); i += 2) cycles += samples[i - 2] <= 0 && samples[i] > 0;
        EXPECT_NEAR(cycles, hertz, 4) << note;
    }
    EXPECT_THAT(ErrorOf([&] { Parse<AudioClip>(recipe("C4 H4")); }), HasSubstr("Test.yaml:1: expected a note"));
}

TEST(ShippedAudioTest, IsAudibleUnclippedAndFreeOfClicksAtItsEnds) {
    const Resources resources("content");
    size_t clipCount = 0;
    for (const std::string folder : {"Audio/Sounds", "Audio/Music", "Audio/Ambient"}) {
        for (const std::string& path : Resources::List(folder)) {
            SCOPED_TRACE(path);
            ++clipCount;
            const auto samples = Resources::Get<AudioClip>(path)->Samples();
            const auto [lowest, highest] = std::ranges::minmax(samples);
            // The peak must lie between 0.1 and 0.8 of full scale. The negation is done in int,
            // where even -32768 has a positive counterpart.
            EXPECT_THAT(std::max<int>(-lowest, highest) / 32767.0, testing::AllOf(testing::Gt(0.1), testing::Lt(0.8)));

            // From the last sample round to the first is a step like those just before it.
            int steepest = 30;
            // Compares neighbours within a channel over the last 200 sample pairs, which needs a
            // clip of at least 402 samples. Starting at 30 leaves some room for clips that end
            // almost silently.
            for (size_t i = samples.size() - 400; i < samples.size(); ++i) {
                steepest = std::max(steepest, std::abs(samples[i] - samples[i - 2]));
            }
            EXPECT_LE(std::abs(samples[0] - samples[samples.size() - 2]), steepest);
            EXPECT_LE(std::abs(samples[1] - samples.back()), steepest);
        }
    }
    // Without this count the test would pass on empty folders, since the loops would have nothing
    // to check.
    EXPECT_GE(clipCount, 18u);
}

}  // namespace
}  // namespace engine
