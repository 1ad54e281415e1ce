/*
 * Plays baked clips by choosing a mesh from the normalized time and handing it to the MeshFilter,
 * with the attachment points moved to match. Init must run before a clip is shown, as it finds the
 * filter and builds the meshes. After that, Process shows a frame and then advances the time. A
 * clip that ends is held on its last frame until a later Process starts the one in the queue.
 */
#include "game/gameplay/animation/baked_animator.h"

#include "engine/scene/component_type.h"

namespace game {

REGISTER_COMPONENT(BakedAnimationAttachmentPoint);
REGISTER_COMPONENT(BakedAnimator);

void BakedAnimator::Init() {
    meshFilter = Object().GetComponentInChildren<MeshFilter>(Include::Inactive);
    if (!meshFilter) throw ContentError(Where(), "expected a MeshFilter on or below the BakedAnimator's object");
    queuedAnimations.reserve(2);
    for (const Asset<BakedAnimation>& clip : bakedAnimations) clip->FillRuntimeFrames();

    const auto points = Object().GetComponentsInChildren<BakedAnimationAttachmentPoint>(Include::Inactive);
    attachmentPoints.assign(points.begin(), points.end());
    // A point's place in this order, not its index value, picks its track in ShowFrame.
    std::ranges::stable_sort(attachmentPoints, BakedAnimationAttachmentPointComparer{});
}

void BakedAnimator::Process(float deltaTime) {
    if (!currentAnimation || isPaused || (AnimateOnlyIfVisible && !isVisible)) return;
    const int count = static_cast<int>(currentAnimation->RuntimeFrames().size());
    if (count == 0) return;
    // Being finished is not enough: the last frame must have been shown before the queue moves on.
    if (isFinished && currentFrame == count - 1) return PlayNextInQueue();

    // With 10 frames, a normalized time of 0.32 gives 3.2 and so frame 3. A time of 1 gives 10,
    // which is cut to 9.
    ShowFrame(std::min(count - 1, SaturateTo<int>(std::nearbyint(GetNormalizedTime() * count))));
    if (!isFinished) Advance(deltaTime);
}

void BakedAnimator::PlayNextInQueue() {
    if (queuedAnimations.empty()) return;
    // A copy, because Play clears the queue that holds the entry.
    const QueuedAnimationData next = queuedAnimations.front();
    Play(next.AnimationIndex, next.NormalizedTime);
}

void BakedAnimator::ShowFrame(int frame) {
    currentFrame = frame;
    const Asset<Mesh>& mesh = currentAnimation->RuntimeFrames().at(frame);
    if (meshFilter->mesh == mesh) return;

    meshFilter->mesh = mesh;
    for (size_t i = 0; i < attachmentPoints.size(); ++i) {
        const BakedAnimationAttachmentPointData& track = currentAnimation->BakedAnimationData().AttachmentPoints.at(i);
        Transform& point = attachmentPoints[i]->GetTransform();
        point.SetLocalPosition(track.Positions.at(frame));
        point.SetLocalRotation(Euler(track.Rotations.at(frame)));
    }
}

void BakedAnimator::Advance(float deltaTime) {
    const float length = currentAnimation->Lenght();
    currentAnimationTime += currentAnimation->Speed() * deltaTime * Speed;
    if (currentAnimationTime < length) return;

    // A queued clip ends a looping one at its next wrap. Otherwise the surplus carries over: at a
    // length of 2, a time of 2.3 becomes 0.3.
    isFinished = currentAnimation->WrapMode() == BakedAnimationWrapMode::Once || !queuedAnimations.empty();
    currentAnimationTime = isFinished ? length : std::fmod(currentAnimationTime, length);
}

void BakedAnimator::Play(int animationIndex, std::optional<float> normalizedTime) {
    currentAnimation = bakedAnimations.at(animationIndex).get();
    const float start = normalizedTime.value_or(0);
    // A start of 1.25 wraps to 0.25, while exactly 1 is kept and means the end of the clip.
    currentAnimationTime = (start > 1 ? std::fmod(start, 1.0f) : start) * currentAnimation->Lenght();
    isFinished = false;
    isPaused = false;
    queuedAnimations.clear();
    // Shows the starting frame at once without moving time. The pause is lifted above, since
    // Process would otherwise return early.
    Process(0);
}

void BakedAnimator::Queue(int animationIndex, std::optional<float> normalizedTime) {
    queuedAnimations.push_back({animationIndex, normalizedTime});
}

bool BakedAnimator::IsInQueue(int animationIndex) const {
    return std::ranges::count(queuedAnimations, animationIndex, &QueuedAnimationData::AnimationIndex) > 0;
}

int BakedAnimator::GetCurrentAnimationIndex() const {
    // Compares addresses, so a clip listed twice is reported at its first place.
    const auto found = std::ranges::find(bakedAnimations, currentAnimation, [](auto& clip) { return clip.get(); });
    return found == bakedAnimations.end() ? -1 : static_cast<int>(found - bakedAnimations.begin());
}

float BakedAnimator::GetNormalizedTime() const {
    return currentAnimation ? currentAnimationTime / currentAnimation->Lenght() : 0;
}

void BakedAnimator::AddAnimation(Asset<BakedAnimation> clip) {
    bakedAnimations.push_back(std::move(clip));
}

void BakedAnimator::CleanAnimations() {
    // This is a plain pointer into a clip that the list holds, so it is dropped before the list is
    // emptied.
    currentAnimation = nullptr;
    isFinished = true;
    bakedAnimations.clear();
}

}  // namespace game
