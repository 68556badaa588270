#include "open_step.h"

#include <stdexcept>

#include "engine/reflect/enum.h"
#include "engine/scene/game_object.h"
#include "framework/view_controller.h"
#include "framework/window_base.h"
#include "framework/window_controller.h"
#include "screens/quests/test_play.h"
#include "screens/quests/window_stage_story.h"
#include "screens/shop/ui_acc_detail.h"
#include "screens/shop/view_shop.h"
#include "screens/shop/window_shop.h"
#include "screens/units/skill_util.h"
#include "screens/units/sprite_list.h"
#include "screens/units/window_unit_detail.h"
#include "server/actions/unit_listeners.h"
#include "server/global_value.h"
#include "server/network_listener_manager.h"
#include "server/records/unit_records.h"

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
    // A battle left this way is over: the game never goes back into a battle, only starts one, so
    // neither the battle nor what lay under it stays to be gone back to. Kept on the stack, a back
    // key from the opened screen would enter the battle again without a start on the server.
    if (views().GetCurrentView() == View::eView::Play) {
        while (!views().viewStack().empty()) views().BackView(false, false, {});
        views().Change(*view, false, option);
        return;
    }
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
    // The growth window plays it through its story button's own handler (the button it hides).
    if (auto growth = current->getComponent<View::mbWindow_UnitDetail>()) {
        growth->OnClick_PlayStory();
        return;
    }
    holder->startRoutine(
        Story::mbWindow_StageStory::ExecuteUnit(holder, static_cast<int>(unit->unit_id), {}, {}));
}

// No screen of the game places the accessory panel. It is opened over the current view by name, and
// once the server has listed what the user owns it shows the first owned accessory that has a
// recipe, as worn by the current party's first unit, with its recipe and drop stages.
class AccessoryPanelFill final : public Network::iAccessoryListener {
  public:
    Ref<UI::mbUI_AccDetail> panel;

    void onSuccessGetAccessory(Network::cReplyArray<Network::cAccessoryStatus> list) override {
        auto* shown = panel.get();
        if (!shown || !list) return;
        const Network::cAccessoryStatus* pick = nullptr;
        for (const auto& acc : *list)
            if (!acc.materials.empty()) {
                pick = &acc;
                break;
            }
        if (!pick) return;
        const Network::cUnitData* unit = nullptr;
        auto& session = Sys::cGlobalValue::instance();
        if (auto party = session.GetCurrentPartyUnitId(); party && !party->empty() && session.unitList)
            unit = session.unitList->getUnitInfo(party->front());
        shown->SetDetailDisplay(pick, unit);
        shown->SetCreateDisplay(pick);
    }
    void onFailedGetAccessory(int) override {}
    void onSuccessAddAccessory(Network::cReplyArray<Network::cAccessoryStatus>) override {}
    void onFailedAddAccessory(int) override {}
    void onSuccessComposeAccessory(Network::cReplyArray<Network::cAccessoryStatus>) override {}
    void onFailedComposeAccessory(int) override {}
    void onSuccessEquipAccessory(Network::cReplyArray<Network::cAccessoryStatus>) override {}
    void onFailedEquipAccessory(int) override {}
    void onSuccessDebug(Network::cReplyArray<Network::cAccessoryStatus>) override {}
    void onFailedDebug(int) override {}
    void onSuccessDebugEffect(Network::cReply<Network::cAccessoryEffect>) override {}
    void onFailedDebugEffect(int) override {}
};

void openAccessoryPanel(View::mbView_Base& view) {
    static AccessoryPanelFill fill;
    view.OpenWin("AccDetail", {});
    auto* windows = View::mbWindowController::instance();
    GameObject* opened = windows ? windows->windowObj().get() : nullptr;
    fill.panel = opened ? opened->getComponent<UI::mbUI_AccDetail>() : Ref<UI::mbUI_AccDetail>();
    if (!fill.panel) throw std::runtime_error("the accessory panel did not open");
    Network::cNetworkListenerManager::GetAccessory(&fill, Sys::cGlobalValue::instance().userId());
}

// The growth window's list of slot sprites, which no button of the game leads to: opened over the
// growth window as its sprite menu opens the other lists, and filled with the slot information the
// window holds for the unit it shows; its decide button then sends the slot request as the window's
// own decide does for every list.
void openSlotSpriteList() {
    auto* windows = View::mbWindowController::instance();
    GameObject* current = windows ? windows->windowObj().get() : nullptr;
    auto growth = current ? current->getComponent<View::mbWindow_UnitDetail>() : nullptr;
    if (!growth) throw std::runtime_error("no growth window is the current window");
    if (!growth->m_Unit || !growth->m_SlotInfo)
        throw std::runtime_error("the growth window holds no slot information for its unit yet");
    growth->m_SpriteComposeType = View::mbWindow_UnitDetail::eSpriteComposeType::Slot;
    ++growth->m_StackCount;
    growth->OpenWindow("SlotSpriteList", growth->windowObj());
    Ref<GameObject> opened = windows->windowObj();
    auto list =
        opened ? opened->getComponentInChildren<UI::mbUI_SpriteList>(true) : Ref<UI::mbUI_SpriteList>();
    if (!list) throw std::runtime_error("the growth window has no slot-sprite list");
    list->InitDropdown();
    list->SetSlotCompose(growth->m_Unit, growth->m_SlotInfo);
}

void openWindow(const std::string& name) {
    if (name == "UnitStory") return playUnitStory();
    if (name == "SlotSpriteList") return openSlotSpriteList();
    Ref<View::mbView_Base> current = views().GetCurrentViewBase();
    if (!current) throw std::runtime_error("no view is shown");
    if (!View::mbWindowController::GetTargetObj(name, current->m_WindowsObj)) {
        std::string known;
        for (const auto& t : current->m_WindowsObj)
            if (t) known += (known.empty() ? "" : ", ") + View::mbWindowController::windowName(*t);
        throw std::runtime_error("the view " + current->gameObject().name() + " has no window " + name +
                                 " (it has: " + (known.empty() ? std::string("none") : known) + ")");
    }
    if (name == "AccDetail") return openAccessoryPanel(*current);
    // The shop screen's age question has no caller among its screens: opened by name there it runs
    // the screen's own dialogue, the follow-up window included, for a purchase of 6000, over the youngest
    // bracket's monthly limit and within the next one's.
    if (name == "CertifyAge")
        if (auto* shop = dynamic_cast<View::mbView_Shop*>(current.get()))
            return static_cast<void>(shop->startRoutine(shop->CheckAge(nullptr, 6000)));
    // The normal shop has no entry of its own on any screen: it is opened by its opener, which waits
    // for the shop lists and runs the window, over the current view.
    if (name == "ShopNormal") return View::mbWindow_Shop::NormalShop(current, {});
    current->OpenWin(name, {});
}

}  // namespace Braxo::Drive
