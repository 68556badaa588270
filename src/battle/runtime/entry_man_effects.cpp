// The pooled hit and bundle effects, and the reference-counted looping sounds.
#include "battle/collision/info.h"
#include "battle/effects/material_color.h"
#include "battle/party/calc.h"
#include "battle/runtime/battle_links.h"
#include "battle/runtime/entry_man.h"
#include "core/sound/se.h"
#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {

namespace {

constexpr const char* POOLED_EFFECT_NAME = "HitEffect";

// The spread of one particle system of the hit spark: start speed and size (both ends included)
// and the emit count (from `countMin` up to, not including, `countMax`).
struct SparkSystem {
    float speedMin, speedMax, sizeMin, sizeMax;
    int countMin, countMax;
};
using SparkBurst = std::array<SparkSystem, 3>;

// By the sign of the hit's element advantage: the small-fry sparks, the flash and the glow.
constexpr SparkBurst SPARK_ADVANTAGE{
    {{72, 120, 0.36f, 0.42f, 4, 10}, {0, 0, 3, 3, 1, 1}, {48, 72, 1.8f, 2.76f, 6, 14}}};
constexpr SparkBurst SPARK_EVEN{
    {{42, 70, 0.24f, 0.28f, 3, 8}, {0, 0, 2, 2, 1, 1}, {28, 42, 1.2f, 1.84f, 5, 11}}};
// The first system has a count of 0, so no small sparks fly, yet it keeps its place and the
// parameter list keeps its length.
constexpr SparkBurst SPARK_DISADVANTAGE{
    {{0, 0, 0, 0, 0, 0}, {0, 0, 1.5f, 1.5f, 1, 1}, {24, 36, 0.9f, 1.38f, 5, 11}}};

// A range whose ends are equal is a fixed value and draws nothing.
float drawFloat(Random& random, float lo, float hi) {
    return lo == hi ? lo : random.range(lo, hi);
}

// The upper end is left out: 4 and 10 give 4 to 9. Equal ends, such as 1 and 1, would be an empty
// range, so they are returned directly.
int drawCount(Random& random, int lo, int hi) {
    return lo == hi ? lo : random.range(lo, hi);
}

}  // namespace

// Returns nine floats, three per system in the order speed, size, count. The material effect
// receives them as a bare list, so the order of systems and values is part of the contract with
// Emit.
std::vector<float> mbEntryMan::HitSparkParams(int updown) {
    const SparkBurst& burst = updown > 0 ? SPARK_ADVANTAGE : updown < 0 ? SPARK_DISADVANTAGE : SPARK_EVEN;
    Random& random = Engine::current().random();
    std::vector<float> info;
    info.reserve(burst.size() * 3);
    for (const SparkSystem& system : burst) {
        info.push_back(drawFloat(random, system.speedMin, system.speedMax));
        info.push_back(drawFloat(random, system.sizeMin, system.sizeMax));
        info.push_back(static_cast<float>(drawCount(random, system.countMin, system.countMax)));
    }
    return info;
}

// Capturing the list by reference works because showPooledEffect calls the function before it
// returns and does not keep it.
void mbEntryMan::GenHitEffect(Vector3 pos, GM::eElement element, int updown) {
    std::vector<float> info = HitSparkParams(updown);
    showPooledEffect(pos, element, HIT_EFFECT_ID, [&info](Eff_MaterialColor& tint) { tint.Emit(info); });
}

void mbEntryMan::GenBundleEffect(Vector3 pos, GM::eElement element, int id, float scale) {
    showPooledEffect(pos, element, id, [scale](Eff_MaterialColor& tint) { tint.Emit(scale, true); });
}

// Keeps one object per effect id. A new request moves that object and emits again, so two hits
// with the same id share one instance instead of creating a second.
void mbEntryMan::showPooledEffect(Vector3 pos, GM::eElement element, int id,
                                  const std::function<void(Eff_MaterialColor&)>& emit) {
    // The id must be within both the fixed number of kinds and the templates loaded so far;
    // otherwise nothing is shown.
    if (id < 0 || id >= EFFECT_KIND || static_cast<size_t>(id) >= m_EffectOrgs.size()) return;
    if (m_HitEffectObj.size() < m_EffectOrgs.size()) m_HitEffectObj.resize(m_EffectOrgs.size());
    // Drawn on the ceiling plane along the camera's ray, above everything on the floor.
    auto camera = cCalc::GetMainCamera(false);
    Vector3 at = camera ? cCalc::GetCeilingPos(camera, pos) : pos;
    auto& pooled = m_HitEffectObj[static_cast<size_t>(id)];
    if (pooled) {
        pooled->transform().setPosition(at);
        for (auto& tint : pooled->getComponentsInChildren<Eff_MaterialColor>(true)) {
            // The element is set before emitting, here and on creation, so that the emission can
            // use the new one.
            tint->_attributeID = element;
            emit(*tint);
        }
        return;
    }
    const auto& org = m_EffectOrgs[static_cast<size_t>(id)];
    // With no template the pool slot stays empty, and a later request tries again.
    if (!org) return;
    pooled = instantiate(*org, at, Quaternion::identity(),
                         links::layerContainer(static_cast<int>(eCollisionLayer::EFFECT)));
    if (!pooled) return;
    pooled->setName(format("{0}{1}", POOLED_EFFECT_NAME, id));
    for (auto& tint : pooled->getComponentsInChildren<Eff_MaterialColor>(true)) {
        tint->_attributeID = element;
        // Needed only for a fresh instance, and before its first emission; the reuse path above
        // leaves it out.
        tint->RunAwakeActively();
        emit(*tint);
    }
    CheckEffectOff(pooled);
}

// Counts the users of each looping sound. Only the first request starts it; later ones raise the
// count. The two tables run in parallel, and only their first m_SeTblNum entries are in use.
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
    // A full table grows by another SE_UNIT_NUM entries; both tables must grow together because
    // they share their indexes.
    if (static_cast<size_t>(m_SeTblNum) >= m_SeTbl.size()) {
        m_SeTbl.resize(static_cast<size_t>(m_SeTblNum + SE_UNIT_NUM));
        m_SeCount.resize(static_cast<size_t>(m_SeTblNum + SE_UNIT_NUM));
    }
    m_SeTbl[static_cast<size_t>(m_SeTblNum)] = id;
    m_SeCount[static_cast<size_t>(m_SeTblNum)] = 1;
    ++m_SeTblNum;
    Sys::cSe::Play(id, true);
}

// The sound stops with its last user: after two PlaySe calls the first StopSe only lowers the
// count to 1 and the second ends the loop. An id that is not in the table is ignored.
void mbEntryMan::StopSe(Sys::eSeId id) {
    for (int i = 0; i < m_SeTblNum; ++i) {
        if (m_SeTbl[static_cast<size_t>(i)] != id) continue;
        if (--m_SeCount[static_cast<size_t>(i)] > 0) return;
        Sys::cSe::Stop(id);
        // Closes the gap so that the used entries stay at the front, where both searches look. The
        // old last entry is left behind and overwritten by the next new sound.
        for (int j = i; j + 1 < m_SeTblNum; ++j) {
            m_SeTbl[static_cast<size_t>(j)] = m_SeTbl[static_cast<size_t>(j + 1)];
            m_SeCount[static_cast<size_t>(j)] = m_SeCount[static_cast<size_t>(j + 1)];
        }
        --m_SeTblNum;
        return;
    }
}

}  // namespace Braxo::Play
