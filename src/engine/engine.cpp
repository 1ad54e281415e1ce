/*
 * Builds the engine's parts and takes them through each frame in a fixed order. A frame first
 * takes in time, input and device events, then runs as many fixed steps as are due, then the
 * updates that happen once a frame, and at last layout, drawing and clean-up. Start loads the
 * scene at index 0, and Quit tells the behaviours before their scenes go. The parts are built in
 * the order in which they are declared and destroyed in reverse.
 */
#include "engine/engine.h"

#include "engine/animation/animator.h"
#include "engine/assets/localization.h"
#include "engine/assets/project_settings.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/device/application.h"
#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "engine/device/storage.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/atlas.h"
#include "engine/render/draw_list.h"
#include "engine/render/graphics_device.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_library.h"
#include "engine/render/stage.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scenes.h"
#include "engine/text/typeface.h"
#include "engine/tween/tween_player.h"
#include "engine/ui/canvases.h"
#include "engine/ui/event_system.h"

namespace engine {

/// Each part may use those above it. The scenes come last, so that they are the first to go.
struct Engine::Parts {
    // The clock is dereferenced here, so a setup must have one.
    explicit Parts(const EngineSetup& setup)
        : time(*setup.Clock),
          random(setup.Seed),
          storage(setup.DataFolder),
          resources(setup.ContentFolder),
          device(setup.Services),
          audio(setup.Sound) {}

    void Draw(GraphicsDevice& device);

    Time time;
    Random random;
    Storage storage;
    Preferences preferences;
    Resources resources;
    Localization localization;
    ProjectSettings project;
    Atlas atlas;
    Typefaces typefaces;
    SpriteLibrary sprites;
    Device device;
    Application application;
    Input input;
    Screen screen;
    Stage stage;
    DrawList drawList;
    Canvases canvases;
    EventSystem eventSystem;
    BehaviourLoop behaviours;
    Routines routines;
    TweenPlayer tweens;
    AnimatorLoop animators;
    Audio audio;
    Physics physics;
    Scenes scenes;
};

void Engine::Parts::Draw(GraphicsDevice& device) {
    // The list is filled anew for each drawn frame, the stage before the canvases.
    drawList.Clear();
    drawList.ScreenSize = Screen::Size();
    stage.Draw(drawList);
    canvases.Draw(drawList);
    device.Draw(drawList);
}

Engine::Engine(const EngineSetup& setup) : parts(std::make_unique<Parts>(setup)) {}

Engine::~Engine() {
    // Stopped while all the other parts still exist; their destruction follows this body.
    parts->device.Stop();
}

void Engine::Start() {
    Scenes::CheckAll();
    Scenes::LoadNow(Scenes::PathOf(0));
}

void Engine::Frame(double realSeconds, GraphicsDevice* device) {
    parts->time.BeginFrame(realSeconds);
    parts->input.BeginFrame();
    parts->device.BeginFrame(realSeconds);
    // Newcomers start before any event, fixed step or update of this frame.
    parts->behaviours.StartNewcomers();
    parts->eventSystem.Update();

    // May run not at all, once or several times in a frame. FixedUpdate goes first, so the physics
    // step that follows sees what the behaviours changed.
    while (parts->time.NextFixedStep()) {
        parts->behaviours.FixedUpdate();
        parts->physics.Step();
    }
    // Runs once after the steps, even in a frame that had none.
    parts->physics.Interpolate();

    parts->behaviours.Update();
    parts->routines.Update();
    parts->tweens.Update();
    parts->animators.Update();
    parts->audio.Update();
    parts->stage.Update();

    // Laid out with or without a device, after all updates, so that a frame that is not drawn
    // leaves the same state.
    parts->canvases.Layout();
    if (device) parts->Draw(*device);

    parts->routines.EndFrame();
    parts->scenes.EndFrame();
}

void Engine::Pause(bool isPaused) {
    parts->behaviours.Pause(isPaused);
    parts->audio.Pause(isPaused);
}

void Engine::Quit() {
    // The destructor stops the device again after this, so Stop has to bear a second call.
    parts->device.Stop();
    parts->behaviours.Quit();
    parts->scenes.UnloadAll();
}

}  // namespace engine
