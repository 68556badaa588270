// The small steps that the gacha screen's windows share: a text set where the link is filled, the
// session's values, the frame's time, the window just opened, and a close with the window's own
// transition.
#pragma once

#include <string>

#include "engine/scene/engine.h"
#include "engine/ui/text.h"
#include "framework/window_base.h"
#include "framework/window_controller.h"
#include "screens/screen_kit.h"
#include "server/global_value.h"

namespace Braxo::View::GachaWindowKit {

using ScreenKit::setText;

inline Sys::cGlobalValue& session() {
    return Sys::cGlobalValue::instance();
}

using ScreenKit::frameTime;

// The window a view just opened, as the window manager now holds it.
inline Ref<GameObject> currentWindow() {
    auto* windows = mbWindowController::instance();
    return windows ? windows->windowObj() : Ref<GameObject>();
}

// Closes a window with its own transition; the default completion destroys it.
inline void closeWindow(mbWindow_Base& window, bool& closing) {
    if (closing) return;
    closing = true;
    if (auto* windows = mbWindowController::instance()) windows->setWindowObj(window.object());
    window.Return();
}

}  // namespace Braxo::View::GachaWindowKit
