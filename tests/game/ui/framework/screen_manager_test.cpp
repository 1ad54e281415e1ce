/*
 * Checks that sound muffled by a menu returns to its normal level when the player leaves for
 * another level from that menu. It compares the output gain of the two background sources before,
 * during and after.
 */
#include "engine/audio/audio_source.h"
#include "game/data/config/levels_economics_data.h"
#include "game/game_test.h"

namespace game {
namespace {

using ScreenManagerTest = GameTest;

/// The factors on the music and on the ambience.
std::array<float, 2> MixOfBackground() {
    const auto gain = [](std::string_view source) {
        return Scenes::FindObject("Audio")->Find(source)->RequireComponent<AudioSource>().Output.Gain();
    };
    return {gain("Music"), gain("Ambient")};
}

TEST_F(ScreenManagerTest, ALevelLeftFromAMenuThatMuffledTheSoundStartsAtTheNormalMix) {
    Boot(SkipStory);
    const std::array<float, 2> normal = MixOfBackground();
    // Gives the player exactly the price of the next level, so that the unlock button works.
    Runtime().SetSoftCurrency(Config().LevelsEconomics().Levels[1].UnlockPrice);
    Press("MapButton", 1);
    const std::array<float, 2> muffled = MixOfBackground();
    EXPECT_LT(muffled[0], normal[0]);
    EXPECT_LT(muffled[1], normal[1]);

    const Ref<GameplayEcsController> leaving = Host();
    Press("UnlockLevel");
    // The reference empties when the old level's host is destroyed, which marks the end of the old
    // level.
    ASSERT_TRUE(play->RunUntil([&] { return !leaving; }));
    play->Run(1);
    EXPECT_EQ(Progress().LevelIndex, 1);
    EXPECT_EQ(MixOfBackground(), normal);
}

}  // namespace
}  // namespace game
