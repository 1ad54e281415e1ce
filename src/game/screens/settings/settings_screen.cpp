/*
 * Connects the settings widgets to the services that hold the settings. Init fetches the services
 * and copies their state into the toggles, Show refreshes what may differ between visits, and
 * OnEnable attaches the click handlers that write changes back. The language buttons walk through
 * GameLanguages by an index that Show sets, so Init must come first.
 */
#include "game/screens/settings/settings_screen.h"

#include <algorithm>

#include "engine/device/application.h"
#include "engine/scene/component_type.h"
#include "engine/ui/toggle.h"
#include "game/data/service.h"
#include "game/services/ads/hollaby_ads_mediator_service.h"
#include "game/services/ads/hollaby_sdk.h"
#include "game/services/audio/music.h"
#include "game/services/audio/sound_service.h"
#include "game/services/haptics/vibration_service.h"
#include "game/services/localization/localization_service.h"

namespace game {

REGISTER_COMPONENT(SettingsScreen);

void SettingsScreen::Init(const LevelContext& level) {
    UiScreenWithAnimation::Init(level);
    // The contact list is read through the concrete mediator, not the interface. Casting to a
    // reference throws std::bad_cast if another mediator is registered.
    hollabyAdsMediatorService = dynamic_cast<HollabyAdsMediatorService&>(Service<IAdsMediatorService>::Get());
    soundService = Service<SoundService>::Get();
    musicService = Service<MusicService>::Get();
    vibrationService = Service<VibrationService>::Get();
    localizationService = Service<LocalizationService>::Get();
    GameLanguages = EnumValues<GameLanguage>();

    soundsToggle->SetOn(soundService->IsSoundsOn());
    musicToggle->SetOn(musicService->IsMusicOn());
    vibrationToggle->SetOn(vibrationService->IsVibrationOn());
}

float SettingsScreen::Show() {
    // The position in the list is looked up at each show, so stepping starts from the language in
    // use. If it is not in the list, the index equals the list's size, and the modulo in
    // StepLanguage brings the next step back into range.
    const auto current = std::ranges::find(GameLanguages, localizationService->ChoosingGameLanguage());
    languageIndex = static_cast<int>(current - GameLanguages.begin());
    // With no contact details there is nothing for the dialog to show, so its button is hidden.
    contactButton->Object().SetActive(!hollabyAdsMediatorService->ContactInformations().empty());
    termOfUseButton->Object().SetActive(false);
    return UiScreenWithAnimation::Show();
}

// The toggles are heard through their clicks, so that Init can set them without a sound.
void SettingsScreen::OnEnable() {
    OnClick(closeButton, Close);
    // The handler reads the toggle's state at the time of the click and passes it on.
    OnClickWithSound(soundsToggle, [this] { SwitchSounds(soundsToggle->IsOn()); });
    OnClickWithSound(musicToggle, [this] { musicToggle->IsOn() ? musicService->TurnOn() : musicService->TurnOff(); });
    OnClickWithSound(vibrationToggle,
                     [this] { vibrationToggle->IsOn() ? vibrationService->TurnOn() : vibrationService->TurnOff(); });
    OnClickWithSound(previousLanguageButton, [this] { StepLanguage(-1); });
    OnClickWithSound(nextLanguageButton, [this] { StepLanguage(1); });
    OnClickWithSound(restoreButton);
    OnClickWithSound(privacyPolicyButton, [] { HollabySDK::GetInstance().PrivacyPolicy(); });
    OnClickWithSound(termOfUseButton, [this] { Application::OpenUrl(TermOfUseLink); });
    OnClick(contactButton, [this] { ShowContacts(); });
}

void SettingsScreen::SwitchSounds(bool isOn) {
    soundService->SetVolumeEnabled(isOn);
    soundService->SetSoundsOn(isOn);
}

void SettingsScreen::StepLanguage(int step) {
    const int count = static_cast<int>(GameLanguages.size());
    // Adding count keeps the sum from going negative, as % would keep the sign. With 5 languages,
    // a step of -1 from index 0 gives (0 - 1 + 5) % 5 = 4, the last one.
    languageIndex = (languageIndex + step + count) % count;
    localizationService->SetLocalization(GameLanguages[languageIndex]);
}

void SettingsScreen::ShowContacts() const {
    HollabySDK::GetInstance().CSContactInformationDialog("客服信息", hollabyAdsMediatorService->ContactInformations());
}

}  // namespace game
