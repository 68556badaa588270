/*
 * Turns key presses and typed characters into an edited UTF-8 string while the field has focus,
 * and shows it through a label, a placeholder and a caret made on demand. Focus follows the event
 * system's selection: a click asks for it, onSelect() begins the editing, and
 * deactivateInputField() ends it and reports the text. Text set from code and text typed pass the
 * same accepts() test and character limit. updateDisplay() then brings the visible objects in line
 * with the state, after an edit and in each late update, which also makes the caret blink.
 */
#include "engine/ui/input_field.h"

#include <cmath>

#include "engine/base/text.h"
#include "engine/input/input.h"
#include "engine/scene/engine.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Braxo {

namespace {

// The caret shows for the first half of each period.
constexpr float kBlinkPeriod = 1.06f;

bool isDigit(char32_t c) {
    return c >= '0' && c <= '9';
}

bool isAsciiLetter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Code points from 0x10000 up take a surrogate pair in UTF-16, so an emoji such as U+1F600 uses
// two of the character limit.
int utf16Units(char32_t c) {
    return c >= 0x10000 ? 2 : 1;
}

}  // namespace

// Judges one character against the text kept before it. As a decimal number, "1-2.5.3" becomes
// "12.53": the minus is not first and the second point is one too many.
bool InputField::accepts(const std::u32string& current, char32_t c) const {
    // Decided ahead of the control character test, which would otherwise refuse every newline.
    if (c == '\n') return m_LineType == LineType::MultiLineNewline;
    if (c < 0x20 || c == 0x7F) return false;
    switch (m_ContentType) {
        case ContentType::IntegerNumber:
            return isDigit(c) || (c == '-' && current.empty());
        case ContentType::DecimalNumber:
            return isDigit(c) || (c == '-' && current.empty()) ||
                   (c == '.' && current.find(U'.') == std::u32string::npos);
        case ContentType::Alphanumeric:
            return isDigit(c) || isAsciiLetter(c);
        case ContentType::Pin:
            return isDigit(c);
        default:
            return true;
    }
}

std::string InputField::filtered(std::string_view text) const {
    std::u32string out;
    int units = 0;
    for (char32_t c : decodeUtf8(text)) {
        if (c == '\r') continue;
        if (!accepts(out, c)) continue;
        // Stops at the first character that does not fit and drops the rest: with a limit of 3,
        // "ab", an emoji and "c" give "ab", not "abc".
        if (m_CharacterLimit > 0 && units + utf16Units(c) > m_CharacterLimit) break;
        units += utf16Units(c);
        out.push_back(c);
    }
    return encodeUtf8(out);
}

void InputField::set(std::string text, bool notify) {
    std::string next = filtered(text);
    // Compared after filtering, so a text that comes down to the present one fires no event.
    if (next == m_Text) return;
    m_Text = std::move(next);
    updateDisplay();
    if (notify) m_OnValueChanged.invoke(m_Text);
}

void InputField::setText(std::string text) {
    set(std::move(text), true);
}

void InputField::setCharacterLimit(int limit) {
    // A negative limit becomes 0, no limit. The text is then set again, so a lower limit cuts it
    // at once and fires onValueChanged.
    m_CharacterLimit = limit < 0 ? 0 : limit;
    set(m_Text, true);
}

void InputField::activateInputField() {
    if (!isActiveAndEnabled() || !isInteractable() || m_ReadOnly) return;
    if (EventSystem* events = EventSystem::current()) {
        // Selecting the object leaves the start of the editing to onSelect(). The direct call
        // below serves a field that is already selected, or a scene without an event system.
        if (events->currentSelectedGameObject() != &gameObject()) {
            events->setSelectedGameObject(&gameObject());
            return;
        }
    }
    onSelect();
}

void InputField::deactivateInputField() {
    if (!m_Focused) return;
    // Cleared before the deselection, so that if it leads back here through onDeselect(), the test
    // above returns and onEndEdit fires once.
    m_Focused = false;
    if (EventSystem* events = EventSystem::current();
        events && events->currentSelectedGameObject() == &gameObject())
        events->setSelectedGameObject(nullptr);
    updateDisplay();
    m_OnEndEdit.invoke(m_Text);
}

void InputField::onPointerClick(PointerEventData& event) {
    if (event.button != PointerButton::Left) return;
    activateInputField();
}

void InputField::onSelect() {
    if (m_Focused || !isInteractable() || m_ReadOnly) return;
    m_Focused = true;
    m_BlinkTime = 0;
    updateDisplay();
}

void InputField::onDeselect() {
    deactivateInputField();
}

void InputField::onUpdateSelected() {
    if (!m_Focused) return;
    // The back key keeps the edits of earlier frames but drops what was typed in this one.
    if (Input::keyDown(Key::Back)) {
        deactivateInputField();
        return;
    }
    // Edited as code points, so that Backspace takes off a whole character and not one byte of it.
    std::u32string text = decodeUtf8(m_Text);
    bool changed = false;
    bool submit = false;
    if (Input::keyDown(Key::Backspace) && !text.empty()) {
        text.pop_back();
        changed = true;
    }
    std::u32string typed = decodeUtf8(Input::inputString());
    // Put after the frame's characters, so these still go in before Enter ends the editing.
    if (Input::keyDown(Key::Enter)) typed.push_back(U'\n');
    int units = static_cast<int>(utf16Length(encodeUtf8(text)));
    for (char32_t c : typed) {
        if (c == '\r') c = '\n';
        if (c == '\n' && m_LineType != LineType::MultiLineNewline) {
            submit = true;
            break;
        }
        if (!accepts(text, c)) continue;
        // Skips the character and goes on, unlike filtered(), so that an Enter behind it still
        // submits a full field.
        if (m_CharacterLimit > 0 && units + utf16Units(c) > m_CharacterLimit) continue;
        units += utf16Units(c);
        text.push_back(c);
        changed = true;
    }
    // All of a frame's edits fire one event, and the restarted blink keeps the caret showing while
    // the player types.
    if (changed) {
        m_Text = encodeUtf8(text);
        m_BlinkTime = 0;
        updateDisplay();
        m_OnValueChanged.invoke(m_Text);
    }
    // Comes after the change event, so listeners get onValueChanged before onEndEdit.
    if (submit) deactivateInputField();
}

void InputField::updateDisplay() {
    Text* label = m_TextComponent.get();
    if (label) {
        // Tags the player types are to show as plain characters.
        label->setSupportRichText(false);
        if (m_ContentType == ContentType::Password || m_ContentType == ContentType::Pin) {
            std::string masked;
            size_t count = decodeUtf8(m_Text).size();
            for (size_t i = 0; i < count; ++i) appendUtf8(masked, m_AsteriskChar);
            label->setText(masked);
        } else {
            label->setText(m_Text);
        }
    }
    if (Graphic* placeholder = m_Placeholder.get()) placeholder->setEnabled(m_Text.empty());

    GameObject* caret = m_Caret.get();
    if (!caret && label && m_Focused) {
        m_Caret = GameObject::create("Caret", &label->transform());
        caret = m_Caret.get();
        caret->addComponent<RectTransform>();
        auto g = caret->addComponent<Graphic>();
        g->setRaycastTarget(false);
    }
    if (!caret) return;
    // With the period of 1.06 the caret shows for 0.53 seconds: at 1.3 the remainder is 0.24 and
    // it shows, at 0.7 it is hidden.
    bool visible = m_Focused && std::fmod(m_BlinkTime, kBlinkPeriod) < kBlinkPeriod / 2;
    if (caret->activeSelf() != visible) caret->setActive(visible);
    if (!visible || !label) return;
    const TextLayout& layout = label->layout();
    TextSettings s = label->settings();
    Rect r = RectTransform::of(label->gameObject())->rect();
    // The alignment counts through a grid of three by three, row by row: 5 gives hx 1 and vy 0.5,
    // the right edge at middle height.
    float hx = static_cast<float>(static_cast<int>(s.alignment) % 3) * 0.5f;
    float vy = static_cast<float>(static_cast<int>(s.alignment) / 3) * 0.5f;
    float size = static_cast<float>(s.fontSize);
    Ref<Font> font = label->font();
    float lineHeight = font ? font->lineHeight(size) : size;
    float ascent = font ? font->ascent(size) : size * 0.8f;
    float x, baseline;
    // An empty text has no line to follow, so the baseline of a first line is worked out, negative
    // being down from the top: height 40, line height 20, ascent 16 and vy 0.5 give -26.
    if (layout.lines.empty()) {
        x = r.width * hx;
        baseline = -(r.height - lineHeight) * vy - ascent;
    } else {
        const TextLine& last = layout.lines.back();
        x = (r.width - last.width) * hx + last.width;
        baseline = last.baseline;
    }
    auto caretRect = caret->getComponent<RectTransform>();
    // Anchored to the label's upper left corner with the pivot at the caret's lower left, so that
    // x and baseline serve directly as its position.
    caretRect->setAnchorMin({0, 1});
    caretRect->setAnchorMax({0, 1});
    caretRect->setPivot({0, 0});
    caretRect->setSizeDelta({std::max(2.0f, size * 0.08f), lineHeight * 0.8f});
    caretRect->setAnchoredPosition({x + 1, baseline - (lineHeight - ascent) * 0.6f});
    auto g = caret->getComponent<Graphic>();
    g->setColor(label->color());
}

void InputField::onEnable() {
    Selectable::onEnable();
    updateDisplay();
}

void InputField::onDisable() {
    // A field switched off during editing still ends it and fires onEndEdit, before the base class
    // is disabled.
    deactivateInputField();
    if (GameObject* caret = m_Caret.get()) caret->setActive(false);
    Selectable::onDisable();
}

void InputField::onLateUpdate() {
    if (m_Focused) m_BlinkTime += Engine::current().time().unscaledDeltaTime();
    updateDisplay();
}

void InputField::describe(Type<InputField>& type) {
    type.field("textComponent", &InputField::m_TextComponent);
    type.field("placeholder", &InputField::m_Placeholder);
    type.field("text", &InputField::m_Text);
    type.field("characterLimit", &InputField::m_CharacterLimit);
    type.field("contentType", &InputField::m_ContentType);
    type.field("lineType", &InputField::m_LineType);
    type.field("readOnly", &InputField::m_ReadOnly);
    type.field("onValueChanged", &InputField::m_OnValueChanged);
    type.field("onEndEdit", &InputField::m_OnEndEdit);
}

}  // namespace Braxo
