// A field the player types into. Tapping it takes the keyboard; typing goes in up to the character
// limit and as the content type allows; Enter (on a single line), the back key or a tap elsewhere
// ends the editing, which fires onEndEdit with the text.
#pragma once

#include <string>

#include "engine/ui/selectable.h"

namespace Braxo {

class Text;
class Graphic;

enum class ContentType {
    Standard,
    Autocorrected,
    IntegerNumber,
    DecimalNumber,
    Alphanumeric,
    Name,
    EmailAddress,
    Password,
    Pin
};
BRAXO_ENUM(ContentType, Standard, Autocorrected, IntegerNumber, DecimalNumber, Alphanumeric, Name,
           EmailAddress, Password, Pin)
enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };
BRAXO_ENUM(LineType, SingleLine, MultiLineSubmit, MultiLineNewline)

class InputField final : public Selectable,
                         public PointerClickHandler,
                         public SelectHandler,
                         public DeselectHandler,
                         public UpdateSelectedHandler {
    BRAXO_OBJECT(InputField, Selectable)
  public:
    const std::string& text() const { return m_Text; }
    // Cut to the character limit and filtered by the content type; a change fires onValueChanged.
    void setText(std::string text);
    // In UTF-16 units; 0 is no limit.
    void setCharacterLimit(int limit);
    ContentType contentType() const { return m_ContentType; }
    void setContentType(ContentType type) { m_ContentType = type; }
    Ref<Text> textComponent() const { return m_TextComponent; }
    void setTextComponent(Ref<Text> t) { m_TextComponent = std::move(t); }
    Event<std::string>& onEndEdit() { return m_OnEndEdit; }

    bool isFocused() const { return m_Focused; }
    void activateInputField();
    void deactivateInputField();

    void onPointerClick(PointerEventData& event) override;
    void onSelect() override;
    void onDeselect() override;
    void onUpdateSelected() override;
    void onEnable() override;
    void onDisable() override;
    void onLateUpdate() override;

    static void describe(Type<InputField>& type);

  private:
    std::string filtered(std::string_view text) const;
    bool accepts(const std::u32string& current, char32_t c) const;
    void set(std::string text, bool notify);
    void updateDisplay();

    Ref<Text> m_TextComponent;
    Ref<Graphic> m_Placeholder;
    std::string m_Text;
    int m_CharacterLimit = 0;
    ContentType m_ContentType = ContentType::Standard;
    LineType m_LineType = LineType::SingleLine;
    bool m_ReadOnly = false;
    char32_t m_AsteriskChar = U'*';
    Event<std::string> m_OnValueChanged;
    Event<std::string> m_OnEndEdit;

    bool m_Focused = false;
    float m_BlinkTime = 0;
    Ref<GameObject> m_Caret;
};

}  // namespace Braxo
