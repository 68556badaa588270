// The entrance and the pages of the gacha screen: the banners, the page transitions, the room, the
// featured-unit carousel and the draw controls with their prices and counters.
#include <algorithm>
#include <cmath>

#include "battle/effects/material_color.h"
#include "battle/effects/tex_atlas_offset.h"
#include "content/icon_classes.h"
#include "content/icon_manager.h"
#include "content/localize.h"
#include "core/debug.h"
#include "core/debug_setting.h"
#include "core/sound/se.h"
#include "core/sound/voice.h"
#include "engine/animation/animator.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/scene/engine.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/picture.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/generic_shortcut.h"
#include "framework/view_direction.h"
#include "framework/window_controller.h"
#include "screens/gacha/gacha_manager.h"
#include "screens/gacha/gacha_widgets.h"
#include "screens/gacha/gacha_windows.h"
#include "screens/gacha/view_normal_gacha.h"
#include "screens/quests/ui_widgets.h"
#include "screens/title_home/home_unit_image.h"
#include "screens/title_home/home_unit_model.h"
#include "screens/units/skill_util.h"

namespace Braxo::View {

using GM::cLocalize;
using GM::eGachaFlag;
using GM::eGachaType;

namespace {

float gacha_pageFrameTime() {
    return Engine::current().time().deltaTime();
}

std::shared_ptr<cGachaManager> gacha_pageModel() {
    return cGachaManager::instance();
}

// Gives null for an index past the end as well as for an empty reference, so parallel lists of
// different lengths can be read with one shared index and a single null test.
template <class T>
T* gacha_at(const std::vector<Ref<T>>& list, size_t i) {
    return i < list.size() ? list[i].get() : nullptr;
}

// Depth first, the object before its children, inactive ones included. The walk cannot be stopped
// from inside, and childCount is read again at each step, so a child attached by the callback is
// visited too.
void gacha_visit(GameObject& root, const std::function<void(GameObject&)>& call) {
    call(root);
    Transform& t = root.transform();
    for (size_t i = 0; i < t.childCount(); ++i) gacha_visit(t.child(i).gameObject(), call);
}

// Every image under an object that shows loses its picture, before the object goes.
void gacha_clearImages(GameObject& root) {
    // The false argument leaves out inactive children, so a picture that is hidden at this moment
    // keeps its sprite and material.
    for (auto& image : root.getComponentsInChildren<Picture>(false))
        if (auto* p = image.get()) {
            p->setSprite({});
            p->setMaterial({});
        }
}

}  // namespace

// ---- small helpers

void mbView_NormalGacha::active(const std::vector<Ref<GameObject>>& objects, bool on) {
    // References that are empty are skipped, so a list with unfilled slots is fine here and in the
    // two helpers below.
    for (auto& o : objects)
        if (auto* object = o.get()) object->setActive(on);
}

// Switches the object that carries the image, not the image component, so whatever else sits on or
// under that object goes with it.
void mbView_NormalGacha::activeim(const std::vector<Ref<Picture>>& images, bool on) {
    for (auto& i : images)
        if (auto* image = i.get()) image->gameObject().setActive(on);
}

void mbView_NormalGacha::settx(const std::vector<Ref<Text>>& texts, const std::string& text) {
    for (auto& t : texts)
        if (auto* label = t.get()) label->setText(text);
}

// ---- featured units

void mbView_NormalGacha::UpdateCM() {
    // While the carousel is locked or hidden the countdown stands still and resumes from the same
    // value afterwards.
    if (m_LockCMUpdate || m_hide) return;
    m_FeatureTime -= gacha_pageFrameTime();
    // The timer is not reloaded here. ChangeCM does that, which is why it has to be reached before
    // the next interval can begin.
    if (m_FeatureTime < 0) ChangeCMDir();
}

// Moves the carousel index one step in the current direction, wraps it at both ends and starts the
// change. With three units, 2 + 1 gives 3, which is past the last index and becomes 0, while 0 - 1
// gives -1 and becomes 2.
void mbView_NormalGacha::ChangeCMDir() {
    auto* info = GachaInfo();
    // Without a catalogue entry or featured units the index still cycles over 0 to 2. ChangeCM
    // then finds no unit for it and clears the display.
    int last = info && !info->cm_unit.empty() ? static_cast<int>(info->cm_unit.size()) - 1 : 2;
    if (info && info->cm_unit.empty()) last = 2;
    // A direction of zero would leave the index where it is for good, so it counts as forward.
    if (m_FeatureDir == 0) m_FeatureDir = 1;
    m_CMIDX += m_FeatureDir;
    if (m_CMIDX > last) m_CMIDX = 0;
    if (m_CMIDX < 0) m_CMIDX = last;
    // Until the first change has got past its wait the index is held at 0, so the carousel opens
    // on the first featured unit whatever the direction.
    if (m_FirstTimeCM) m_CMIDX = 0;
    startRoutine(ChangeCM());
}

// Swaps the shown unit in stages: wait for an earlier change, play the old unit out, load the new
// one hidden, play it in, then fill the texts. m_ISChangingCM marks the whole span and must be
// dropped on each way out, or later changes and ResetCM would wait forever. The view may vanish
// during a wait, so self is tested after each one before a member is touched.
Routine mbView_NormalGacha::ChangeCM() {
    Ref<mbView_NormalGacha> self(this);
    if (m_LockCMUpdate) co_return;
    // Reloaded ahead of the wait, so UpdateCM counts a full interval instead of asking for another
    // change on each frame while this one is held up.
    m_FeatureTime = FEATURETIME;
    co_await until([self] { return !self || !self->m_ISChangingCM; });
    if (!self) co_return;
    m_FirstTimeCM = false;
    m_ISChangingCM = true;
    auto* info = GachaInfo();
    std::shared_ptr<Network::cUnitData> unit;
    // The index is read after the wait, so swipes made during the previous change are shown at
    // their newest position. The range test also covers an empty list, which leaves unit null.
    if (info && m_CMIDX >= 0 && static_cast<size_t>(m_CMIDX) < info->cm_unit.size())
        unit = std::make_shared<Network::cUnitData>(info->cm_unit[static_cast<size_t>(m_CMIDX)]);
    m_CurrentCMUNIT = unit;
    // The skill helper keeps this unit for later calls: GetActionSkillName, GetPartySkillName and
    // GetPartySkillType below take no argument and answer for whichever unit was set last.
    UI::cSkillUtil::setUnit(unit);
    if (auto* panelObject = SkillDetail.get())
        if (auto panel = panelObject->getComponent<UI::mbUI_SkillDetail>()) panel->setUnit(unit);
    if (!unit) {
        ClearCM();
        m_ISChangingCM = false;
        co_return;
    }
    // The direction is run with false to play the old unit out and with true further down to play
    // the new one in. Right after entering the page there is no old unit to remove, so the first
    // part is skipped.
    if (Ref<mbViewDirection> change = ChangeDirection; change && !m_FirstFromEnter) {
        change->startDirection(false, false, true);
        co_await until([change] { return !change || !change->isRunDirection(); });
        if (!self) co_return;
    }
    m_FirstFromEnter = false;
    auto* picture = m_CharaChangeE.get();
    auto* figure = m_3DChara.get();
    // Both stay hidden while their unit is replaced and loaded, so neither a half-loaded picture
    // nor the previous unit shows up in between.
    if (picture) picture->gameObject().setActive(false);
    if (figure) figure->gameObject().setActive(false);
    if (picture) picture->setUnit(unit->unit_id, true);
    if (figure) figure->SetUnit(unit->unit_id);
    applyElementEff();
    // Either object can be destroyed during the wait, so the condition holds references instead of
    // the raw pointers above. One that is gone counts as loaded, which keeps the wait from
    // hanging.
    Ref<::mbUI_HomeUnitImage> p = m_CharaChangeE;
    Ref<::mbUI_HomeUnitModel> m = m_3DChara;
    co_await until([p, m] { return (!p || p->IsLoadOK()) && (!m || m->IsLoadOK()); });
    if (!self) co_return;
    // Started without waiting for it, so the figure turns while the direction below brings it in.
    startRoutine(RotateCM());
    if (p) p->gameObject().setActive(true);
    if (m) m->gameObject().setActive(true);
    activeim(Elements, true);
    if (Ref<mbViewDirection> change = ChangeDirection) {
        change->startDirection(true, false, true);
        co_await until([change] { return !change || !change->isRunDirection(); });
        if (!self) co_return;
    }
    std::string action = UI::cSkillUtil::GetActionSkillName();
    if (!action.empty()) {
        active(ActionSkills, true);
        settx(ActionSkillTexts, action);
    } else {
        active(ActionSkills, false);
    }
    active(SpecialSpecs, false);
    std::string party = UI::cSkillUtil::GetPartySkillName();
    if (!party.empty()) {
        active(PassiveSkills, true);
        settx(PassiveSkillTexts, party);
        settx(PassiveTypeTexts, UI::cSkillUtil::GetPartySkillType());
    } else {
        active(PassiveSkills, false);
    }
    // The part before the comma goes to UnitPopularNames and the part after it to UnitNames: "A,B"
    // gives A and B. A name without a comma lands whole in the first and leaves the second blank.
    std::vector<std::string> parts =
        split(cLocalize::GetLongName(static_cast<GM::eUnitId>(unit->unit_id)), ',');
    settx(UnitPopularNames, parts.empty() ? "" : parts[0]);
    settx(UnitNames, parts.size() >= 2 ? parts[1] : "");
    auto cv = cLocalize::GetCV(static_cast<GM::eUnitId>(unit->unit_id));
    settx(UnitCVs, cv ? format(cLocalize::Get("GachaCV"), *cv) : "");
    // The info texts are switched through the parent of the first one, the same object ClearCM
    // hides. On the ticket page it stays off.
    if (auto* first = gacha_at(UnitInfos, 0))
        if (auto* parent = first->gameObject().transform().parent())
            parent->gameObject().setActive(Mode() != eGachaType::Ticket);
    // The outline colour is looked up as text by element, so element 3 reads the key
    // GachaElement03. Text that does not parse as a colour gives a fully transparent outline.
    std::string colour = cLocalize::Get(format("GachaElement{0:D2}", static_cast<int>(unit->element)));
    Color outline = parseHtmlColor(colour).value_or(Color{0, 0, 0, 0});
    for (auto& t : UnitInfos)
        if (auto* text = t.get()) {
            if (auto line = text->getComponent<Outline>()) line->setEffectColor(outline);
            text->setText(cLocalize::Get(format("UnitGacha_{0:D4}", unit->unit_id)));
        }
    for (size_t i = 0; i < Rarity.size(); ++i) {
        // Star i lights up while i is below the rarity: rarity 3 lights indexes 0, 1 and 2 and
        // turns off the rest. Rarity sets the loop length for both lists, and a shorter Rarity2 is
        // covered by gacha_at.
        bool on = static_cast<int>(i) < static_cast<int>(unit->rarity);
        if (auto* star = gacha_at(Rarity, i)) star->setActive(on);
        if (auto* star = gacha_at(Rarity2, i)) star->setActive(on);
    }
    for (auto& c : Classes)
        if (auto* image = c.get()) {
            // ClearCM switches the class icons off, so they are switched on again before the new
            // icon is set.
            image->gameObject().setActive(true);
            Common::cIconManager::GetUnitClassIcon(image, unit->class_);
        }
    m_ISChangingCM = false;
}

// Turns the figure from -180 degrees to 0 and then plays the pickup voice. The angle follows the
// square of the remaining share of time, so the turn starts fast and slows down: -180 at the
// start, -45 at half time, 0 at the end.
Routine mbView_NormalGacha::RotateCM() {
    Ref<mbView_NormalGacha> self(this);
    // Silences the line of the previous unit, which could otherwise still be speaking when the new
    // one appears.
    Sys::cVoice::StopAll();
    int64_t id = m_CurrentCMUNIT ? m_CurrentCMUNIT->unit_id : 0;
    float t = RotationTime;
    while (t > 0) {
        // ChangeCM replaces the current unit while an older turn may still be running. The older
        // one ends here, so it neither fights over the rotation nor plays a voice for a unit that
        // has left.
        if (!self->m_CurrentCMUNIT || self->m_CurrentCMUNIT->unit_id != id) co_return;
        float x = self->RotationTime > 0 ? t / self->RotationTime : 0;
        if (auto* figure = self->m_3DChara.get()) figure->setRot(-180 * x * x);
        t -= gacha_pageFrameTime();
        co_await nextFrame();
        if (!self) co_return;
    }
    // The voice is held back unless the screen is in StandBy at the end of the turn, so a unit
    // that finishes turning during another state stays silent.
    if (self->m_Condition == eCond::StandBy) Sys::cVoice::Play(static_cast<int>(id), Sys::eVoiceKind::Pickup);
    // The loop ends with a small angle left over from its last frame, so the figure is set exactly
    // to the front.
    if (auto* figure = self->m_3DChara.get()) figure->setRot(0);
}

Routine mbView_NormalGacha::ResetCM() {
    Ref<mbView_NormalGacha> self(this);
    // With the timer at zero, the next unlocked UpdateCM goes below zero by one frame time and
    // starts a change at once instead of after a full interval.
    m_FeatureTime = 0;
    // A change in progress would set its own unit after the reset, so it is left to finish first.
    co_await until([self] { return !self || !self->m_ISChangingCM; });
    if (!self) co_return;
    if (auto* figure = m_3DChara.get()) figure->SetUnit(0);
    if (auto* picture = m_CharaChangeE.get()) picture->setUnit(0, true);
}

// Empties the featured-unit area at once, without a direction. m_CurrentCMUNIT keeps its value, so
// code that reads it afterwards still sees the last unit.
void mbView_NormalGacha::ClearCM() {
    if (auto* picture = m_CharaChangeE.get()) {
        picture->setUnit(0, true);
        picture->gameObject().setActive(false);
    }
    if (auto* figure = m_3DChara.get()) figure->gameObject().setActive(false);
    active(ActionSkills, false);
    active(PassiveSkills, false);
    active(SpecialSpecs, false);
    settx(UnitNames, "");
    settx(UnitPopularNames, "");
    settx(UnitCVs, "");
    if (auto* first = gacha_at(UnitInfos, 0))
        if (auto* parent = first->gameObject().transform().parent()) parent->gameObject().setActive(false);
    active(Rarity, false);
    active(Rarity2, false);
    activeim(Classes, false);
    activeim(Elements, false);
    if (auto* effect = ElementEff.get()) effect->setActive(false);
    // Also releases a ChangeCM or ResetCM that is waiting for the flag.
    m_ISChangingCM = false;
}

void mbView_NormalGacha::applyElementEff() {
    auto* info = GachaInfo();
    if (!info || info->cm_unit.empty()) return;
    int count = static_cast<int>(info->cm_unit.size());
    // Brings an index from outside the list back into it. Adding count handles negative
    // remainders: with three units, 5 becomes 2, and -1 gives (-1 + 3) % 3, also 2.
    if (m_CMIDX >= count || m_CMIDX < 0) m_CMIDX = ((m_CMIDX % count) + count) % count;
    const Network::cUnitData& unit = info->cm_unit[static_cast<size_t>(m_CMIDX)];
    for (auto& e : Elements)
        if (auto* image = e.get()) Common::cIconManager::GetElementIcon(image, unit.element);
    if (auto* effect = ElementEff.get())
        if (auto animator = effect->getComponentInChildren<Animator>(true)) {
            effect->setActive(true);
            static const char* names[] = {"Flame", "Aqua", "Breeze", "Light", "Dark"};
            // The names stand in element order starting from 1, so element 2 sets Aqua and clears
            // the other four. An element outside 1 to 5 clears all five.
            for (int i = 0; i < 5; ++i) animator->setBool(names[i], static_cast<int>(unit.element) == i + 1);
            if (auto* tint = ElenemtEff2.get()) {
                tint->_attributeID = unit.element;
                tint->RunAwakeActively2();
            }
        }
    if (auto* backdrop = m_CharaBG.get()) {
        // The backdrop names start 30 above the element number: element 3 uses Window033.
        std::string name = format("Window{0:D3}", static_cast<int>(unit.element) + 30);
        auto& icons = Common::cIconManager::instance();
        backdrop->setSprite(icons.getIconSprite(Common::cIconManager::UI_ATLAS, name));
        backdrop->setMaterial(icons.getIconMaterial(Common::cIconManager::UI_ATLAS));
        backdrop->gameObject().setActive(true);
    }
}

void mbView_NormalGacha::OnBeginDrag(Ref<PointerEventData> data) {
    // Clears movement left in the event, so OnEndDrag judges what was recorded after the drag
    // began.
    if (auto* d = data.get()) d->delta = {0, 0};
}

void mbView_NormalGacha::OnEndDrag(Ref<PointerEventData> data) {
    auto* d = data.get();
    if (!d) return;
    // Movement of one unit or less to either side is not a swipe and ends without a change or a
    // sound. The chosen direction stays in m_FeatureDir, so the timed changes in UpdateCM go on
    // the same way after a swipe.
    float dx = d->delta.x;
    if (dx > 1) {
        m_FeatureDir = 1;
        ChangeCMDir();
        Sys::cDebug::Log("right");
    } else if (dx < -1) {
        m_FeatureDir = -1;
        ChangeCMDir();
        Sys::cDebug::Log("left");
    } else {
        return;
    }
    Sys::cSe::Play(Sys::eSeId::UI_PUB_slide, false);
}

Routine mbView_NormalGacha::ExecSkill() {
    auto* panelObject = SkillDetail.get();
    if (!panelObject) co_return;
    // Moved to the end of its siblings so that it is drawn over them.
    panelObject->transform().setAsLastSibling();
    auto panel = panelObject->getComponent<UI::mbUI_SkillDetail>();
    // The panel gets its unit from ChangeCM. With no featured unit there is nothing to describe
    // and it stays closed.
    if (panel && panel->Unit()) co_await panel->Execute();
}

// ---- entrance

Routine mbView_NormalGacha::InitEntrance() {
    // Builds the entrance from the catalogue. The Unit and Ticket buttons are fixed objects that
    // get a picture and are switched on, while each Event or Newcomer gacha gets a banner of its
    // own. The group around the Unit button stays hidden until the banners have loaded, so the
    // entrance appears complete.
    Ref<mbView_NormalGacha> self(this);
    std::vector<Ref<GameObject>> list;
    m_GachaID = 0;
    Ref<GameObject> buttons;
    if (auto* unit = EntranceUnit.get()) {
        if (auto* parent = unit->transform().parent()) buttons = Ref<GameObject>(&parent->gameObject());
        if (buttons) buttons->setActive(false);
        unit->setActive(false);
    }
    if (auto* ticket = EntranceTicket.get()) ticket->setActive(false);
    auto showButton = [](const Ref<GameObject>& button, const char* picture) {
        auto* object = button.get();
        if (!object) return;
        if (auto image = object->getComponent<Picture>()) {
            image->setSprite(Common::cUIAtlas::GetSprite(picture));
            image->setMaterial(Common::cUIAtlas::GetMaterial(picture));
        }
        object->setActive(true);
    };
    bool unitShown = false;
    if (const auto* catalogue = gacha_pageModel()->GachaInfoList())
        for (const auto& info : *catalogue) switch (info.gacha_type) {
                case eGachaType::Normal:
                case eGachaType::Unit:
                    // Normal and Unit gachas share one entrance button, so however many the
                    // catalogue lists, it is set up once.
                    if (!unitShown) showButton(EntranceUnit, "Banner_Unit99999_ss");
                    unitShown = true;
                    break;
                case eGachaType::Event:
                case eGachaType::Newcomer:
                    makeEntrance(list, info.gacha_id);
                    break;
                case eGachaType::Ticket:
                    showButton(EntranceTicket, "Banner_Unit99998_ss");
                    break;
                default:
                    break;
            }
    auto* windows = mbWindowController::instance();
    if (windows) windows->OpenLoading(&gameObject(), {});
    for (auto& o : list)
        if (auto* object = o.get()) object->setActive(true);
    for (auto& o : list) {
        Ref<mbUI_GachaBanner> banner = o ? o->getComponentInChildren<mbUI_GachaBanner>(true) : nullptr;
        // Banners are waited for one after another, but they load meanwhile, so the total is about
        // that of the slowest. A banner that has been destroyed counts as done.
        if (banner) co_await until([banner] { return !banner || banner->IsOK(); });
        if (!self) co_return;
    }
    if (auto* w = mbWindowController::instance()) w->CloseLoading();
    if (auto* b = buttons.get()) {
        // The banners were attached after this group, so it is moved behind them again to keep its
        // place at the end.
        b->transform().setAsLastSibling();
        b->setActive(true);
    }
}

void mbView_NormalGacha::makeEntrance(std::vector<Ref<GameObject>>& list, int64_t gid) {
    Ref<mbView_NormalGacha> self(this);
    // The click handler holds a reference to the view and tests it, since a banner can outlive the
    // screen that made it. A failed creation adds nothing to the list, so InitEntrance does not
    // wait for it.
    Ref<GameObject> copy =
        mbUI_GachaBanner::CreateAndSetInfo(GachaEntranceSrc, gid, [self](Ref<mbUI_GachaBanner> b) {
            if (self) self->OnClick_Enter(b);
        });
    if (!copy) return;
    if (auto* parent = EntranceParent.get()) copy->transform().setParent(&parent->transform(), false);
    list.push_back(copy);
}

void mbView_NormalGacha::DeleteEntrance() {
    auto* parent = EntranceParent.get();
    GameObject* buttons = nullptr;
    if (auto* unit = EntranceUnit.get())
        if (auto* p = unit->transform().parent()) buttons = &p->gameObject();
    if (parent) {
        Transform& t = parent->transform();
        // The index keeps rising while children are destroyed, so this loop depends on destroy
        // leaving the child list as it is until later. If children left the list at once, every
        // second one would be skipped. DeleteBanner counts on the same.
        for (size_t i = 0; i < t.childCount(); ++i) {
            GameObject& child = t.child(i).gameObject();
            // The group with the fixed buttons is spared because InitEntrance reuses it on the
            // next visit. It is only hidden at the end.
            if (&child == buttons) continue;
            gacha_clearImages(child);
            destroy(Ref<GameObject>(&child));
        }
    }
    if (auto* o = EntranceTicket.get()) o->setActive(false);
    if (auto* o = EntranceUnit.get()) o->setActive(false);
    if (buttons) buttons->setActive(false);
}

void mbView_NormalGacha::DeleteBanner() {
    auto* parent = BannerParent.get();
    if (!parent) return;
    Transform& t = parent->transform();
    for (size_t i = 0; i < t.childCount(); ++i) {
        GameObject& child = t.child(i).gameObject();
        gacha_clearImages(child);
        destroy(Ref<GameObject>(&child));
    }
}

Routine mbView_NormalGacha::initBanner() {
    Ref<mbView_NormalGacha> self(this);
    if (!GachaEntranceSrc) co_return;
    Ref<GameObject> copy = instantiate(*GachaEntranceSrc);
    copy->setActive(true);
    Ref<mbUI_GachaBanner> banner = copy->getComponentInChildren<mbUI_GachaBanner>(true);
    // The Normal page uses a fixed banner id, the other pages that of the gacha that was entered.
    int64_t id = Mode() == eGachaType::Normal ? 2001 : m_GachaID;
    if (banner) {
        // No click handler is passed, as this copy is the heading of the page and not a way in.
        banner->SetInfo(id, nullptr);
        co_await until([banner] { return !banner || banner->IsOK(); });
    }
    if (!self || !copy) co_return;
    // Attached once its picture has loaded, so an empty banner never appears on the page.
    if (auto* parent = self->BannerParent.get()) copy->transform().setParent(&parent->transform(), false);
    mbWindow_GachaConfirm::Setup(self->GachaInfo(), self->Mode());
}

// Prepares the whole page first and swaps the two roots at the end. Banner, carousel and controls
// each involve a wait, and the entrance stays active meanwhile, so a half-built page is not shown.
Routine mbView_NormalGacha::ExecEnterDirection() {
    Ref<mbView_NormalGacha> self(this);
    bool ticket = cGachaManager::IsTicket(m_GachaID);
    if (auto* camera = gacha_at(m_CharaCamera, ticket ? 1 : 0)) camera->setEnabled(true);
    // Camera and ray height both use entry 1 for the ticket page and entry 0 otherwise. RayEffPosY
    // is read with at, so it must hold an entry for each page that is opened.
    if (auto* ray = RayEffPos.get())
        ray->transform().setLocalPosition({0, ticket ? RayEffPosY.at(1) : RayEffPosY.at(0), 0});
    co_await initBanner();
    if (!self) co_return;
    co_await self->ResetCM();
    if (!self) co_return;
    // This returns when the gacha list has failed too, so entering always runs to its end, if need
    // be with controls that were not filled.
    co_await self->initUI();
    if (!self) co_return;
    if (auto* bar = self->m_ShortCut.get()) {
        bar->gameObject().setActive(true);
        bar->SetTopItemEnable(false);
    }
    self->SetRoomMaterial();
    if (auto* o = self->EntranceRootObj.get()) o->setActive(false);
    if (auto* o = self->GachaRootObj.get()) o->setActive(true);
    self->DeleteEntrance();
    mbBgFade::FadeOut(0.5f);
}

Routine mbView_NormalGacha::ExecBackDirection() {
    Ref<mbView_NormalGacha> self(this);
    StartFade(true);
    // The roots are swapped once the fade has finished covering the screen, so the change itself
    // is not seen. The entrance root is switched on here, but its banners were deleted on entering
    // and have to be made by InitEntrance.
    co_await WaitFade(true);
    if (!self) co_return;
    if (auto* bar = m_ShortCut.get()) {
        bar->gameObject().setActive(true);
        bar->SetTopItemEnable(true);
    }
    DeleteBanner();
    if (auto* o = EntranceRootObj.get()) o->setActive(true);
    if (auto* o = GachaRootObj.get()) o->setActive(false);
    ClearCM();
    // Entering turned on one camera depending on the page. Turning off the whole list saves having
    // to know which.
    for (auto& camera : m_CharaCamera)
        if (auto* c = camera.get()) c->setEnabled(false);
    mbBgFade::FadeIn(0.5f);
    co_await WaitFade(false);
}

void mbView_NormalGacha::SetRoomMaterial() {
    // The material name comes from the text table under the gacha id, so id 4001 reads
    // GachaMaterial_4001. The room is created by InitEffect, and until then this does nothing.
    std::string name = cLocalize::Get(format("GachaMaterial_{0:D4}", m_GachaID));
    if (auto* room = m_GachaRoom.get())
        if (auto bg = room->getComponentInChildren<UI::mbUI_GachaBG>(true)) bg->SetMaterial(name);
}

void mbView_NormalGacha::initLayer() {
    // The backdrop's own parent is remembered once, before the search below moves it onto the
    // background. Taken later, it would be the background instead.
    if (!OrgParent)
        if (auto* back = m_GachaBack.get())
            if (auto* parent = back->transform().parent()) OrgParent = Ref<GameObject>(&parent->gameObject());
    m_BgDepth = 0;
    m_UiDepth = 0;
    // Found afresh on every entry: the backdrop went back under the screen when it was last left,
    // and must be placed on the background again before the search may stop.
    BGModel = {};
    bool done = false;
    for (Scene* scene : Engine::current().scenes().loadedScenes()) {
        if (done) break;
        for (auto& root : scene->rootObjects()) {
            if (done || !root) break;
            gacha_visit(*root, [&](GameObject& object) {
                // The walk cannot be broken off, so once both cameras and the background are found
                // the remaining visits return here. Objects that are inactive in the scene are
                // passed over.
                if (done || !object.activeInHierarchy()) return;
                if (object.name() == BGPName) {
                    if (auto bg = [&]() -> Ref<GameObject> {
                            Ref<GameObject> found;
                            // This inner search has no activity test, so the background is found
                            // below its parent even when it is switched off itself. The first
                            // match wins.
                            gacha_visit(object, [&](GameObject& o) {
                                if (!found && o.name() == BGName) found = Ref<GameObject>(&o);
                            });
                            return found;
                        }()) {
                        BGModel = bg;
                        if (auto* back = m_GachaBack.get())
                            back->transform().setParent(&bg->transform(), false);
                    }
                } else if (object.name() == BCam) {
                    if (auto camera = object.getComponent<Camera>()) m_BgDepth = camera->depth();
                } else if (object.name() == FCam) {
                    if (auto camera = object.getComponent<Camera>()) m_UiDepth = camera->depth();
                }
                // A depth of 0 stands for not found. A camera whose real depth is 0 therefore does
                // not end the search early, but the value used at the end is still right.
                done = m_BgDepth != 0 && m_UiDepth != 0 && BGModel;
            });
        }
    }
    int layer = Layers::fromName("Enemy");
    for (auto& o : FG3D)
        if (auto* object = o.get()) {
            // An unknown layer name gives a negative number, and the objects then keep their
            // layers. The objects and their direct children are changed, deeper levels are not.
            if (layer >= 0) object->setLayer(layer);
            Transform& t = object->transform();
            for (size_t i = 0; i < t.childCount(); ++i)
                if (layer >= 0) t.child(i).gameObject().setLayer(layer);
        }
    // Puts the 3D camera halfway between background and UI so it draws over one and under the
    // other: depths 2 and 10 give 6.
    if (auto* camera = FC3D.get()) camera->setDepth((m_BgDepth + m_UiDepth) / 2);
}

void mbView_NormalGacha::InitEffect() {
    for (auto& particles : gameObject().getComponentsInChildren<ParticleSystem>(false))
        if (auto* p = particles.get()) p->clear();
    for (auto& offset : gameObject().getComponentsInChildren<Play::Eff_TexAtlasOffset>(false))
        if (auto* o = offset.get()) o->Reset();
    // The room is built once and reused on later entries. As first sibling it lies behind the rest
    // of the page.
    if (!m_GachaRoom && GachaRoomSrc)
        if (auto* root = GachaRootObj.get()) {
            m_GachaRoom = instantiate(*GachaRoomSrc, &root->transform());
            m_GachaRoom->setName(GachaRoomSrc->name());
            m_GachaRoom->transform().setAsFirstSibling();
        }
}

// ---- page controls

Routine mbView_NormalGacha::initUI() {
    Ref<mbView_NormalGacha> self(this);
    eGachaType kind = Mode();
    // The other groups go off before the own group comes on, so an object listed under two kinds
    // ends up visible.
    for (auto& [k, group] : m_GachaContents)
        if (k != kind) active(group, false);
    if (auto found = m_GachaContents.find(kind); found != m_GachaContents.end()) active(found->second, true);
    setExplanation(false);
    auto* windows = mbWindowController::instance();
    if (windows) windows->OpenLoading(&gameObject(), {});
    auto gacha = gacha_pageModel();
    // A failed list ends the wait only when no new attempt is running, so a retry is waited for as
    // well. Without the second condition a failure would leave the loading display up forever.
    co_await until([gacha] { return gacha->IsGachaOk() || (gacha->ListFailed() && !gacha->GettingList()); });
    if (auto* w = mbWindowController::instance()) w->CloseLoading();
    if (!self || !gacha->IsGachaOk()) co_return;
    if (kind == eGachaType::Normal)
        self->initUINomal();
    else if (kind != eGachaType::Ticket)
        self->initUIUnit();
}

void mbView_NormalGacha::initUINomal() {
    if (auto* list = m_UnitListObj.get()) list->setActive(false);
    if (GachaInfo()) {
        setExplanation(true);
        updateNormal();
    }
}

void mbView_NormalGacha::setExplanation(bool enable) {
    auto* area = m_Explanation.get();
    auto* info = GachaInfo();
    // The text belongs to the Normal gacha alone. For another kind the area is hidden even when
    // enable is true.
    if (enable && info && info->gacha_type == eGachaType::Normal) {
        if (auto* text = m_ExplanationText.get()) text->setText(info->Explanation());
        if (area) area->setActive(true);
    } else if (area) {
        area->setActive(false);
    }
}

void mbView_NormalGacha::initUIUnit() {
    if (auto* list = m_UnitListObj.get()) list->setActive(true);
    auto* info = GachaInfo();
    if (!info) return;
    auto gacha = gacha_pageModel();
    // The control lists hold one entry per gacha type, starting with type 1 at index 0. Type 0 has
    // no entry and ends the method.
    int kindIndex = static_cast<int>(info->gacha_type) - 1;
    if (kindIndex < 0) return;
    size_t k = static_cast<size_t>(kindIndex);
    uint32_t id = info->gacha_id;
    // The multi draw is withheld from a Unit gacha while its single-draw discount is open, and
    // from all kinds while isExamin holds.
    bool hideMulti = (info->gacha_type == eGachaType::Unit && gacha->checkDiscountOneUnit()) ||
                     Sys::cDebugSetting::isExamin();
    Ref<mbView_NormalGacha> self(this);
    setOnclickListener(gacha_at(m_BUTTON_ONCE, k), [self] {
        if (self) self->OnClick_Once();
    });
    setOnclickListener(gacha_at(m_BUTTON_MULTI, k), [self] {
        if (self) self->OnClick_Multi();
    });
    bool discounted = gacha->checkDiscountOne(id);
    if (auto* mark = gacha_at(m_ONCE_FIRST, k)) mark->setActive(discounted);
    // The label shows the discount price as long as checkDiscountOne grants it, and the mark
    // beside it follows the same answer so the two cannot disagree.
    if (auto* text = gacha_at(m_TextCostOne, k))
        text->setText(format(COSTFMT, discounted ? info->first_discount_1 : info->gacha_price_1));
    auto* multi = gacha_at(m_BUTTON_MULTI, k);
    if (multi) {
        if (hideMulti) {
            multi->gameObject().setActive(false);
        } else {
            multi->gameObject().setActive(true);
            bool discounted11 = gacha->checkDiscount11(id);
            if (auto* mark = gacha_at(m_ELEVENTH_FIRST, k)) mark->setActive(discounted11);
            if (auto* text = gacha_at(m_TextCostMulti, k))
                text->setText(format(COSTFMT, discounted11 ? info->first_discount_11 : info->gacha_price_11));
        }
    }
    if (auto* once = gacha_at(m_BUTTON_ONCE, k)) once->setInteractable(true);
    if (multi) multi->setInteractable(true);
    // Tested after the block above because that one may just have switched the button on, and
    // Disable11 has to win.
    if (gacha->check11(id) == cGachaManager::eErr::Disable11 && multi) multi->gameObject().setActive(false);
    int n = gacha->getRareCount(id);
    auto* body = gacha_at(RareCountBody, k);
    auto* counter = gacha_at(RareCount, k);
    auto* mark = gacha_at(RareCertainty, k);
    // Below 1 the whole counter is hidden. At 1 the text gets 1 and 3, at 2 it gets 2 and 2, and
    // at 3 the certainty mark takes the place of the text.
    if (n < 1) {
        if (body) body->setActive(false);
        if (counter) counter->gameObject().setActive(false);
        if (mark) mark->gameObject().setActive(false);
    } else if (counter) {
        counter->setText(format(cLocalize::Get("GachaRareCount"), n, 4 - n));
        if (mark) mark->gameObject().setActive(n == 3);
        counter->gameObject().setActive(n != 3);
        if (body) body->setActive(true);
    } else {
        if (mark) mark->gameObject().setActive(false);
        if (body) body->setActive(true);
    }
    if (mark && mark->gameObject().activeSelf()) startRoutine(Blink(Ref<GameObject>(&mark->gameObject())));
}

// Fades the object in and out once per second until it is hidden or destroyed. The alpha is a
// cosine moved into 0 to 1: 1 at t = 0, 0.5 at a quarter second, 0 at half a second. It works on
// its argument alone and never touches the view after a wait.
Routine mbView_NormalGacha::Blink(Ref<GameObject> object) {
    if (!object || !object->activeSelf()) co_return;
    Ref<CanvasGroup> group = object->getComponent<CanvasGroup>();
    if (!group) group = object->addComponent<CanvasGroup>();
    float t = 0;
    while (object && object->activeSelf()) {
        if (group) group->setAlpha(std::cos(2 * kPi * t) * 0.5f + 0.5f);
        // Wrapping at one second keeps t small, so the step stays accurate however long the mark
        // is shown.
        t = std::fmod(t + gacha_pageFrameTime(), 1.0f);
        co_await nextFrame();
    }
}

void mbView_NormalGacha::updateNormal() {
    auto* info = GachaInfo();
    if (!info) return;
    m_FreeCount = 0;
    TimeSpan span = info->update();
    // The largest time span means there is no countdown, and no time text is made from it.
    bool maxSpan = span.ticks() == TimeSpan::maxValue().ticks();
    std::string title;
    std::string time;
    bool interactable = false;
    // The first free draw comes before the daily flags and needs no timer, so the time area is
    // hidden. Otherwise Daily gives one free draw and Daily2 gives two. With none of the three the
    // button is disabled and the count stays 0.
    if (info->CheckFlag(eGachaFlag::First)) {
        interactable = true;
        if (auto* area = m_OBJ_FREE_TIME.get()) area->setActive(false);
        m_FreeCount = 1;
        title = cLocalize::Get("GachaNormalTitleOne");
    } else {
        if (auto* area = m_OBJ_FREE_TIME.get()) area->setActive(true);
        if (info->CheckFlag(eGachaFlag::Daily)) {
            interactable = true;
            m_FreeCount = 1;
        } else if (info->CheckFlag(eGachaFlag::Daily2)) {
            time = format(cLocalize::Get("GachaNormalTimeCountFull"), 2);
            interactable = true;
            m_FreeCount = 2;
        }
        // A running countdown replaces the text set for two draws. Minutes and seconds are padded,
        // so 3 hours, 5 minutes and 9 seconds pass 3, 05 and 09.
        if (!maxSpan)
            time = format(cLocalize::Get("GachaNormalTimeCount"), span.hours(),
                          format("{0:D2}", span.minutes()), format("{0:D2}", span.seconds()));
        if (auto* t = m_BUTTON_FREE_TIME.get()) t->setText(time);
        title = m_FreeCount > 1 ? format(cLocalize::Get("GachaNormalTitle"), m_FreeCount)
                                : cLocalize::Get("GachaNormalTitleOne");
    }
    if (auto* button = m_BUTTON_FREEONCE_N.get()) button->setInteractable(interactable);
    if (auto* t = m_BUTTON_FREE_TITLE.get()) t->setText(title);
}

Routine mbView_NormalGacha::initUITicket() {
    Ref<mbView_NormalGacha> self(this);
    if (auto* list = m_UnitListObj.get()) list->setActive(true);
    // AccessItem can take several frames, and a second call in that time would start the same four
    // requests again. The flag is dropped at the end, so a later call refreshes the counts.
    if (m_IsInitTiket) co_return;
    m_IsInitTiket = true;
    settx(m_TextCountTicket, "");
    auto gacha = gacha_pageModel();
    for (int i = 0; i < 4; ++i) {
        // Slots run against the ids: slot 0 shows gacha 4004 and slot 3 shows 4001.
        auto* info = gacha->getGachaInfo(static_cast<uint32_t>(4004 - i));
        size_t slot = static_cast<size_t>(i);
        if (!info) {
            // A ticket gacha the catalogue lacks holds no tickets.
            if (auto* text = gacha_at(self->m_TextCountTicket, slot))
                text->setText(format(cLocalize::Get("GachaTicketCount"), 0));
            continue;
        }
        co_await gacha->AccessItem(
            GM::eItemCategory::ConsumerGoods, info->ticket_id, [self, slot](const Network::cItemInfo* item) {
                // The answer may arrive after the screen has gone, so the view is tested before
                // its labels are used. No item is shown as a count of 0.
                if (!self) return;
                if (auto* text = gacha_at(self->m_TextCountTicket, slot))
                    text->setText(format(cLocalize::Get("GachaTicketCount"), item ? item->item_count : 0));
            });
        if (!self) co_return;
    }
    self->m_IsInitTiket = false;
}

void mbView_NormalGacha::ResetUI() {
    // Blanks the prices, marks and counters so that those of one gacha do not show on the next
    // page. The buttons keep their state, which initUIUnit sets again on entry.
    active(m_ONCE_FIRST, false);
    active(m_ELEVENTH_FIRST, false);
    settx(m_TextCostMulti, "");
    settx(m_TextCostOne, "");
    settx(RareCount, "");
    active(RareCountBody, false);
    for (auto& mark : RareCertainty)
        if (auto* m = mark.get()) m->gameObject().setActive(false);
    ClearCM();
}

}  // namespace Braxo::View
