#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/fields.h"
#include "engine/base/current.h"

namespace engine {

/// A layer's number. In content it is its name.
struct Layer {
    int Number = 0;
};

/// What the file Project.yaml says about the content as a whole.
class ProjectSettings : public Current<ProjectSettings> {
public:
    ProjectSettings();

    std::string productName;
    std::string version;
    /// The scenes by build index, as paths from the content folder. The first one starts the game.
    std::vector<std::string> scenes;
    /// The names of the layers by number.
    std::vector<std::string> layers{"Default"};
    /// The pairs of layers whose colliders touch. Without the key, all do.
    std::optional<std::vector<std::array<Layer, 2>>> layersThatMeet;

    FIELDS(productName, version, scenes, layers, layersThatMeet)
    void OnLoaded(const Content& source) const;
};

/// The number of a layer. Throws for a name that the project does not declare.
int LayerOf(std::string_view name);

/// A set of layers. In content it is a list of their names.
struct LayerMask {
    uint32_t Bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static LayerMask Of(std::initializer_list<std::string_view> names);

    bool Contains(int layer) const { return (Bits >> layer & 1) != 0; }
};

int LoadLayer(const Content& from);
void Load(const Content& from, Layer& layer);
void Load(const Content& from, LayerMask& mask);

}  // namespace engine
