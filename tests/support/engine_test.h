#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/assets/content.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"

namespace engine {

/// A folder that is deleted with this object.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();

    const std::filesystem::path& Path() const { return path; }
    void Write(const std::string& file, std::string_view text) const;
    std::string Read(const std::string& file) const;

private:
    std::filesystem::path path;
};

/// Collects the log for as long as it lives, and keeps it off the terminal.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    /// The lines of that level or a graver one.
    std::vector<std::string> Lines(LogLevel from = LogLevel::Debug) const;
    void Clear() { lines.clear(); }

private:
    std::vector<std::pair<LogLevel, std::string>> lines;
};

/// The message of what `action` throws; empty when it does not.
std::string ErrorOf(const std::function<void()>& action);

/// Loads a value as if it were the whole of a file named Test.yaml.
template <class T>
T Parse(const std::string& yaml) {
    return Content(ParseYaml(yaml, "Test.yaml", {})).As<T>();
}

/// A running engine whose content each test writes for itself.
class EngineTest : public testing::Test {
protected:
    struct ManualClock final : WallClock {
        DateTime UtcNow() const override { return Now; }
        TimeSpan UtcOffset() const override { return {}; }
        DateTime Now = std::chrono::sys_days(std::chrono::year(2026) / 1 / 1);
    };

    EngineTest();
    ~EngineTest() override;

    /// Writes Resources/<path>.yaml.
    void WriteResource(const std::string& path, std::string_view yaml) const;
    /// Loads one more scene, at once.
    Scene& LoadScene(std::string_view yaml);
    /// The object of that name, active or not.
    static GameObject& Object(std::string_view name);
    template <class T>
    static T& ComponentOf(std::string_view name) {
        return Object(name).RequireComponent<T>();
    }

    /// At 60 frames a second.
    void RunFrames(int count = 1);
    void RunSeconds(double seconds) { RunFrames(static_cast<int>(std::lround(seconds * 60))); }

    LogCapture log;
    ScratchFolder content;
    ScratchFolder data;
    ManualClock clock;
    std::optional<Engine> engine;

private:
    int scenesWritten = 0;
};

}  // namespace engine
