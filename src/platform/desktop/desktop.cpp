/*
 * Sets up the window, clock, services and sound of a desktop, hands them to an Engine and drives
 * its frames until something asks to stop. While the window is minimised the loop pauses the game
 * and only pumps events. After the loop, the game quits while everything it was given still
 * exists.
 */
#include "platform/desktop/desktop.h"

#include <atomic>
#include <csignal>
#include <random>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/frame_pacer.h"
#include "platform/desktop/game_window.h"
#include "platform/desktop/speakers.h"

namespace platform {

using namespace engine;

namespace {

// A signal handler may do very little, so it only sets this flag, which Play reads at each turn of
// its loop.
std::atomic<bool> isSignalled = false;

void QuitOnSignals() {
    for (const int number : {SIGINT, SIGTERM, SIGHUP}) {
        std::signal(number, [](int) { isSignalled = true; });
    }
}

void Play(Engine& game, GameWindow& window) {
    FramePacer pacer;
    bool isPaused = false;
    while (!window.IsClosed() && !isSignalled && !Application::IsQuitRequested()) {
        // These differ only when the state has just changed, so Pause is called once per change.
        if (window.IsMinimized() != isPaused) {
            isPaused = !isPaused;
            Log::Debug("{}", isPaused ? "Paused" : "Resumed");
            game.Pause(isPaused);
        }
        if (isPaused) {
            // Only the events can tell that the window is back, and the wait inside keeps this
            // loop from spinning.
            window.PumpEvents();
            continue;
        }
        // Events are read after the wait, so that the frame answers the newest of them.
        const double seconds = pacer.AwaitFrame(Time::TargetFrameRate());
        window.PumpEvents();
        game.Frame(seconds, &window.Graphics());
        window.Present();
    }
}

}  // namespace

void RunOnDesktop(const std::filesystem::path& contentFolder, const std::filesystem::path& dataFolder) {
    QuitOnSignals();

    GameWindow window;
    const SystemClock clock;
    DesktopDevice device(dataFolder, Callbacks::Worker::RunsFreely);
    const auto speakers = OpenSpeakers();
    // The engine holds pointers to the clock, device and speakers, so it is declared after them
    // and destroyed before them.
    Engine game({.ContentFolder = contentFolder,
                 .DataFolder = dataFolder,
                 .Seed = std::random_device()(),
                 .Clock = &clock,
                 .Services = &device,
                 .Sound = speakers.get()});

    window.Show(Application::ProductName());
    game.Start();
    Play(game, window);
    Log::Debug("Quitting");
    game.Quit();
}

}  // namespace platform
