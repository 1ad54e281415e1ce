#pragma once

#include <string>

#include "engine/base/hash.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "engine/ui/fwd.h"
#include "game/data/ids/ui_screen_type.h"

namespace game {

/// The names that a plain widget can have.
struct WidgetId {
    static constexpr const char* MoneyMultiplier = "money_multiplier";
    static constexpr const char* UnlimitedBackpackBonusActivate = "unlim_backpack";
    static constexpr const char* AllUpgrades = "all_upgrades";
    static constexpr const char* SkinsOutfits = "skins_outfits";
};

/// A widget that has a name, and no offer behind it.
class WidgetItemHud : public Component {
public:
    int WidgetIdHash() const { return NameHash(widgetId); }

    FIELDS(widgetId)

private:
    std::string widgetId;
};

/// A widget that only opens a screen.
class OpenScreenWidgetItemHud final : public WidgetItemHud {
public:
    FIELDS_WITH_BASE(WidgetItemHud, screenType, openButton)

private:
    void OnEnable() override;
    void OnDisable() override { click.Disconnect(); }

    UiScreenType screenType = UiScreenType::None;
    Ref<Button> openButton;
    Connection click;
};

}  // namespace game
