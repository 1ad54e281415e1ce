/*
 * Fills a label with the text for its key and with the font and look of the current language. This
 * happens on enabling, on each language change while enabled, and whenever the key is set. If the
 * service does not exist yet, a routine waits for it and then localizes.
 */
#include "game/services/localization/localized_text.h"

#include "engine/assets/localization.h"
#include "engine/scene/component_type.h"
#include "engine/ui/label.h"
#include "game/data/service.h"
#include "game/services/localization/localization_service.h"

namespace game {

REGISTER_COMPONENT(LocalizedUiText);
REGISTER_COMPONENT(LocalizedWorldText);

void LocalizedText::OnEnable() {
    // Also catches up on language changes missed while the object was disabled, when it had no
    // connection.
    Localize();
    if (!Service<LocalizationService>::Has()) Routines::Start(this, LocalizeOnceStarted());
    languageChanged = Localization::LanguageChanged().Connect([this] { Localize(); });
}

void LocalizedText::OnDisable() {
    languageChanged.Disconnect();
}

/// The labels of the boot scene are enabled before the service is there.
Routine LocalizedText::LocalizeOnceStarted() {
    co_await WaitUntil(Service<LocalizationService>::Has);
    Localize();
}

void LocalizedText::SetLocalizeKey(std::string_view key) {
    // A key set before the service exists is kept, and a later Localize shows it.
    LocalizationKey = key;
    Localize();
}

Label& LocalizedText::TextLabel() {
    if (!textLabel) textLabel = RequireComponent<Label>();
    return *textLabel;
}

void LocalizedText::Localize() {
    if (!Service<LocalizationService>::Has()) return;

    Label& label = TextLabel();
    // An empty key leaves the label's text alone, but the font and spacing below still apply.
    if (!LocalizationKey.empty()) label.SetText(Localization::Localize(LocalizationKey));

    const FontData& font = Service<LocalizationService>::Get().CachedFontData();
    const FontAttributesData& attributes = font.AttributesFor(FontAttribute);
    label.SetFont(font.FontAsset);
    if (attributes.Material()) label.SetLook(attributes.Material());
    label.SetCharacterSpacing(attributes.CharacterSpacing());
}

}  // namespace game
