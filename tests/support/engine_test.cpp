/*
 * Runs a real engine for tests, over throwaway folders and a clock that moves only when a test
 * steps frames. The constructor writes the project file and starts the engine; a test then adds
 * resources and scenes and calls for frames.
 */
#include "support/engine_test.h"

#include <cstdlib>
#include <fstream>

namespace engine {

ScratchFolder::ScratchFolder() {
    // mkdtemp overwrites the six X's in place, so it needs a buffer of its own that can be written
    // to.
    std::string pattern = std::filesystem::temp_directory_path() / "pallowmere-test-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a scratch folder");
    path = pattern;
}

ScratchFolder::~ScratchFolder() {
    // The overload with an error code does not throw when a file cannot be removed, which a
    // destructor must not do.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

void ScratchFolder::Write(const std::string& file, std::string_view text) const {
    std::filesystem::create_directories((path / file).parent_path());
    std::ofstream(path / file, std::ios::binary) << text;
}

std::string ScratchFolder::Read(const std::string& file) const {
    std::ifstream stream(path / file, std::ios::binary);
    // A file that cannot be opened reads as an empty string.
    return {std::istreambuf_iterator<char>(stream), {}};
}

LogCapture::LogCapture() {
    Log::SetLevel(LogLevel::Error);
    // The listener holds `this`, so the destructor has to take it away before `lines` is gone.
    Log::SetListener([this](LogLevel level, std::string_view line) { lines.emplace_back(level, line); });
}

LogCapture::~LogCapture() {
    Log::SetListener({});
}

std::vector<std::string> LogCapture::Lines(LogLevel from) const {
    std::vector<std::string> found;
    for (const auto& [level, line] : lines) {
        if (level >= from) found.push_back(line);
    }
    return found;
}

std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        return error.what();
    }
    return {};
}

EngineTest::EngineTest() {
    content.Write("Project.yaml", "layers: [Default, UI, Ground, Mobs, MobsTrigger, Tap, TapObject]");
    engine.emplace(EngineSetup{.ContentFolder = content.Path(), .DataFolder = data.Path(), .Seed = 1, .Clock = &clock});
}

EngineTest::~EngineTest() {
    // Quit comes while the clock, the folders and the log are still alive.
    if (engine) engine->Quit();
}

void EngineTest::WriteResource(const std::string& path, std::string_view yaml) const {
    content.Write("Resources/" + path + ".yaml", yaml);
}

Scene& EngineTest::LoadScene(std::string_view yaml) {
    // A new name for each scene, Scene1 and then Scene2, keeps a later one from overwriting an
    // earlier one.
    const std::string path = fmt::format("Scene{}", ++scenesWritten);
    content.Write(path + ".yaml", yaml);
    return Scenes::LoadNow(path);
}

GameObject& EngineTest::Object(std::string_view name) {
    GameObject* object = Scenes::FindObject(name, Include::Inactive);
    if (!object) throw std::runtime_error(fmt::format("No object is named {}", name));
    return *object;
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        clock.Now += TimeSpan(std::chrono::seconds(1)) / 60;
        engine->Frame(1.0 / 60);
    }
}

}  // namespace engine
