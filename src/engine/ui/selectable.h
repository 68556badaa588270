// Widgets that respond to touches: the shared base with its colour states, buttons, toggles and
// toggle groups.
//
// A widget responds only while it is enabled (the component) and interactable (its own flag and every
// canvas group above it); a non-interactable one shows its disabled colour.
#pragma once

#include <vector>

#include "engine/ui/event_system.h"
#include "engine/ui/ui_event.h"

namespace Braxo {

class Graphic;

struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1};
    Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;

    static void describe(Type<ColorBlock>& type);
};

enum class SelectableTransition { None, ColorTint };
BRAXO_ENUM(SelectableTransition, None, ColorTint)

class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
    BRAXO_OBJECT(Selectable, Component)
  public:
    bool interactable() const { return m_Interactable; }
    void setInteractable(bool on);
    // Interactable, and allowed by the canvas groups above.
    bool isInteractable() const;
    void setTransition(SelectableTransition t) { m_Transition = t; }
    const ColorBlock& colors() const { return m_Colors; }
    void setTargetGraphic(Ref<Graphic> g) { m_TargetGraphic = std::move(g); }

    void onPointerDown(PointerEventData& event) override;
    void onPointerUp(PointerEventData& event) override;
    void onPointerEnter(PointerEventData& event) override;
    void onPointerExit(PointerEventData& event) override;

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

    // Engine-internal: brings every widget's colour in line with its state (once a frame).
    static void refreshAll();

    static void describe(Type<Selectable>& type);

  protected:
    enum class State { Normal, Highlighted, Pressed, Disabled };
    State currentState() const;
    void refresh(bool instant);

    bool m_Interactable = true;
    SelectableTransition m_Transition = SelectableTransition::ColorTint;
    ColorBlock m_Colors;
    Ref<Graphic> m_TargetGraphic;

  private:
    bool m_PointerDown = false;
    bool m_PointerInside = false;
    State m_Shown = State::Normal;
    bool m_HasShown = false;
};

class Button : public Selectable, public PointerClickHandler {
    BRAXO_OBJECT(Button, Selectable)
  public:
    Event<>& onClick() { return m_OnClick; }

    void onPointerClick(PointerEventData& event) override;

    static void describe(Type<Button>& type);

  private:
    Event<> m_OnClick;
};

class ToggleGroup;

class Toggle final : public Selectable, public PointerClickHandler {
    BRAXO_OBJECT(Toggle, Selectable)
  public:
    bool isOn() const { return m_IsOn; }
    // A change fires onValueChanged; in a group that does not allow all off, the last one on stays on.
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);
    void setGroup(Ref<ToggleGroup> group);
    Event<bool>& onValueChanged() { return m_OnValueChanged; }

    void onPointerClick(PointerEventData& event) override;
    void onEnable() override;
    void onDisable() override;

    static void describe(Type<Toggle>& type);

  private:
    friend class ToggleGroup;
    void set(bool on, bool notify);
    void showGraphic(bool instant);

    bool m_IsOn = true;
    Ref<ToggleGroup> m_Group;
    Ref<Graphic> m_Graphic;
    Event<bool> m_OnValueChanged;
};

class ToggleGroup final : public Component {
    BRAXO_OBJECT(ToggleGroup, Component)
  public:
    bool allowSwitchOff() const { return m_AllowSwitchOff; }
    void setAllowSwitchOff(bool on) { m_AllowSwitchOff = on; }
    bool anyTogglesOn() const;
    std::vector<Ref<Toggle>> activeToggles() const;

    // Engine-internal: membership and the rule that one toggle is on at a time.
    void add(Toggle& toggle);
    void remove(Toggle& toggle);
    void notifyToggleOn(Toggle& toggle, bool notify);
    void ensureValidState();

    static void describe(Type<ToggleGroup>& type);

  private:
    bool m_AllowSwitchOff = false;
    std::vector<Ref<Toggle>> m_Toggles;
};

}  // namespace Braxo
