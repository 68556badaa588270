// Recycled lists: a vertical grid and a single horizontal row whose content is as large as the
// whole list while only a small pool of cells exists. Scrolling moves the pool along by changing the
// layout's leading inset and re-binds the moved cells through the cell callback (cell, entry
// number, ring index); the owner of the list fills the cell.
//
// Both sit on the scroll view's object (the viewport); the content object holds the layout and the
// cells. Order of calls for an owner: optionally SetObject, then SetCount, then ScrollInit, then
// SetScrollStart when ScrollInit made fewer cells than entries; ScrollEnd when leaving; ScrollReset
// to go back to the start.
//
// A row moved from the end to the front (scrolling back up) is passed in reverse order of place:
// the owner gives a cell that is not the first child of the content the mirrored entry within its
// row. Owners rely on that pairing, so it stays.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/ui_event.h"

namespace Braxo {
class GridLayoutGroup;
class HorizontalLayoutGroup;
class RectTransform;
}  // namespace Braxo

namespace Braxo::View {

// The cell callback: (cell, entry number, ring index).
using SetParamGridScrill = Event<Ref<GameObject>, int, int>;
using SetParamHorizontalScrill = Event<Ref<GameObject>, int, int>;

class mbGridScrollControl final : public Component {
    BRAXO_OBJECT(mbGridScrollControl, Component)
  public:
    int m_ViewObjectNumber = 0;
    int m_ColumnMax = 0;
    int m_ColumnChild = 0;
    int m_RowMax = 0;
    int m_RowChild = 0;
    Ref<GridLayoutGroup> m_LayoutGroup;
    Ref<GameObject> m_ViewObject;
    Ref<RectTransform> m_Transform;
    int m_TotalVerticalAddObject = 0;
    int m_TotalHorizontalAddObject = 0;
    SetParamGridScrill OnScroll;
    bool m_StartScrollFlag = false;

    // Lays the list out for `count` entries; returns how many cells ScrollInit will make.
    int SetCount(int count);
    // Makes or removes cells to the pool size (unless initOnly) and binds every cell.
    int ScrollInit(bool initOnly);
    void SetScrollStart() { m_StartScrollFlag = true; }
    void ScrollEnd();
    void ScrollReset();
    void SetObject(Ref<GameObject> obj) { m_ViewObject = std::move(obj); }
    void ScrollExecVertical();
    void ScrollExecHorizontal() {}
    // A sample cell callback: the entry number as text in the cell's second child.
    void Test(Ref<GameObject> cell, int number, int arrayNumber);

    void onCreate() override;
    void onUpdate() override;
    static void describe(Type<mbGridScrollControl>& type);

  private:
    // The content's vertical position: 0 at the top, growing as the player scrolls down.
    float contentY() const;
};

class mbHorizontalScrollControl final : public Component {
    BRAXO_OBJECT(mbHorizontalScrollControl, Component)
  public:
    int m_ViewObjectNumber = 0;
    int m_ObjectMax = 0;
    Ref<HorizontalLayoutGroup> m_LayoutGroup;
    Ref<GameObject> m_ViewObject;
    Ref<RectTransform> m_Transform;
    int m_TotalAddObject = 0;
    SetParamHorizontalScrill OnScroll;
    bool m_StartScrollFlag = false;
    int m_LeftPadding = 0;
    int m_RightPadding = 0;

    int SetCount(int count);
    int ScrollInit(bool initOnly);
    void SetScrollStart() { m_StartScrollFlag = true; }
    void ScrollEnd();
    void ScrollReset();
    void ScrollExec();
    bool RightScrollCheck() const;
    bool LeftScrollCheck() const { return m_TotalAddObject > 0; }
    void Test(Ref<GameObject> cell, int number, int arrayNumber);

    void onCreate() override;
    void onUpdate() override;
    static void describe(Type<mbHorizontalScrollControl>& type);

  private:
    float cellWidth() const;
};

}  // namespace Braxo::View
