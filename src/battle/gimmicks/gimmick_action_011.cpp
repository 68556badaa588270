/*
 * Releases enemies at a fixed interval through the stage script, until the quota or the
 * generator's health runs out. SetParams reads the record and starts GateAction, which works
 * alongside onUpdate and shares m_Health with the damage handling.
 */
#include "battle/gimmicks/gimmick_action_011.h"

#include "battle/party/gimmick_eigenvalue.h"
#include "battle/party/player_man.h"
#include "battle/runtime/stage_entry.h"
#include "engine/base/numbers.h"
#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

namespace Braxo::Play {

namespace {
constexpr auto ACTION011_DAMAGE_SE = static_cast<Sys::eSeId>(6304);
constexpr const char* GENERATOR_LAYER = "Generator";
}  // namespace

void mbGimmickAction011::SetParams(const std::vector<float>& vals) {
    m_WaitTime = Param(vals, 0, m_WaitTime);
    m_GenIndex = toInt(Param(vals, 1, float(m_GenIndex)));
    m_GenInterval = Param(vals, 2, m_GenInterval);
    m_ZakoZan = toInt(Param(vals, 3, float(m_ZakoZan)));
    m_Life = m_Health = toLong(Param(vals, 4, float(m_Life)));
    if (auto party = mbPlayerMan::Instance(); party && party->gimmick()) {
        m_Score = party->gimmick()->GATE_SCORE;
        m_CoinNum = party->gimmick()->GATE_COIN_NUM;
    }
    // Started last because the routine reads the fields set above. A second call would start a
    // second routine drawing on the same quota.
    startRoutine(GateAction());
}

void mbGimmickAction011::Damage(int64_t val, int updown, bool critical, int playIdx, eAttackType attackType) {
    DamageSub(val, updown, critical, playIdx, attackType, ACTION011_DAMAGE_SE, Sys::eSeId::None);
}

void mbGimmickAction011::onUpdate() {
    DriftWithMap();
    UpdateHPBar();
    CheckVisible();
}

Routine mbGimmickAction011::GateAction() {
    if (!m_StageObj || !m_StageObj->getComponentInChildren<mbStageEntry>(true)) co_return;
    co_await seconds(m_WaitTime);
    int layer = Layers::fromName(GENERATOR_LAYER);
    // The colliders change layer only after the wait; an unknown layer name gives a negative
    // number and leaves them as they are.
    if (layer >= 0) {
        for (auto& collider : gameObject().getComponentsInChildren<Collider>(true)) {
            if (auto c = collider.get()) c->gameObject().setLayer(layer);
        }
    }
    float t = 0;
    while (true) {
        // t starts at 0, so the first release comes straight after the wait. With an interval of 0
        // and a quota of 5, all five come out in one frame while on screen. Off screen the
        // interval restarts without using up the quota.
        while (t <= 0) {
            if (m_ZakoZan <= 0 || m_Health <= 0) co_return;
            t = m_GenInterval;
            if (!WillRender()) break;  // off screen one pass a frame, however short the interval
            auto script =
                m_StageObj ? m_StageObj->getComponentInChildren<mbStageEntry>(true) : Ref<mbStageEntry>();
            auto eman = mbEntryMan::Instance();
            if (script && eman) {
                script->EntryObjectOne(&transform(), m_BlockIndex, m_GenIndex, eman->m_GateEnemyAppearTime,
                                       m_EnemyGroupList);
            }
            // Counted even when the script or manager is gone, so this inner loop still ends with
            // an interval of 0.
            m_ZakoZan -= 1;
        }
        co_await nextFrame();
        t -= BattleDeltaTime();
    }
}

void mbGimmickAction011::describe(Type<mbGimmickAction011>& type) {
    type.field("m_WaitTime", &mbGimmickAction011::m_WaitTime);
    type.field("m_GenIndex", &mbGimmickAction011::m_GenIndex);
    type.field("m_GenInterval", &mbGimmickAction011::m_GenInterval);
    type.field("m_ZakoZan", &mbGimmickAction011::m_ZakoZan);
}

}  // namespace Braxo::Play
