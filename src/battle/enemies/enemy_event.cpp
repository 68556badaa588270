/*
 * Turns numbered calls into delayed effects on the model. StartSE, RandomSE, StartActive and
 * StartInActive check the number against their list and leave the waiting and the effect to a
 * routine, while StartSinking starts the death routines side by side and schedules the removal of
 * the enemy. Delay lists run parallel to the sound and object lists, and an entry without a delay
 * acts at once. The describe functions bind fields and methods to string names, so renaming a
 * member in code leaves its registered name as it was.
 */
#include "battle/enemies/enemy_event.h"

#include "battle/bullets/gen_shadow.h"
#include "battle/collision/info.h"
#include "core/sound/se.h"
#include "engine/base/random.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {

void cRandomSeOne::describe(Type<cRandomSeOne>& type) {
    type.field("m_RandomSeWait", &cRandomSeOne::m_RandomSeWait);
    type.field("m_LotteryRate", &cRandomSeOne::m_LotteryRate);
    type.field("m_RandomSeNames", &cRandomSeOne::m_RandomSeNames);
}

void mbEnemyEvent::describe(Type<mbEnemyEvent>& type) {
    type.link("m_DeadEffect", &mbEnemyEvent::m_DeadEffect);
    type.field("m_WaitTime", &mbEnemyEvent::m_WaitTime);
    type.field("m_VisibleTime", &mbEnemyEvent::m_VisibleTime);
    type.field("m_DestroyTime", &mbEnemyEvent::m_DestroyTime);
    type.field("m_DeadSe", &mbEnemyEvent::m_DeadSe);
    type.field("m_SeWaitTime", &mbEnemyEvent::m_SeWaitTime);
    type.field("m_SeWaits", &mbEnemyEvent::m_SeWaits);
    type.field("m_SeNames", &mbEnemyEvent::m_SeNames);
    type.field("m_RandomSE", &mbEnemyEvent::m_RandomSE);
    type.field("m_ActiveWaits", &mbEnemyEvent::m_ActiveWaits);
    type.field("m_ActiveObjs", &mbEnemyEvent::m_ActiveObjs);
    type.field("m_InActiveWaits", &mbEnemyEvent::m_InActiveWaits);
    type.field("m_DoNotMove", &mbEnemyEvent::m_DoNotMove);
    type.method("StartSinking", &mbEnemyEvent::StartSinking);
    type.method("StartSE", &mbEnemyEvent::StartSE);
    type.method("RandomSE", &mbEnemyEvent::RandomSE);
    type.method("StartActive", &mbEnemyEvent::StartActive);
    type.method("StartInActive", &mbEnemyEvent::StartInActive);
    type.method("DoNotMove", &mbEnemyEvent::DoNotMove);
}

namespace {

// A delay list may be shorter than the list it belongs to: with one delay given, id 1 gets 0,
// meaning no wait.
float delayAt(const std::vector<float>& waits, int id) {
    return id >= 0 && id < static_cast<int>(waits.size()) ? waits[static_cast<size_t>(id)] : 0;
}

}  // namespace

// The delays all count from this call and not from one another, so m_DestroyTime has to cover the
// longest of the others if everything is to be seen and heard.
void mbEnemyEvent::StartSinking() {
    if (m_DeadEffect) startRoutine(DeadAction());
    startRoutine(DeadSeAction());
    startRoutine(VisibleAction());
    // Climbs from this object to the nearest one holding mbInfo and destroys that, so the whole
    // enemy goes and not just its model. If no ancestor has one, nothing is destroyed.
    for (const Transform* t = &transform(); t; t = t->parent()) {
        if (t->gameObject().getComponent<mbInfo>()) {
            destroy(Ref<GameObject>(&t->gameObject()), m_DestroyTime);
            break;
        }
    }
}

Routine mbEnemyEvent::DeadAction() {
    if (m_WaitTime > 0) co_await seconds(m_WaitTime);
    // The reference is resolved after the wait, since the effect may have been destroyed
    // meanwhile.
    if (auto* effect = m_DeadEffect.get()) effect->setActive(true);
}

Routine mbEnemyEvent::DeadSeAction() {
    co_await SeAction(m_DeadSe, m_SeWaitTime);
}

Routine mbEnemyEvent::VisibleAction() {
    if (m_VisibleTime > 0) co_await seconds(m_VisibleTime);
    // Hides the model by its renderers and leaves the objects active until the delayed
    // destruction.
    for (const auto& renderer : gameObject().getComponentsInChildren<Renderer>(true))
        if (renderer) renderer->setEnabled(false);
}

// The name is taken by value because the routine outlives the call that started it. A reference
// could dangle by the time the wait ends.
Routine mbEnemyEvent::SeAction(std::string name, float wait) {
    if (wait > 0) co_await seconds(wait);
    Sys::cSe::PlayOneShot(name);
}

void mbEnemyEvent::StartSE(int id) {
    if (id < 0 || id >= static_cast<int>(m_SeNames.size())) return;
    startRoutine(SeAction(m_SeNames[static_cast<size_t>(id)], delayAt(m_SeWaits, id)));
}

void mbEnemyEvent::RandomSE(int id) {
    if (id < 0 || id >= static_cast<int>(m_RandomSE.size())) return;
    const cRandomSeOne& set = m_RandomSE[static_cast<size_t>(id)];
    Random& random = Engine::current().random();
    // Each candidate gets a fresh roll and the first win ends the search, so later ones are rarer
    // than their rate: rates 0.5 and 0.5 play the first in 50% of calls, the second in 25% and
    // nothing in 25%. A candidate without a rate gets 0 and cannot win.
    for (size_t k = 0; k < set.m_RandomSeNames.size(); ++k) {
        const float rate = k < set.m_LotteryRate.size() ? set.m_LotteryRate[k] : 0;
        if (random.range(0.0f, 1.0f) < rate) {
            startRoutine(SeAction(set.m_RandomSeNames[k], set.m_RandomSeWait));
            return;
        }
    }
}

void mbEnemyEvent::StartActive(int id) {
    if (id < 0 || id >= static_cast<int>(m_ActiveObjs.size()) || !m_ActiveObjs[static_cast<size_t>(id)])
        return;
    startRoutine(ActiveAction(id));
}

Routine mbEnemyEvent::ActiveAction(int id) {
    const float wait = delayAt(m_ActiveWaits, id);
    if (wait > 0) co_await seconds(wait);
    // Checked again because the list or the object may have changed during the wait. StartActive
    // has already ruled out a negative id.
    if (id < static_cast<int>(m_ActiveObjs.size()))
        if (auto* object = m_ActiveObjs[static_cast<size_t>(id)].get()) object->setActive(true);
}

void mbEnemyEvent::StartInActive(int id) {
    if (id < 0 || id >= static_cast<int>(m_ActiveObjs.size())) return;
    GameObject* object = m_ActiveObjs[static_cast<size_t>(id)].get();
    if (!object) return;
    // An object with mbGenShadow is only marked dead, at once and without its delay. This method
    // does not switch it off.
    if (auto shadow = object->getComponent<mbGenShadow>()) {
        shadow->m_Dead = true;
        return;
    }
    startRoutine(InActiveAction(id));
}

Routine mbEnemyEvent::InActiveAction(int id) {
    const float wait = delayAt(m_InActiveWaits, id);
    if (wait > 0) co_await seconds(wait);
    if (id < static_cast<int>(m_ActiveObjs.size()))
        if (auto* object = m_ActiveObjs[static_cast<size_t>(id)].get()) object->setActive(false);
}

}  // namespace Braxo::Play
