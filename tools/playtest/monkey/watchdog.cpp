/*
 * Watches over a game under random play and throws a Failure when a balance is negative or
 * something has been missing for too long. Check takes one look at the game, and Await keeps the
 * time at which each condition was last seen to hold.
 */
#include "playtest/monkey/watchdog.h"

#include "engine/ui/event_system.h"
#include "game/core/game_controller.h"
#include "game/data/service.h"
#include "game/ui/framework/ui_service.h"
#include "playtest/autoplay/game_view.h"
#include "playtest/playtest.h"

namespace playtest {

using namespace game;

namespace {

// In seconds. A story sequence suspends saving, and waits for the player.
constexpr double LevelPatience = 30;
constexpr double InputPatience = 30;
constexpr double SavingPatience = 180;

}  // namespace

Watchdog::Watchdog(const Playtest& play)
    : play(play), lastInLevel(play.Elapsed()), lastWithInput(lastInLevel), lastWithSaving(lastInLevel) {}

void Watchdog::Check() {
    // Content other than the game's has no levels.
    if (!Service<GameController>::Has()) return;
    const std::optional<GameView> game = GameView::Look();
    Await(game.has_value(), lastInLevel, LevelPatience, "no level has run");
    // Without a level the other times stand still, so its absence counts against them: after 20 s
    // without one, input that is still off has 10 s left.
    if (!game) return;

    for (const auto& [type, amount] : game->Live.Currencies) {
        // Put this way round, an amount that does not compare at all fails too.
        if (!(amount >= 0)) throw Failure("the {} balance is {}", type, amount.ToString());
    }
    Await(game->Ui.IsInputEnabled() && EventSystem::IsEnabled(), lastWithInput, InputPatience, "input has been off");
    Await(game->Live.IsSaveProgressAvailable, lastWithSaving, SavingPatience, "saving has been suspended");
}

void Watchdog::Await(bool holds, double& lastHeld, double patience, std::string_view complaint) const {
    if (holds) lastHeld = play.Elapsed();
    if (play.Elapsed() - lastHeld > patience) throw Failure("{} since second {:.0f}", complaint, lastHeld);
}

}  // namespace playtest
