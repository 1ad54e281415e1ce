#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "engine/base/random.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/fwd.h"
#include "platform/headless/headless_device.h"
#include "platform/headless/simulated_clock.h"
#include "playtest/failure.h"
#include "playtest/run_log.h"

namespace platform {
class Offscreen;
}

namespace playtest {

struct Options {
    /// When empty, the game's own.
    std::filesystem::path ContentFolder;
    /// When empty, a temporary one.
    std::filesystem::path DataFolder;
    uint64_t Seed = 1;
    engine::DateTime Clock = std::chrono::sys_days(std::chrono::year(2026) / 1 / 1) + std::chrono::hours(12);
    bool HasAds = false;
    /// Scripts the fakes before the game starts.
    std::function<void(platform::HeadlessDevice&)> PrepareDevice;
};

/// One run of the game without a window, at 60 simulated frames a second, and a player's hands and eyes for it.
///
/// Points are fractions of the window from the top left. A path is the end of an object's path, in whole names; of
/// several objects that match, the first that will do is taken. Whatever cannot be done or does not hold throws.
class Playtest {
public:
    static constexpr int FrameRate = 60;
    static constexpr double UsualPatience = 10;

    /// Loads the first scene. No frame has run yet.
    explicit Playtest(const Options& options = {});
    /// Quits as the app does, unless the game has thrown.
    ~Playtest();

    /// Quits as the app does.
    void EndGame();
    /// The same, and then fails if an error was logged that ExpectError has not claimed.
    void Quit();
    /// Quits, and starts the game again on the same data folder. The device's fakes are new, but for the network.
    void Restart();
    /// The same without quitting, as when the process is killed: what has not been saved is lost.
    void KillAndRestart();

    /// While the app is paused the time passes without frames.
    void Run(double seconds);
    void RunFrames(int64_t count = 1);
    /// Runs one frame, and draws it if there is something to draw with.
    void Frame(engine::GraphicsDevice* graphics = nullptr);
    /// Runs until `condition` holds; false when the time ran out first.
    bool RunUntil(const std::function<bool()>& condition, double seconds = UsualPatience);
    /// Moves only the wall clock, either way.
    void Skip(double seconds);
    /// The simulated seconds since the start.
    double Elapsed() const { return static_cast<double>(frames) / FrameRate; }

    /// Touches an object's centre. Fails when it is hidden or covered.
    void Tap(std::string_view path) { Hold(path, 0); }
    void Hold(std::string_view path, double seconds);
    void Touch(engine::Vector2 point) { Swipe(point, point, 0); }
    void Swipe(engine::Vector2 from, engine::Vector2 to, double seconds);
    void Key(engine::KeyCode key);
    /// Runs until the object is in sight, uncovered and takes touches.
    void Wait(std::string_view path, double seconds = UsualPatience);

    void Pause() { SetPaused(true); }
    void Resume() { SetPaused(false); }
    bool IsPaused() const { return isPaused; }
    void SetNetwork(bool isOn) { device->Shell().IsOnline = isOn; }

    /// Runs one frame that is drawn, and writes it as a PNG.
    void Screenshot(const std::filesystem::path& file);

    bool IsVisible(std::string_view path) const;
    /// Whether Wait would return at once.
    bool CanTap(std::string_view path) const;
    void ExpectVisible(std::string_view path) const;
    /// Also holds when there is no such object.
    void ExpectHidden(std::string_view path) const;
    /// A visible label on or below the object contains `part`.
    void ExpectText(std::string_view path, std::string_view part) const;
    /// An error that contains `part` has been logged. It then no longer fails the run.
    void ExpectError(std::string_view part);

    platform::HeadlessDevice& Device() { return *device; }
    platform::SimulatedClock& Clock() { return clock; }
    const RunLog& Log() const { return log; }
    const std::filesystem::path& DataFolder() const { return dataFolder.Path; }
    /// For the choices of a simulated player. It follows from the seed, and leaves the game's own stream alone.
    engine::RandomStream& Dice() { return dice; }

private:
    /// The folder that was asked for, or a temporary one that goes with this object.
    struct Folder {
        explicit Folder(const std::filesystem::path& given);
        ~Folder();

        std::filesystem::path Path;
        bool IsTemporary;
    };

    void Launch(uint64_t seed);
    void Drag(engine::Vector2 fromPixel, engine::Vector2 toPixel, double seconds);
    void SetPaused(bool paused);
    void RequireForeground() const;
    /// Calls into the engine. After an exception the game is in no state to go on, or to save.
    void Drive(const std::function<void(engine::Engine&)>& step);

    Options options;
    RunLog log;
    Folder dataFolder;
    platform::SimulatedClock clock;
    std::optional<platform::HeadlessDevice> device;
    engine::RandomStream dice;
    std::unique_ptr<platform::Offscreen> offscreen;
    std::optional<engine::Engine> game;
    int64_t frames = 0;
    /// Frame times that have passed since the game last ran one.
    int64_t framesOwed = 0;
    bool isPaused = false;
    bool isOver = false;
};

}  // namespace playtest
