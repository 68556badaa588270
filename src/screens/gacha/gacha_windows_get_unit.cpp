/*
 * Reveals one drawn unit on a panel and waits until the player taps. SetUnitParam stores the unit
 * and runs Execute, which loads picture and voice, picks the effects, plays the rarity sound,
 * shows the body, speaks the voice, fires the animation trigger and finally waits for the tap. The
 * panel is reused from unit to unit: CloseWindow only hides its body and effect, while the static
 * closeWindow destroys it. It can be destroyed during a wait, so the routines hold a reference to
 * themselves and test it before touching members again.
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

namespace Braxo::View {

using GM::cLocalize;
using GM::eGachaType;

// ---- reveal panel

void mbWindow_GachaGetUnit::describe(Type<mbWindow_GachaGetUnit>& type) {
    type.link("m_DirectEff", &mbWindow_GachaGetUnit::m_DirectEff);
    type.field("m_ElementEff", &mbWindow_GachaGetUnit::m_ElementEff);
    type.field("m_RareEff", &mbWindow_GachaGetUnit::m_RareEff);
    type.link("m_DirectBody", &mbWindow_GachaGetUnit::m_DirectBody);
    type.field("m_RareTitle", &mbWindow_GachaGetUnit::m_RareTitle);
    type.field("m_RareStar", &mbWindow_GachaGetUnit::m_RareStar);
    type.link("m_Info", &mbWindow_GachaGetUnit::m_Info);
    type.link("m_InfoText", &mbWindow_GachaGetUnit::m_InfoText);
    type.link("m_Image", &mbWindow_GachaGetUnit::m_Image);
    type.link("m_AlphaTarget", &mbWindow_GachaGetUnit::m_AlphaTarget);
    type.field("m_AlphaAnimeTime", &mbWindow_GachaGetUnit::m_AlphaAnimeTime);
    type.link("m_MaterialCol", &mbWindow_GachaGetUnit::m_MaterialCol);
    type.method("OnClick", &mbWindow_GachaGetUnit::OnClick);
}

Ref<mbWindow_GachaGetUnit> mbWindow_GachaGetUnit::openWindow(const Ref<GameObject>& root, bool multi) {
    if (!root) return {};
    Ref<mbWindow_GachaGetUnit> panel = root->getComponentInChildren<mbWindow_GachaGetUnit>(false);
    // Remembered for closeWindow. A root without a panel empties it, while a null root returned
    // earlier and leaves it as it was.
    instance = panel;
    if (auto* p = panel.get()) p->m_trigger = multi ? ANIME_11 : ANIME_ONE;
    return panel;
}

void mbWindow_GachaGetUnit::closeWindow() {
    if (auto* panel = instance.get()) destroy(panel->object());
    instance = {};
}

Routine mbWindow_GachaGetUnit::SetUnitParam(Network::cUnitData unitparam, bool isnew) {
    // The tap that ended the previous reveal is still set; left so, it would end the next WaitTap
    // immediately.
    IsTapped = false;
    m_UnitParam = std::move(unitparam);
    m_isNew = isnew;
    co_await Execute(false);
}

Routine mbWindow_GachaGetUnit::Execute(bool VoiceCheck) {
    Ref<mbWindow_GachaGetUnit> self(this);
    if (m_Image) {
        co_await Setup(VoiceCheck);
        if (!self) co_return;
        self->PlaySe();
        self->ShowUnit();
        // Awaited before the trigger and the tap wait, so a unit with a voice holds both back by
        // HELLO_WAIT. Without a voice this returns at once.
        co_await self->PlayVoice(self->m_VoiceID);
        if (!self) co_return;
        if (!self->m_trigger.empty())
            if (auto animator = self->gameObject().getComponentInChildren<Animator>(true))
                animator->setTrigger(self->m_trigger);
        co_await self->WaitTap();
        if (self) self->CloseWindow();
        co_return;
    }
    co_await WaitTap();
    if (self) self->CloseWindow();
}

Routine mbWindow_GachaGetUnit::Setup(bool VoiceCheck) {
    Ref<mbWindow_GachaGetUnit> self(this);
    // Refuses taps until WaitTap allows them again, so none counts while the picture and voice are
    // loading.
    m_okTap = false;
    m_VoiceID = -1;
    auto* image = m_Image.get();
    // The picture lets its unit go while the body is hidden between two reveals: the same unit
    // revealed again is loaded again, though it is no new arrival and gets no voice.
    if (image && m_ShownUnit == m_UnitParam.unit_id && !image->IsLoadOK()) image->setUnit(m_ShownUnit, true);
    if (image && m_ShownUnit != m_UnitParam.unit_id) {
        m_ShownUnit = m_UnitParam.unit_id;
        image->setUnit(m_UnitParam.unit_id, true);
        // The voice is requested only along with a change of picture, for a new unit or when
        // VoiceCheck asks for it. Its id is the unit id; otherwise m_VoiceID stays -1 and
        // PlayVoice does nothing.
        if (m_isNew || VoiceCheck) {
            m_VoiceID = static_cast<int>(m_UnitParam.unit_id);
            Sys::cVoice::Preload(m_VoiceID, Sys::eVoiceKind::Gacha);
            m_isNew = false;
        }
    }
    // The condition captures this copy rather than the panel, so it can still be tested after the
    // panel is gone. A destroyed picture ends the wait as well.
    Ref<::mbUI_HomeUnitImage> picture = m_Image;
    co_await until([picture] { return !picture || picture->IsLoadOK(); });
    if (!self) co_return;
    if (self->m_VoiceID > 0) co_await until([] { return Sys::cVoice::IsDonePreload(); });
    if (!self) co_return;
    if (auto* tint = self->m_MaterialCol.get()) tint->_attributeID = self->m_UnitParam.element;
    int rarity = static_cast<int>(self->m_UnitParam.rarity);
    int element = static_cast<int>(self->m_UnitParam.element);
    // Title and rarity effect show a single entry, capped at the list's length: rarity 7 with 6
    // titles lights the sixth. Stars add up instead, so rarity 3 lights the first three. The
    // element is not capped, and one beyond its list shows no effect.
    int t = std::min(rarity, static_cast<int>(self->m_RareTitle.size()));
    int e = std::min(rarity, static_cast<int>(self->m_RareEff.size()));
    for (size_t i = 0; i < self->m_RareTitle.size(); ++i)
        if (auto* o = self->m_RareTitle[i].get()) o->setActive(static_cast<int>(i) + 1 == t);
    for (size_t i = 0; i < self->m_RareStar.size(); ++i)
        if (auto* o = self->m_RareStar[i].get()) o->setActive(rarity >= static_cast<int>(i) + 1);
    for (size_t i = 0; i < self->m_RareEff.size(); ++i)
        if (auto* o = self->m_RareEff[i].get()) o->setActive(static_cast<int>(i) + 1 == e);
    for (size_t i = 0; i < self->m_ElementEff.size(); ++i)
        if (auto* o = self->m_ElementEff[i].get()) o->setActive(static_cast<int>(i) + 1 == element);
}

int mbWindow_GachaGetUnit::seOfRarity(int rarity) {
    switch (rarity) {
        case 1:
            return static_cast<int>(Sys::eSeId::UI_GACHA_rare_01);
        case 2:
            return static_cast<int>(Sys::eSeId::UI_GACHA_rare_02);
        case 3:
            return static_cast<int>(Sys::eSeId::UI_GACHA_rare_03);
        case 4:
            return static_cast<int>(Sys::eSeId::UI_GACHA_rare_04);
        case 5:
            return static_cast<int>(Sys::eSeId::UI_GACHA_rare_05);
        case 6:
        // The two highest rarities share one sound.
        case 7:
            return static_cast<int>(Sys::eSeId::UI_GACHA_rare_06);
        default:
            return -1;
    }
}

void mbWindow_GachaGetUnit::PlaySe() {
    int se = seOfRarity(static_cast<int>(m_UnitParam.rarity));
    // Skips the -1 that seOfRarity returns for a rarity without a sound.
    if (se > 0) Sys::cSe::Play(static_cast<Sys::eSeId>(se), false);
}

void mbWindow_GachaGetUnit::ShowUnit() {
    if (auto* body = m_DirectBody.get()) body->setActive(true);
    if (auto* effect = m_DirectEff.get()) effect->setActive(true);
}

void mbWindow_GachaGetUnit::CloseWindow() {
    if (auto* body = m_DirectBody.get()) body->setActive(false);
    if (auto* effect = m_DirectEff.get()) effect->setActive(false);
}

Routine mbWindow_GachaGetUnit::PlayVoice(int VoiceID) {
    if (VoiceID < 0) co_return;
    co_await seconds(HELLO_WAIT);
    // Silences any voice still speaking, so that two do not overlap. No member is used after the
    // wait, so no self check is needed here.
    Sys::cVoice::StopAll();
    Sys::cVoice::Play(VoiceID, Sys::eVoiceKind::Gacha);
}

Routine mbWindow_GachaGetUnit::WaitTap() {
    Ref<mbWindow_GachaGetUnit> self(this);
    // The time restarts for each reveal and serves both the fade and the tap delay in OnClick. It
    // is reset before taps are allowed, or the previous reveal's time would let one through early.
    m_fadeTime = 0;
    setalpha();
    m_okTap = true;
    while (self && !self->IsTapped) {
        co_await nextFrame();
        if (!self) co_return;
        self->m_fadeTime += GachaWindowKit::frameTime();
        self->setalpha();
    }
}

void mbWindow_GachaGetUnit::setalpha() {
    float fraction = 0;
    // A fade time of zero or less means full strength at once and avoids the division.
    if (m_AlphaAnimeTime <= 0)
        fraction = 1;
    else if (m_fadeTime > 0)
        fraction = std::min(m_fadeTime / m_AlphaAnimeTime, 1.0f);
    // Full strength is an alpha of 0.5. With a fade time of 2 seconds, half a second gives a
    // fraction of 0.25 and an alpha of 0.125.
    if (auto* group = m_AlphaTarget.get()) group->setAlpha(0.5f * fraction);
}

void mbWindow_GachaGetUnit::OnClick() {
    // A tap counts only one second or more into WaitTap, whatever the fade time is, so hurried
    // tapping cannot skip a unit unseen.
    if (m_okTap && m_fadeTime >= 1.0f) IsTapped = true;
}

}  // namespace Braxo::View
