/*
 * Serves integers from a JSON file that is read at the first lookup and kept in memory from then
 * on. A missing or unreadable file counts as empty, so lookups give their fallback.
 */
#include "engine/device/preferences.h"

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/device/storage.h"

namespace engine {
namespace {

constexpr std::string_view FileName = "Preferences.json";

std::map<std::string, int, std::less<>> ReadValues() {
    std::map<std::string, int, std::less<>> values;
    if (!Storage::Exists(FileName)) return values;
    try {
        const auto root = nlohmann::json::parse(Storage::Read(FileName));
        for (const auto& [key, value] : root.get_ref<const nlohmann::json::object_t&>()) {
            // A number written as 1.0 is not an integer to the parser, so it is skipped like a
            // string.
            if (value.is_number_integer()) values[key] = SaturateTo<int>(value.get<double>());
        }
    } catch (const std::exception& error) {
        Log::Warning("Can't read {}. {}", FileName, error.what());
    }
    return values;
}

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) {
    auto& values = Instance().values;
    // An empty map also counts as read, so a missing file is not looked for again.
    if (!values) values = ReadValues();
    const auto found = values->find(key);
    return found == values->end() ? fallback : found->second;
}

}  // namespace engine
