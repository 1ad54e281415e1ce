#include "playtest/monkey/targets.h"
#include "playtest/monkey/watchdog.h"
#include "playtest/players.h"
#include "playtest/playtest.h"

namespace playtest {

using namespace engine;

namespace {

/// The seconds that a game is left running at least. A restart also ends whatever the game was stuck in.
constexpr double ShortestLife = 240;
/// From a slip of the clock to a wrong year.
constexpr double ClockJumps[] = {20, 600, 7200, 2e5, 4e7};

/// Plays one random trick after another, most of them before the game has come to rest from the last.
class Ape {
public:
    Ape(Playtest& play, double seconds) : play(play), end(play.Elapsed() + seconds), lastStart(play.Elapsed()) {}

    void Play() {
        Watchdog watchdog(play);
        int tricks = 0;
        for (; play.Elapsed() < end; ++tricks) {
            PlayTrick();
            Rest();
            watchdog.Check();
        }
        play.SetNetwork(true);
        play.Skip(-clockError);
        Log::Debug("The monkey played {} tricks, and aimed at {} different things", tricks, targets.Count());
    }

private:
    struct Trick {
        /// In a thousand.
        int Share;
        void (Ape::*Play)();
    };

    void PlayTrick() {
        static constexpr Trick Tricks[] = {
            {480, &Ape::TapTarget}, {40, &Ape::HoldTarget},  {60, &Ape::DragTarget}, {150, &Ape::TapAnywhere},
            {220, &Ape::Swipe},     {20, &Ape::Minimise},    {15, &Ape::PressBack},  {3, &Ape::PressChestKey},
            {4, &Ape::JumpClock},   {6, &Ape::ShakeNetwork}, {2, &Ape::Restart},
        };
        int roll = dice.Range(0, 1000);
        for (const Trick& trick : Tricks) {
            if ((roll -= trick.Share) < 0) return (this->*trick.Play)();
        }
    }

    void TapTarget() { play.Touch(Target()); }
    void TapAnywhere() { play.Touch(Anywhere()); }
    void PressBack() { play.Key(KeyCode::Escape); }
    void PressChestKey() { play.Key(KeyCode::A); }
    void ShakeNetwork() { play.SetNetwork(!OneIn(5)); }

    void HoldTarget() {
        const Vector2 point = Target();
        play.Swipe(point, point, UpTo(1.5f));
    }

    void DragTarget() { SwipeFrom(Target()); }
    void Swipe() { SwipeFrom(Anywhere()); }

    void SwipeFrom(Vector2 from) {
        const Vector2 to = Anywhere();
        play.Swipe(from, to, UpTo(0.5f));
    }

    void Minimise() {
        play.Pause();
        play.Run(UpTo(2));
        if (OneIn(4)) JumpClock();
        play.Resume();
    }

    void JumpClock() {
        const double size = ClockJumps[dice.Range(0, static_cast<int>(std::size(ClockJumps)))];
        const double jump = OneIn(3) ? -size : size;
        Log::Debug("The monkey moves the clock by {} s", jump);
        play.Skip(jump);
        clockError += jump;
    }

    void Restart() {
        if (play.Elapsed() - lastStart < ShortestLife) return;
        Log::Debug("The monkey restarts the game");
        const bool isKilled = OneIn(2);
        if (!isKilled) play.EndGame();
        JumpClock();
        play.KillAndRestart();
        lastStart = play.Elapsed();
    }

    /// Often not at all, and now and then for long enough for a screen to open.
    void Rest() {
        if (!OneIn(3)) play.Run(UpTo(OneIn(8) ? 1.5f : 0.15f));
    }

    Vector2 Target() {
        const std::optional<Vector2> target = targets.Choose(dice);
        return target ? *target : Anywhere();
    }
    Vector2 Anywhere() { return Vector2{dice.Range(0.0f, 1.0f), dice.Range(0.0f, 1.0f)}; }
    double UpTo(float longest) { return std::min<double>(dice.Range(0.0f, longest), end - play.Elapsed()); }
    bool OneIn(int count) { return dice.Range(0, count) == 0; }

    Playtest& play;
    RandomStream& dice = play.Dice();
    Targets targets;
    double end;
    double lastStart;
    double clockError = 0;
};

}  // namespace

void Monkey(Playtest& play, double seconds) {
    play.Resume();
    Ape(play, seconds).Play();
}

}  // namespace playtest
