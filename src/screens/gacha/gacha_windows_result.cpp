/*
 * Shows the units won in a draw as a window of cards and runs that window from opening to closing.
 * OpenResult opens the window and awaits Execute, which builds and fills the cards and then checks
 * m_Result every frame until OnClick_Close sets Close. A tapped card hands its slot number and
 * unit back to the window, which moves its body out, shows the detail and moves the body in again.
 * While the window is open, the drawn units are also published in the session's gachaResultList.
 */
#include "screens/gacha/gacha_windows.h"

#include <algorithm>

#include "battle/effects/material_color.h"
#include "content/icon_classes.h"
#include "content/icon_manager.h"
#include "content/localize.h"
#include "core/debug.h"
#include "core/game_manager.h"
#include "core/sound/se.h"
#include "core/sound/voice.h"
#include "engine/animation/animator.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/scene/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/picture.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/view_base.h"
#include "framework/view_direction.h"
#include "framework/window_controller.h"
#include "screens/gacha/gacha_detail_link.h"
#include "screens/gacha/gacha_manager.h"
#include "screens/gacha/gacha_widgets.h"
#include "screens/gacha/gacha_window_kit.h"
#include "screens/title_home/home_unit_image.h"
#include "server/global_value.h"
#include "server/user_records.h"

namespace Braxo::UI {

// ---- result card

void mbUI_GachaUnit::describe(Type<mbUI_GachaUnit>& type) {
    type.field("MaxRare", &mbUI_GachaUnit::MaxRare);
    type.link("m_unitImage", &mbUI_GachaUnit::m_unitImage);
    type.field("m_unitLevel", &mbUI_GachaUnit::m_unitLevel);
    type.link("m_unitLevelText", &mbUI_GachaUnit::m_unitLevelText);
    type.field("m_unitLevelMax", &mbUI_GachaUnit::m_unitLevelMax);
    type.link("m_unitLevelMaxText", &mbUI_GachaUnit::m_unitLevelMaxText);
    type.link("m_unitClass", &mbUI_GachaUnit::m_unitClass);
    type.link("m_unitElement", &mbUI_GachaUnit::m_unitElement);
    type.field("m_unitRarity", &mbUI_GachaUnit::m_unitRarity);
    type.link("m_OverRare", &mbUI_GachaUnit::m_OverRare);
    type.link("m_TxtRare", &mbUI_GachaUnit::m_TxtRare);
    type.link("m_IsNew", &mbUI_GachaUnit::m_IsNew);
    type.method("OnClick", &mbUI_GachaUnit::OnClick);
}

void mbUI_GachaUnit::SetParam(Ref<View::mbWindow_GachaResult> parent, const Network::cUnitData& unit,
                              bool isNew) {
    // The unit is copied, so the card does not depend on the caller's object. Both members are set
    // before apply, which reads m_unitdata.
    m_parentwindow = std::move(parent);
    m_unitdata = std::make_shared<Network::cUnitData>(unit);
    apply(isNew);
}

void mbUI_GachaUnit::apply(bool isNew) {
    // initUI creates the cards inactive; they are switched on here, once there is a unit to show.
    if (!m_unitdata) return;
    gameObject().setActive(true);
    SetImage(m_unitdata->unit_id);
    SetLevel(m_unitdata->level);
    SetLevelMax(m_unitdata->level);
    SetClass();
    SetElement();
    SetRarity(static_cast<int>(m_unitdata->rarity));
    SetIsNew(isNew);
}

void mbUI_GachaUnit::SetImage(int64_t unitId) {
    // A negative id stands for the stored unit, which is how onUpdate asks again.
    int64_t id = unitId < 0 && m_unitdata ? m_unitdata->unit_id : unitId;
    auto* image = m_unitImage.get();
    if (!image) return;
    // The icons may not be there yet. The first failed try starts the download and sets m_retry,
    // and onUpdate then calls back every frame until IsDownloaded is true. Testing m_retry keeps
    // those repeated calls from starting the download again.
    if (Common::cUnitIcon::IsDownloaded()) {
        image->setMaterial(Common::cUnitIcon::GetMaterial(static_cast<int>(id)));
        image->setSprite(Common::cUnitIcon::GetSprite(static_cast<int>(id)));
        m_retry = false;
    } else if (!m_retry) {
        Common::cUnitIcon::Download();
        m_retry = true;
    }
}

void mbUI_GachaUnit::onUpdate() {
    if (m_retry) SetImage(-1);
}

void mbUI_GachaUnit::_SetLevel(const std::vector<Ref<Picture>>& digits, int level) {
    // Digits fill the pictures from the left and spare pictures are hidden: level 42 on three
    // pictures shows 4 and 2 and switches the third off. A null picture still uses up its digit.
    std::string d = std::to_string(level);
    for (size_t k = 0; k < digits.size(); ++k) {
        auto* image = digits[k].get();
        if (!image) continue;
        if (k < d.size()) {
            Common::cIconManager::GetUnitLevelIcon(image, d[k] - '0');
            image->gameObject().setActive(true);
        } else {
            image->gameObject().setActive(false);
        }
    }
}

void mbUI_GachaUnit::SetLevel(int level) {
    if (auto* t = m_unitLevelText.get()) t->setText(std::to_string(level));
    _SetLevel(m_unitLevel, level);
}

void mbUI_GachaUnit::SetLevelMax(int level) {
    if (auto* t = m_unitLevelMaxText.get()) t->setText(std::to_string(level));
    _SetLevel(m_unitLevelMax, level);
}

void mbUI_GachaUnit::SetClass() {
    if (auto* image = m_unitClass.get(); image && m_unitdata)
        Common::cIconManager::GetUnitClassIcon(image, m_unitdata->class_);
}

void mbUI_GachaUnit::SetElement() {
    if (auto* image = m_unitElement.get(); image && m_unitdata)
        Common::cIconManager::GetElementIcon(image, m_unitdata->element);
}

void mbUI_GachaUnit::SetRarity(int r) {
    // Without star objects nothing below runs, so the number text and the marker keep their state
    // as well.
    if (m_unitRarity.empty()) return;
    // From MaxRare upwards a number replaces the stars. If MaxRare is 6, a rarity of 4 lights
    // stars 0 to 3 and hides the text, while a rarity of 6 hides the stars and shows "6" with the
    // marker.
    bool number = r >= static_cast<int>(MaxRare);
    for (size_t i = 0; i < m_unitRarity.size(); ++i)
        if (auto* star = m_unitRarity[i].get())
            star->gameObject().setActive(!number && static_cast<int>(i) < r);
    if (auto* t = m_TxtRare.get()) {
        if (number) t->setText(std::to_string(r));
        t->gameObject().setActive(number);
    }
    if (auto* marker = m_OverRare.get()) marker->gameObject().setActive(number);
}

void mbUI_GachaUnit::SetIsNew(bool isNew) {
    if (auto* mark = m_IsNew.get()) mark->setActive(isNew);
}

void mbUI_GachaUnit::OnClick() {
    // The card learns its position from the name of the slot it hangs under, where initUI placed
    // it, so slot names must begin with a number. stoi throws if there is none or if it is too
    // large, and the tap is then dropped.
    auto* parent = m_parentwindow.get();
    if (!parent || !m_unitdata) return;
    auto* slot = gameObject().transform().parent();
    if (!slot) return;
    int number = 0;
    try {
        number = std::stoi(slot->gameObject().name());
    } catch (...) {
        return;
    }
    // The number goes first, because OnClickDetail starts the routine that passes the selected
    // number on to the detail.
    parent->SetClickNumber(number);
    parent->OnClickDetail(*m_unitdata);
}

}  // namespace Braxo::UI

namespace Braxo::View {

using GM::cLocalize;
using GM::eGachaType;

// ---- multi-draw result

void mbWindow_GachaResult::describe(Type<mbWindow_GachaResult>& type) {
    type.link("m_Body", &mbWindow_GachaResult::m_Body);
    type.field("m_ResultM", &mbWindow_GachaResult::m_ResultM);
    type.link("m_CardTemplate", &mbWindow_GachaResult::m_CardTemplate).required();
    type.method("OnClick_Close", &mbWindow_GachaResult::OnClick_Close);
}

// onOver is called at the end of Execute, so the early returns for a missing view or window finish
// without calling it.
Routine mbWindow_GachaResult::OpenResult(Ref<mbView_Base> view, Ref<GameObject>, int count, dGetUnit getUnit,
                                         dGetNew getNew, dOnOver onOver) {
    if (!view) co_return;
    view->OpenWin("GachaResult", {});
    Ref<mbWindow_GachaResult> window = view->gameObject().getComponentInChildren<mbWindow_GachaResult>(false);
    if (!window) co_return;
    RoutineHandle task;
    // Execute destroys the window it belongs to, so the game manager is the preferred owner of the
    // routine and the window only the fallback.
    if (auto* manager = Sys::mbGameManager::instance())
        task = manager->startRoutine(
            window->Execute(count, std::move(getUnit), std::move(getNew), std::move(onOver)));
    else
        task = window->startRoutine(
            window->Execute(count, std::move(getUnit), std::move(getNew), std::move(onOver)));
    co_await task;
}

Routine mbWindow_GachaResult::Execute(int count, dGetUnit getUnit, dGetNew getNew, dOnOver onOver) {
    Ref<mbWindow_GachaResult> self(this);
    auto list = std::make_shared<std::vector<Network::cUnitData>>();
    // getUnit is asked for the units here and again in initResult, so it must give the same unit
    // for the same index both times.
    for (int i = 0; i < count; ++i) list->push_back(getUnit(i));
    GachaWindowKit::session().gachaResultList = list;
    initUI(count);
    initResult(count, getUnit, getNew);
    // Cleared right before the wait, so a Close left from earlier cannot end it at once.
    m_Result = eResult::None;
    while (self && self->m_Result != eResult::Close) co_await nextFrame();
    if (self) {
        co_await self->termResult();
        if (self) destroy(self->object());
    }
    // Reached even if the window vanished early, so a caller waiting for onOver is released. It
    // runs before the session list is replaced by an empty one and can still read the drawn units.
    if (onOver) onOver();
    GachaWindowKit::session().gachaResultList = std::make_shared<std::vector<Network::cUnitData>>();
}

void mbWindow_GachaResult::initUI(int count) {
    // Cards are made once; with cards present a further call changes nothing. Results beyond the
    // number of slots get no card.
    if (!m_ResultUnit.empty() || !m_CardTemplate) return;
    for (int i = 0; i < count && static_cast<size_t>(i) < m_ResultM.size(); ++i) {
        auto* slot = m_ResultM[static_cast<size_t>(i)].get();
        if (!slot) {
            m_ResultUnit.emplace_back();  // keeps card i beside slot i
            continue;
        }
        Ref<GameObject> card = instantiate(*m_CardTemplate, &slot->transform());
        card->setName(m_CardTemplate->name());
        card->transform().setLocalPosition({0, 0, 0});
        card->transform().setLocalScale({1, 1, 1});
        card->transform().setLocalRotation(Quaternion::identity());
        card->setActive(false);
        m_ResultUnit.push_back(card->getComponent<UI::mbUI_GachaUnit>());
    }
}

void mbWindow_GachaResult::initResult(int count, const dGetUnit& getUnit, const dGetNew& getNew) {
    Ref<mbWindow_GachaResult> self(this);
    for (size_t i = 0; i < m_ResultM.size(); ++i) {
        auto* slot = m_ResultM[i].get();
        if (!slot) continue;
        // With 3 results and 10 slots, slots 0 to 2 are switched on and 3 to 9 off.
        bool used = static_cast<int>(i) < count;
        slot->setActive(used);
        if (!used || i >= m_ResultUnit.size()) continue;
        Network::cUnitData unit = getUnit(static_cast<int>(i));
        bool isNew = getNew(static_cast<int>(i));
        if (auto* card = m_ResultUnit[i].get()) card->SetParam(self, unit, isNew);
    }
}

Routine mbWindow_GachaResult::termResult() {
    Ref<mbWindow_GachaResult> self(this);
    if (!m_ResultUnit.empty())
        for (auto& slot : m_ResultM)
            if (auto* s = slot.get()) s->setActive(false);
    // Shared with the callback, which may fire after this routine has ended because the window is
    // gone.
    auto closed = std::make_shared<bool>(false);
    if (auto* windows = mbWindowController::instance()) windows->setWindowObj(object());
    Return([closed] { *closed = true; });
    while (self && !*closed) co_await nextFrame();
}

void mbWindow_GachaResult::OnClick_Close() {
    m_Result = eResult::Close;
}

void mbWindow_GachaResult::OnClickDetail(const Network::cUnitData& unit) {
    // ExecDetail takes its unit by value: it runs over many frames, and a reference to the card's
    // data might not last that long.
    if (!GachaDetail::available()) return;
    if (auto* manager = Sys::mbGameManager::instance())
        manager->startRoutine(ExecDetail(unit));
    else
        startRoutine(ExecDetail(unit));
}

void mbWindow_GachaResult::ButtonEnable(bool enable) {
    for (auto& slot : m_ResultM)
        if (auto* s = slot.get())
            for (auto& button : s->getComponentsInChildren<Button>(true))
                if (auto* b = button.get()) b->setInteractable(enable && GachaDetail::available());
}

Routine mbWindow_GachaResult::ExecDetail(Network::cUnitData unit) {
    Ref<mbWindow_GachaResult> self(this);
    // Switched off before the first wait, so a second card cannot be tapped while the body moves
    // or the detail is open.
    ButtonEnable(false);
    Ref<mbViewDirection> direction = m_Body ? m_Body->getComponent<mbViewDirection>() : nullptr;
    if (direction) {
        direction->startDirection(false, false, true);
        co_await until([direction] { return !direction || !direction->isRunDirection(); });
    }
    if (!self) co_return;
    auto done = std::make_shared<bool>(false);
    co_await GachaDetail::openFromWindow(self, unit, self->m_SelectNum, [done] { *done = true; });
    // The detail counts as finished when done is set, not when openFromWindow returns. Losing the
    // window ends the wait too.
    co_await until([done, self] { return *done || !self; });
    if (!self) co_return;
    if (direction) {
        direction->startDirection(true, false, true);
        co_await until([direction] { return !direction || !direction->isRunDirection(); });
    }
    if (!self) co_return;
    self->ButtonEnable(true);
    if (auto* windows = mbWindowController::instance()) windows->setWindowObj(self->object());
}

Network::cGetUnitDirectionParameter mbWindow_GachaResult::getDirectParam(int idx) {
    const auto& result = cGachaManager::instance()->Result();
    // An index outside the result gives a default parameter: with 10 results, both -1 and 10 do.
    if (idx < 0 || static_cast<size_t>(idx) >= result.size()) return {};
    return static_cast<Network::cGetUnitDirectionParameter>(result[static_cast<size_t>(idx)]);
}

}  // namespace Braxo::View
