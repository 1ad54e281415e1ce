/*
 * Builds the tabs of a shop and their pages from data, and keeps the scroll, the dots and the
 * shown page in step. TabsGroup hands its calls down to its tabs, and a Tab to its pages. After
 * Init the scroll's signals drive the tab: the start of a change hides the page that is left, and
 * the end of it shows the new one and moves the dot.
 */
#include "game/screens/tabs/tab.h"

#include <optional>

#include "engine/scene/component_type.h"
#include "engine/ui/canvas_group.h"
#include "game/data/service.h"
#include "game/save/player_settings_service.h"
#include "game/screens/tabs/pages_scroll.h"
#include "game/screens/tabs/pagination.h"
#include "game/screens/tabs/tab_page.h"

namespace game {

REGISTER_COMPONENT(Tab);
REGISTER_COMPONENT(TabsGroup);

void Tab::Init(const LevelContext& level, const ShopTabData& data) {
    LevelUi::Init(level);
    playerSettingsService = Service<PlayerSettingsService>::Get();
    for (const ShopTabPageData& pageData : data.Pages) {
        TabPage& page = *tabPages.emplace_back(pageData.Template.Instantiate<TabPage>(*pagesParent));
        page.Init(level, *this, *nonScrollableObjectsParent, pageData);
        // Every page starts hidden, and the end of Init shows just the one the scroll rests on.
        page.Hide();
    }

    pagesScroll->Init();
    // The dots take their count and first index from the scroll, so the scroll is set up before
    // them.
    pagination->Init(pagesScroll->PagesCount(), pagesScroll->SelectedPageIndex());
    listeners += pagesScroll->PageChanging.Connect([this](int from, int to) { PagesScroll_OnPageChanging(from, to); });
    listeners += pagesScroll->PageChanged.Connect([this](int page) { PagesScroll_OnPageChanged(page); });
    tabPages.at(pagesScroll->SelectedPageIndex())->Show();
}

void Tab::Shutdown() {
    LevelUi::Shutdown();
    for (const auto& page : tabPages) page->Shutdown();
}

void Tab::UpdateView() {
    const ShopItemId selectedId = playerSettingsService->SettingsData.SelectedSkinId;
    std::optional<int> selectedPage;
    for (int i = 0; i < std::ssize(tabPages); ++i) {
        tabPages[i]->UpdateView(selectedId, false);
        if (!tabPages[i]->HasSelectCell(selectedId)) continue;

        tabPages[i]->Show();
        // The loop does not stop at the first match. If pages 1 and 3 both hold the skin, both are
        // shown and the scroll goes to 3.
        selectedPage = i;
    }
    // With no skin selected it opens on the first page. The last hide took that page's objects away, and the scroll
    // may already rest there, so no page change would bring them back.
    if (!selectedPage) tabPages.at(0)->Show();
    pagesScroll->GoToPage(selectedPage.value_or(0));
}

void Tab::Hide() {
    for (const auto& page : tabPages) page->Hide();
}

bool Tab::SelectCell(ShopItemId id) {
    // Every page is told, or a later one would go on showing the old selection.
    bool isSelected = false;
    for (const auto& page : tabPages) isSelected |= page->SelectCell(id);
    return isSelected;
}

void Tab::PagesScroll_OnPageChanging(int from, int to) {
    // The scroll is heading for the page that is already selected, so nothing is left behind: the
    // page is shown again and takes touches at once.
    if (to == pagesScroll->SelectedPageIndex()) return Enter(to);

    tabPages[from]->Hide();
    SetInteractable(to, false);
}

void Tab::PagesScroll_OnPageChanged(int page) {
    Enter(page);
    pagination->ChangeActiveToggle(page);
}

void Tab::Enter(int page) {
    PlaySound(SoundId::UiVeryBrightClick);
    tabPages[page]->Show();
    SetInteractable(page, true);
}

void Tab::SetInteractable(int page, bool isInteractable) {
    tabPages[page]->SetInteractable(isInteractable);
    // The whole tab shares this group, so the latest call decides for it, whichever page was
    // named.
    nonScrollableObjectsCanvasGroup->SetInteractable(isInteractable);
}

void TabsGroup::Init(const LevelContext& level, const ShopTabsData& data) {
    for (const ShopTabData& tabData : data.Tabs) {
        tabs.emplace_back(tabData.Template.Instantiate<Tab>(Object()))->Init(level, tabData);
    }
}

void TabsGroup::Shutdown() {
    // The list is emptied before the first tab is shut down, so a second call finds nothing to
    // destroy, and the next Init does not add to the tabs of the old level.
    for (const auto& tab : std::exchange(tabs, {})) {
        tab->Shutdown();
        tab->Object().Destroy();
    }
}

void TabsGroup::UpdateView() {
    for (const auto& tab : tabs) tab->UpdateView();
}

void TabsGroup::Hide() {
    for (const auto& tab : tabs) tab->Hide();
}

}  // namespace game
