#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Cuts off what lies outside its object's rectangle, for the eye and for touches, in everything below the object.
/// It works on a screen canvas, and expects not to be turned.
class Clip final : public Component {
private:
    void OnCreate() override;
};

}  // namespace engine
