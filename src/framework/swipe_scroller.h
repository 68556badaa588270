// A pager over a scroll view whose content holds a row (or column) of pages: the player drags,
// and on release the view glides to the previous or next page or back to the current one. Only
// three pages stand in the content at a time (previous, current, next), so the view always rests
// at its middle; with looping on, the last page leads to the first and back.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/sound/se_id.h"
#include "engine/scene/component.h"
#include "engine/ui/event_system.h"

namespace Braxo {
class ScrollRect;
}  // namespace Braxo

namespace Braxo::UI {

// The paging rules that the swipe scroller and the party pager share: the pages are the children
// of the scroll view's content; three of them stand in it (previous, current, next, wrapping
// round), the view rests at its middle, and a release far enough from the middle glides to a
// neighbour while a shorter one glides back.
class cPager {
  public:
    static std::vector<Ref<GameObject>> pagesOf(ScrollRect* rect);
    // The view at its middle in each direction in which it scrolls.
    static void centre(ScrollRect& rect);
    static int wrap(int index, int count);
    // Shows the current page, with its neighbours before and after it unless `alone`.
    static void placeAround(const std::vector<Ref<GameObject>>& pages, int current, bool alone);
    // The page one step on, or none at an end when the pages do not loop.
    static std::optional<int> stepTo(int current, int count, bool isAdd, bool loop);
    // Which way a release at normalised position `pos` pages: +1, -1, or 0 when it stays.
    static int swipeOf(float pos, float thresholdRate);
    // One frame of the glide from `pos` toward `target`; `passed` is set once it went past.
    static float glide(float pos, float target, float speed, float frameTime, bool& passed);
};

class mbUI_SwipeScroller final : public Component, public BeginDragHandler, public EndDragHandler {
    BRAXO_OBJECT(mbUI_SwipeScroller, Component)
  public:
    enum class eState { Wait = 0, Drag = 1, Move = 2 };
    using dCallBackFunction = std::function<void(int currentIndex)>;
    static constexpr int DispCount = 3;

    bool m_enableLoop = true;
    float m_smoothSpd = 3;
    float m_thresholdRate = 0.1f;
    Sys::eSeId m_swaipeSeId = Sys::eSeId::UI_PUB_slide;
    Ref<ScrollRect> m_scrollRect;
    eState m_state = eState::Wait;
    std::vector<Ref<GameObject>> m_childObjs;
    int m_currentIndex = 0;
    int m_nextIndex = 0;
    float m_targetPos = 0;
    dCallBackFunction m_callBackFunction;
    bool m_isHideExcludeCenter = false;

    int CurrentIndex() const { return m_currentIndex; }
    // Shows that page at once, with its neighbours around it, and calls the page callback.
    void setCurrentIndex(int index);
    void setCallBackFunction(dCallBackFunction f) { m_callBackFunction = std::move(f); }
    void hideExcludeCenter();
    void show();
    void updateChildList(int defaultIndex);
    // Starts a glide to the next (or previous) page; false when there is none to go to.
    bool setNextIndex(bool isAdd);

    void onBeginDrag(PointerEventData& event) override;
    void onEndDrag(PointerEventData& event) override;
    void OnBeginDrag() { m_state = m_state == eState::Move ? m_state : eState::Drag; }
    void OnEndDrag();

    // One frame of the glide from `pos`; ends the glide and answers 0.5 once it passed the target.
    float updatePosition(float pos, float frameTime);

    void onCreate() override;
    void onUpdate() override;
    static void describe(Type<mbUI_SwipeScroller>& type);

  private:
};

}  // namespace Braxo::UI
