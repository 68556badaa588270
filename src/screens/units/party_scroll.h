// The party pager: a scroll view whose content holds one page per party, paged by drag and
// release with a glide to the previous or next party or back, looping from the last to the first.
// Its owner may approve or refuse a swipe, and it can drag a second scroll view along and hide or
// show the pages' contents.
#pragma once

#include <functional>
#include <vector>

#include "core/sound/se_id.h"
#include "engine/scene/component.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_event.h"
#include "framework/small_widgets.h"

namespace Braxo {
class ScrollRect;
}

namespace Braxo::UI {

class mbUI_PartyScroll final : public Component, public BeginDragHandler, public EndDragHandler {
    BRAXO_OBJECT(mbUI_PartyScroll, Component)
  public:
    enum class eScrollState { Wait = 0, Move = 1, Drag = 2 };
    using dCallBackFunction = std::function<void(int)>;
    static constexpr int DispCount = 3;

    bool m_enableLoop = true;
    float m_smoothSpd = 3;
    Ref<ScrollRect> m_scrollRect;
    float m_thresholdRate = 0.1f;
    Ref<ScrollRect> m_tuningScrollRect;
    Sys::eSeId m_swaipeSeId = Sys::eSeId::UI_PUB_slide;

    int CurrentIndex() const { return m_currentIndex; }
    void setCurrentIndex(int value);
    void setCallBackFunction(dCallBackFunction f) { m_callBackFunction = std::move(f); }
    void setSwipeConditionFunction(dCallBackFunction f) { m_SwipeConditionFunction = std::move(f); }

    void Hide();
    void HideExcludeCenter();
    void ShowCurrentAndNext();
    void updateChildList(int defaultIndex);
    bool setNextIndex(bool isAdd);
    bool isSlide() const { return m_state == eScrollState::Wait; }
    void CanNotScroll();
    int GetDirection() const { return m_SwipeDirection; }
    eScrollState state() const { return m_state; }

    void OnBeginDrag();
    void OnEndDrag();
    void onBeginDrag(PointerEventData&) override { OnBeginDrag(); }
    void onEndDrag(PointerEventData&) override { OnEndDrag(); }

    void onCreate() override;
    void onUpdate() override;
    static void describe(Type<mbUI_PartyScroll>& type);

  private:
    float updatePosition(float pos);
    void updateIndex(float pos);
    void updateIndex();
    void placePages(ScrollRect& rect, const std::vector<Ref<GameObject>>& pages);
    static void showChildren(const std::vector<Ref<GameObject>>& pages, const std::function<bool(int)>& shown,
                             bool pose);

    eScrollState m_state = eScrollState::Wait;
    std::vector<Ref<GameObject>> m_childObjs;
    std::vector<Ref<GameObject>> m_tuningChildObjs;
    int m_currentIndex = 0;
    int m_nextIndex = 0;
    float m_targetPos = 0;
    int m_SwipeDirection = 0;
    dCallBackFunction m_callBackFunction;
    dCallBackFunction m_SwipeConditionFunction;
};

// Hands the drags made on another scroll view over to the party pager, and tells the tap targets
// under it that the finger is dragging.
class mbUI_DragScroll final : public Component,
                              public iDragScroll,
                              public BeginDragHandler,
                              public DragHandler,
                              public EndDragHandler {
    BRAXO_OBJECT(mbUI_DragScroll, Component)
  public:
    Ref<ScrollRect> m_tuningScrollRect;
    Ref<ScrollRect> m_scrollRect;
    Ref<mbUI_PartyScroll> m_partyScroll;
    bool m_IsDrag = false;

    void onBeginDrag(PointerEventData& event) override;
    void onDrag(PointerEventData& event) override;
    void onEndDrag(PointerEventData& event) override;
    bool IsDrag() const override { return m_IsDrag; }

    static void describe(Type<mbUI_DragScroll>& type);
};

// The drag handle of one party slot in rearrange mode: after a short delay a target object follows
// the finger; the begin, the end and the slot under the finger are reported; a plain tap goes on
// to the slot card.
class mbUI_DragUnitIcon final : public Component,
                                public BeginDragHandler,
                                public DragHandler,
                                public EndDragHandler,
                                public PointerDownHandler,
                                public PointerUpHandler,
                                public PointerEnterHandler,
                                public PointerExitHandler {
    BRAXO_OBJECT(mbUI_DragUnitIcon, Component)
  public:
    Ref<GameObject> m_TargetObj;
    float m_Distance = 5;
    float m_SwipeTime = 0.1f;
    Event<> m_BeginDragEvent;
    Event<> m_EndDragEvent;
    Event<> m_InAreaEvent;
    Event<> m_OutAreaEvent;
    Ref<GameObject> m_TapEvent;  // the slot card's button, which takes plain taps
    float m_Time = 0;
    bool m_IsDragStart = false;
    bool m_IsTargetEnable = false;

    void SetTargetEnable(bool enable) { m_IsTargetEnable = enable; }
    void SetTapEvent(Ref<GameObject> tapEvent) { m_TapEvent = std::move(tapEvent); }
    Vector2 GetLocalPos(Vector2 screenPos) const;
    void UpdateIndex(Vector2, Vector2) {}

    void onBeginDrag(PointerEventData& event) override;
    void onDrag(PointerEventData& event) override;
    void onEndDrag(PointerEventData& event) override;
    void onPointerDown(PointerEventData& event) override;
    void onPointerUp(PointerEventData& event) override;
    void onPointerEnter(PointerEventData& event) override;
    void onPointerExit(PointerEventData& event) override;

    static void describe(Type<mbUI_DragUnitIcon>& type);

  private:
    bool m_Pressed = false;
};

}  // namespace Braxo::UI
