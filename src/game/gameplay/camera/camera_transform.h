#pragma once

#include "engine/base/enum.h"
#include "engine/ecs/system.h"
#include "engine/scene/transform.h"
#include "game/data/fwd.h"
#include "game/game.h"

namespace game {

class HudService;

NAMED_ENUM(CameraId, Gameplay = 1, LevelFinish = 2, ResultScreen = 3);
NAMED_ENUM(DollyTrackId, LevelFinish = 1);

/// Where the main camera is headed. Rotations are Euler angles from 0 to 360, and are not followed across that seam.
struct CameraTransform {
    Ref<engine::Transform> Transform;
    Vector3 BaseOffset;
    Vector3 BaseRotation;
    float MainGameplaySmoothTime = 0;
    float SequenceSmoothTime = 0;
    Vector3 Offset;
    Vector3 OffsetVelocity;
    Vector3 Rotation;
    Vector3 RotationVelocity;

    FIELDS(BaseOffset, BaseRotation, MainGameplaySmoothTime, SequenceSmoothTime)
};

/// Backs the camera's target off as the hole and the crowd grow, and tilts it so that they show above an open panel.
class CameraApplyTransformSystem final : public ecs::RunSystem {
public:
    void Init() override { UpdateIsStartOffset(); }
    void Run() override;

private:
    void UpdateIsStartOffset();
    Vector3 GetProgressOffset() const;
    bool IsLevelCovered() const;

    ecs::Inject<SaveData> saveData;
    ecs::Inject<const StaticData> staticData;
    ecs::Inject<RuntimeData> runtimeData;
    ecs::Inject<HudService> hudService;
    ecs::Filter<With<CameraTransform>> camerasFilter;
    bool isStartOffset = false;
};

/// Eases the main camera towards its target.
class CameraTransformSystem final : public ecs::RunSystem {
public:
    void Run() override;
    void Destroy() override;

private:
    CameraTransform* FindCamera() const;

    ecs::Inject<RuntimeData> runtimeData;
    ecs::Filter<With<CameraTransform>> camerasFilter;
};

}  // namespace game
