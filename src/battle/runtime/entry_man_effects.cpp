// The pooled hit and bundle effects, and the reference-counted looping sounds.
#include "battle/collision/info.h"
#include "battle/party/calc.h"
#include "battle/runtime/battle_links.h"
#include "battle/runtime/entry_man.h"
#include "core/sound/se.h"
#include "engine/base/format.h"

namespace Braxo::Play {

namespace {
constexpr const char* POOLED_EFFECT_NAME = "HitEffect";
}  // namespace

void mbEntryMan::GenHitEffect(Vector3 pos, GM::eElement element, int /*updown*/) {
    // The burst sizes of the hit spark are handed to the effect's element tint component, which
    // draws them; the pooled instance is placed and shown here.
    GenBundleEffect(pos, element, HIT_EFFECT_ID, 1);
}

void mbEntryMan::GenBundleEffect(Vector3 pos, GM::eElement /*element*/, int id, float /*scale*/) {
    if (id < 0 || id >= EFFECT_KIND || static_cast<size_t>(id) >= m_EffectOrgs.size()) return;
    Vector3 at = cCalc::GetCeilingPos(cCalc::GetMainCamera(false), pos);
    auto& pooled = m_HitEffectObj[static_cast<size_t>(id)];
    if (pooled) {
        pooled->transform().setPosition(at);
        return;
    }
    const auto& org = m_EffectOrgs[static_cast<size_t>(id)];
    if (!org) return;
    pooled = instantiate(*org, at, Quaternion::identity(),
                         links::layerContainer(static_cast<int>(eCollisionLayer::EFFECT)));
    if (!pooled) return;
    pooled->setName(format("{0}{1}", POOLED_EFFECT_NAME, id));
    CheckEffectOff(pooled);
}

void mbEntryMan::PlaySe(Sys::eSeId id) {
    if (m_SeTbl.empty()) {
        m_SeTbl.assign(SE_UNIT_NUM, Sys::eSeId{});
        m_SeCount.assign(SE_UNIT_NUM, 0);
        m_SeTblNum = 0;
    }
    for (int i = 0; i < m_SeTblNum; ++i)
        if (m_SeTbl[static_cast<size_t>(i)] == id) {
            ++m_SeCount[static_cast<size_t>(i)];
            return;
        }
    if (static_cast<size_t>(m_SeTblNum) >= m_SeTbl.size()) {
        m_SeTbl.resize(static_cast<size_t>(m_SeTblNum + SE_UNIT_NUM));
        m_SeCount.resize(static_cast<size_t>(m_SeTblNum + SE_UNIT_NUM));
    }
    m_SeTbl[static_cast<size_t>(m_SeTblNum)] = id;
    m_SeCount[static_cast<size_t>(m_SeTblNum)] = 1;
    ++m_SeTblNum;
    Sys::cSe::Play(id, true);
}

void mbEntryMan::StopSe(Sys::eSeId id) {
    for (int i = 0; i < m_SeTblNum; ++i) {
        if (m_SeTbl[static_cast<size_t>(i)] != id) continue;
        if (--m_SeCount[static_cast<size_t>(i)] > 0) return;
        Sys::cSe::Stop(id);
        for (int j = i; j + 1 < m_SeTblNum; ++j) {
            m_SeTbl[static_cast<size_t>(j)] = m_SeTbl[static_cast<size_t>(j + 1)];
            m_SeCount[static_cast<size_t>(j)] = m_SeCount[static_cast<size_t>(j + 1)];
        }
        --m_SeTblNum;
        return;
    }
}

}  // namespace Braxo::Play
