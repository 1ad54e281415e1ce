#pragma once

#include <vector>

#include "engine/base/curve.h"
#include "engine/ecs/filter.h"
#include "game/economy/shop/extra_currency.h"
#include "game/screens/skins/skins_outfits_tab_page.h"

namespace game {

class UiService;

/// On the entity that stands for a page.
struct UiTabPage {};

struct RouletteSettings {
    int LoopsCount = 2;
    /// The seconds to wait after each step, by the step's index.
    Curve DelaysCurve;
    FIELDS(LoopsCount, DelaysCurve)
};

/// A page whose skins are won at a roulette, for soft currency. Each spin wins one that the player lacks, and the next
/// costs more. A second button asks for money in return for a video.
class SoftCurrencySkinsOutfitsTabPage final : public SkinsOutfitsTabPage {
public:
    void Init(const LevelContext& level, Tab& tab, GameObject& nonScrollableObjectsParent,
              const ShopTabPageData& data) override;
    void Shutdown() override;
    void Show() override;
    void Hide() override;
    void UpdateView(ShopItemId selectedId, bool isWithSequence) override;

    int GetRouletteSpinCurrentPrice() const;
    int GetAdsBonusValue() const;
    bool IsEnoughMoney(int price) const;
    int GetBoughtItemsCount() const;

    FIELDS_WITH_BASE(TabPage, rouletteSpinButton, availableRouletteSpinImage, notAvailableRouletteSpinImage, priceLabel,
                     getMoneyButton, getMoneyLabel, rouletteSettings, tutorialArrowTemplate)

private:
    /// How long input stays blocked for a bonus request that nothing answers.
    static constexpr float BonusPatience = 0.5f;

    void Update() override;
    void OnDisable() override { ReleaseInput(); }

    void OnRouletteSpinButton_Click();
    /// Leaves the list empty when there is nothing left to win.
    void FillRouletteSpinCellsIndices(int loopsCount);
    static Ref<TabPageCell> GetRouletteSpinCellTarget(const std::vector<Ref<TabPageCell>>& unbought);
    void BuySkin(ShopItemId id, int price);
    Routine RouletteRoutine();

    void GetMoneyButton_OnClick();
    void ReleaseInput();
    void RemoveTutorialArrow();

    Ref<UiService> uiService;
    Ref<Button> rouletteSpinButton;
    Ref<Image> availableRouletteSpinImage;
    Ref<Image> notAvailableRouletteSpinImage;
    Ref<Label> priceLabel;
    Ref<Button> getMoneyButton;
    Ref<Label> getMoneyLabel;
    RouletteSettings rouletteSettings;
    Template tutorialArrowTemplate;

    /// The cells that the spin lights in turn. The last is the prize.
    std::vector<Ref<TabPageCell>> rouletteSpinCells;
    Ref<Tab> parentTab;
    ecs::Entity pageEntity;
    Ref<GameObject> tutorialArrow;
    ecs::Filter<With<ExtraCurrency, ExtraCurrencyProcessedEvent>> extraItemsClaimedEventsFilter;
    Tween bonusTimeout;
};

}  // namespace game
