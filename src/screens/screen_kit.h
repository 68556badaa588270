// The small steps that many screens repeat on what their templates link, any of which may be
// missing or already gone: show or hide an object, set a text, log a server error, reach the view
// and window managers, the frame's time, and a routine kept by the game manager rather than by a
// component that may close first. A screen file brings in the ones it calls with `using
// ScreenKit::name;`, so that every file of the folder means the same thing by the name.
#pragma once

#include <string>
#include <utility>

#include "core/debug.h"
#include "core/game_manager.h"
#include "engine/base/math.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/routine.h"
#include "engine/ui/text.h"
#include "framework/view_controller.h"
#include "framework/window_controller.h"
#include "server/error_code.h"

namespace Braxo::ScreenKit {

inline constexpr Color kWhite{1, 1, 1, 1};

// Shows or hides an object; nothing when it is missing.
inline void show(GameObject* object, bool on) {
    if (object) object->setActive(on);
}

inline void show(const Ref<GameObject>& object, bool on) {
    if (auto* o = object.get()) o->setActive(on);
}

// Shows or hides the object a component (a picture, a text) is on.
template <class T>
void showObjectOf(const Ref<T>& component, bool on) {
    if (auto* c = component.get()) c->gameObject().setActive(on);
}

inline void setText(const Ref<Text>& text, const std::string& value) {
    if (auto* t = text.get()) t->setText(value);
}

// Logs the text of a server error code.
inline void logError(int errorCode) {
    Sys::cDebug::LogError(Network::cErrorCode::GetErrorInfo(errorCode));
}

inline View::mbViewController* views() {
    return View::mbViewController::instance();
}

inline View::mbWindowController* windows() {
    return View::mbWindowController::instance();
}

// The name of the window the window manager holds, empty when it holds none.
inline std::string currentWindowName() {
    auto* w = windows();
    if (!w || !w->windowObj()) return {};
    return View::mbWindowController::windowName(*w->windowObj());
}

inline float frameTime() {
    return Engine::current().time().deltaTime();
}

// Runs a routine on the game manager, which outlives the screens; nothing when there is none.
inline void startOnManager(Routine routine) {
    if (auto* host = Sys::mbGameManager::instance()) host->startRoutine(std::move(routine));
}

}  // namespace Braxo::ScreenKit
