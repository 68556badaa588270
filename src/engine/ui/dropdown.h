// A drop-down: shows the chosen option and, when tapped, a list of every option built from a
// template, with a screen-wide catcher behind it that closes the list.
//
// The value is the index of the chosen option, kept within the options. onValueChanged fires when
// the value really changes, also when code sets it; not when it is set to what it already is.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/selectable.h"

namespace Braxo {

class RectTransform;
class Text;

struct DropdownOption {
    std::string text;
    static void describe(Type<DropdownOption>& type);
};

class Dropdown final : public Selectable, public PointerClickHandler {
    BRAXO_OBJECT(Dropdown, Selectable)
  public:
    int value() const { return m_Value; }
    void setValue(int value);
    void setValueWithoutNotify(int value);
    // The options; after changing them, refreshShownValue shows the chosen one's text.
    std::vector<DropdownOption>& options() { return m_Options; }
    const std::vector<DropdownOption>& options() const { return m_Options; }
    void addOptions(const std::vector<std::string>& texts);
    void refreshShownValue();

    // The hidden list template: an object whose descendants hold one Toggle (the item, with a Text
    // for the option) under the object that holds the items.
    void setListTemplate(Ref<RectTransform> t) { m_Template = std::move(t); }
    void setCaptionText(Ref<Text> t) { m_CaptionText = std::move(t); }
    Event<int>& onValueChanged() { return m_OnValueChanged; }

    void show();
    void hide();
    bool isExpanded() const { return static_cast<bool>(m_List); }
    // The open list, or none.
    Ref<GameObject> list() const { return m_List; }

    void onPointerClick(PointerEventData& event) override;
    void onStart() override;
    void onDisable() override;
    void onDestroy() override;

    static void describe(Type<Dropdown>& type);

  private:
    void set(int value, bool notify);
    void choose(int index);

    Ref<RectTransform> m_Template;
    Ref<Text> m_CaptionText;
    std::vector<DropdownOption> m_Options;
    int m_Value = 0;
    Event<int> m_OnValueChanged;
    Ref<GameObject> m_List;
    Ref<GameObject> m_Blocker;
};

}  // namespace Braxo
