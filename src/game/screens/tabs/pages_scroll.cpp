/*
 * Turns a free scroll into one that settles on pages. Drag events record how the content was let
 * go, and Update then works in two stages: it chooses a page once the drag is over, and eases the
 * content towards it frame by frame. The centred index changes when a page is chosen, the selected
 * index when that page has nearly arrived. Init must run after the pages exist, as it collects
 * them and lays them out.
 */
#include "game/screens/tabs/pages_scroll.h"

#include "engine/base/time.h"
#include "engine/scene/component_type.h"

namespace game {

REGISTER_COMPONENT(PagesScroll);

void PagesScroll::Init() {
    scrollRect->SetAxes(movementAxis == PagesMovementAxis::Horizontal, movementAxis == PagesMovementAxis::Vertical);
    pages.clear();
    for (const GameObject* page : Content().Object().Children()) pages.emplace_back(RectOf(*page));
    SetSelectedPageIndex(0);
    SetCenteredPageIndex(0);
    UpdateLayout();
}

void PagesScroll::UpdateLayout() {
    pageSize = WholeSize();
    // Anchors sit at the start of the scroll axis and in the middle of the other. For a horizontal
    // scroll, start is (0, 0.5) and step is (width, 0).
    Vector2 start{0.5f};
    start[Axis()] = 0;
    Vector2 step;
    step[Axis()] = pageSize[Axis()];

    for (int i = 0; i < PagesCount(); ++i) {
        pages[i]->SetAnchors(start, start);
        pages[i]->SetPivot(Vector2{0.5f});
        pages[i]->SetSizeDelta(pageSize);
        // The half step puts a page's centre, not its edge, at the position. Pages 400 wide land
        // at 200, 600 and 1000, in content 400 + 2 * 400 = 1200 wide.
        pages[i]->SetAnchoredPosition(step * (static_cast<float>(i) + 0.5f));
    }
    Content().SetAnchors(start, start);
    Content().SetPivot(start);
    Content().SetSizeDelta(pageSize + step * static_cast<float>(PagesCount() - 1));
    scrollRect->SetHorizontalNormalizedPosition(0);
}

void PagesScroll::GoToPage(int index) {
    SetCenteredPageIndex(index);
    // This lets SelectAndSnap go straight to snapping without choosing a page of its own.
    isSelected = true;
}

void PagesScroll::OnEndDrag(const PointerEvent&) {
    isDragging = false;
    isSelected = false;

    // A flick can begin and end between two updates.
    if (Content().AnchoredPosition() != prevAnchoredPosition) MeasureVelocity();
    if (movementAxis == PagesMovementAxis::Vertical) {
        releaseDirection = velocity.y > 0 ? PageMovementDirection::Up : PageMovementDirection::Down;
    } else {
        releaseDirection = velocity.x > 0 ? PageMovementDirection::Right : PageMovementDirection::Left;
    }
    releaseSpeed = glm::length(velocity);
}

void PagesScroll::Update() {
    if (pages.empty()) return;

    // A change in the scroll's size lays the pages out again. Both sides are truncated, so
    // fractions of a unit do not trigger it.
    if (pageSize != WholeSize()) UpdateLayout();
    if (velocity != Vector2{}) CullPages();
    SelectAndSnap();
    MeasureVelocity();
}

void PagesScroll::CullPages() const {
    // Half the view plus one page. With both 400 wide the reach is 600, so a neighbour centred 400
    // away stays active and the next, at 800, is switched off.
    const float reach = RectOf(*this).Size()[Axis()] / 2 + pageSize[Axis()];
    for (int i = 0; i < PagesCount(); ++i) {
        pages[i]->Object().SetActive(std::abs(GetDisplacementFromCenter(i)[Axis()]) <= reach);
    }
}

void PagesScroll::SelectAndSnap() {
    if (isDragging) return;

    if (isSelected) {
        // Snapping waits while a finger is down, so that the content does not slide away under it.
        if (!isPressing) SnapToPage();
    } else if (thresholdSpeedToSnap == SnapAtOnce || glm::length(scrollRect->Velocity()) <= thresholdSpeedToSnap) {
        SelectPage();
    }
}

void PagesScroll::SelectPage() {
    // Suppose a swipe left leaves the nearest page 100 left of centre. It is already moving away,
    // so the step is 1 and the next page is chosen. At 100 right of centre, the step is 0.
    const int nearest = GetNearestPageIndex();
    int step = 0;
    if (releaseSpeed > minimumSwipeSpeed) {
        // A swipe towards the nearest page stops there. Only one away from it goes on to its neighbour.
        const Vector2 offset = GetDisplacementFromCenter(nearest);
        switch (releaseDirection) {
            case PageMovementDirection::Up: step = offset.y > 0 ? -1 : 0; break;
            case PageMovementDirection::Down: step = offset.y < 0 ? 1 : 0; break;
            case PageMovementDirection::Left: step = offset.x < 0 ? 1 : 0; break;
            case PageMovementDirection::Right: step = offset.x > 0 ? -1 : 0; break;
        }
    }
    // The clamp holds a swipe past the first or last page at that page.
    GoToPage(std::clamp(nearest + step, 0, PagesCount() - 1));
}

void PagesScroll::SnapToPage() {
    const Vector2 size = RectOf(*this).Size();
    Vector2 center;
    center[Axis()] = size[Axis()] / 2;
    // The content offset that centres the page. In a view 400 wide, page 1 at 600 needs 200 - 600
    // = -400.
    const Vector2 goal = center - pages.at(centeredPageIndex)->AnchoredPosition();
    // Each frame covers a share of what is left: 0.02 s at speed 10 gives a fifth. The clamp stops
    // a long frame from overshooting.
    Content().SetAnchoredPosition(Lerp(Content().AnchoredPosition(), goal, Clamp01(FrameTime() * snapSpeed)));

    const bool hasArrived = glm::length(GetDisplacementFromCenter(centeredPageIndex)) < size.x * ArrivalDistance;
    if (hasArrived) SetSelectedPageIndex(centeredPageIndex);
}

void PagesScroll::MeasureVelocity() {
    // A frame with no time would divide by zero. The old position is kept, so the movement counts
    // in the next measurement.
    if (FrameTime() <= 0) return;

    const Vector2 position = Content().AnchoredPosition();
    velocity = (position - std::exchange(prevAnchoredPosition, position)) / FrameTime();
}

void PagesScroll::SetCenteredPageIndex(int index) {
    if (index == centeredPageIndex) return;

    // The signal goes out before the index changes, so a listener still reads the old page from
    // CenteredPageIndex. PageChanged does the reverse.
    PageChanging(centeredPageIndex, index);
    centeredPageIndex = index;
}

void PagesScroll::SetSelectedPageIndex(int index) {
    if (std::exchange(selectedPageIndex, index) != index) PageChanged(index);
}

Vector2 PagesScroll::GetDisplacementFromCenter(int index) const {
    // Measured from the content's anchor, the centre of a 400 by 300 horizontal view is (200, 0),
    // because the anchor is already in the middle vertically.
    const Vector2 center = RectOf(*this).Size() * (Vector2{0.5f} - Content().AnchorMin());
    return pages[index]->AnchoredPosition() + Content().AnchoredPosition() - center;
}

int PagesScroll::GetNearestPageIndex() const {
    int nearest = 0;
    for (int i = 1; i < PagesCount(); ++i) {
        // The strict comparison gives a tie to the lower index.
        if (glm::length(GetDisplacementFromCenter(i)) < glm::length(GetDisplacementFromCenter(nearest))) nearest = i;
    }
    return nearest;
}

float PagesScroll::FrameTime() const {
    return useUnscaledTime ? Time::UnscaledDelta() : Time::Delta();
}

}  // namespace game
