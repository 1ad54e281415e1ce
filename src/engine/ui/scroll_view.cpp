/*
 * Scrolls by moving the content's anchored position within the limits that Range computes afresh
 * on each call. A drag first fixes the grip between finger and content, then places the content
 * from it. Meanwhile Update measures the speed, and once the finger lets go it uses that speed to
 * coast or spring back. Update alone raises Scrolled, so several moves in a frame give one signal.
 */
#include "engine/ui/scroll_view.h"

#include "engine/base/time.h"
#include "engine/scene/component_type.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

/// The share of its speed that coasting content still has after a second.
constexpr float SpeedKept = 0.1f;
// Decay alone would never reach zero, so slower coasting is stopped.
constexpr float RestSpeed = 5;
/// How quickly the measured speed follows the finger's, per second.
constexpr float SpeedTracking = 20;
constexpr float SpringSeconds = 0.1f;
// Nearer to the end than this, the spring hands over to plain coasting.
constexpr float RestDistance = 0.05f;

/// How far content follows a finger that is `pull` beyond the end: less and less, and never by a whole view.
float Stretched(float pull, float viewSize) {
    // With a view of 100, a pull of 100 moves the content 33.3, and PullFor turns 33.3 back into
    // 100. The lower bound of 1 keeps an empty view from dividing by zero.
    return pull * viewSize / std::max(2 * viewSize + std::abs(pull), 1.0f);
}

/// The pull that stretches it by `distance`.
float PullFor(float distance, float viewSize) {
    return 2 * distance * viewSize / std::max(viewSize - std::abs(distance), 1.0f);
}

}  // namespace

REGISTER_COMPONENT(ScrollView);

void ScrollView::OnLoaded(const Content& source) const {
    const bool isHeld = content && &content->Object() != &Object() && content->Object().IsWithin(Object());
    source.Field("content").Require(isHeld, "a content object below the scroll view");
    // Called only so that a content object whose parent has no rectangle fails at loading.
    Viewport();
}

void ScrollView::SetAxes(bool isHorizontal, bool isVertical) {
    horizontal = isHorizontal;
    vertical = isVertical;
}

Vector2 ScrollView::NormalizedPosition() const {
    const Rect range = Range();
    const Vector2 position = (range.Max - content->AnchoredPosition()) / range.Size();
    // An axis with no room to scroll has divided by zero above, so it reports the pivot instead.
    return glm::mix(position, content->Pivot(), glm::equal(range.Size(), {}));
}

void ScrollView::SetNormalizedPosition(int axis, float position) {
    const Rect range = Range();
    Vector2 anchored = content->AnchoredPosition();
    // The ends are swapped because content moves left to show its right end: in a range from -300
    // to 0, a position of 0.25 gives -75.
    anchored[axis] = LerpUnclamped(range.Max[axis], range.Min[axis], position);
    content->SetAnchoredPosition(anchored);
    velocity[axis] = 0;
}

void ScrollView::Update() {
    const float delta = Time::UnscaledDelta();
    if (delta <= 0) return;

    if (!isDragging) {
        if (horizontal) Coast(0, delta);
        if (vertical) Coast(1, delta);
    } else if (inertia) {
        // A finger that rests before lifting draws the measured speed towards zero, so the content
        // does not fly off.
        velocity = Lerp(velocity, (content->AnchoredPosition() - lastPosition) / delta, delta * SpeedTracking);
    }
    if (lastPosition == content->AnchoredPosition()) return;
    lastPosition = content->AnchoredPosition();
    Scrolled(NormalizedPosition());
}

void ScrollView::OnDisable() {
    // Drag events that still arrive are then ignored until a new drag begins.
    isDragging = false;
    StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    const Rect range = Range();
    const Vector2 view = Viewport().Size();
    // Content caught beyond its end is shown at a stretched distance. Undoing the stretch gives
    // the pull that belongs to it, so the content does not jump under the finger.
    const Vector2 within = glm::clamp(content->AnchoredPosition(), range.Min, range.Max);
    const Vector2 beyond = content->AnchoredPosition() - within;
    // From where the finger came down, or a flick that is over in one frame would move nothing.
    grip = within + Vector2(PullFor(beyond.x, view.x), PullFor(beyond.y, view.y)) - FingerPoint(event.PressPosition);
    isDragging = true;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!isDragging) return;
    const Rect range = Range();
    const Vector2 view = Viewport().Size();
    const Vector2 wanted = FingerPoint(event.Position) + grip;
    Vector2 position = glm::clamp(wanted, range.Min, range.Max);
    if (elastic)
        position += Vector2(Stretched(wanted.x - position.x, view.x), Stretched(wanted.y - position.y, view.y));
    // An axis that is switched off keeps its present position.
    content->SetAnchoredPosition(glm::mix(content->AnchoredPosition(), position, glm::bvec2(horizontal, vertical)));
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    isDragging = false;
}

void ScrollView::Coast(int axis, float delta) {
    const Rect range = Range();
    Vector2 anchored = content->AnchoredPosition();
    float& position = anchored[axis];
    float& speed = velocity[axis];
    const float end = std::clamp(position, range.Min[axis], range.Max[axis]);

    // The spring ignores `inertia`, so content returns from beyond its end even when it does not
    // coast.
    if (std::abs(position - end) > RestDistance && elastic) {
        Vector3 springSpeed(speed, 0, 0);
        position = SmoothDamp({position, 0, 0}, {end, 0, 0}, springSpeed, SpringSeconds, delta).x;
        speed = springSpeed.x;
    } else {
        // The power makes the decay independent of the frame rate: a speed of 1000 is about 316
        // after half a second.
        speed = inertia && std::abs(speed) > RestSpeed ? speed * std::pow(SpeedKept, delta) : 0;
        position += speed * delta;
        if (!elastic) position = std::clamp(position, range.Min[axis], range.Max[axis]);
    }
    content->SetAnchoredPosition(anchored);
}

Vector2 ScrollView::FingerPoint(Vector2 pixel) const {
    // The viewport stays put while its content moves, which makes its space a steady one for the
    // grip.
    return Viewport().InverseTransformPoint(Canvas::ScreenToWorld(pixel));
}

Rect ScrollView::Range() const {
    const Rect view = Viewport().LocalRect();
    const Rect own = content->LocalRect();
    // What remains is the anchor point. For a view from -50 to 50 and centred content 300 wide,
    // with the anchor at 0, the low end shows at 100 and the high end at -100.
    const Vector2 anchor = Vector2(content->LocalPosition()) - content->AnchoredPosition();
    const Vector2 lowEndShown = view.Min - own.Min - anchor;
    const Vector2 highEndShown = view.Max - own.Max - anchor;

    // Content that is smaller than the view has one place, which its pivot decides.
    const Vector2 rest = glm::mix(lowEndShown, highEndShown, content->Pivot());
    const auto isSmall = glm::greaterThan(highEndShown, lowEndShown);
    return {glm::mix(highEndShown, rest, isSmall), glm::mix(lowEndShown, rest, isSmall)};
}

}  // namespace engine
