/*
 * Hosts the skin shop's tabs and passes the screen's life cycle on to them. Init hands the tab
 * group its data and draws it once, Show draws it again and reports the visit to analytics, and
 * Hide and Shutdown tell the tabs before the base screen.
 */
#include "engine/scene/component_type.h"
#include "engine/ui/button.h"
#include "game/data/service.h"
#include "game/screens/tabs/tab.h"
#include "game/services/analytics/game_analytics_service.h"
#include "game/ui/framework/ui_screen.h"

namespace game {

/// The skin shop. It opens on the page of the selected skin.
class SkinsOutfitsScreen final : public UiScreenWithAnimation {
public:
    UiScreenType ScreenType() const override { return UiScreenType::SkinsOutfits; }

    void Init(const LevelContext& level) override {
        UiScreenWithAnimation::Init(level);
        // The group needs its data before the first UpdateView.
        tabsGroup->Init(level, tabsData);
        tabsGroup->UpdateView();
        OnClick(closeButton, Close);
    }

    void Shutdown() override {
        tabsGroup->Shutdown();
        UiScreenWithAnimation::Shutdown();
    }

    float Show() override {
        const float duration = UiScreenWithAnimation::Show();
        Service<GameAnalyticsService>::Get().SendEvent(AnalyticKeys::SkinsOutfitsShow);
        // Purchases or the selection may have changed since the last visit, so the view is
        // refreshed on each show.
        tabsGroup->UpdateView();
        return duration;
    }

    float Hide() override {
        tabsGroup->Hide();
        return UiScreenWithAnimation::Hide();
    }

    FIELDS_WITH_BASE(UiScreen, tabsData, closeButton, tabsGroup)

private:
    ShopTabsData tabsData;
    Ref<Button> closeButton;
    Ref<TabsGroup> tabsGroup;
};
REGISTER_COMPONENT(SkinsOutfitsScreen);

}  // namespace game
