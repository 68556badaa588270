/*
 * Counts hits into a combo: AddCombo raises the count, derives tier, rate and font scale from it
 * and refills m_Timer, while onUpdate runs the timer down, fades the widget and ends the combo.
 * The widget shows only with time left and a count above 1, so with no extra count a first hit
 * starts the clock unseen. The fade-out tests for a timer of exactly 0, which the end of a combo
 * stores in place of any overshoot.
 */
#include "battle/hud/ui_combo.h"

#include "battle/hud/hud_util.h"
#include "battle/hud/ui_man.h"
#include "battle/party/hunter_eigenvalue.h"
#include "battle/party/player_man.h"
#include "battle/party/tuning_tables.h"
#include "battle/runtime/stage_play_info.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "engine/ui/graphic.h"
#include "engine/ui/picture.h"

namespace Braxo::Play {

void mbUICombo::describe(Type<mbUICombo>& type) {
    type.field("m_BarAllObj", &mbUICombo::m_BarAllObj);
    type.field("m_BarObj", &mbUICombo::m_BarObj);
    type.field("m_NumObj", &mbUICombo::m_NumObj);
    type.field("m_TimerMax", &mbUICombo::m_TimerMax);
    type.field("m_FadeInSpeed", &mbUICombo::m_FadeInSpeed);
    type.field("m_FadeOutSpeed", &mbUICombo::m_FadeOutSpeed);
    type.field("m_FadeOutNumSpeed", &mbUICombo::m_FadeOutNumSpeed);
    type.field("m_Combo", &mbUICombo::m_Combo);
    type.field("m_ComboTimer", &mbUICombo::m_ComboTimer);
    type.field("m_NumFontSize", &mbUICombo::m_NumFontSize);
    type.field("m_TimerMaxBonus", &mbUICombo::m_TimerMaxBonus);
    type.field("m_AnimNames", &mbUICombo::m_AnimNames);
    type.field("m_CountOutName", &mbUICombo::m_CountOutName);
}

int32_t mbUICombo::tierOf(int32_t count) {
    // Each pass needs a next entry as the upper bound, so the open last tier comes from the
    // fallback: 11 to 20 give 2, 400 gives 7 and 401 gives 8, the last index of the nine-entry
    // tables.
    for (size_t t = 0; t + 1 < m_ComboTable.size(); ++t)
        if (m_ComboTable[t] <= count && count < m_ComboTable[t + 1]) return static_cast<int32_t>(t);
    return 8;
}

void mbUICombo::CalcComboRate() {
    m_ComboIdx = tierOf(m_ComboNum);
    m_ComboRate = m_ComboRates[static_cast<size_t>(m_ComboIdx)];
    m_FontScale = m_FontScales[static_cast<size_t>(m_ComboIdx)];
}

void mbUICombo::AddCombo() {
    auto player = mbPlayerMan::Instance();
    const int extra = player ? player->CheatNumberOfCombo() : 0;
    m_ComboNum += 1 + extra;
    View::cStagePlayInfo::GetCombo(GM::eGetComboState::Enemy, 1 + extra);
    CalcComboRate();
    if (player) player->AddComboPassiveSkillEffect();
    if (m_ComboNum >= 1) {
        // Tier 0 has no animation, so tier t plays name t - 1: a count of 25 is tier 3 and plays
        // "Count40" with the default names. The size test covers a shorter list.
        if (m_ComboIdx > 0 && static_cast<size_t>(m_ComboIdx - 1) < m_AnimNames.size())
            hud::trigger(hud::animatorOf(object()), m_AnimNames[static_cast<size_t>(m_ComboIdx - 1)]);
        m_Timer = m_TimerMax + m_TimerMaxBonus;
        m_ComboNumMax = std::max(m_ComboNumMax, m_ComboNum);
    }
    if (m_ComboNum > 1 && m_NumObj) {
        if (auto text = hud::first<Text>(m_NumObj)) {
            text->setText(format("{0}", m_ComboNum));
            text->setFontSize(toInt(m_NumFontSize * m_FontScale));
        }
    }
}

void mbUICombo::SetComboTimerMax(float seconds) {
    m_TimerMax = seconds;
    // A running combo keeps the fill its bar shows when the length changes: a bar at 0.5 and a new
    // length of 4 seconds, bonus included, leave 2 seconds.
    if (m_Timer > 0 && m_ComboNum > 1 && m_BarObj)
        if (auto bar = hud::first<Picture>(m_BarObj))
            m_Timer = bar->fillAmount() * (m_TimerMax + m_TimerMaxBonus);
}

void mbUICombo::SetRenderers(const Ref<GameObject>& obj, float alpha) {
    if (!obj) return;
    for (auto& graphic : obj->getComponentsInChildren<Graphic>(true)) graphic->setAlpha(alpha);
}

Routine mbUICombo::ComboAction() {
    // While this is set, onUpdate starts no second loop; clearing m_Combo ends this one after its
    // current wait.
    m_ComboAction = true;
    while (m_Combo) {
        AddCombo();
        co_await seconds(m_ComboTimer);
    }
    m_ComboAction = false;
}

void mbUICombo::onStart() {
    m_ComboRate = 1;
    m_FontScale = 1;
    m_BarAlpha = 0;
    m_NumAlpha = 0;
    m_ComboNum = 0;
    m_ComboNumMax = 0;
    SetRenderers(m_BarAllObj, 0);
    SetRenderers(m_NumObj, 0);
    if (auto anim = hud::animatorOf(object())) anim->setUpdateMode(UpdateMode::Unscaled);
}

void mbUICombo::onUpdate() {
    const float dt = hud::deltaTime();
    if (m_Combo && !m_ComboAction) startRoutine(ComboAction());
    const bool running = m_Timer > 0 && m_ComboNum > 1;
    // One fade runs per update: the bar comes in fully before the number starts, and goes out
    // fully before the number follows.
    if (m_BarAlpha < 1 && running) {
        m_BarAlpha = std::min(m_BarAlpha + dt * m_FadeInSpeed, 1.0f);
        SetRenderers(m_BarAllObj, m_BarAlpha);
    } else if (m_NumAlpha < 1 && running) {
        m_NumAlpha = std::min(m_NumAlpha + dt * m_FadeInSpeed, 1.0f);
        SetRenderers(m_NumObj, m_NumAlpha);
    } else if (m_BarAlpha > 0 && m_Timer == 0) {
        m_BarAlpha = std::max(m_BarAlpha - dt * m_FadeOutSpeed, 0.0f);
        SetRenderers(m_BarAllObj, m_BarAlpha);
    } else if (m_NumAlpha > 0 && m_Timer == 0) {
        m_NumAlpha = std::max(m_NumAlpha - dt * m_FadeOutNumSpeed, 0.0f);
        SetRenderers(m_NumObj, m_NumAlpha);
    }
    if (!(m_Timer > 0)) return;

    mbUIMan* ui = mbUIMan::Instance();
    const bool timeStop = ui && ui->m_TimeStop;
    // A hold is used up before the combo's own time, and one of COMBO_PAUSE_TIMER or more is not
    // counted down at all.
    if (!timeStop && m_AddTimer < mbUIMan::COMBO_PAUSE_TIMER) {
        if (m_AddTimer > 0)
            m_AddTimer = std::max(m_AddTimer - dt, 0.0f);
        else
            m_Timer -= dt;
    }
    if (m_Timer <= 0) {
        // The end bonus depends on the final count, so this must come before the count is reset.
        // The number text keeps its last value while it fades, as only AddCombo writes it.
        if (m_ComboNum >= HunterTable().COMBO_END_ALCHEMY_NUM)
            if (auto player = mbPlayerMan::Instance()) player->ComboEndAlchemy();
        m_Timer = 0;
        m_ComboNum = 0;
        View::cStagePlayInfo::GetCombo(GM::eGetComboState::Stop, 0);
        m_ComboRate = 1;
        m_FontScale = 1;
        hud::trigger(hud::animatorOf(object()), m_CountOutName);
    }
    if (m_BarObj && m_ComboNum > 1)
        if (auto bar = hud::first<Picture>(m_BarObj)) {
            const float length = m_TimerMax + m_TimerMaxBonus;
            bar->setFillAmount(length > 0 ? m_Timer / length : 0.0f);
        }
}

}  // namespace Braxo::Play
