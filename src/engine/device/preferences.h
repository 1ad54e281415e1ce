#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/current.h"

namespace engine {

/// The device's key-value store: the integers in the data folder's Preferences.json, read at the first question.
class Preferences : public Current<Preferences> {
public:
    static int GetInt(std::string_view key, int fallback = 0);

private:
    std::optional<std::map<std::string, int, std::less<>>> values;
};

}  // namespace engine
