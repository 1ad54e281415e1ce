#pragma once

#include <optional>

#include "engine/assets/project_settings.h"
#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace engine {

/// Looks along its object's z axis, in perspective. The main camera is drawn to the screen, and any other to its
/// target texture, if it has one.
///
/// A viewport point runs from (0, 0) at the bottom left to (1, 1), and a screen point is the same in pixels. The z of
/// either is the distance in front of the camera.
class Camera final : public Component {
public:
    /// The oldest active camera without a target texture; null when there is none.
    static Camera* Main();

    /// From the bottom of the picture to its top, in degrees.
    float fieldOfView = 60;
    float nearClip = 0.3f;
    float farClip = 500;
    LayerMask cullingMask = LayerMask::All();
    /// A plain colour, which may be clear, in place of the scene's sky.
    std::optional<Color> background;

    FIELDS(fieldOfView, nearClip, farClip, cullingMask, background)
    void OnLoaded(const Content& source) const;

    /// The camera does not own its target, and draws nothing once that is gone.
    const RenderTexture* TargetTexture() const { return target ? target->Get() : nullptr; }
    void SetTargetTexture(const RenderTexture& texture) { target = texture; }
    Vector2Int PixelSize() const;

    /// Starts on the near plane.
    Ray ScreenPointToRay(Vector2 point) const;
    Vector3 WorldToViewportPoint(Vector3 point) const;
    Vector3 WorldToScreenPoint(Vector3 point) const;

    /// Half the width and height of what it sees at a distance of 1.
    Vector2 HalfExtent() const;
    /// Takes offsets from the camera's position to clip space, which stays precise far from the origin.
    Matrix4 OffsetToClip() const;

private:
    void OnCreate() override;

    std::optional<Ref<const RenderTexture>> target;
};

}  // namespace engine
