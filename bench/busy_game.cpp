/*
 * Runs the real game for the benchmarks, on a throwaway save and a copy of the content that is
 * rewritten for a larger crowd. The constructor copies and edits the content before it starts the
 * game, since the game reads it from there, then waits for a level and plays the warm-up. After
 * that, each frame moves the simulated finger first and then advances the game. The counting
 * methods query the world that was found when the level started, so that reference has to be
 * renewed whenever the level changes.
 */
#include "busy_game.h"

#include <unistd.h>
#include <yaml-cpp/yaml.h>

#include <fstream>

#include "engine/ecs/filter.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "game/core/game_controller.h"
#include "game/core/level/gameplay_ecs_controller.h"
#include "game/data/level_requests.h"
#include "game/data/service.h"
#include "game/gameplay/dying/dying.h"
#include "game/gameplay/mobs/mob.h"
#include "game/gameplay/movement/movable.h"

namespace {

using namespace engine;
using namespace game;
namespace fs = std::filesystem;

constexpr double WarmUpSeconds = 10;
constexpr int SwipePeriod = 2 * playtest::Playtest::FrameRate;
constexpr int SwipeFrames = playtest::Playtest::FrameRate / 2;
constexpr float WalkingSpeed = 0.5f;

// A YAML node is a handle to shared data, so what the callback changes in its copy shows up in the
// document written back. The file is read whole before the stream truncates it.
void Edit(const fs::path& file, const std::function<void(YAML::Node)>& change) {
    const YAML::Node document = YAML::LoadFile(file);
    change(document);
    std::ofstream(file) << document;
}

// Assigning to the parameter writes through the handle into the document.
void Scale(YAML::Node number, float factor) {
    number = number.as<float>() * factor;
}

/// The shipped content, but that each level of the upgrade gives `factor` mobs, and the ring, the camera and the pools
/// make room for them. A mob may spawn in every frame, or the abilities would keep the crowd at half its size.
fs::path CopyContentForCrowd(int factor, const fs::path& folder) {
    // The area of a ring grows with the square of its radius, so the root keeps the crowd as dense
    // as before: ten times the mobs need about 3.16 times the radius.
    const float widening = std::sqrt(static_cast<float>(factor));
    fs::copy(PROJECT_FOLDER "/content", folder, fs::copy_options::recursive);

    Edit(folder / "Resources/Data/Upgrades/Mobs.yaml", [&](YAML::Node tables) {
        tables["MobSpawnCooldown"]["Value"] = 0.01f;
        YAML::Node value = tables["MobsCount"]["Value"];
        Scale(value["Count"]["step"], static_cast<float>(factor));
        // The camera moves back faster than the ring widens. A factor of 1 leaves the step as it
        // is (2.5 - 1.5 = 1), and a factor of 10 multiplies it by about 6.4.
        for (const char* axis : {"CameraOffsetY", "CameraOffsetZ"}) Scale(value[axis]["step"], 2.5f * widening - 1.5f);
    });
    Edit(folder / "Resources/Level/Hole.yaml", [&](YAML::Node object) {
        YAML::Node hole = object["HoleProvider"];
        Scale(hole["SpawnRadius"], widening);
        // Rounding the factor up keeps a whole count whole: 3.16 becomes 4.
        Scale(hole["InitialCirclesCount"], std::ceil(widening));
    });
    Edit(folder / "Resources/Data/PoolCapacities.yaml", [&](YAML::Node table) {
        for (YAML::Node row : table["poolCapacities"]) {
            const auto id = row["TemplateId"].as<std::string>();
            // Faster spawning also means more mobs on their way down, and more effects.
            if (id == "Mob" || id == "BlueCap") Scale(row["Capacity"], static_cast<float>(factor + 1));
            if (id == "MiniAnnouncer" || id.starts_with("Vfx")) Scale(row["Capacity"], 2);
        }
    });
    return folder;
}

}  // namespace

// The process id keeps benchmarks that run side by side apart. Within one process, a save has to
// be destroyed before the next is made, because the copy does not overwrite an existing file.
LateSave::LateSave() : folder(fs::temp_directory_path() / fmt::format("pallowmere-bench-{}", getpid())) {
    fs::create_directory(folder);
    fs::copy(PROJECT_FOLDER "/bench/Progress.json", folder);
}

LateSave::~LateSave() {
    // With an error code a failed removal is ignored, where the other overload would throw out of
    // the destructor.
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

BusyGame::BusyGame(int mobs) {
    // The division is in whole numbers: 2000 mobs give a factor of 10, and fewer than 200 would
    // give 0. The content lies inside the save's folder and is removed with it; `save` is declared
    // before `play`, so the game is gone by then.
    play.emplace(playtest::Options{.ContentFolder = CopyContentForCrowd(mobs / ShippedCrowd, save.Folder() / "content"),
                                   .DataFolder = save.Folder()});
    AwaitLevel();
    play->Run(WarmUpSeconds);
}

void BusyGame::Frame(GraphicsDevice* graphics) {
    MoveFinger();
    play->Frame(graphics);
}

void BusyGame::GoToLevel(int levelIndex) {
    world->Post(GoToLevelRequest{levelIndex});
    // The reference turns false once the old world is gone. Without this wait, AwaitLevel could
    // accept the level that is being left.
    if (!play->RunUntil([this] { return !world; })) throw std::runtime_error("The level has not ended");
    AwaitLevel();
}

bool BusyGame::IsAboutToSave() const {
    return !ecs::Filter<With<SaveProgressRequest>>(*world).IsEmpty();
}

int BusyGame::LivingMobs() const {
    return ecs::Filter<With<Mob>, Without<Dying>>(*world).Count();
}

int BusyGame::DyingMobs() const {
    return ecs::Filter<With<Mob, Dying>>(*world).Count();
}

int BusyGame::WalkingMobs() const {
    int count = 0;
    for (auto [entity, mob, movable] : ecs::Filter<With<Mob, Movable>, Without<Dying>>(*world)) {
        if (movable.ActualSpeed > WalkingSpeed) ++count;
    }
    return count;
}

void BusyGame::AwaitLevel() {
    const bool isRunning = play->RunUntil([this] {
        // The host is looked up anew on each try, and its world is taken only once it has been
        // initialised.
        auto* host = Scenes::FindComponent<GameplayEcsController>();
        if (host && host->IsInitied()) world = host->World();
        return world && Service<GameController>::Get().State() == GameState::Gameplay;
    });
    if (!isRunning) throw std::runtime_error("No level has started");
}

void BusyGame::MoveFinger() {
    // The counter runs on across levels. At 60 frames a second a period would be 120 frames: press
    // on 0, move on 1 to 29, release on 30, then rest until 120.
    const int step = frames++ % SwipePeriod;
    if (step > SwipeFrames) return;

    const float progress = static_cast<float>(step) / SwipeFrames;
    const Vector2 pixel = Vector2(Lerp(0.3f, 0.7f, progress), 0.5f) * Vector2(Screen::Size());
    if (step == 0) {
        Input::PressTouch(0, pixel);
    } else if (step < SwipeFrames) {
        Input::MoveTouch(0, pixel);
    } else {
        Input::ReleaseTouch(0, pixel);
    }
}
