// A bullet manager with nothing loaded: made the current one, over a floor area wide enough for
// the whole field, with no layer containers and every per-kind table cleared. A case then fills
// in the layers and kinds it launches.
#pragma once

#include "battle/bullets/bullet_man.h"
#include "battle/collision/info.h"
#include "battle/party/calc.h"

namespace Braxo::Play {

inline void prepareBareBulletMan(mbBulletMan& man) {
    mbBulletMan::SetInstance(&man);
    cCalc::m_wp00 = Vector3(-40, 0, -40);
    cCalc::m_wp10 = Vector3(40, 0, -40);
    cCalc::m_wp01 = Vector3(-40, 0, 50);
    cCalc::m_wp11 = Vector3(40, 0, 50);
    man.m_LayersObj.assign(COLLISION_LAYER_NUM, Ref<GameObject>());
    man.m_CollisionLayer.assign(mbBulletMan::TOTAL_KIND, eCollisionLayer::NONE);
    man.m_UseShriken.assign(mbBulletMan::TOTAL_KIND, false);
    man.m_Follow.assign(mbBulletMan::TOTAL_KIND, false);
    man.m_IgnoreRotation.assign(mbBulletMan::TOTAL_KIND, false);
    man.m_BulletOrgs.assign(mbBulletMan::TOTAL_KIND, Ref<GameObject>());
}

}  // namespace Braxo::Play
