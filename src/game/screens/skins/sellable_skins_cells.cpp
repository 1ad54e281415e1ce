/*
 * Defines the shop cells for skins that are not sold for soft currency, but for watching a video
 * or through the special offer. A shared base shows an action button while the skin is unbought
 * and leaves its click to the subclass. The video cell posts a request entity into the world, and
 * its Update later looks for the answer on such entities, matched by skin id. The offer cell just
 * changes the screen.
 */
#include "engine/ecs/filter.h"
#include "engine/scene/component_type.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/button.h"
#include "game/data/service.h"
#include "game/economy/shop/shop_item_by_ads.h"
#include "game/screens/tabs/tab.h"
#include "game/screens/tabs/tab_page_cell.h"
#include "game/services/ads/ad_placement.h"
#include "game/services/ads/ads_components.h"
#include "game/ui/framework/ui_service.h"

namespace game {

/// A skin with a button of its own that sells it, and that jumps when the unbought skin is touched.
class SellableSkinsTabPageCell : public TabPageCell {
public:
    void Init(const LevelContext& level, Tab& tab, game::ShopItemId id) override {
        TabPageCell::Init(level, tab, id);
        OnClickWithSound(actionButton, [this] { OnActionButton_Click(); });
    }

    // The flag makes no difference here, because the button goes away at once either way.
    void SwitchToBoughtState(bool) override { actionButton->Object().SetActive(false); }
    void SwitchToDefaultState() override { actionButton->Object().SetActive(true); }

    FIELDS_WITH_BASE(TabPageCell, actionButton)

private:
    static constexpr float JumpScale = 1.2f;
    static constexpr float JumpUpTime = 0.2f;
    static constexpr float JumpDownTime = 0.15f;

    virtual void OnActionButton_Click() = 0;

    void OnSelectButton_Click() override {
        // A bought skin is selected in the usual way. An unbought one is not selected, and its
        // button jumps to draw the player to it.
        if (IsShopItemBought(ShopItemId)) return TabPageCell::OnSelectButton_Click();

        Transform& button = actionButton->GetTransform();
        // A quick second touch would otherwise leave two sequences driving the same scale. The new
        // one ends at scale 1 wherever the old one stopped.
        buttonJumpSequence.Kill();
        buttonJumpSequence = NewSequence(this)
                                 .Append(TweenScale(button, JumpScale, JumpUpTime).SetEase(Ease::OutBack))
                                 .Append(TweenScale(button, 1, JumpDownTime).SetEase(Ease::Linear));
        PlaySound(SoundId::UiBrightClick);
    }

    Ref<Button> actionButton;
    Sequence buttonJumpSequence;
};

/// Asks for a rewarded video towards its skin, unless any skin is waiting for one already.
class RewardedVideoSkinsTabPageCell final : public SellableSkinsTabPageCell {
    void Init(const LevelContext& level, Tab& tab, game::ShopItemId id) override {
        SellableSkinsTabPageCell::Init(level, tab, id);
        // The filter needs the world, so the real one is built here and not with the member.
        // Update relies on it.
        shopItemByAdsProcessedEventsFilter = decltype(shopItemByAdsProcessedEventsFilter)(*World);
    }

    void OnActionButton_Click() override {
        // This looks for a request from any cell, not just this one, so two skins cannot wait for
        // a video together.
        if (!ecs::Filter<With<ShopItemByAds>>(*World).IsEmpty()) return;
        // The skin id and the ad request sit on one entity, so the answer can be matched to the
        // skin that asked.
        World->Post(ShopItemByAds{ShopItemId}).Set(RequestRewardedAdsEvent{AdPlacement::SkinsOutfitsAdsPayment});
    }

    void Update() override {
        for (auto [entity, request, answer] : shopItemByAdsProcessedEventsFilter) {
            // The filter yields answers for other skins too, and each cell picks out its own
            // successful ones.
            if (request.ShopItemId != ShopItemId || !answer.IsSuccessfully) continue;

            // A successful video does not by itself prove that the skin is bought, so this is
            // checked. If it is not yet bought, the player hears a click and the selection stays.
            const bool isWon = IsShopItemBought(ShopItemId);
            PlaySound(isWon ? SoundId::UiChestIntro : SoundId::UiBrightClick);
            if (isWon) ParentTab->SelectCell(ShopItemId);
        }
    }

    ecs::Filter<With<ShopItemByAds, ShopItemByAdsProcessedEvent>> shopItemByAdsProcessedEventsFilter;
};
REGISTER_COMPONENT(RewardedVideoSkinsTabPageCell);

/// Leads to the special offer.
class InAppPurchaseSkinsTabPageCell final : public SellableSkinsTabPageCell {
    void OnActionButton_Click() override { Service<UiService>::Get().ChangeActiveScreen(UiScreenType::SpecialOffer); }
};
REGISTER_COMPONENT(InAppPurchaseSkinsTabPageCell);

}  // namespace game
