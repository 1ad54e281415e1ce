#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/base/current.h"

namespace engine {

/// The data folder, which outlives the run. Files are given by name. What fails throws std::system_error.
class Storage : public Current<Storage> {
public:
    explicit Storage(std::filesystem::path dataFolder) : folder(std::move(dataFolder)) {}

    static std::filesystem::path PathOf(std::string_view name) { return Instance().folder / name; }
    static bool Exists(std::string_view name);
    static std::string Read(std::string_view name);

    /// Replaces the file in one step, once the new bytes are on disk: a failure or a crash leaves the old file whole.
    static void Write(std::string_view name, std::string_view bytes);

    /// Keeps the file's bytes beside it as "<name>.1", or under the next number that is free, and returns that name.
    /// A file that cannot be copied is moved there.
    static std::string KeepCopy(std::string_view name);

private:
    std::filesystem::path folder;
};

}  // namespace engine
