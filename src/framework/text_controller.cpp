/*
 * Shrinks a text's font until its characters fit the width of its box in one row, taking each
 * character to be as wide as the font size. onStart records the size limit, and onUpdate refits
 * through MakeSize and FitSize, optionally leaving room for a second text. Lengths are counted
 * without size and colour tags.
 */
#include "framework/text_controller.h"

#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"

namespace Braxo::View {

namespace {
float widthOf(const Text& text) {
    auto rect = text.gameObject().getComponent<RectTransform>();
    return rect ? rect->rect().width : 0.f;
}
// Characters, counting each UTF-8 sequence once.
int characters(const std::string& s) {
    int n = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx, so only the byte that begins a sequence is
    // counted.
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}
}  // namespace

void mbTextController::describe(Type<mbTextController>& type) {
    type.field("m_TargetText", &mbTextController::m_TargetText);
    type.field("m_OverlapText", &mbTextController::m_OverlapText);
}

void mbTextController::onStart() {
    // Later fits overwrite the font size, so the limit is taken once, here; a shorter text can
    // then grow back to it.
    if (m_TargetText) m_MaxFontSize = m_TargetText->fontSize();
}

void mbTextController::onUpdate() {
    if (!m_TargetText) return;
    float width = widthOf(*m_TargetText);
    // With an overlap text the fit runs on every update, because changes to that text are not
    // tracked.
    if (m_TargetText->text() == m_lastText && width == m_lastWidth && !m_OverlapText) return;
    m_lastText = m_TargetText->text();
    m_lastWidth = width;
    if (m_OverlapText)
        MakeSize(*m_TargetText, *m_OverlapText);
    else
        MakeSize(*m_TargetText);
}

int mbTextController::FitSize(float width, int maxSize, int count) {
    int size = maxSize;
    // A box of no width would run the size down to nothing: 1 is the smallest size there is.
    while (size > 1 && std::round(width / static_cast<float>(size)) < static_cast<float>(count)) --size;
    return std::max(size, 1);
}

void mbTextController::MakeSize(Text& target) {
    target.setFontSize(FitSize(widthOf(target), m_MaxFontSize, GetTextLength(target.text())));
}

void mbTextController::MakeSize(Text& target, Text& overlap) {
    TextAnchor a = overlap.alignment();
    if (a != TextAnchor::UpperRight && a != TextAnchor::MiddleRight && a != TextAnchor::LowerRight) return;
    // An overlap box 300 wide holding 4 characters of size 20 leaves 300 - 80 = 220 for the
    // target.
    float width = widthOf(overlap) - static_cast<float>(GetTextLength(overlap.text()) * overlap.fontSize());
    target.setFontSize(FitSize(width, m_MaxFontSize, GetTextLength(target.text())));
}

std::string mbTextController::GetCheckText(std::string str, const std::string& front,
                                           const std::string& back) {
    for (size_t at = str.find(back); at != std::string::npos; at = str.find(back)) {
        str.erase(at, back.size());
        // The nearest opening tag before the erased closing one is its partner. All identical
        // copies of that tag go at once, so a later closing tag may find no partner and is simply
        // dropped.
        size_t open = str.rfind(front, at);
        if (open == std::string::npos) continue;
        size_t close = str.find('>', open);
        if (close == std::string::npos) continue;
        std::string tag = str.substr(open, close - open + 1);
        for (size_t t = str.find(tag); t != std::string::npos; t = str.find(tag)) str.erase(t, tag.size());
    }
    return str;
}

int mbTextController::GetTextLength(const std::string& text) {
    return characters(GetCheckText(GetCheckText(text, "<size=", "</size>"), "<color=", "</color>"));
}

std::string mbTextController::MakeLineBreak(const Text& target, const std::string& frontWord,
                                            const std::string& backWord) {
    const std::string& text = target.text();
    size_t front = text.find(frontWord), back = text.find(backWord);
    if (front == std::string::npos || back == std::string::npos || target.fontSize() <= 0) return text;
    auto n =
        static_cast<size_t>(static_cast<int>(widthOf(target) / static_cast<float>(target.fontSize())) - 1);
    // A break is made only if the row's end falls between the two words. In a box narrower than
    // one character, -1 becomes a huge unsigned value and the text is returned unchanged.
    if (n < front || n >= back) return text;
    std::string out;
    size_t from = 0;
    for (size_t at = text.find(frontWord); at != std::string::npos; at = text.find(frontWord, at + 1)) {
        out += text.substr(from, at - from) + "\n";
        from = at;
    }
    return out + text.substr(from);
}

}  // namespace Braxo::View
