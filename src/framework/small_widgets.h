// Small widgets that screen templates carry: long and short tap detectors, button looks that
// follow a button's state, a flip-book of atlas pictures, a white flash, and an invisible touch
// area. Each works on its own object and keeps no state beyond it.
#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_event.h"

namespace Braxo {
class Button;
class Picture;
class Text;
}  // namespace Braxo

namespace Braxo::UI {

// What a tap target asks of the drag scroll above it (the party screens' pager): whether the
// finger is dragging the page rather than tapping.
class iDragScroll {
  public:
    virtual ~iDragScroll() = default;
    virtual bool IsDrag() const = 0;
};

// Fires its event when the finger is held longer than the threshold and then lifted.
class mbUI_LongTap final : public Component {
    BRAXO_OBJECT(mbUI_LongTap, Component)
  public:
    float m_longTapThresholdTime_sec = 0.5f;
    Event<> m_event;
    float m_timer = -1;

    void OnStartTap() { m_timer = 0; }
    void OnEndTap();
    void onStart() override;
    void onUpdate() override;
    static void describe(Type<mbUI_LongTap>& type);
};

// A short tap, a long tap and a repeated hold on one target. A release while the drag scroll
// above it is dragging, or of a press that became a drag, counts as neither tap.
class mbUI_LongAndShortTap final : public Component, public PointerDownHandler, public PointerUpHandler {
    BRAXO_OBJECT(mbUI_LongAndShortTap, Component)
  public:
    float m_longTapThresholdTime_sec = 0.5f;
    Event<> m_LongTapEvent;
    Event<> m_ShortTapevent;
    float m_TapAndHoldTime_sec = 0;
    Event<> m_TapAndHoldEvent;
    float m_Timer = -1;
    float m_HoldTimer = -1;
    Ref<Component> m_DragScroll;  // the drag scroll above this target, if any (an iDragScroll)

    void onPointerDown(PointerEventData& event) override;
    void onPointerUp(PointerEventData& event) override;
    void PointerDown();
    void PointerUp();
    // One frame of the timers.
    void tick(float frameTime);

    void onStart() override;
    void onUpdate() override;
    static void describe(Type<mbUI_LongAndShortTap>& type);

  private:
    bool dragging() const;
};

// A text and an image that take the normal or the disabled colour.
class mbUI_InterlockButtonBase : public Component {
    BRAXO_OBJECT(mbUI_InterlockButtonBase, Component)
  public:
    Ref<Text> m_text;
    Ref<Picture> m_image;
    Color m_normalColor{1, 1, 1, 1};
    Color m_disableColor{0.5f, 0.5f, 0.5f, 1};

    void setColor(bool interactable);
    Color getColor(bool interactable) const { return interactable ? m_normalColor : m_disableColor; }
    static void describe(Type<mbUI_InterlockButtonBase>& type);
};

// Follows a button's interactable state.
class mbUI_InterlockButtonColor : public mbUI_InterlockButtonBase {
    BRAXO_OBJECT(mbUI_InterlockButtonColor, mbUI_InterlockButtonBase)
  public:
    Ref<Button> m_button;
    void onUpdate() override;
    static void describe(Type<mbUI_InterlockButtonColor>& type);
};

// Follows whether an object is shown.
class mbUI_InterlockButtonVisible final : public mbUI_InterlockButtonBase {
    BRAXO_OBJECT(mbUI_InterlockButtonVisible, mbUI_InterlockButtonBase)
  public:
    Ref<GameObject> m_buttonObj;
    void onUpdate() override;
    static void describe(Type<mbUI_InterlockButtonVisible>& type);
};

// Follows a button's interactable state and shows one of two objects with it.
class mbUI_InterlockButtonVisibleObj final : public mbUI_InterlockButtonColor {
    BRAXO_OBJECT(mbUI_InterlockButtonVisibleObj, mbUI_InterlockButtonColor)
  public:
    Ref<GameObject> m_enaleObj;
    Ref<GameObject> m_disableObj;
    void onUpdate() override;
    static void setEnableObj(const Ref<GameObject>& object, bool enable);
    static void describe(Type<mbUI_InterlockButtonVisibleObj>& type);
};

// The images and texts under a button take its normal or disabled colour when its state changes.
class mbUI_ButtonChildColor final : public Component {
    BRAXO_OBJECT(mbUI_ButtonChildColor, Component)
  public:
    std::vector<Ref<Picture>> m_Imgs;
    std::vector<Ref<Text>> m_Txts;
    bool m_ButtonInteractable = true;

    // A text's colour as it turns disabled, and back.
    static Color dimmed(Color text, Color disabled);
    static Color restored(Color text, Color disabled);

    void onStart() override { m_ButtonInteractable = true; }
    void onUpdate() override;
    static void describe(Type<mbUI_ButtonChildColor>& type);
};

// A flip-book of pictures of the UI atlas: each shows for its interval, the last stays for the
// wait time, then it starts again.
class mbIconAnimationController final : public Component {
    BRAXO_OBJECT(mbIconAnimationController, Component)
  public:
    enum class eAnimState { None = 0, Init = 1, Wait = 2, Run = 3 };
    Ref<Picture> m_Icon;
    std::vector<std::string> m_ImageNameList;
    std::vector<float> m_IntervalTimeList;
    float m_WaitTime = 0.5f;
    int m_Index = 0;
    float m_Time = 0;
    eAnimState m_State = eAnimState::Init;

    void Init();
    void SetIcon(int index);
    // One frame; the image shown changes through SetIcon.
    void advance(float frameTime);

    void onStart() override { Init(); }
    void onUpdate() override;
    static void describe(Type<mbIconAnimationController>& type);
};

// A short white flash over the screen.
class mbUI_WhiteOut final : public Component {
    BRAXO_OBJECT(mbUI_WhiteOut, Component)
  public:
    Ref<Picture> m_Image;
    bool m_isWhiteOut = false;
    bool isWhiteOut() const { return m_isWhiteOut; }

    void InitColor();
    void WhiteOut();
    // The flash's alpha `elapsed` seconds after it began; none once it is over.
    static std::optional<float> alphaAt(float elapsed);

    void onStart() override { InitColor(); }
    static void describe(Type<mbUI_WhiteOut>& type);

  private:
    Routine WhiteOutAction();
};

}  // namespace Braxo::UI

// A graphic that draws nothing and still takes touches: an invisible button area.
namespace Braxo::View {
class cUI_InvisibleButtonArea final : public Graphic {
    BRAXO_OBJECT(cUI_InvisibleButtonArea, Graphic)
  public:
    void populateMesh(UiMesh& mesh, float) override { mesh.clear(); }
    static void describe(Type<cUI_InvisibleButtonArea>&) {}
};
}  // namespace Braxo::View
