/*
 * Turns the leaf indices of a hit into the object and part that were struck, and gives the hit
 * handlers their shared lookups, interval checks, rounding and effects. A handler asks
 * intervalRuns before it deals damage and uses recordInterval when a bullet goes on through its
 * target, both with the same attacker id and part. The lookups check their index first and give an
 * empty or default result when it is out of range.
 */
#include "battle/collision/hit_context.h"

#include "battle/bullets/bullet_base.h"
#include "battle/collision/info.h"
#include "battle/runtime/entry_man.h"
#include "core/sound/se.h"

namespace Braxo::Play {

HitTarget findTarget(const mbCollisionMan& man, const cHitInfo& hit, GameObject& targetLayer) {
    HitTarget target;
    mbCollisionInfo* info = targetLayer.getComponent<mbCollisionInfo>().get();
    // Without collision info or with a leaf index out of range, the object stays empty, which the
    // handlers take as no hit.
    if (!info || hit.m_Leaf2 < 0 || hit.m_Leaf2 >= static_cast<int>(info->m_CollisionLeaf.size()))
        return target;
    const cCollisionLeaf& leaf = info->m_CollisionLeaf[static_cast<size_t>(hit.m_Leaf2)];
    target.object = mbCollisionMan::FindTransform(&targetLayer, leaf.m_ObjIdx);
    target.part = leaf.m_PartIdx;
    (void)man;
    return target;
}

cBulletWork* bulletRecord(mbBulletBase* container, int part) {
    if (!container || part < 0 || part >= static_cast<int>(container->m_BulletWork.size())) return nullptr;
    return &container->m_BulletWork[static_cast<size_t>(part)];
}

Vector3 particlePosition(const mbBulletBase& container, int part) {
    if (part < 0 || part >= static_cast<int>(container.m_Particles.size())) return {};
    return container.m_Particles[static_cast<size_t>(part)].position;
}

bool intervalRuns(const GameObject& target, int attackerId, int sub) {
    auto info = target.getComponent<mbInfo>();
    return info && info->IsInvincible(attackerId, sub);
}

void recordInterval(const GameObject& target, float time, int attackerId, int sub) {
    if (auto info = target.getComponent<mbInfo>()) info->SetIntervalInvincible(time, attackerId, sub);
}

int64_t applyShield(int64_t value, float factor) {
    // Skips the trip through float, which cannot hold every whole number above 16777216.
    if (factor == 1.0f) return value;
    return static_cast<int64_t>(static_cast<float>(value) * factor);
}

int64_t halfEven(double value) {
    // Under the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int64_t>(std::nearbyint(value));
}

void blockedSound() {
    Sys::cSe::PlayOneShot(Sys::eSeId::MAP_PUB_block_hit);
}

void hitSpark(Vector3 pos, GM::eElement element, int updown) {
    if (auto* entry = mbEntryMan::Instance()) entry->GenHitEffect(pos, element, updown);
}

void noDamageSpark(Vector3 pos, GM::eElement element) {
    if (auto* entry = mbEntryMan::Instance())
        entry->GenBundleEffect(pos, element, mbCollisionMan::HIT_WALL_EFFECT_ID, 1.0f);
}

}  // namespace Braxo::Play
