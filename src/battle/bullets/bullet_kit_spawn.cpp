// The child series of the kit: it launches, so it lives apart from the pure motions.
#include <algorithm>

#include "battle/bullets/bullet_kit.h"
#include "battle/bullets/bullet_man.h"

namespace Braxo::Play::BulletKit {

// The series keeps no counter: the shot number and its due moment are worked out from the bullet's
// age on each call.
void ChildSeries(mbBulletBase& c, cBulletWork& w, Vector3 at, float t, float dt, bool keepAim) {
    const cBulletLaunchBase* B = BaseOf(w.m_BaseIdx);
    const cBulletLaunchPattern* P = B ? ChildPattern(*B) : nullptr;
    auto* man = mbBulletMan::Instance();
    if (!P || !man || P->m_BulletLaunchBaseTable.empty()) return;
    const float tau = t - B->m_SpawnTime - P->m_WaitLaunch;
    // A shot that falls due off screen is dropped, not postponed.
    if (tau < 0 || !man->IsInViewport(at)) return;
    // A pattern without a positive interval fires once a frame.
    const float interval = P->m_LaunchInterval > 0 ? P->m_LaunchInterval : std::max(dt, ONE_FRAME);
    const int k = static_cast<int>(tau / interval);
    const float u = tau - static_cast<float>(k) * interval;
    // Shot k fires only in the frame that passes its moment. With interval 0.5 and dt 0.02, tau
    // 1.01 gives k 2 and u 0.01, so it fires; tau 1.03 does not. At most one shot number fires per
    // call.
    if (u < 0 || u >= dt) return;
    for (int base : P->m_BulletLaunchBaseTable) {
        const cBulletLaunchBase* child = BaseOf(base);
        if (!child) continue;
        float offset = static_cast<float>(k) * P->m_RotateAngle;
        // The 90 completes the base direction of 270 to a full turn, so a relative child starts
        // from its parent's heading.
        if (child->m_SpawnRelative) offset += w.m_Angle + 90;
        if (keepAim) {
            man->SpawnBullet(w.m_AimAngle, k == 0, c.gameObject(), at, base, offset, w.m_Element - 1,
                             w.m_EntryTableIndex, w.m_AttackIndex);
        } else {
            man->SpawnBullet(c.gameObject(), at, base, offset, w.m_Element - 1, w.m_EntryTableIndex,
                             w.m_AttackIndex);
        }
    }
}

}  // namespace Braxo::Play::BulletKit
