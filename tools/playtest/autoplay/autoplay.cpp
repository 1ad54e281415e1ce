#include "engine/render/camera.h"
#include "game/gameplay/mobs/mob.h"
#include "game/narrative/tutorials/tutorial.h"
#include "game/ui/framework/ui_service.h"
#include "playtest/autoplay/errands.h"
#include "playtest/autoplay/game_view.h"
#include "playtest/autoplay/hands.h"
#include "playtest/autoplay/journal.h"
#include "playtest/autoplay/shopping.h"
#include "playtest/players.h"
#include "playtest/playtest.h"

namespace playtest {

using namespace game;

namespace {

// In seconds.
constexpr double SwipeTime = 0.4;
constexpr double RestAfterSwipe = 0.8;
constexpr double BetweenErrands = 12;
constexpr double Patience = 120;
constexpr double TidyingUp = 8;

/// How far round the hole a swipe goes, in degrees.
constexpr float SwipeArc = 70;

/// What keeps the player from the crowd, or nothing.
std::string Hindrance(const GameView& game) {
    const UiScreenType screen = game.Ui.CurrentScreenType();
    if (screen != UiScreenType::None) return "the screen " + NameOf(screen);
    if (game.Story().ActiveSequence) return "a story sequence";
    if (!game.Ui.IsInputEnabled()) return "input that is switched off";
    const Ref<Tutorial>& tutorial = game.Story().ActiveTutorial;
    return tutorial && tutorial->IsLockTouches ? "the tutorial " + NameOf(tutorial->Id) : "";
}

/// Swipes mobs in, and between swipes does what the game asks for and, now and then, what it has to offer.
class Autoplayer {
public:
    explicit Autoplayer(Playtest& play) : play(play), hands(play), lastFree(play.Elapsed()) {}

    /// The last seconds go on closing what is open, so that a script can go on from the plain HUD.
    void Play(double seconds) {
        const double end = play.Elapsed() + seconds;
        PlayUntil(end - std::min(TidyingUp, seconds / 4));
        nextErrands = std::numeric_limits<double>::infinity();
        PlayUntil(end);
        journal.Close();
    }

private:
    /// So that an errand that comes to nothing cannot take up the whole game.
    static constexpr int MostErrandsInRound = 6;

    void PlayUntil(double end) {
        hands.StopAt(end);
        while (!hands.IsTimeUp()) {
            const std::optional<GameView> game = GameView::Look();
            if (game) journal.Observe(*game);
            if (!game || !Act(*game)) hands.Rest(Hands::Settling);
        }
    }

    bool Act(const GameView& game) {
        const std::string hindrance = Hindrance(game);
        if (hindrance.empty()) lastFree = play.Elapsed();
        if (play.Elapsed() - lastFree > Patience) throw Failure("the player cannot get past {}", hindrance);

        if (FollowTutorial(hands, game) || FollowStory(hands, game) || AnswerScreen(hands, game)) return true;
        if (!hindrance.empty()) return false;
        if (play.Elapsed() >= nextErrands && RunErrands(game)) return true;
        return ClosePanel(hands, game) || Swipe(game);
    }

    /// One step of a round, which ends with the shopping.
    bool RunErrands(const GameView& game) {
        if (errandsInRound++ < MostErrandsInRound) {
            if (ClaimQuest(hands, game) || WearBestItem(hands, game) || ClosePanel(hands, game) ||
                EmptyPiggyBank(hands, game) || OpenPrestige(hands, game) || OpenOffer(hands, game)) {
                return true;
            }
        }
        const ShoppingList list = PlanShopping(game);
        const bool hasShopped = BuyUpgrades(hands, game, list);
        errandsInRound = 0;
        nextErrands = play.Elapsed() + BetweenErrands;
        if (!list.HasNextLevel) return hasShopped;

        ClosePanel(hands, game);
        OpenLevelsMap(hands, game);
        return true;
    }

    /// Through one of the mobs, and on round the hole.
    bool Swipe(const GameView& game) {
        std::vector<Vector3> standing;
        for (auto [entity, mob] : game.All<Mob>()) {
            if (mob.State == MobState::Normal) standing.push_back(mob.Transform->Position());
        }
        if (standing.empty()) return false;

        const Vector3 from = standing[play.Dice().Range(0, static_cast<int>(standing.size()))];
        const Vector3 to = Euler({0, play.Dice().Range(0, 2) == 0 ? SwipeArc : -SwipeArc, 0}) * from;
        const Camera& camera = *game.Live.MainCamera;
        if (!hands.Swipe(camera.WorldToScreenPoint(from), camera.WorldToScreenPoint(to), SwipeTime)) return false;
        hands.Rest(RestAfterSwipe);
        return true;
    }

    Playtest& play;
    Hands hands;
    Journal journal;
    double lastFree;
    double nextErrands = 0;
    int errandsInRound = 0;
};

}  // namespace

void Autoplay(Playtest& play, double seconds) {
    play.Resume();
    Autoplayer(play).Play(seconds);
}

}  // namespace playtest
