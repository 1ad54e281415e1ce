#pragma once

#include <vector>

#include "engine/base/enum.h"
#include "engine/ui/scroll_view.h"
#include "game/game.h"

namespace game {

NAMED_ENUM(PagesMovementAxis, Horizontal = 0, Vertical = 1);

enum class PageMovementDirection { Up, Down, Left, Right };

/// Makes the scroll view on its object come to rest on one page, and turns a quick swipe into a move to the neighbour.
/// The pages are the children of the view's content.
class PagesScroll final : public Behaviour, public PointerListener, public DragListener {
public:
    /// Once the pages exist.
    void Init();
    /// Makes every page as large as the scroll, and lines them up.
    void UpdateLayout();
    void GoToPage(int index);

    RectTransform& Content() const { return scrollRect->ContentRect(); }
    RectTransform& Viewport() const { return scrollRect->Viewport(); }
    int PagesCount() const { return static_cast<int>(pages.size()); }
    /// The page that it is heading for, and the last one that it has all but reached.
    int CenteredPageIndex() const { return centeredPageIndex; }
    int SelectedPageIndex() const { return selectedPageIndex; }

    /// From one centred page to another.
    Signal<int, int> PageChanging;
    /// With the newly selected page.
    Signal<int> PageChanged;

    FIELDS(scrollRect, movementAxis, snapSpeed, minimumSwipeSpeed, thresholdSpeedToSnap, useUnscaledTime)

private:
    /// As a threshold speed: it does not wait for the content to slow down.
    static constexpr float SnapAtOnce = -1;
    /// In widths of the scroll.
    static constexpr float ArrivalDistance = 0.1f;

    void Update() override;
    void OnPointerDown(const PointerEvent&) override { isPressing = true; }
    void OnPointerUp(const PointerEvent&) override { isPressing = false; }
    void OnBeginDrag(const PointerEvent&) override { isDragging = true; }
    void OnEndDrag(const PointerEvent&) override;

    void CullPages() const;
    void SelectAndSnap();
    void SelectPage();
    void SnapToPage();
    void MeasureVelocity();
    void SetCenteredPageIndex(int index);
    void SetSelectedPageIndex(int index);

    Vector2 GetDisplacementFromCenter(int index) const;
    int GetNearestPageIndex() const;
    /// 0 for x and 1 for y.
    int Axis() const { return static_cast<int>(movementAxis); }
    Vector2 WholeSize() const { return glm::trunc(RectOf(*this).Size()); }
    float FrameTime() const;

    Ref<ScrollView> scrollRect;
    PagesMovementAxis movementAxis = PagesMovementAxis::Horizontal;
    float snapSpeed = 10;
    float minimumSwipeSpeed = 0;
    float thresholdSpeedToSnap = SnapAtOnce;
    bool useUnscaledTime = false;

    std::vector<Ref<RectTransform>> pages;
    Vector2 pageSize;
    Vector2 prevAnchoredPosition;
    Vector2 velocity;
    bool isPressing = false;
    bool isDragging = false;
    /// A page has been chosen to snap to.
    bool isSelected = false;
    PageMovementDirection releaseDirection = PageMovementDirection::Up;
    float releaseSpeed = 0;
    int selectedPageIndex = 0;
    int centeredPageIndex = 0;
};

}  // namespace game
