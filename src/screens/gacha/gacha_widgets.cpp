/*
 * Drives the moving parts of the gacha screen: the banners with their art and countdown, the row
 * they sit in, the crystals of a draw, the tap prompt, the room materials and the skill panel.
 * Banners copy their record from cGachaManager, and banners and skill panel both poll for
 * downloaded art in a routine that needs an active object, so their onEnable starts the setup
 * again. The crystals are lit by count first and dressed by rarity afterwards, because the
 * dressing looks at which ones are active. Taps are kept as flags that waiting routines read on a
 * later frame. Those routines hold a Ref to their own widget and test it after a wait, since the
 * widget may be destroyed meanwhile.
 */
#include "screens/gacha/gacha_widgets.h"

#include <algorithm>

#include "content/icon_classes.h"
#include "core/misc.h"
#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/particles/particle_renderer.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/scene/engine.h"
#include "engine/ui/layout.h"
#include "engine/ui/picture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/view_direction.h"
#include "screens/gacha/gacha_manager.h"
#include "screens/units/skill_util.h"
#include "server/server_time.h"

namespace Braxo::View {

using GM::eGachaType;
using GM::eRarity;

// ---- banner

void mbUI_GachaBanner::describe(Type<mbUI_GachaBanner>& type) {
    type.link("BannerImage", &mbUI_GachaBanner::BannerImage);
    type.link("TimeLimitBase", &mbUI_GachaBanner::TimeLimitBase);
    type.link("TimeLimitValue", &mbUI_GachaBanner::TimeLimitValue);
    type.method("OnClick", &mbUI_GachaBanner::OnClick);
}

Ref<GameObject> mbUI_GachaBanner::CreateAndSetInfo(const Ref<GameObject>& src, int64_t gid, dTap action) {
    // The download is asked for before the source is checked, so the art starts loading even when
    // there is nothing to copy.
    if (gid > 0) Common::cSummonBanner::Download();
    if (!src) return {};
    Ref<GameObject> copy = instantiate(*src);
    if (auto banner = copy->getComponentInChildren<mbUI_GachaBanner>(true))
        banner->SetInfo(gid, std::move(action));
    return copy;
}

void mbUI_GachaBanner::onCreate() {
    if (auto* limit = TimeLimitBase.get()) limit->setActive(false);
    EnableEntrance(false);
}

void mbUI_GachaBanner::onEnable() {
    SetUp();
}

// An empty action leaves the earlier action and the entrance state as they were. The entrance
// state has to be set before SetUp, because Apply picks the button art or the plain banner art
// from it.
void mbUI_GachaBanner::SetInfo(int64_t id, dTap action) {
    if (action) {
        actonClick = std::move(action);
        EnableEntrance(true);
    }
    m_ID = id;
    // This call also fills m_Info, without which onUpdate shows no countdown. m_ID must already be
    // set here, as the lookup goes by it.
    if (Info()) m_EndDate = m_Info->GetEnd();
    if (id > 0) Common::cSummonBanner::Download();
    SetUp();
}

// Keeps its own copy of the record, so the banner does not depend on a pointer into the manager's
// catalogue, which a later reply may replace. A lookup that finds nothing is not remembered, and
// the next call asks again. Ids below 1 have no record.
const Network::cGachaInfo* mbUI_GachaBanner::Info() {
    if (m_ID < 1) return nullptr;
    if (!m_Info) {
        if (auto* info = cGachaManager::instance()->getGachaInfo(static_cast<uint32_t>(m_ID)))
            m_Info = std::make_shared<Network::cGachaInfo>(*info);
    }
    return m_Info.get();
}

void mbUI_GachaBanner::EnableEntrance(bool en) {
    m_isEntrance = en;
    for (auto& button : gameObject().getComponentsInChildren<Button>(true))
        if (auto* b = button.get()) b->setInteractable(en);
}

bool mbUI_GachaBanner::IsDownloaded(int64_t id) {
    return static_cast<bool>(Common::cSummonBanner::GetBannerSprite(id));
}

// Ids fall into three cases. Above 0 the art is shown at once or waited for; 0 is a banner without
// art, ready immediately with its image off; below 0 the image goes off and m_isOk is left alone.
// An inactive banner starts no load here and gets its turn from onEnable, while m_Loading keeps a
// second wait from starting beside the first.
void mbUI_GachaBanner::SetUp() {
    if (auto* image = BannerImage.get()) image->setEnabled(false);
    if (m_ID > 0) {
        if (IsDownloaded(m_ID)) {
            Apply();
            m_isOk = true;
        } else if (isActiveAndEnabled() && !m_Loading) {
            startRoutine(Load());
        }
    } else if (m_ID == 0) {
        m_isOk = true;
    }
}

Routine mbUI_GachaBanner::Load() {
    m_Loading = true;
    Ref<mbUI_GachaBanner> self(this);
    // The id is read anew at each test, so a SetInfo during the wait makes it wait for the art of
    // the new id. A destroyed banner ends the wait.
    co_await until([self] { return !self || IsDownloaded(self->m_ID); });
    if (!self) co_return;
    self->Apply();
    // Readiness is reported one frame after the image is switched on, not in the same frame.
    co_await nextFrame();
    self->m_isOk = true;
    self->m_Loading = false;
}

void mbUI_GachaBanner::Apply() {
    auto* image = BannerImage.get();
    if (!image) return;
    if (m_isEntrance) {
        image->setSprite(Common::cSummonBanner::GetButtonSprite(m_ID));
        image->setMaterial(Common::cSummonBanner::GetButtonMaterial(m_ID));
    } else {
        image->setSprite(Common::cSummonBanner::GetBannerSprite(m_ID));
        image->setMaterial(Common::cSummonBanner::GetBannerMaterial(m_ID));
    }
    image->setEnabled(true);
}

// The countdown runs just for entrances of the Event and Newcomer kinds that have a record and an
// end date other than the minimum value.
void mbUI_GachaBanner::onUpdate() {
    if (m_ID < 1 || !m_isEntrance || !m_Info) return;
    if (m_Info->gacha_type != eGachaType::Event && m_Info->gacha_type != eGachaType::Newcomer) return;
    if (m_EndDate == DateTime::minValue() || !TimeLimitBase) return;
    UpdateTime();
}

void mbUI_GachaBanner::UpdateTime() {
    if (!m_Info) return;
    const int64_t remain = m_Info->TimeRemain();
    // With less than one second left the whole banner is switched off, not just its time label.
    if (remain < 1) {
        gameObject().setActive(false);
        return;
    }
    // A limited gacha tells how long it has left once its end is within a year; one that runs on
    // for years shows no count.
    const bool shown = remain <= TIME_LIMIT_SHOWN;
    if (auto* area = TimeLimitBase.get(); area && area->activeSelf() != shown) area->setActive(shown);
    if (!shown) return;
    if (auto* text = TimeLimitValue.get())
        text->setText(Sys::mbServerTimeManager::getRemainTextBySec(
            remain, "GachaTimeLimitOver", "GachaTimeLimitDays", "GachaTimeLimitHours",
            "GachaTimeLimitMinutes", "GachaTimeLimitSeconds"));
}

void mbUI_GachaBanner::OnClick() {
    if (actonClick) actonClick(Ref<mbUI_GachaBanner>(this));
}

// ---- banner row

void cGachaBunnerAdjust::describe(Type<cGachaBunnerAdjust>& type) {
    type.link("Rect", &cGachaBunnerAdjust::Rect);
    type.link("Rayout", &cGachaBunnerAdjust::Rayout);
    type.field("画面いっぱい使うかどうか", &cGachaBunnerAdjust::UseFullWidth);
    type.field("横サイズ", &cGachaBunnerAdjust::BannerWidth);
    type.field("間隔", &cGachaBunnerAdjust::BannerSpace);
    type.method("SetData", &cGachaBunnerAdjust::SetData);
}

// The three values are authored; the row is laid out from them once it is live.
void cGachaBunnerAdjust::onStart() {
    SetData();
}

// The row is off while its sizes change. A width below 1 leaves it hidden. For example, width 300
// and space 20 give a rect 300 wide, padding 150 on both sides and spacing 320; with full width
// on, the rect is 600 and the padding 300, but the spacing is still 320.
void cGachaBunnerAdjust::SetData() {
    m_IsFull = UseFullWidth;
    m_Width = BannerWidth;
    m_Space = BannerSpace;
    gameObject().setActive(false);
    if (m_Width < 1) return;
    int w = m_IsFull ? 600 : m_Width;
    if (auto* rect = Rect.get()) rect->setSizeDelta({static_cast<float>(w), rect->sizeDelta().y});
    if (auto* layout = Rayout.get()) {
        RectOffset padding = layout->padding();
        padding.left = w / 2;
        padding.right = w / 2;
        layout->setPadding(padding);
        layout->setSpacing(static_cast<float>(m_Width + m_Space));
    }
    gameObject().setActive(true);
}

// ---- crystals

void cGachaMultiController::cCrystal::describe(Type<cCrystal>& type) {
    type.link("Front", &cCrystal::Front);
    type.link("Back", &cCrystal::Back);
    type.link("Font", &cCrystal::Font);
    type.link("Aura", &cCrystal::Aura);
    type.link("DefiniteEffect", &cCrystal::DefiniteEffect);
}

void cGachaMultiController::cMaterialPallette::describe(Type<cMaterialPallette>& type) {
    type.link("Front", &cMaterialPallette::Front);
    type.link("Back", &cMaterialPallette::Back);
    type.link("Font", &cMaterialPallette::Font);
    type.link("Aura", &cMaterialPallette::Aura);
    type.field("Tips", &cMaterialPallette::Tips);
    type.field("Effs", &cMaterialPallette::Effs);
}

void cGachaMultiController::describe(Type<cGachaMultiController>& type) {
    type.field("Crystal", &cGachaMultiController::Crystal);
    type.field("CrystalMaterial", &cGachaMultiController::CrystalMaterial);
    type.field("Tips", &cGachaMultiController::Tips);
    type.field("Effs", &cGachaMultiController::Effs);
    type.field("MaterialPalette", &cGachaMultiController::MaterialPalette);
    type.link("CharaBody", &cGachaMultiController::CharaBody);
    type.field("DebugSwitch", &cGachaMultiController::DebugSwitch);
}

// Lights the crystals that surround the first one, so a draw of n lights n - 1, at most 10: n = 4
// lights the first three places of kOrder, n = 11 all ten. Below 2 nothing is touched and the
// crystals keep their earlier state. Call it before SetRarity, whose Setup skips inactive
// crystals.
void cGachaMultiController::SetCount(int n) {
    if (n < 2) return;
    int lit = std::min(n - 1, 10);
    for (int k = 0; k < 10; ++k) {
        size_t index = static_cast<size_t>(kOrder[k]);
        if (index >= Crystal.size()) continue;
        auto* crystal = Crystal[index].get();
        if (!crystal) continue;
        bool on = k < lit;
        if (auto animator = crystal->getComponentInChildren<Animator>(true)) animator->setBool(CSwitch, on);
        crystal->setActive(on);
    }
}

// The definite flags are rolled before Setup, which reads them by the same index as the rarities.
// Each call rolls afresh, so repeating it with the same list can change which effects show.
void cGachaMultiController::SetRarity(const std::vector<eRarity>& rare) {
    RareList = rare;
    CheckDefinite();
    Setup();
}

void cGachaMultiController::SetRarity(eRarity rare) {
    SetRarity(std::vector<eRarity>{rare});
}

void cGachaMultiController::CharaEnable(bool en) {
    if (auto* body = CharaBody.get()) body->setActive(en);
}

void cGachaMultiController::CheckDefinite() {
    IsDefinite.assign(RareList.size(), false);
    for (size_t j = 0; j < RareList.size(); ++j) {
        int roll = Random::shared().range(0, 99);
        // The effect needs both a roll under DefiniteRate and a rarity number above 5; a rarity of
        // 5 never gets it, whatever the roll.
        IsDefinite[j] = roll < DefiniteRate && static_cast<int>(RareList[j]) > 5;
    }
}

namespace {

void gacha_put(const Ref<MeshRenderer>& renderer, const Ref<Material>& material) {
    if (auto* r = renderer.get()) r->setMaterial(material);
}

}  // namespace

// Dresses the crystals from the palette, whose index is the rarity number. An entry counts as
// usable when its Front material is set. Rarities outside the usable span are pulled to its ends:
// with entries 3 to 6 usable, rarity 1 takes entry 3 and rarity 8 takes entry 6.
void cGachaMultiController::Setup() {
    if (MaterialPalette.empty()) return;
    int size = static_cast<int>(MaterialPalette.size());
    auto usable = [&](int r) { return r >= 0 && r < size && MaterialPalette[static_cast<size_t>(r)].Front; };
    // These starting bounds matter when no entry from 1 to 9 is usable: every rarity is then
    // clamped to 1, which fails the usable test, and nothing is dressed.
    int hi = 1, lo = 9;
    bool any = false;
    for (int r = 1; r <= 9; ++r)
        if (usable(r)) {
            if (!any) lo = r;
            hi = r;
            any = true;
        }
    auto clampRare = [&](eRarity rare) { return std::min(std::max(static_cast<int>(rare), lo), hi); };
    size_t s = 0;
    for (size_t j = 0; j < RareList.size() && j < CrystalMaterial.size(); ++j) {
        int r = clampRare(RareList[j]);
        // A gap inside the span is not bridged: with 3 and 5 usable but not 4, a rarity of 4 is
        // passed over and its slot goes to the next result.
        if (!usable(r)) continue;
        // Slot 0 has no entry in Crystal, and slot s belongs to Crystal[s - 1], hence the shift by
        // one. From the second result on, the search moves to the next active crystal. With
        // Crystal[2] and Crystal[5] active, three results land in slots 0, 3 and 6.
        if (s > 0) {
            for (size_t k = s - 1; k < Crystal.size(); ++k)
                if (auto* c = Crystal[k].get(); c && c->activeSelf()) {
                    s = k + 1;
                    break;
                }
        }
        if (s >= CrystalMaterial.size()) break;
        const cMaterialPallette& palette = MaterialPalette[static_cast<size_t>(r)];
        cCrystal& slot = CrystalMaterial[s];
        gacha_put(slot.Front, palette.Front);
        gacha_put(slot.Back, palette.Back);
        gacha_put(slot.Font, palette.Font);
        gacha_put(slot.Aura, palette.Aura);
        // The flag goes by the result's index j, not by the slot s, since the two drift apart when
        // crystals are skipped.
        if (j < IsDefinite.size())
            if (auto* effect = slot.DefiniteEffect.get()) effect->setActive(IsDefinite[j]);
        ++s;
    }
    if (RareList.empty()) return;
    // The shared parts, Tips and Effs, take their look from the first rarity in the list, not from
    // the highest.
    int m = clampRare(RareList.front());
    if (!usable(m)) return;
    const cMaterialPallette& first = MaterialPalette[static_cast<size_t>(m)];
    for (size_t i = 0; i < Tips.size() && i < first.Tips.size(); ++i) gacha_put(Tips[i], first.Tips[i]);
    for (size_t i = 0; i < Effs.size() && i < first.Effs.size(); ++i)
        if (auto* e = Effs[i].get()) e->setMaterial(first.Effs[i]);
}

// ---- touch prompt

void mbUI_GachaTouch::describe(Type<mbUI_GachaTouch>& type) {
    type.link("ImageTouch", &mbUI_GachaTouch::ImageTouch);
    type.link("Anime", &mbUI_GachaTouch::Anime);
    type.method("OnClickBody", &mbUI_GachaTouch::OnClickBody);
}

// The copy is switched on because the source may be inactive, and its hint starts hidden. With an
// empty source, or a copy that lacks the component, the instance from before is returned, which
// may be empty.
Ref<mbUI_GachaTouch> mbUI_GachaTouch::Create(const Ref<GameObject>& src) {
    if (src) {
        Ref<GameObject> copy = instantiate(*src);
        copy->setActive(true);
        if (auto touch = copy->getComponentInChildren<mbUI_GachaTouch>(true)) {
            touch->Hide();
            m_Instance = touch;
        }
    }
    return m_Instance;
}

void mbUI_GachaTouch::StartTouchAnime() {
    if (auto* animator = Anime.get()) animator->setTrigger("Touch");
}

// Hides the hint and drops a tap not yet read. Taps made while the hint is hidden still set the
// flag, because OnClickBody does not look at the hint.
void mbUI_GachaTouch::Hide() {
    m_Touch = false;
    if (auto* hint = ImageTouch.get()) hint->setActive(false);
}

// Brings back the hint but keeps a pending tap; Hide is the one that clears it.
void mbUI_GachaTouch::Reset() {
    if (auto* hint = ImageTouch.get()) hint->setActive(true);
}

void mbUI_GachaTouch::OnClickBody() {
    m_Touch = true;
}

// Reading consumes the tap, so one tap answers one reader. Two routines polling the same prompt
// would take taps from each other.
bool mbUI_GachaTouch::isTouched() {
    bool touched = m_Touch;
    m_Touch = false;
    return touched;
}

// Ends when the time is up or on a tap, and calls onSkip for the tap alone. A tap left over from
// before the call counts at the first check. A wait of 0 or less returns without a frame and
// leaves a pending tap unread. With 0.04 seconds a frame, a wait of 0.1 ends after the third
// frame, at 0.12.
Routine mbUI_GachaTouch::Wait(float wait, std::function<void()> onSkip) {
    Ref<mbUI_GachaTouch> self(this);
    float elapsed = 0;
    while (elapsed < wait) {
        co_await nextFrame();
        if (!self) co_return;
        if (self->isTouched()) {
            if (onSkip) onSkip();
            co_return;
        }
        elapsed += Engine::current().time().deltaTime();
    }
}

// A tap already pending ends this at once; call Hide beforehand if an old tap must not count.
Routine mbUI_GachaTouch::WaitTap() {
    Ref<mbUI_GachaTouch> self(this);
    while (self && !self->isTouched()) co_await nextFrame();
}

}  // namespace Braxo::View

namespace Braxo::UI {

// ---- room materials

void mbUI_GachaBG::cGachaMaterial::describe(Type<cGachaMaterial>& type) {
    type.field("Name", &cGachaMaterial::Name);
    type.field("Materials", &cGachaMaterial::Materials);
}

void mbUI_GachaBG::describe(Type<mbUI_GachaBG>& type) {
    type.field("GachaMaterial", &mbUI_GachaBG::GachaMaterial);
    type.field("TargetRenderer", &mbUI_GachaBG::TargetRenderer);
}

// Built once, on first use, so sets added to GachaMaterial later are not found by name. When two
// sets share a name, emplace keeps the first.
void mbUI_GachaBG::InitDic() {
    if (!m_DicGachaMaterial.empty()) return;
    for (size_t i = 0; i < GachaMaterial.size(); ++i) m_DicGachaMaterial.emplace(GachaMaterial[i].Name, i);
}

// A null key or an unknown name falls back to the first set. Materials and renderers are paired by
// index up to the end of the shorter list, so three materials for two renderers leave the third
// unused.
void mbUI_GachaBG::SetMaterial(const std::string* mkey) {
    InitDic();
    if (GachaMaterial.empty()) return;
    size_t index = 0;
    if (mkey)
        if (auto found = m_DicGachaMaterial.find(*mkey); found != m_DicGachaMaterial.end())
            index = found->second;
    const cGachaMaterial& set = GachaMaterial[index];
    for (size_t i = 0; i < set.Materials.size() && i < TargetRenderer.size(); ++i) {
        auto* renderer = TargetRenderer[i].get();
        if (!renderer) continue;
        // The full list is read and written back so that a renderer with several materials has its
        // first one replaced and keeps the others.
        std::vector<Ref<Material>> materials = renderer->sharedMaterials();
        if (materials.empty())
            materials.push_back(set.Materials[i]);
        else
            materials[0] = set.Materials[i];
        renderer->setSharedMaterials(std::move(materials));
    }
}

// ---- skill panel

void mbUI_SkillDetail::describe(Type<mbUI_SkillDetail>& type) {
    type.link("m_SkillType", &mbUI_SkillDetail::m_SkillType);
    type.field("m_SkillName", &mbUI_SkillDetail::m_SkillName);
    type.field("m_SkillInfo", &mbUI_SkillDetail::m_SkillInfo);
    type.link("m_SkillImage", &mbUI_SkillDetail::m_SkillImage);
    type.method("OnClick_Close", &mbUI_SkillDetail::OnClick_Close);
}

void mbUI_SkillDetail::setUnit(std::shared_ptr<Network::cUnitData> unit) {
    m_Req = std::move(unit);
    // Units are compared by pointer, so a new object for the same unit is set up again. A null
    // unit is still handed to cSkillUtil, but the panel keeps its texts and picture.
    if (m_Req == m_Unit) return;
    UI::cSkillUtil::setUnit(m_Req);
    if (!m_Req) return;
    Common::cUnitScreenShot::Download(static_cast<int>(m_Req->unit_id));
    Setup();
}

void mbUI_SkillDetail::onEnable() {
    Setup();
}

void mbUI_SkillDetail::Setup() {
    // A closed panel cannot start the routine; the request waits in m_Req until onEnable calls
    // this again.
    if (isActiveAndEnabled()) startRoutine(ExecSetup());
}

Routine mbUI_SkillDetail::ExecSetup() {
    if (!m_Req || m_Req == m_Unit) co_return;
    // Marked as shown before the waits below, so that a second Setup for the same unit, for
    // instance from onEnable right after setUnit, finds nothing to do.
    m_Unit = m_Req;
    int uid = static_cast<int>(m_Unit->unit_id);
    SetName();
    // The parts run one after the other: the picture is not touched until the skill texts are
    // ready.
    co_await SetInfo();
    co_await SetImage(uid);
}

namespace {

void gacha_show(const Ref<Text>& text, const std::string& value) {
    if (auto* t = text.get()) t->setText(value);
}

// Returns a reference, so the empty entry for an index past the end has to be static to outlive
// the call. gacha_show ignores it, and a panel with fewer text fields just shows less.
const Ref<Text>& gacha_entry(const std::vector<Ref<Text>>& list, size_t i) {
    static const Ref<Text> none;
    return i < list.size() ? list[i] : none;
}

}  // namespace

void mbUI_SkillDetail::SetName() {
    gacha_show(gacha_entry(m_SkillName, 0), UI::cSkillUtil::GetActionSkillName());
    gacha_show(gacha_entry(m_SkillName, 1), UI::cSkillUtil::GetPartySkillName());
    gacha_show(m_SkillType, UI::cSkillUtil::GetPartySkillType());
}

Routine mbUI_SkillDetail::SetInfo() {
    Ref<mbUI_SkillDetail> self(this);
    co_await until([] { return UI::cSkillUtil::IsOK(); });
    if (!self) co_return;
    // A missing description blanks the field, so the text of the previous unit does not stay.
    gacha_show(gacha_entry(self->m_SkillInfo, 0), UI::cSkillUtil::GetActionSkillInfo().value_or(""));
    gacha_show(gacha_entry(self->m_SkillInfo, 1), UI::cSkillUtil::GetPartySkillInfo().value_or(""));
}

Routine mbUI_SkillDetail::SetImage(int uid) {
    Ref<mbUI_SkillDetail> self(this);
    // The picture is off during the wait, so the previous unit's art does not stand beside the new
    // texts.
    if (auto* image = m_SkillImage.get()) image->setEnabled(false);
    co_await until([uid] { return Common::cUnitScreenShot::IsDownloaded(uid); });
    if (!self) co_return;
    if (auto* image = self->m_SkillImage.get()) {
        image->setMaterial(Common::cUnitScreenShot::GetMaterial(uid));
        image->setSprite(Common::cUnitScreenShot::GetSkillSprite(uid));
        image->setEnabled(true);
    }
}

// Runs the panel from opening to closing; the caller can await it. m_Executing stays true through
// the closing animation and falls just before the object is switched off.
Routine mbUI_SkillDetail::Execute() {
    Ref<mbUI_SkillDetail> self(this);
    m_Executing = true;
    // Clears a close tap left from an earlier showing, which would otherwise shut the panel as
    // soon as it opened.
    m_CloseTapped = false;
    // Switching the object on also lets onEnable fill in a unit that was set while the panel was
    // closed.
    gameObject().setActive(true);
    auto direction = getComponent<View::mbViewDirection>();
    if (direction) direction->startDirection(true, false, true);
    while (self) {
        if (self->m_CloseTapped || Sys::cInput::GetEscape()) break;
        co_await nextFrame();
    }
    if (!self) co_return;
    if (direction) {
        direction->startDirection(false, false, true);
        // The object has to stay active until the closing animation is over. Without a direction
        // component the panel goes off straight away.
        co_await until([direction] { return !direction || !direction->isRunDirection(); });
    }
    if (!self) co_return;
    self->m_Executing = false;
    self->gameObject().setActive(false);
}

void mbUI_SkillDetail::OnClick_Close() {
    m_CloseTapped = true;
}

}  // namespace Braxo::UI
