/*
 * Loads the project's settings and translates layer names into numbers and bit masks. A layer's
 * number is its position in `layers`, and both code and content look names up through FindLayer.
 */
#include "engine/assets/project_settings.h"

#include "engine/assets/resources.h"

namespace engine {
namespace {

std::optional<int> FindLayer(std::string_view name) {
    const auto& layers = ProjectSettings::Instance().layers;
    const auto found = std::ranges::find(layers, name);
    return found == layers.end() ? std::nullopt : std::optional(static_cast<int>(found - layers.begin()));
}

}  // namespace

ProjectSettings::ProjectSettings() {
    // Fields are visited in the order of FIELDS, so `layers` must stand before `layersThatMeet`,
    // whose names are looked up in it.
    Load(Content(Resources::Document("Project")), *this);
}

void ProjectSettings::OnLoaded(const Content& source) const {
    // A mask has 32 bits, one for each layer number from 0 to 31.
    source.Field("layers").Require(!layers.empty() && layers.size() <= 32, "1 to 32 layers");
}

int LayerOf(std::string_view name) {
    const auto layer = FindLayer(name);
    if (!layer) throw std::invalid_argument(fmt::format("The project has no layer '{}'", name));
    return *layer;
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    // With the layers Default and Water, the name Water gives number 1 and sets the bit with value
    // 2.
    for (const std::string_view name : names) mask.Bits |= 1u << LayerOf(name);
    return mask;
}

int LoadLayer(const Content& from) {
    const auto layer = FindLayer(from.Text());
    if (!layer) from.FailExpecting(fmt::format("one of {}", fmt::join(ProjectSettings::Instance().layers, ", ")));
    return *layer;
}

void Load(const Content& from, Layer& layer) {
    layer.Number = LoadLayer(from);
}

void Load(const Content& from, LayerMask& mask) {
    mask = {};
    for (const Content& name : from.Items()) mask.Bits |= 1u << LoadLayer(name);
}

}  // namespace engine
