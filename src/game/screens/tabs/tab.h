#pragma once

#include <vector>

#include "game/data/config/shop_tabs_data.h"
#include "game/ui/framework/level_ui.h"

namespace game {

class PagesScroll;
class Pagination;
class PlayerSettingsService;
class TabPage;

/// Pages in a paged scroll, with a row of dots for them. A page takes no touches while it slides in.
class Tab final : public LevelUi {
public:
    void Init(const LevelContext& level, const ShopTabData& data);
    void Shutdown() override;

    /// Refreshes the pages and goes to the one that holds the selected skin, or else to the first.
    void UpdateView();
    void Hide();
    /// Says whether a page has taken it as its selection.
    bool SelectCell(ShopItemId id);

    FIELDS(pagesParent, nonScrollableObjectsParent, nonScrollableObjectsCanvasGroup, pagesScroll, pagination)

private:
    using LevelUi::Init;

    void PagesScroll_OnPageChanging(int from, int to);
    void PagesScroll_OnPageChanged(int page);
    void Enter(int page);
    void SetInteractable(int page, bool isInteractable);

    Ref<PlayerSettingsService> playerSettingsService;
    Ref<GameObject> pagesParent;
    Ref<GameObject> nonScrollableObjectsParent;
    Ref<CanvasGroup> nonScrollableObjectsCanvasGroup;
    Ref<PagesScroll> pagesScroll;
    Ref<Pagination> pagination;
    std::vector<Ref<TabPage>> tabPages;
};

/// The tabs of a shop, made anew for each level below its own object.
class TabsGroup final : public Component {
public:
    void Init(const LevelContext& level, const ShopTabsData& data);
    void Shutdown();
    void UpdateView();
    void Hide();

private:
    std::vector<Ref<Tab>> tabs;
};

}  // namespace game
