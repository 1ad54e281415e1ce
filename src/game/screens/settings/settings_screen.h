/*
 * Declares the settings screen, which keeps no copy of the switches' state beyond the toggles
 * themselves. It holds references to the services, filled by Init, and a place in the list of
 * languages, set by Show. Click handlers live from OnEnable to OnDisable.
 */
#pragma once

#include <string>
#include <vector>

#include "game/services/localization/game_language.h"
#include "game/ui/framework/ui_screen.h"

namespace game {

// Forward declarations are enough for the references below, and keep the service headers out of
// files that include this one.
class HollabyAdsMediatorService;
class LocalizationService;
class MusicService;
class SoundService;
class VibrationService;

/// The switches for sound, music and vibration, the choice of language, and the publisher's pages. Each service stores
/// its own switch at once.
class SettingsScreen final : public UiScreenWithAnimation {
public:
    UiScreenType ScreenType() const override { return UiScreenType::Settings; }
    void Init(const LevelContext& level) override;
    float Show() override;

    // The services, the language list and the index are not listed, as Init and Show fill them at
    // run time.
    FIELDS_WITH_BASE(UiScreenWithAnimation, PrivacyPolicyLink, TermOfUseLink, closeButton, soundsToggle, musicToggle,
                     vibrationToggle, previousLanguageButton, nextLanguageButton, restoreButton, privacyPolicyButton,
                     termOfUseButton, contactButton)

private:
    void OnEnable() override;
    // Undoes OnEnable, which adds the handlers anew each time. Without this, a screen enabled
    // twice would handle one click twice.
    void OnDisable() override { listeners.Clear(); }

    void SwitchSounds(bool isOn);
    void StepLanguage(int step);
    void ShowContacts() const;

    std::string PrivacyPolicyLink;
    std::string TermOfUseLink;
    Ref<Button> closeButton;
    Ref<Toggle> soundsToggle;
    Ref<Toggle> musicToggle;
    Ref<Toggle> vibrationToggle;
    Ref<Button> previousLanguageButton;
    Ref<Button> nextLanguageButton;
    Ref<Button> restoreButton;
    Ref<Button> privacyPolicyButton;
    Ref<Button> termOfUseButton;
    Ref<Button> contactButton;

    Ref<HollabyAdsMediatorService> hollabyAdsMediatorService;
    Ref<SoundService> soundService;
    Ref<MusicService> musicService;
    Ref<VibrationService> vibrationService;
    Ref<LocalizationService> localizationService;
    std::vector<GameLanguage> GameLanguages;
    // An index into GameLanguages, which StepLanguage wraps at both ends.
    int languageIndex = 0;
};

}  // namespace game
