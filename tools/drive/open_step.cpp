#include "open_step.h"

#include <stdexcept>

#include "engine/reflect/enum.h"
#include "engine/scene/game_object.h"
#include "screens/framework/view_controller.h"
#include "screens/framework/window_controller.h"

namespace Braxo::Drive {

namespace {

View::mbViewController& views() {
    auto* views = View::mbViewController::instance();
    if (!views) throw std::runtime_error("the screens are not there");
    return *views;
}

}  // namespace

void openView(const std::string& name, const std::string& option) {
    auto view = parseEnum<View::eView>(name);
    if (!view || *view == View::eView::None) throw std::runtime_error("no view is called " + name);
    views().Change(*view, true, option);
}

void openWindow(const std::string& name) {
    Ref<View::mbView_Base> current = views().GetCurrentViewBase();
    if (!current) throw std::runtime_error("no view is shown");
    if (!View::mbWindowController::GetTargetObj(name, current->m_WindowsObj)) {
        std::string known;
        for (const auto& t : current->m_WindowsObj)
            if (t) known += (known.empty() ? "" : ", ") + View::mbWindowController::windowName(*t);
        throw std::runtime_error("the view " + current->gameObject().name() + " has no window " + name +
                                 " (it has: " + (known.empty() ? std::string("none") : known) + ")");
    }
    current->OpenWin(name, {});
}

}  // namespace Braxo::Drive
