/*
 * Fills the service stop screen once, at start, from a JSON notice held in the session's error
 * text. The parsed notice stays in m_serviceInfo, because the button needs its link later. The
 * text and the link are both formatted with the user id, so either may carry a placeholder for it.
 */
#include "screens/title_home/service_finished.h"

#include "content/localize.h"
#include "core/local_value.h"
#include "engine/base/format.h"
#include "engine/base/json.h"
#include "engine/device/system.h"
#include "engine/reflect/record.h"
#include "engine/scene/game_object.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "server/global_value.h"

namespace Braxo::View {
namespace {

std::string userIdText() {
    const int id = Sys::cLocalValue::userId();
    return id != 0 ? std::to_string(id) : GM::cLocalize::Get(mbWindow_ServiceFinished::UNKNOWN_USER);
}

}  // namespace

void mbWindow_ServiceFinished::cServiceInfo::describe(Type<cServiceInfo>& type) {
    type.field("title", &cServiceInfo::title);
    type.field("text", &cServiceInfo::text);
    type.field("button", &cServiceInfo::button);
    type.field("link", &cServiceInfo::link);
}

void mbWindow_ServiceFinished::describe(Type<mbWindow_ServiceFinished>& type) {
    type.link("m_title", &mbWindow_ServiceFinished::m_title);
    type.link("m_text", &mbWindow_ServiceFinished::m_text);
    type.link("m_textScroll", &mbWindow_ServiceFinished::m_textScroll);
    type.link("m_buttonObj", &mbWindow_ServiceFinished::m_buttonObj);
    type.link("m_buttonText", &mbWindow_ServiceFinished::m_buttonText);
    type.method("OnClick_Button", &mbWindow_ServiceFinished::OnClick_Button);
}

// A notice that cannot be read leaves the texts as the scene has them, without the button.
void mbWindow_ServiceFinished::onStart() {
    const auto parsed = Json::parse(Sys::cGlobalValue::instance().ErrorText());
    // The checks stop at the first failure, so fromJson only sees a value that parsed and is an
    // object.
    bool read = parsed.ok() && parsed.value.isObject() && fromJson(parsed.value, m_serviceInfo);
    bool button = false;
    if (read) {
        if (m_title) m_title->setText(m_serviceInfo.title);
        if (m_text) m_text->setText(format(m_serviceInfo.text, userIdText()));
        // Position 1 is the top of the scroll area; it is set after the text so that a long notice
        // opens at its first line.
        if (auto* scroll = m_textScroll.get()) scroll->setVerticalNormalizedPosition(1);
        if (!m_serviceInfo.button.empty()) {
            if (m_buttonText) m_buttonText->setText(m_serviceInfo.button);
            button = true;
        }
    }
    if (m_buttonObj) m_buttonObj->setActive(button);
}

// The button is shown for its label alone, so a notice may have a label and no link; a press then
// does nothing.
void mbWindow_ServiceFinished::OnClick_Button() {
    if (!m_serviceInfo.link.empty()) openAddress(format(m_serviceInfo.link, userIdText()));
}

}  // namespace Braxo::View
