// Steps that the shop's modal windows share: where their long routines run, how one closes and
// goes, the flag a flow holds up while it runs, the notice of a refused request, the wait for a
// window to be current again, the screen's shortcut bar, and the coins and gems they show.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/routine.h"
#include "framework/window_base.h"

namespace Braxo {
class Text;
}

namespace Braxo::View {

class mbGenericShortcut;
class mbView_Base;

// Starts a routine on the persistent game manager, so that it outlives the routines of the window
// that asked; on `fallback` when there is no game manager.
RoutineHandle startOnGameManager(Routine routine, Component* fallback = nullptr);

// The end of a modal window: made the current window (when `makeCurrent`), its closing transition
// run and waited for (`closed` runs as it ends), `returnTo` made current when given, and the
// window's object destroyed. Nothing more happens once the window is gone.
Routine closeAndDestroy(Ref<mbWindow_Base> window, bool makeCurrent, Ref<GameObject> returnTo = {},
                        std::function<void()> closed = {});

// Holds a window's flag up while one of its flows runs and lets it down however the flow ends, so
// that a second tap waits for the first flow rather than starting another.
template <class W>
class FlowFlag {
  public:
    FlowFlag(Ref<W> window, bool W::* flag) : m_Window(std::move(window)), m_Flag(flag) {
        if (auto* w = m_Window.get()) w->*m_Flag = true;
    }
    ~FlowFlag() {
        if (auto* w = m_Window.get()) w->*m_Flag = false;
    }
    FlowFlag(const FlowFlag&) = delete;
    FlowFlag& operator=(const FlowFlag&) = delete;

  private:
    Ref<W> m_Window;
    bool W::* m_Flag;
};

// The common dialog over `window` with one button, which makes the window to return to (`window`)
// current again: what a shop window shows when the server refused its request.
void openRefusalNotice(mbWindow_Base& window, const std::string& title, const std::string& text);

// Waits until `window` is the window manager's current window again, or gone.
Routine waitUntilCurrent(Ref<mbWindow_Base> window);

// The shortcut bar of the screen: the scene's object of that name, else the view's own.
Ref<mbGenericShortcut> findShortcut(const char* name, mbView_Base* view);

// Writes the coins and the gems into their texts where they changed since last written (an absent
// text is skipped and keeps its old value); true when either was written.
bool showPossessions(Text* coinText, int64_t& coinOld, Text* gemText, int64_t& gemOld);

}  // namespace Braxo::View
