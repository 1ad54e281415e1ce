#pragma once

#include <string>

#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/ui/fwd.h"
#include "game/game.h"

namespace game {

/// Keeps the label on its object in the current language. Without a key it only gives it the language's font.
class LocalizedText : public Component {
public:
    void SetLocalizeKey(std::string_view key);
    /// Does nothing before start-up has chosen the language.
    void Localize();

    Label& TextLabel();

    std::string LocalizationKey;
    /// One of FontAttributeId.
    std::string FontAttribute;
    FIELDS(LocalizationKey, FontAttribute)

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine LocalizeOnceStarted();

    Ref<Label> textLabel;
    Connection languageChanged;
};

/// A localized label on a canvas.
class LocalizedUiText final : public LocalizedText {};

/// A localized label that stands in the world.
class LocalizedWorldText final : public LocalizedText {};

}  // namespace game
