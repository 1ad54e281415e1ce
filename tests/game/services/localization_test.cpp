/*
 * Checks that the localization service starts in Chinese and gives labels their text, look and
 * character spacing. The fixture writes a small table of texts and loads a scene with two labels
 * before it initialises the service, so the labels are already there when the service starts.
 * Later language changes go through Localization::SetLanguage, and the labels are read back
 * directly.
 */
#include "engine/assets/localization.h"
#include "engine/base/time_text.h"
#include "engine/ui/label.h"
#include "game/data/service.h"
#include "game/save/player_settings_service.h"
#include "game/services/localization/localization_service.h"
#include "game/services/localization/localized_text.h"
#include "support/engine_test.h"

namespace game {
namespace {

using testing::HasSubstr;

class LocalizationServiceTest : public EngineTest {
protected:
    LocalizationServiceTest() {
        content.Write("Resources/Localization/Texts.csv", "key,en,cn\nui.hour,h,时\nui.minutes,min,分\n");
        LoadScene(R"(
            - name: Service
              LocalizationService:
                localizationData:
                  fontDatas:
                    - Attributes:
                        - {fontLook: Default, characterSpacing: 1}
                        - {fontLook: Outline, material: {OutlineWidth: 0.125}, characterSpacing: 2}
            - name: Keyed
              RectTransform: {}
              Label: {}
              LocalizedUiText: {LocalizationKey: ui.hour, FontAttribute: Outline}
            - name: Authored
              RectTransform: {}
              Label: {text: "42", look: {OutlineWidth: 0.0625}}
              LocalizedUiText: {FontAttribute: Unheard}
        )");
        // English is set beforehand so that the first test can tell that Init overrides an earlier
        // choice.
        settings.SettingsData.SelectedLanguage = "en";
        Service<PlayerSettingsService>::Set(&settings);
        auto& service = ComponentOf<LocalizationService>("Service");
        service.Init();
        Service<LocalizationService>::Set(&service);
        RunFrames();
    }

    // Registered as a service by address, so it has to live as long as the test uses the service.
    PlayerSettingsService settings;
};

TEST_F(LocalizationServiceTest, StartsInChineseWhateverWasChosenBefore) {
    // Reads the file on disk, which shows that the switch to Chinese was also saved.
    EXPECT_THAT(data.Read("Settings.json"), HasSubstr(R"("SelectedLanguage":"cn")"));
    // 125 minutes are 2 hours and 5 minutes, written with the units from the cn column of the
    // table.
    EXPECT_EQ(FormatDuration(std::chrono::minutes(125), Service<LocalizationService>::Get().CachedTimeFormat()),
              "2时 5分");
}

TEST_F(LocalizationServiceTest, LabelsThatWereThereBeforeItTakeTheirTextAndLook) {
    const auto& keyed = ComponentOf<Label>("Keyed");
    EXPECT_EQ(keyed.Text(), "时");
    // The label names the Outline attribute, whose material sets the width to 0.125.
    EXPECT_EQ(keyed.Look()->OutlineWidth, 0.125f);

    const auto& authored = ComponentOf<Label>("Authored");
    // Without a key the label keeps the text it was authored with.
    EXPECT_EQ(authored.Text(), "42");
    EXPECT_EQ(authored.Look()->OutlineWidth, 0.0625f);
    // The attribute Unheard is not among the font data. The label keeps its own outline but takes
    // the spacing of the Default entry, which is 1.
    EXPECT_EQ(authored.CharacterSpacing(), 1);
}

TEST_F(LocalizationServiceTest, ALabelFollowsTheLanguageWhileItIsEnabled) {
    const auto& label = ComponentOf<Label>("Keyed");
    Localization::SetLanguage("en");
    EXPECT_EQ(label.Text(), "h");

    // A disabled label misses the change to Chinese and still reads "h"; it catches up when it is
    // enabled again.
    label.Object().SetActive(false);
    Localization::SetLanguage("cn");
    EXPECT_EQ(label.Text(), "h");
    label.Object().SetActive(true);
    EXPECT_EQ(label.Text(), "时");
}

}  // namespace
}  // namespace game
