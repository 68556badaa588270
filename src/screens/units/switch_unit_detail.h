// The swipe across a unit's detail page: a drag that ends far enough from where it began plays the
// slide sound and calls the left callback (the finger moved left) or the right one.
#pragma once

#include <functional>

#include "core/sound/se_id.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/ui/event_system.h"

namespace Braxo::UI {

using dFunction = std::function<void()>;

class mbUI_SwitchUnitDetail final : public Component,
                                    public BeginDragHandler,
                                    public DragHandler,
                                    public EndDragHandler {
    BRAXO_OBJECT(mbUI_SwitchUnitDetail, Component)
  public:
    float m_Distance = 100;
    Sys::eSeId m_swaipeSeId = Sys::eSeId::UI_PUB_slide;
    dFunction m_RightSwipeEvent;
    dFunction m_LeftSwipeEvent;
    bool m_Enable = true;

    void SetRightEvent(dFunction eventR) { m_RightSwipeEvent = std::move(eventR); }
    void SetLeftEvent(dFunction eventL) { m_LeftSwipeEvent = std::move(eventL); }
    bool IsInstantiated() const { return m_Enable; }
    void setIsInstantiated(bool enable) { m_Enable = enable; }
    // A swipe from the press to the release position; a short one or a disabled detector does
    // nothing. Answers whether it was taken as a swipe.
    bool SwipeEvent(Vector2 startPos, Vector2 endPos);

    void onBeginDrag(PointerEventData&) override {}
    void onDrag(PointerEventData&) override {}
    void onEndDrag(PointerEventData& event) override;

    static void describe(Type<mbUI_SwitchUnitDetail>& type);
};

// Which unit a swipe shows next, by the list the growth window was opened from. `next` is a left
// swipe. Each answers the unit id to show.
struct cUnitNeighbour {
    // A list: the next entry, the first after the last; the previous, the last before the first.
    static int64_t InList(const std::vector<int64_t>& ids, int64_t unitId, bool next);
    // Party slots with empty ones (ids below 1) skipped both ways.
    static int64_t InSlots(const std::vector<int64_t>& slots, int64_t unitId, bool next);
    // The unit menu's party: the next slot, or slot 0 past slot 3 or at an empty slot; the previous
    // slot, or below 0 the last filled slot counting down from 3.
    static int64_t InParty(const std::vector<int64_t>& slots, int64_t unitId, bool next);
};

}  // namespace Braxo::UI
