/*
 * Converts between the world, the viewport and the screen for a perspective camera. All of it
 * rests on the half extent of the view at distance 1, which follows from the field of view and the
 * shape of the current target. Cameras join the stage's list on creation, and the main one is
 * looked up there each time.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/screen.h"
#include "engine/render/stage.h"
#include "engine/scene/component_type.h"

namespace engine {

REGISTER_COMPONENT(Camera);

Camera* Camera::Main() {
    // Not IsRunning(), so that the components created along with the camera can find it as they are enabled.
    return Stage::Instance().Cameras.First([](const Camera& camera) {
        // Asks whether a target was ever set, not whether it still exists, so a camera does not
        // become the main one when its texture goes.
        return !camera.target && camera.IsEnabled() && camera.Object().IsActiveInHierarchy();
    });
}

void Camera::OnLoaded(const Content& source) const {
    source.Field("fieldOfView").Require(fieldOfView > 0 && fieldOfView < 180, "an angle between 0 and 180");
    source.Field("nearClip").Require(nearClip > 0 && nearClip < farClip, "a nearClip between 0 and farClip");
}

void Camera::OnCreate() {
    Stage::Instance().Cameras.Add(*this);
}

Vector2Int Camera::PixelSize() const {
    const RenderTexture* texture = TargetTexture();
    return texture ? texture->Size() : Screen::Size();
}

Ray Camera::ScreenPointToRay(Vector2 point) const {
    const Vector3 local((point / Vector2(PixelSize()) * 2.0f - 1.0f) * HalfExtent(), 1);
    const Vector3 offset = GetTransform().Rotation() * local;
    // The offset is 1 deep along the view, so scaling it by nearClip lands on the near plane.
    // Normalizing it first would start the ray on a sphere instead.
    return {GetTransform().Position() + offset * nearClip, glm::normalize(offset)};
}

Vector3 Camera::WorldToViewportPoint(Vector3 point) const {
    const Vector3 local = glm::conjugate(GetTransform().Rotation()) * (point - GetTransform().Position());
    // A point level with the camera has no projection, and dividing by its depth would fail.
    // Points behind it come out with a negative z.
    if (local.z == 0) return {};
    return {Vector2(local) / (HalfExtent() * local.z) * 0.5f + 0.5f, local.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const {
    return WorldToViewportPoint(point) * Vector3(PixelSize(), 1);
}

Vector2 Camera::HalfExtent() const {
    const Vector2 size = PixelSize();
    // At 60 degrees and 16:9, this gives about 1.03 by 0.58.
    return Vector2(size.x / size.y, 1) * std::tan(glm::radians(fieldOfView) / 2);
}

Matrix4 Camera::OffsetToClip() const {
    const Vector2 half = HalfExtent() * nearClip;
    // Only the rotation is undone here, so callers must subtract the camera's position first.
    return glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip) *
           glm::mat4_cast(glm::conjugate(GetTransform().Rotation()));
}

}  // namespace engine
