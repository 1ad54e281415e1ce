#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

namespace engine {

class AudioOutput;
class DeviceServices;
class GraphicsDevice;
class WallClock;

/// Everything that a run takes from outside. With its input, this decides the run.
struct EngineSetup {
    std::filesystem::path ContentFolder;
    std::filesystem::path DataFolder;
    uint64_t Seed = 0;
    const WallClock* Clock = nullptr;
    DeviceServices* Services = nullptr;
    /// Without it the game is silent, and otherwise the same.
    AudioOutput* Sound = nullptr;
};

/// Owns the engine's parts and takes them through a frame. One exists at a time.
class Engine {
public:
    explicit Engine(const EngineSetup& setup);
    ~Engine();

    /// Checks the content and loads the project's first scene.
    void Start();
    /// Draws only when it is given a device. All else in a frame is the same without one.
    void Frame(double realSeconds, GraphicsDevice* device = nullptr);
    void Pause(bool isPaused);
    /// Tells the behaviours, then unloads every scene. An engine that is destroyed without it makes no callbacks.
    void Quit();

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

}  // namespace engine
