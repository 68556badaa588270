#include "open_step.h"

#include <stdexcept>

#include "core/global_value.h"
#include "engine/reflect/enum.h"
#include "engine/scene/game_object.h"
#include "screens/framework/view_controller.h"
#include "screens/framework/window_base.h"
#include "screens/framework/window_controller.h"
#include "screens/quests/test_play.h"
#include "screens/units/skill_util.h"
#include "server/records/unit_records.h"
#include "story/window_stage_story.h"

namespace Braxo::Drive {

namespace {

View::mbViewController& views() {
    auto* views = View::mbViewController::instance();
    if (!views) throw std::runtime_error("the screens are not there");
    return *views;
}

}  // namespace

// The try-out is entered as a unit's detail window enters it: through the try-out's own start,
// which saves the session and downloads the battle before it lays its view over the current one.
// The option names the unit; without one it is the first unit of the current party.
void startTryOut(const std::string& option) {
    views();
    int64_t unit = 0;
    if (!option.empty()) {
        size_t used = 0;
        try {
            unit = std::stoll(option, &used);
        } catch (const std::exception&) {
            used = 0;
        }
        if (used != option.size() || unit <= 0) throw std::runtime_error("no unit is called " + option);
    } else if (auto party = Sys::cGlobalValue::instance().GetCurrentPartyUnitId(); party && !party->empty()) {
        unit = party->front();
    }
    if (unit <= 0) throw std::runtime_error("the try-out needs a unit, and the current party has none");
    View::cTestPlay::Start(nullptr, unit);
}

void openView(const std::string& name, const std::string& option) {
    auto view = parseEnum<View::eView>(name);
    if (!view || *view == View::eView::None) throw std::runtime_error("no view is called " + name);
    if (*view == View::eView::TestPlay) return startTryOut(option);
    views().Change(*view, true, option);
}

// A unit's story is played over the unit's detail window, as its story button plays it: the story
// of the unit that the window shows.
void playUnitStory() {
    auto* windows = View::mbWindowController::instance();
    GameObject* current = windows ? windows->windowObj().get() : nullptr;
    auto holder = current ? current->getComponent<View::mbWindow_Base>() : nullptr;
    if (!holder || !View::mbWindowController::GetTargetObj("UnitStory", holder->m_WindowsObj))
        throw std::runtime_error("no window is open that plays a unit's story");
    const auto& unit = UI::cSkillUtil::Unit();
    if (!unit) throw std::runtime_error("the window shows no unit");
    holder->startRoutine(
        Story::mbWindow_StageStory::ExecuteUnit(holder, static_cast<int>(unit->unit_id), {}, {}));
}

void openWindow(const std::string& name) {
    if (name == "UnitStory") return playUnitStory();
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
