/*
 * Checks that player settings survive a round trip through Settings.json and that unusable input
 * falls back on the defaults. Each test puts a text in the store, lets the service load it, and
 * then inspects what the service writes back or logs. One service lives for a whole test, so every
 * case in a table starts from the state the case before it left.
 */
#include "game/save/player_settings_service.h"

#include "support/engine_test.h"

namespace game {
namespace {

using testing::StartsWith;

class PlayerSettingsServiceTest : public EngineTest {
protected:
    // Blanks the file between loading and saving, so the text returned can only come from
    // SaveSettings and not from the input still lying there.
    std::string LoadAndSave(std::string_view file) {
        data.Write("Settings.json", file);
        service.LoadSettings();
        data.Write("Settings.json", "");
        service.SaveSettings();
        return data.Read("Settings.json");
    }

    PlayerSettingsService service;
};

TEST_F(PlayerSettingsServiceTest, WritesBackWhatItReadByteForByte) {
    // The whole text is compared, so member order, spacing and number format must match the
    // writer's. NaN stands inside a quoted string here and has to stay plain text.
    constexpr std::string_view file =
        R"({"SelectedLanguage":"a \"NaN\" \\","IsSoundsOn":false,"IsMusicOn":true,"IsVibrationOn":false,)"
        R"("IsNotificationsEnable":true,"IsRateUsAvailable":false,"SelectedSkinId":21,"BoughtShopItemsIds":[21,1],)"
        R"("OpenedShopItems":[110],"FreeOpenedShopItemsTime":{"AdsSoftCurrency":"2025-12-31T23:59:59.5000000Z"},)"
        R"("ShopItemsByAdsProgress":{"RewardChestWood":2},"WatchedRewardedAds":3,)"
        R"("WatchedRewardedAdsLastTimeUtc":"0001-01-01T00:00:00.0000000",)"
        R"("NoAds24StartTimeUtc":"0001-01-01T00:00:00.0000000",)"
        R"("WatchedNoAds24ScreenLastTimeUtc":"2025-06-01T10:00:00.0000000Z","IsNoAds24WasUsed":true})";

    EXPECT_EQ(LoadAndSave(file), file);
}

TEST_F(PlayerSettingsServiceTest, FallsBackOnTheDefaults) {
    service.Init();
    service.SaveSettings();
    const std::string defaults = data.Read("Settings.json");

    // The result must equal the defaults as a whole, so a valid member read ahead of a broken one
    // may not be kept. An empty file, null and unknown members still count as loaded.
    const std::pair<std::string, std::string> cases[] = {
        {"", "Settings file loaded"},
        {"null", "Settings file loaded"},
        {R"({"Unknown": [1]})", "Settings file loaded"},
        {R"({"IsSoundsOn": false, "IsMusicOn": "no"})", "Can't read settings file. "},
        {R"({"IsSoundsOn": fal)", "Can't read settings file. "},
    };
    for (const auto& [file, line] : cases) {
        log.Clear();
        EXPECT_EQ(LoadAndSave(file), defaults) << file;
        EXPECT_THAT(log.Lines(), testing::Contains(StartsWith(line))) << file;
    }
}

TEST_F(PlayerSettingsServiceTest, KeepsAFileThatItCannotRead) {
    // LoadAndSave overwrites Settings.json, so the original text can only be found in the numbered
    // copy.
    constexpr std::string_view file = R"({"BoughtShopItemsIds": [21], "IsSoundsOn": fal)";
    LoadAndSave(file);
    EXPECT_EQ(data.Read("Settings.json.1"), file);
}

}  // namespace
}  // namespace game
