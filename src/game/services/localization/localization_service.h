#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "game/game.h"
#include "game/services/localization/localization_data.h"

namespace game {

class PlayerSettingsService;

/// Chooses the language, remembers it in the settings, and keeps that language's font and duration pattern at hand.
/// The texts themselves come from Localization.
class LocalizationService final : public Component {
public:
    static constexpr std::string_view SelectedLanguageKey = "selected_language";

    /// Reads the table and selects Chinese, whatever the device or the settings say.
    void Init();
    void SetLocalization(GameLanguage language);

    GameLanguage ChoosingGameLanguage() const { return choosingLanguage; }
    const std::string& SelectedLanguage() const;
    /// Also saves the settings.
    void SetSelectedLanguage(const std::string& code);

    const FontData& CachedFontData() const { return *cachedFontData; }
    /// Hours and minutes, as a pattern for FormatDuration.
    const std::string& CachedTimeFormat() const { return cachedTimeFormat; }

    FIELDS(localizationData)
    void OnLoaded(const Content& source) const;

private:
    enum class SystemLanguage { Chinese, ChineseSimplified, ChineseTraditional, Unknown };

    static const std::map<SystemLanguage, std::string> SystemLanguageKeys;
    static const std::map<std::string, GameLanguage> GameLanguageKeys;

    void RefreshFontCache();
    void RefreshTimeFormatCache();

    Asset<LocalizationData> localizationData;
    GameLanguage choosingLanguage = GameLanguage::Chinese;
    Ref<PlayerSettingsService> playerSettingsService;
    Asset<FontData> cachedFontData;
    std::string cachedTimeFormat;
};

}  // namespace game
