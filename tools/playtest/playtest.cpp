/*
 * Runs the engine without a window, on simulated time, and plays the part of the user's hands and
 * eyes. Frame is the step by which time passes: runs, waits, touches and keys all go through it.
 * Starting, running a frame, pausing and quitting reach the engine through Drive, which leaves the
 * run marked as over when one of them throws. Launch sets up a fresh device and then the engine
 * that uses it, for the first start and for each restart.
 */
#include "playtest/playtest.h"

#include <cstdlib>

#include "engine/base/time_text.h"
#include "engine/render/screen.h"
#include "engine/scene/game_object.h"
#include "engine/ui/event_system.h"
#include "platform/folders.h"
#include "platform/headless/offscreen.h"
#include "playtest/sight.h"

namespace playtest {

using namespace engine;

namespace {

constexpr int Finger = 0;

int64_t ToFrames(double seconds) {
    // Rounded to the nearest frame, so 0.02 s is one frame and 0.008 s is none.
    return SaturateTo<int64_t>(std::round(seconds * Playtest::FrameRate));
}

/// A frame is no whole number of the clock's steps, so the clock follows the frame count and does not drift.
TimeSpan TimeOfFrame(int64_t frame) {
    return TimeSpan(std::chrono::seconds(frame)) / Playtest::FrameRate;
}

Vector2 ToPixels(Vector2 point) {
    // Points count from the top and pixels from the bottom: in a window of 800 by 600, (0.5, 0.25)
    // becomes (400, 450).
    return Vector2(point.x, 1 - point.y) * Vector2(Screen::Size());
}

}  // namespace

Playtest::Folder::Folder(const std::filesystem::path& given) : Path(given), IsTemporary(given.empty()) {
    if (!IsTemporary) return;
    std::string pattern = std::filesystem::temp_directory_path() / "pallowmere-playtest-XXXXXX";
    // mkdtemp replaces the X's in place, so afterwards the string holds the path of the new
    // folder.
    if (!mkdtemp(pattern.data())) throw Failure("Can't make the temporary folder {}", pattern);
    Path = pattern;
}

Playtest::Folder::~Folder() {
    std::error_code ignored;
    // With an error code, a file that can't be removed does not throw out of the destructor.
    if (IsTemporary) std::filesystem::remove_all(Path, ignored);
}

// The dice get the complement of the seed, so that they do not start from the same seed as the
// game. They are made once and run on through restarts.
Playtest::Playtest(const Options& options) : options(options), dataFolder(options.DataFolder), dice(~options.Seed) {
    clock.Now = options.Clock;
    Launch(options.Seed);
}

void Playtest::Launch(uint64_t seed) {
    // This destroys the previous device, so a game that still uses it has to be gone by now, as
    // KillAndRestart sees to.
    device.emplace(dataFolder.Path);
    device->Java().Script.AreAdsEnabled = options.HasAds;
    if (options.PrepareDevice) options.PrepareDevice(*device);

    game.emplace(EngineSetup{
        .ContentFolder = options.ContentFolder.empty() ? platform::DefaultContentFolder() : options.ContentFolder,
        .DataFolder = dataFolder.Path,
        .Seed = seed,
        .Clock = &clock,
        .Services = &*device});
    framesOwed = 0;
    isPaused = isOver = false;
    Drive(&Engine::Start);
}

Playtest::~Playtest() {
    try {
        EndGame();
    } catch (const std::exception& error) {
        engine::Log::Error("{}", error.what());
    }
}

void Playtest::Quit() {
    // Comes first, so that errors logged while quitting count as well.
    EndGame();
    if (const auto errors = log.Lines(LogLevel::Error); !errors.empty()) {
        throw Failure("The game logged {} error(s), first: {}", errors.size(), errors.front());
    }
}

void Playtest::EndGame() {
    // Skipped after an earlier end or an exception, so calling this again does nothing.
    if (!isOver) Drive(&Engine::Quit);
    isOver = true;
}

void Playtest::Restart() {
    EndGame();
    KillAndRestart();
}

void Playtest::KillAndRestart() {
    // Read before Launch replaces the device, whose new shell would not know it.
    const bool isOnline = device->Shell().IsOnline;
    // If the launch fails, the destructor must not try to quit a game that is gone.
    isOver = true;
    game.reset();
    offscreen.reset();
    // The frame count moves the seed on, so the restarted game does not repeat its start, yet the
    // run can be repeated: seed 1 after 600 frames gives 601.
    Launch(options.Seed + static_cast<uint64_t>(frames));
    SetNetwork(isOnline);
}

void Playtest::Drive(const std::function<void(Engine&)>& step) {
    if (isOver) throw Failure("the game is no longer running");
    // Set beforehand and cleared only when the step returns, so an exception leaves the run over
    // without a catch here.
    isOver = true;
    step(*game);
    isOver = false;
}

void Playtest::Frame(GraphicsDevice* graphics) {
    // The difference is added, instead of the clock being set from the frame count, so that jumps
    // made by Skip are kept.
    clock.Now += TimeOfFrame(frames + 1) - TimeOfFrame(frames);
    ++frames;
    ++framesOwed;
    if (isPaused) return;

    Drive([this, graphics](Engine& running) {
        // The first frame after a pause gets all the time that was missed: after 120 paused frames
        // it is told 121 / 60 s.
        running.Frame(static_cast<double>(std::exchange(framesOwed, 0)) / FrameRate, graphics);
    });
    if (Application::IsQuitRequested()) EndGame();
}

void Playtest::Run(double seconds) {
    RunFrames(ToFrames(seconds));
}

void Playtest::RunFrames(int64_t count) {
    for (int64_t i = 0; i < count; ++i) Frame();
}

bool Playtest::RunUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first frame and again after the last, so 0 seconds still
    // gives it one chance.
    for (int64_t left = ToFrames(seconds); !condition(); --left) {
        if (left <= 0) return false;
        Frame();
    }
    return true;
}

void Playtest::Skip(double seconds) {
    clock.Now += FromSeconds(seconds);
}

void Playtest::Hold(std::string_view path, double seconds) {
    const Vector2 point = CenterOnScreen(Pick(path, WhyUntouchable));
    // Only a warning, and the touch is still made.
    if (!EventSystem::IsEnabled()) engine::Log::Warning("{} is touched while input is switched off", path);
    Drag(point, point, seconds);
}

void Playtest::Swipe(Vector2 from, Vector2 to, double seconds) {
    Drag(ToPixels(from), ToPixels(to), seconds);
}

void Playtest::Drag(Vector2 fromPixel, Vector2 toPixel, double seconds) {
    RequireForeground();
    Input::PressTouch(Finger, fromPixel);
    Frame();
    // A touch that stays in place may have no steps, which leaves one frame pressed and one
    // released. A swipe gets at least one, so that the finger arrives before it lifts.
    const int64_t steps = std::max<int64_t>(ToFrames(seconds), fromPixel == toPixel ? 0 : 1);
    for (int64_t step = 1; step <= steps; ++step) {
        Input::MoveTouch(Finger, Lerp(fromPixel, toPixel, static_cast<float>(step) / static_cast<float>(steps)));
        Frame();
    }
    Input::ReleaseTouch(Finger, toPixel);
    Frame();
}

void Playtest::Key(KeyCode key) {
    RequireForeground();
    Input::PressKey(key);
    Frame();
}

void Playtest::Wait(std::string_view path, double seconds) {
    // A paused app runs no engine frames, so the wait could not be expected to get anywhere.
    RequireForeground();
    // After a timeout the same test is made once more through Pick, for the Failure that it
    // throws.
    if (!RunUntil([&] { return CanTap(path); }, seconds)) Pick(path, WhyUnresponsive);
}

void Playtest::SetPaused(bool paused) {
    // The engine hears only of changes, so a second Pause or Resume in a row does nothing.
    if (std::exchange(isPaused, paused) != paused) Drive([paused](Engine& running) { running.Pause(paused); });
}

void Playtest::RequireForeground() const {
    if (isPaused) throw Failure("the app is paused");
}

void Playtest::Screenshot(const std::filesystem::path& file) {
    RequireForeground();
    // Made for the first screenshot and kept for later ones, until a restart drops it.
    if (!offscreen) offscreen = std::make_unique<platform::Offscreen>(Screen::Size());
    Frame(&offscreen->Graphics());
    offscreen->SavePng(file);
}

bool Playtest::IsVisible(std::string_view path) const {
    return TryPick(path, WhyInvisible) != nullptr;
}

bool Playtest::CanTap(std::string_view path) const {
    return TryPick(path, WhyUnresponsive) != nullptr;
}

void Playtest::ExpectVisible(std::string_view path) const {
    Pick(path, WhyInvisible);
}

void Playtest::ExpectHidden(std::string_view path) const {
    if (const GameObject* object = TryPick(path, WhyInvisible)) throw Failure("{} is visible", object->Path());
}

void Playtest::ExpectText(std::string_view path, std::string_view part) const {
    Pick(path, [part](const GameObject& object) { return WhyNotReading(object, part); });
}

void Playtest::ExpectError(std::string_view part) {
    if (!log.TakeErrors(part)) throw Failure("no such error has been logged");
}

}  // namespace playtest
