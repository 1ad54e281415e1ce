#pragma once

#include <vector>

#include "game/data/config/shop_tabs_data.h"
#include "game/screens/tabs/tab_page_cell.h"

namespace game {

class PlayerSettingsService;

/// A page of cells. Its non-scrollable objects are moved out of the scroll, and pop in and out as it comes and goes.
class TabPage : public LevelUi {
public:
    virtual void Init(const LevelContext& level, Tab& tab, GameObject& nonScrollableObjectsParent,
                      const ShopTabPageData& data);
    void Shutdown() override;

    virtual void Show();
    virtual void Hide();
    /// Says whether one of its cells is now selected.
    virtual bool SelectCell(ShopItemId id);
    virtual void UpdateView(ShopItemId selectedId, bool isWithSequence);

    bool HasSelectCell(ShopItemId id) const;
    void SetInteractable(bool isInteractable) const;

    FIELDS(canvasGroup, NonScrollableObjects, cellsParent, cellTemplate, maxCellsCount)

protected:
    using LevelUi::Init;

    static void UpdateBoughtState(TabPageCell& cell, bool isWithSequence);

    Ref<game::PlayerSettingsService> PlayerSettingsService;
    std::vector<Ref<GameObject>> NonScrollableObjects;
    ShopPageId PageId = ShopPageId::None;
    std::vector<Ref<TabPageCell>> Cells;

private:
    static constexpr float ChangeStateTime = 0.25f;

    void ScaleNonScrollableObjects(float scale, Ease ease);
    void ActivateNonScrollableObjects(bool isActive) const;

    Ref<CanvasGroup> canvasGroup;
    Ref<GameObject> cellsParent;
    Template cellTemplate;
    int maxCellsCount = 6;
    Sequence changeStateSequence;
};

}  // namespace game
