/*
 * Selects a language and refreshes what depends on it: the cached font, the saved code, the
 * current language of Localization and the duration pattern. Init fetches the settings and reads
 * the table before it makes the first selection, because SetLocalization needs both. Labels read
 * the cached font from here.
 */
#include "game/services/localization/localization_service.h"

#include "engine/assets/localization.h"
#include "engine/scene/component_type.h"
#include "game/data/service.h"
#include "game/save/player_settings_service.h"
#include "game/ui/common/localization_keys.h"

namespace game {

REGISTER_COMPONENT(LocalizationService);

const std::map<LocalizationService::SystemLanguage, std::string> LocalizationService::SystemLanguageKeys{
    {SystemLanguage::Chinese, GameLanguageKey::Chinese},
    {SystemLanguage::ChineseSimplified, GameLanguageKey::Chinese},
    {SystemLanguage::ChineseTraditional, GameLanguageKey::Chinese},
    {SystemLanguage::Unknown, GameLanguageKey::Chinese},
};

// Maps code to language; SetLocalization walks it the other way to find the code.
const std::map<std::string, GameLanguage> LocalizationService::GameLanguageKeys{
    {GameLanguageKey::Chinese, GameLanguage::Chinese},
};

void LocalizationService::OnLoaded(const Content& source) const {
    // RefreshFontCache uses the data without a check of its own.
    source.Require(localizationData != nullptr, "a localizationData");
}

void LocalizationService::Init() {
    playerSettingsService = Service<PlayerSettingsService>::Get();
    Localization::Read();
    // Goes from system language to code to game language, here Chinese to "cn" to
    // GameLanguage::Chinese. Both at() calls throw if an entry is missing.
    SetLocalization(GameLanguageKeys.at(SystemLanguageKeys.at(SystemLanguage::Chinese)));
}

void LocalizationService::SetLocalization(GameLanguage language) {
    // RefreshFontCache reads this member, so it is set first.
    choosingLanguage = language;
    // The font comes first, because labels take it as soon as they hear of the change.
    RefreshFontCache();
    for (const auto& [code, codeLanguage] : GameLanguageKeys) {
        if (codeLanguage != language) continue;
        SetSelectedLanguage(code);
        Localization::SetLanguage(code);
    }
    // The pattern is built from localized words, so the new language has to be set by now.
    RefreshTimeFormatCache();
}

const std::string& LocalizationService::SelectedLanguage() const {
    return playerSettingsService->SettingsData.SelectedLanguage;
}

void LocalizationService::SetSelectedLanguage(const std::string& code) {
    playerSettingsService->SettingsData.SelectedLanguage = code;
    playerSettingsService->SaveSettings();
}

void LocalizationService::RefreshFontCache() {
    cachedFontData = localizationData->TryGetFontData(choosingLanguage);
}

void LocalizationService::RefreshTimeFormatCache() {
    // The quotes mark literal text: with the units "h" and "m" the pattern becomes %h'h '%m'm'.
    cachedTimeFormat = fmt::format("%h'{} '%m'{}'", Localization::Localize(LocalizationKeys::HourKey),
                                   Localization::Localize(LocalizationKeys::MinutesKey));
}

}  // namespace game
