// Sliders (a value between a minimum and a maximum, shown by a fill and a handle) and scroll bars (a
// position from 0 to 1 and a handle whose length is the visible share).
#pragma once

#include "engine/ui/selectable.h"

namespace Braxo {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
BRAXO_ENUM(SliderDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom)

class Slider final : public Selectable, public DragHandler, public InitializePotentialDragHandler {
    BRAXO_OBJECT(Slider, Selectable)
  public:
    float value() const;
    // Clamped to the range (and rounded with whole numbers); a change fires onValueChanged.
    void setValue(float value);
    void setValueWithoutNotify(float value);
    float normalizedValue() const;
    void setNormalizedValue(float value);
    void setMaxValue(float v);
    void setWholeNumbers(bool on);
    void setHandleRect(Ref<RectTransform> r) { m_HandleRect = std::move(r); }
    Event<float>& onValueChanged() { return m_OnValueChanged; }

    void onPointerDown(PointerEventData& event) override;
    void onDrag(PointerEventData& event) override;
    void onInitializePotentialDrag(PointerEventData& event) override;
    void onEnable() override;
    void onStart() override;

    // Places the fill and the handle for the value.
    void updateVisuals();

    static void describe(Type<Slider>& type);

  private:
    float clampValue(float v) const;
    void set(float v, bool notify);
    void updateDrag(PointerEventData& event);

    Ref<RectTransform> m_FillRect;
    Ref<RectTransform> m_HandleRect;
    SliderDirection m_Direction = SliderDirection::LeftToRight;
    float m_MinValue = 0;
    float m_MaxValue = 1;
    bool m_WholeNumbers = false;
    float m_Value = 0;
    Event<float> m_OnValueChanged;
};

enum class ScrollbarDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
BRAXO_ENUM(ScrollbarDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom)

class Scrollbar final : public Selectable,
                        public BeginDragHandler,
                        public DragHandler,
                        public InitializePotentialDragHandler {
    BRAXO_OBJECT(Scrollbar, Selectable)
  public:
    float value() const;
    void setValue(float value);
    void setValueWithoutNotify(float value);
    // The handle's length as a share of the bar, 0 to 1.
    float size() const { return m_Size; }
    void setSize(float size);
    void setDirection(ScrollbarDirection d) { m_Direction = d; }
    void setHandleRect(Ref<RectTransform> r) { m_HandleRect = std::move(r); }
    Event<float>& onValueChanged() { return m_OnValueChanged; }

    void onBeginDrag(PointerEventData& event) override;
    void onDrag(PointerEventData& event) override;
    void onInitializePotentialDrag(PointerEventData& event) override;
    void onEnable() override;

    void updateVisuals();

    static void describe(Type<Scrollbar>& type);

  private:
    void set(float v, bool notify);
    int axis() const;
    bool reversed() const;

    Ref<RectTransform> m_HandleRect;
    ScrollbarDirection m_Direction = ScrollbarDirection::LeftToRight;
    float m_Value = 0;
    float m_Size = 0.2f;
    int m_NumberOfSteps = 0;
    Event<float> m_OnValueChanged;
    Vector2 m_Offset;  // where on the handle the drag took it
};

}  // namespace Braxo
