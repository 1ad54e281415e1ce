#pragma once

#include "engine/ecs/filter.h"
#include "game/economy/offers/offers.h"
#include "game/economy/offline/x2_profit.h"
#include "game/ui/offers/offer_item_hud.h"
#include "game/ui/offers/timer_text.h"

namespace game {

/// Free cash: the time that is left to take it, and a badge when the sum has been raised.
class FreeCashOfferItemHud final : public OfferItemHud {
public:
    void Init(const LevelContext& level) override;
    std::string_view ProductId() const override { return "free_cash"; }
    bool IsOfferBuy() const override { return freeCashFilter.IsEmpty(); }
    void UpdateView() override;

    FIELDS_WITH_BASE(OfferItemHud, filledImage, notificator, notificatorLabel)

private:
    void OnDisable() override { isVisualApply = false; }

    Ref<Image> filledImage;
    Ref<GameObject> notificator;
    Ref<Label> notificatorLabel;
    ecs::Filter<With<FreeCash, Active>> freeCashFilter;
    /// The badge has been set for this period.
    bool isVisualApply = false;
};

/// Extra gems: the time that is left to take them.
class ExtraGemsOfferItemHud final : public OfferItemHud {
public:
    void Init(const LevelContext& level) override;
    std::string_view ProductId() const override { return "extra_gems"; }
    bool IsOfferBuy() const override { return extraGemsFilter.IsEmpty(); }
    void UpdateView() override;

    FIELDS_WITH_BASE(OfferItemHud, filledImage)

private:
    Ref<Image> filledImage;
    ecs::Filter<With<ExtraGems, Active>> extraGemsFilter;
};

/// Auto-tap: the time that is left to accept it, and then the time that it goes on tapping.
class AutoTapOfferItemHud final : public OfferItemHud {
public:
    void Init(const LevelContext& level) override;
    std::string_view ProductId() const override { return "auto_tap"; }
    bool IsOfferBuy() const override { return waitingAutoTapFilter.IsEmpty() && autoTapFilter.IsEmpty(); }
    void UpdateView() override;

    FIELDS_WITH_BASE(OfferItemHud, textLabel, filledImage)

private:
    static constexpr std::string_view AutoText = "AutoTap";
    static constexpr std::string_view ActiveText = "Active";

    void OfferButton_OnClick() override;

    Ref<Label> textLabel;
    Ref<Image> filledImage;
    ecs::Filter<With<AutoTap, Waiting>> waitingAutoTapFilter;
    ecs::Filter<With<AutoTap, Active>> autoTapFilter;
};

/// Double profit, from the moment the story opens it: its timer, or its name while that is empty.
class X2ProfitOfferItemHud final : public OfferItemHud {
public:
    void Init(const LevelContext& level) override;
    std::string_view ProductId() const override { return "profit"; }
    void UpdateView() override;

    FIELDS_WITH_BASE(OfferItemHud, timerLabel)

private:
    void ShowTime(float seconds);

    Ref<Label> timerLabel;
    ecs::Filter<With<X2Profit, Active>> x2ProfitOfferFilter;
    TimerText timerText;
};

/// The reward chests that wait to be opened: the top one, and how many there are.
class RewardChestOfferItemHud final : public OfferItemHud {
public:
    void Init(const LevelContext& level) override;
    std::string_view ProductId() const override { return "reward_chest"; }
    bool IsOfferBuy() const override;

    FIELDS_WITH_BASE(OfferItemHud, chestImage, chestCounterObject, chestCountLabel)

private:
    void ShowCount(int count);

    Ref<Image> chestImage;
    Ref<GameObject> chestCounterObject;
    Ref<Label> chestCountLabel;
};

}  // namespace game
