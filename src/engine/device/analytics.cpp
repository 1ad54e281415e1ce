/*
 * Turns typed event parameters into text, one entry for each, keeping their order and any repeated
 * names.
 */
#include "engine/device/analytics.h"

namespace engine {

TextParameters AsText(const AnalyticsParameters& parameters) {
    TextParameters texts;
    for (const auto& [name, value] : parameters) {
        texts.emplace_back(name, std::visit([](const auto& held) { return fmt::format("{}", held); }, value));
    }
    return texts;
}

}  // namespace engine
