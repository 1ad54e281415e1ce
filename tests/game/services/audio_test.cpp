/*
 * Checks which sound gets a channel or a voice when several compete, and how loops, cooldowns and
 * pitch combos change playback. The channel tests rewrite a sound's settings in the loaded
 * configuration, post requests for one speaker entity and read back what its two channels hold.
 * The last test posts UI requests, which name no entity, and reads the voices through UiVoices.
 * Posted requests are only looked at after frames have run, so post, run and read must stay in
 * that order.
 */
#include "game/data/config/audio_data.h"
#include "game/game_test.h"
#include "game/services/audio/sound_system.h"
#include "game/ui_voices.h"

namespace game {
namespace {

using testing::ElementsAre;

/// An entity with two channels, in a level whose sounds a test may retune.
class AudioTest : public GameTest {
protected:
    void SetUp() override {
        Boot(SkipStory);
        GameObject& object = GameObject::Create("Speaker", Host().Object());
        for (auto& channel : channels) channel = object.AddComponent<AudioSource>();
        speaker = World().Post(SoundsSource{{{.AudioSource = channels[0]}, {.AudioSource = channels[1]}}});
    }

    /// The sound with a long clip and otherwise default settings.
    static Sound& Retune(SoundId id) {
        // The lookup gives const access, so the cast is what lets a test write into the entry
        // itself. The assignment resets every setting not named here, which is why the id has to
        // be given again; callers change further fields through the returned reference.
        auto& sound = const_cast<Sound&>(Config().Audio().SoundsLookup[id]);
        return sound = {.AudioClipVariants = {Resources::Get<AudioClip>("Audio/Music/Meadow")}, .Id = id};
    }

    // Runs frames after each request, so that every sound is judged against the channels as the
    // previous one left them.
    void Play(SoundId id) {
        World().Post(PlaySoundRequest{speaker, id});
        play->RunFrames();
    }

    // Lists the channels in order, with SoundId::None for a free one.
    std::vector<SoundId> Playing() const {
        const auto& all = speaker.Get<SoundsSource>().SoundChannels;
        return {all[0].SoundId, all[1].SoundId};
    }

    std::array<Ref<AudioSource>, 2> channels;
    ecs::Entity speaker;
};

TEST_F(AudioTest, MusicAndAmbienceLoopInEveryLevel) {
    for (const int level : {1, 0}) {
        for (const char* name : {"Music", "Ambient"}) {
            auto& source = Scenes::FindObject("Audio")->Find(name)->RequireComponent<AudioSource>();
            EXPECT_TRUE(source.IsPlaying() && source.Loop) << name;
            // Stopping the source here means that finding it playing on the second pass cannot be
            // a leftover of the first.
            source.Stop();
        }
        // The move comes after the check, so the first pass looks at the level the game boots into
        // and the second at level 1.
        GoToLevel(level);
    }
}

TEST_F(AudioTest, OnlyAMoreImportantSoundTakesABusyChannel) {
    Retune(SoundId::Tap).IsIgnoringSelfChannel = true;
    Retune(SoundId::TapMob);
    Retune(SoundId::UiCards).Priority = SoundChannelPriority::Important;
    Retune(SoundId::UiError).Priority = SoundChannelPriority::Important;
    Retune(SoundId::UiUpgrade).Priority = SoundChannelPriority::Important;
    Retune(SoundId::UiChestOpen).Priority = SoundChannelPriority::MustPlay;

    // The two Taps fill both channels, and TapMob, no more important than they are, is dropped.
    for (const SoundId id : {SoundId::Tap, SoundId::Tap, SoundId::TapMob}) Play(id);
    EXPECT_THAT(Playing(), ElementsAre(SoundId::Tap, SoundId::Tap));
    // The first two important sounds each push out a Tap; the third meets only its equals and is
    // dropped.
    for (const SoundId id : {SoundId::UiCards, SoundId::UiError, SoundId::UiUpgrade}) Play(id);
    EXPECT_THAT(Playing(), ElementsAre(SoundId::UiCards, SoundId::UiError));
    Play(SoundId::UiChestOpen);
    EXPECT_THAT(Playing(), ElementsAre(SoundId::UiChestOpen, SoundId::UiError));
}

TEST_F(AudioTest, ALoopPlaysOnceUntilItIsStoppedAndThenWaitsForItsCooldown) {
    Sound& hum = Retune(SoundId::Tap);
    hum.IsLooped = true;
    hum.Cooldown = 1;
    Play(SoundId::Tap);
    World().Post(StopSoundRequest{speaker, SoundId::Tap});
    play->RunFrames();
    // This request comes well within the cooldown of one second, so both channels stay free.
    Play(SoundId::Tap);
    EXPECT_THAT(Playing(), ElementsAre(SoundId::None, SoundId::None));

    for (int i = 0; i < 2; ++i) {
        // On the first pass the cooldown has run out and the loop starts. On the second it is
        // still sounding, so the request must not put it on the other channel as well.
        play->Run(1.1);
        Play(SoundId::Tap);
        EXPECT_THAT(Playing(), ElementsAre(SoundId::Tap, SoundId::None));
    }
}

TEST_F(AudioTest, AComboRisesToItsLastStepAndStartsOverAfterAPause) {
    Sound& coin = Retune(SoundId::PickUpCash);
    coin.PitchCombo = {1, 2, 3};
    coin.MaxPitchComboDelay = 0.5f;

    std::vector<float> pitches;
    // The first three requests climb through 1, 2 and 3. The fourth stays on the last step, and
    // the pause of 0.6 exceeds the allowed 0.5, so the fifth starts again at 1.
    for (const double pause : {0.0, 0.3, 0.3, 0.3, 0.6}) {
        play->Run(pause);
        Play(SoundId::PickUpCash);
        pitches.push_back(channels[0]->Pitch);
    }
    EXPECT_THAT(pitches, ElementsAre(1, 2, 3, 3, 1));
}

TEST_F(AudioTest, AUiSoundTakesTheFirstFreeVoiceOrElseTheFirstLessImportantOne) {
    // Regular ones, the first at a random pitch; an important one; one that must play. All outlast the test.
    constexpr auto R = SoundId::PickUpCash, Q = SoundId::SpendCash, I = SoundId::UiUpgrade, M = SoundId::UiChestOpen;
    constexpr auto _ = SoundId::None;
    // The rows build on each other, since the voices keep their sounds from one row to the next.
    // In the sixth row, for example, six of the seven important sounds replace the regular ones on
    // voices 2 to 7, and the seventh finds nothing less important and is lost.
    const struct {
        std::vector<SoundId> asked;
        std::vector<SoundId> playing;
        /// A voice whose sound ends first.
        int ended = -1;
    } frames[] = {
        {{R, Q, R}, {R, Q, R, _, _, _, _, _}},
        {{I}, {R, I, R, _, _, _, _, _}, 1},
        {{R, R, R, R, R, R}, {R, I, R, R, R, R, R, R}},
        {{I}, {I, I, R, R, R, R, R, R}},
        {{M}, {M, I, R, R, R, R, R, R}},
        {{I, I, I, I, I, I, I}, {M, I, I, I, I, I, I, I}},
        {{M}, {M, M, I, I, I, I, I, I}},
    };
    const Ref<UiVoices> voices = UiVoices::Attach();
    const auto sources = Scenes::FindObject("Audio")->Find("Sounds")->GetComponentsInChildren<AudioSource>();
    for (const auto& frame : frames) {
        // Stands in for a clip that ends, and must come before the requests so that the voice is
        // free when they are handled.
        if (frame.ended >= 0) sources[frame.ended]->Stop();
        for (const SoundId id : frame.asked) World().Post(PlayUiSoundRequest{id});
        play->RunFrames();
        EXPECT_EQ(voices->Playing(), frame.playing);
        for (const AudioSource* source : sources) EXPECT_EQ(source->Pitch, 1) << "as every sound of the UI";
    }
}

}  // namespace
}  // namespace game
