#include "screens/title_home/service_finished.h"

#include "content/localize.h"
#include "core/global_value.h"
#include "core/local_value.h"
#include "engine/base/format.h"
#include "engine/base/json.h"
#include "engine/device/system.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"

namespace Braxo::View {
namespace {

std::string userIdText() {
    const int id = Sys::cLocalValue::userId();
    return id != 0 ? std::to_string(id) : std::string(mbWindow_ServiceFinished::UNKNOWN_USER);
}

}  // namespace

void mbWindow_ServiceFinished::describe(Type<mbWindow_ServiceFinished>& type) {
    type.field("m_title", &mbWindow_ServiceFinished::m_title);
    type.field("m_text", &mbWindow_ServiceFinished::m_text);
    type.field("m_button", &mbWindow_ServiceFinished::m_button);
    type.field("m_buttonText", &mbWindow_ServiceFinished::m_buttonText);
    type.method("OnClick_Button", &mbWindow_ServiceFinished::OnClick_Button);
}

// A notice without its own words shows the game's farewell from the boot text table.
void mbWindow_ServiceFinished::onStart() {
    const auto parsed = Json::parse(Sys::cGlobalValue::instance().ErrorText());
    const Json& record = parsed.value;
    std::string title = record["title"].asString();
    std::string text = record["text"].asString();
    if (title.empty() && text.empty()) {
        title = GM::cLocalize::Get("ServiceFinished_Title");
        text = GM::cLocalize::Get("ServiceFinished_Text");
    }
    if (m_title) m_title->setText(title);
    if (m_text) m_text->setText(format(text, userIdText()));
    const std::string& label = record["button"].asString();
    m_link = record["link"].asString();
    if (m_buttonText) m_buttonText->setText(label);
    if (m_button) m_button->setActive(!label.empty());
}

void mbWindow_ServiceFinished::OnClick_Button() {
    if (!m_link.empty()) openAddress(format(m_link, userIdText()));
}

}  // namespace Braxo::View
