#pragma once

#include "engine/ecs/filter.h"
#include "game/economy/offers/offers.h"
#include "game/screens/offers/offer_screen.h"

namespace game {

/// Puts a timed offer to the player. It pays nothing itself: it attaches the answer to the offer's entity.
template <class Offer>
class ProposalScreen : public OfferScreen {
public:
    void Init(const LevelContext& level) override {
        OfferScreen::Init(level);
        offerFilter = decltype(offerFilter)(level.World);
    }

protected:
    ecs::Entity OfferEntity() const { return offerFilter.First(); }
    const Offer& CurrentOffer() const { return OfferEntity().template Get<Offer>(); }

    void Accept() const { OfferEntity().template Ensure<ApplyEvent>(); }
    void Decline() const {
        OfferEntity().template Ensure<DeclineEvent>();
        Close();
    }

private:
    ecs::Filter<With<Offer>> offerFilter;
};

/// Cash for a video.
class FreeCashScreen final : public ProposalScreen<FreeCash> {
public:
    UiScreenType ScreenType() const override { return UiScreenType::FreeCash; }
    float Show() override;

    FIELDS_WITH_BASE(OfferScreen, getButton, costLabel)

private:
    void GetButton_OnClick();
    void CloseButton_OnClick() override;
    void SendOfferEvent(const std::string& name) const;

    Ref<Button> getButton;
    Ref<Label> costLabel;
    int multiplier = 1;
};

/// Gems for a video.
class ExtraGemsScreen final : public ProposalScreen<ExtraGems> {
public:
    UiScreenType ScreenType() const override { return UiScreenType::ExtraGems; }
    float Show() override;

    FIELDS_WITH_BASE(OfferScreen, getButton, costLabel)

private:
    void GetButton_OnClick();
    void CloseButton_OnClick() override;

    Ref<Button> getButton;
    Ref<Label> costLabel;
};

/// A spell of auto-tap, for a video or for gems.
class AutoTapScreen final : public ProposalScreen<AutoTap> {
public:
    UiScreenType ScreenType() const override { return UiScreenType::AutoTap; }
    float Show() override;

    FIELDS_WITH_BASE(OfferScreen, adsButton, gemsButton)

private:
    void AdsButton_OnClick();
    void GemsButton_OnClick();
    void CloseButton_OnClick() override;
    void Claim(const std::string& eventName);

    Ref<Button> adsButton;
    Ref<Button> gemsButton;
};

/// The flying chest's cash. The first few chests are free; after that, chance decides whether one takes a video.
class FlyChestScreen final : public ProposalScreen<FlyChestPropose> {
public:
    UiScreenType ScreenType() const override { return UiScreenType::FlyChest; }
    float Show() override;

    FIELDS_WITH_BASE(OfferScreen, getButton, costLabel)

private:
    bool DrawIsFree();
    void GetButton_OnClick();
    void CloseButton_OnClick() override;

    Ref<Button> getButton;
    Ref<Label> costLabel;
    bool isFree = false;
};

}  // namespace game
