/*
 * Turns what the view shows into presses, one errand to a function. Most errands gate a press with
 * conditions and try their candidates in order of preference, joined by ||, so that a press which
 * fails leads on to the next candidate. Finding a widget or a button yields null when it is hidden
 * or absent, and Hands::Press answers null with false, so callers pass results on unchecked. The
 * view is read afresh by the caller after an errand has answered true.
 */
#include "playtest/autoplay/errands.h"

#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "game/bridge/lifecycle/activation.h"
#include "game/data/service.h"
#include "game/economy/equipment/equipment_service.h"
#include "game/economy/offers/fly_chest.h"
#include "game/economy/offline/x2_profit.h"
#include "game/gameplay/buildings/buyable.h"
#include "game/gameplay/buildings/piggy_bank.h"
#include "game/narrative/tutorials/tutorial.h"
#include "game/services/ads/ads_service.h"
#include "game/ui/framework/hud_element.h"
#include "game/ui/framework/hud_service.h"
#include "game/ui/framework/ui_screen.h"
#include "game/ui/framework/ui_service.h"
#include "game/ui/tutorial/tutorial_button.h"
#include "playtest/autoplay/game_view.h"
#include "playtest/autoplay/hands.h"

namespace playtest {

using namespace game;

namespace {

// The piggy bank is worth a tap when it is this full, or holds this many seconds of income.
constexpr float FullEnough = 0.6f;
constexpr double RichEnough = 10;

// The rest after a press on an offer, in seconds. It is three times the usual Hands::Settling.
constexpr double VideoTime = 1.5;

// The first button with that id decides: if it cannot be pressed, a later one with the same id is
// not tried.
bool PressListed(Hands& hands, TutorialButtonId id) {
    for (const TutorialButton* button : Scenes::FindComponents<TutorialButton>()) {
        if (button->Id() == id) return hands.Press(&button->Object());
    }
    return false;
}

// Looks only below the widget's own object and only at active objects. The hidden check comes
// first, so the element is not fetched at all while it is hidden.
const GameObject* FindInWidget(const GameView& game, HudElementType type, std::string_view name) {
    if (game.Hud.IsHudElementHidden(type)) return nullptr;
    return FindActive(game.Hud.GetHudElement<HudElement>(type)->Object(), name);
}

bool HasTicketOrVideo(const GameView& game) {
    return game.Live.TicketsCurrency() > 0 || Service<AdsService>::Get().IsAdsEnable();
}

// Also false when there is no active booster at all, since First() then gives an empty entity.
bool IsDoubleProfitSpent(const GameView& game) {
    const ecs::Entity booster = game.All<X2Profit, Active>().First();
    return booster && booster.Get<X2Profit>().CurrentTime <= 0;
}

// False means that nothing here could be taken, and AnswerScreen then goes on to close the screen.
bool TakeWhatIsOffered(Hands& hands, const GameView& game, const GameObject& screen) {
    const auto press = [&](std::string_view name) { return hands.Press(FindActive(screen, name), VideoTime); };
    switch (game.Ui.CurrentScreenType()) {
        case UiScreenType::FreeCash:
        case UiScreenType::ExtraGems:
        case UiScreenType::FlyChest: return press("GetButton");
        case UiScreenType::AutoTap: return press("AdsButton");
        // While the booster still has time left, the button is left alone and the screen is only
        // closed.
        case UiScreenType::X2Profit: return IsDoubleProfitSpent(game) && press("AdsButton");
        // The plain reward is the fallback for when the video button is missing or does not
        // respond.
        case UiScreenType::OfflineReward: return press("AdsButton") || press("PlainButton");
        case UiScreenType::RewardChest: return press("OpenButton") || press("ContinueButton");
        case UiScreenType::EquipItem:
            // An item that is already worn gets no press, so the screen falls through to being
            // closed instead of being answered again and again.
            return !Service<EquipmentService>::Get().IsItemEquip(game.Live.SelectedEquipItemId) && press("EquipButton");
        case UiScreenType::Prestige: return PressListed(hands, TutorialButtonId::BuyPrestigeButton);
        case UiScreenType::LevelsMap: return PressListed(hands, TutorialButtonId::UnlockNextLevelButton);
        default: return false;
    }
}

}  // namespace

bool FollowTutorial(Hands& hands, const GameView& game) {
    const Ref<Tutorial> tutorial = game.Story().ActiveTutorial;
    // Tutorials that point in another way than by a tap, or at nothing, are left to the rest of
    // the chain in the caller.
    if (!tutorial || tutorial->FingerType != TutorialFingerType::Tap || !tutorial->TargetTransform) return false;
    return hands.Press(&tutorial->TargetTransform->Object());
}

bool FollowStory(Hands& hands, const GameView& game) {
    // The bubble gets a rest of 2 * 0.5 = 1 second, the start button the usual half.
    return hands.Press(FindInWidget(game, HudElementType::DialogBubble, "Bubble"), 2 * Hands::Settling) ||
           hands.Press(FindInWidget(game, HudElementType::IntroStartButton, "StartButton"));
}

bool AnswerScreen(Hands& hands, const GameView& game) {
    const UiScreenType type = game.Ui.CurrentScreenType();
    // While IsShowing holds for the screen nothing is touched, and the caller comes back to it
    // with a later look.
    if (type == UiScreenType::None || game.Ui.IsShowing(type)) return false;

    const GameObject& screen = game.Ui.GetScreen<UiScreen>(type)->Object();
    if (TakeWhatIsOffered(hands, game, screen)) return true;
    // Once a cross is found its press is the final answer. The last button is tried only on a
    // screen without one.
    if (const GameObject* close = FindActive(screen, "CloseButton")) return hands.Press(close);

    // A screen without a cross has its way out at the bottom.
    const std::vector<Button*> buttons = screen.GetComponentsInChildren<Button>();
    return !buttons.empty() && hands.Press(&buttons.back()->Object());
}

bool OpenOffer(Hands& hands, const GameView& game) {
    const auto open = [&](std::string_view widget) {
        return hands.Press(FindInWidget(game, HudElementType::BoosterWidgets, widget));
    };
    // The two chests come first because they need neither a ticket nor a video, unlike the offers
    // below the HasTicketOrVideo check.
    if (open("RewardChestWidget")) return true;
    for (auto [entity, offer] : game.All<FlyChestPropose, Active>()) {
        const FlyChest* chest = offer.FlyChestEntity.TryGet<FlyChest>();
        // The first chest whose collider is running settles the matter, even if the press on it
        // fails.
        if (chest && chest->Collider->IsRunning()) return hands.Press(&chest->Collider->Object());
    }
    if (!HasTicketOrVideo(game)) return false;
    // The order is the preference. The double profit is opened only once its time has run out, and
    // the auto tap only while one is waiting.
    return (IsDoubleProfitSpent(game) && open("X2ProfitWidget")) || open("FreeCashWidget") || open("ExtraGemsWidget") ||
           (!game.All<AutoTap, Waiting>().IsEmpty() && open("AutoTapWidget"));
}

bool EmptyPiggyBank(Hands& hands, const GameView& game) {
    const ecs::Entity entity = game.All<PiggyBankBuilding, Bought>().First();
    if (!entity) return false;
    const PiggyBankBuilding& bank = entity.Get<PiggyBankBuilding>();
    // Either condition is enough. With an average income of 50 a second, a bank holding more than
    // 50 * 10 = 500 is worth a tap even when it is less than 0.6 full.
    const bool isWorthIt = bank.FilledFactor > FullEnough ||
                           bank.CurrentProfit > game.Progress.LongTermAverageProfitPerSecond * RichEnough;
    return isWorthIt && hands.Press(&bank.Transform->Object());
}

bool OpenPrestige(Hands& hands, const GameView& game) {
    return game.Live.PrestigePercent >= 1 && PressListed(hands, TutorialButtonId::PrestigeButton);
}

bool OpenLevelsMap(Hands& hands, const GameView& game) {
    // The level itself is unlocked later, when AnswerScreen meets the map that this press opens.
    return game.Live.CanUnlockNextLevel && PressListed(hands, TutorialButtonId::LevelsMapButton);
}

}  // namespace playtest
