// The steps a reward receipt plays after the server's answer, shared by the present box and the
// challenge screen: a notice of one outcome in the view's common dialog, and the presentation of
// each unit gained in the view's unit presentation window.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "screens/units/window_get_unit.h"
#include "server/records/growth_records.h"

namespace Braxo::View {

class mbView_Base;

struct cReceiptNotice {
    std::string title;
    std::string text;
    std::string buttonText;  // empty: the dialog's own confirm text
    bool backKeyCloses = true;
    bool blockInputAfter = false;  // one frame without input once it is gone, so that the tap ends there
};

// Opens the notice in front of the view and waits until it is closed.
Routine showReceiptNotice(Ref<mbView_Base> view, cReceiptNotice notice);

struct cUnitPresentation {
    std::vector<Network::cGetUnitDirectionParameter> units;
    mbWindow_GetUnit::eHowToGet howToGet = mbWindow_GetUnit::eHowToGet::byPresent;
    // Closes the window with its transition before it goes; else it is destroyed at once.
    bool closeWithTransition = true;
};

// Presents the units one after another with `mask` in front of the view, then removes the window.
// `presented` tells the caller whether the window was there to present them.
Routine presentGainedUnits(Ref<mbView_Base> view, Ref<GameObject> mask, cUnitPresentation presentation,
                           std::shared_ptr<bool> presented);

}  // namespace Braxo::View
