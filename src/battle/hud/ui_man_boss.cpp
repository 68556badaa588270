// The boss HP bar with its form markers, the boss and stage timers, and the boss-defeat presentation.
#include <algorithm>

#include "battle/hud/boss_hp.h"
#include "battle/hud/hud_util.h"
#include "battle/hud/ui_man.h"

namespace Braxo::Play {

namespace {

// Seconds left below which a timer shows its warning. The comparison is strict, so exactly 10
// still looks normal.
constexpr float kBossTimeWarning = 10;
// Longest wait in seconds for the closing animation, so the bar is hidden even if the END state is
// never reached.
constexpr float kHideBossHpLimit = 2;

}  // namespace

// Looks for the script on the animator's own object, then through hud::first, and keeps what it
// finds. A failed search is repeated at the next call, so callers must accept an empty result.
Ref<mbBossHp> mbUIMan::bossHpScript() {
    if (!m_bossHpScript && m_bossHp) m_bossHpScript = m_bossHp->getComponent<mbBossHp>();
    if (!m_bossHpScript && m_bossHp) m_bossHpScript = hud::first<mbBossHp>(m_bossHp->object());
    return m_bossHpScript;
}

void mbUIMan::ShowBossHp() {
    if (!m_bossHp) return;
    m_bossHp->gameObject().setActive(true);
    // Unscaled, so the bar's animation goes on while a bomb cut-in holds the time scale at 0.
    m_bossHp->setUpdateMode(UpdateMode::Unscaled);
}

void mbUIMan::HideBossHp() {
    if (m_bossHp) startRoutine(HideBossHpSeq(m_bossHp));
}

Routine mbUIMan::HideBossHpSeq(Ref<Animator> anim) {
    anim->setTrigger("WIN");
    float limit = kHideBossHpLimit;
    // The animator is tested again after each wait, since the bar can be destroyed while the
    // routine sleeps.
    while (anim && !anim->isInState("END") && limit > 0) {
        co_await nextFrame();
        limit -= hud::deltaTime();
    }
    if (anim) anim->gameObject().setActive(false);
}

// Sorts the marks upwards and points m_bossHpIdx at the highest, from where SetBossHp walks down.
// Marks 0.5 and 0.25 become {0.25, 0.5} with index 1. An empty list gives -1, which switches the
// triggers off; null changes nothing.
void mbUIMan::SetBossHpDivide(const std::vector<float>* points) {
    if (!points) return;
    m_bossHpDiv = *points;
    std::sort(m_bossHpDiv.begin(), m_bossHpDiv.end());
    m_bossHpIdx = static_cast<int32_t>(m_bossHpDiv.size()) - 1;
    if (auto bar = bossHpScript()) {
        // A later boss's bar shows only its own forms.
        if (bar->m_divideTarget)
            for (Transform* marker : bar->m_divideTarget->transform().children())
                destroyImmediate(Ref<Object>(Ref<GameObject>(&marker->gameObject())));
        bar->SetDivide(m_bossHpDiv);
    }
}

void mbUIMan::SetBossHp(int64_t hp, int64_t maxHp) {
    // A maximum of 0 counts as an empty bar instead of dividing by zero.
    const float rate = maxHp != 0 ? static_cast<float>(hp) / static_cast<float>(maxHp) : 0.0f;
    if (auto bar = bossHpScript()) bar->SetGauge(rate);
    // At most one mark is passed per call. With marks 0.25 and 0.5, a fall from 0.6 to 0.2 fires
    // HALF for 0.5 now and for 0.25 at the next call. Landing exactly on a mark does not fire.
    if (m_bossHpIdx >= 0 && static_cast<size_t>(m_bossHpIdx) < m_bossHpDiv.size() &&
        rate < m_bossHpDiv[static_cast<size_t>(m_bossHpIdx)]) {
        hud::trigger(m_bossHp, "HALF");
        m_bossHpIdx -= 1;
    }
}

void mbUIMan::SetBossTimeActive(bool on) {
    if (auto bar = bossHpScript()) bar->SetTimeActive(on);
}

void mbUIMan::SetBossTime(float seconds, float) {
    if (auto bar = bossHpScript()) bar->SetTime(seconds, seconds < kBossTimeWarning);
}

void mbUIMan::SetBossName(std::string_view name) {
    if (auto bar = bossHpScript()) bar->SetName(name);
}

void mbUIMan::SetSingleBossTimeActive(bool on) {
    // The wish is recorded even when there is no timer object to switch.
    m_SingleBossTimeShown = on;
    if (m_bossTime) m_bossTime->gameObject().setActive(on);
}

void mbUIMan::SetSingleBossTime(float seconds, float) {
    if (!m_bossTime) return;
    auto text = hud::first<Text>(m_bossTime->object());
    if (!text) return;
    text->setColor(seconds < kBossTimeWarning ? Color::red() : Color::white());
    text->setText(bossTimeText(seconds, text->fontSize()));
}

void mbUIMan::SetStageTimeActive(bool on) {
    m_StageTimeShown = on;
    if (m_stageTime) m_stageTime->gameObject().setActive(on);
}

void mbUIMan::SetStageTime(float seconds) {
    if (!m_stageTime) return;
    if (auto text = hud::first<Text>(m_stageTime->object())) text->setText(stageClockText(seconds));
}

void mbUIMan::BossDeadAction() {
    if (m_BossDeadActionOrg) m_BossDeadActionObj = instantiate(*m_BossDeadActionOrg);
}

}  // namespace Braxo::Play
