// The live shots of the battle's particle bullet containers, for the pilot and the sweeps that
// look at where bullets fly.
#pragma once

#include <algorithm>
#include <cstddef>

#include "battle/bullets/bullet_base.h"
#include "engine/scene/game_object.h"

namespace Braxo::Drive {

// Calls `visit(slot)` for each slot of `bullets` below its emitted count that still has life.
template <class Visit>
void forEachLiveShot(const Play::mbBulletBase& bullets, Visit&& visit) {
    size_t n = std::min({static_cast<size_t>(std::max(bullets.m_EmitNum, 0)), bullets.m_BulletWork.size(),
                         bullets.m_Particles.size()});
    for (size_t i = 0; i < n; ++i)
        if (bullets.m_BulletWork[i].m_Life >= 1) visit(i);
}

// Calls `visit(container, slot)` for each live shot of every bullet container below `layer`.
template <class Visit>
void forEachLiveShotUnder(GameObject* layer, Visit&& visit) {
    if (!layer) return;
    for (auto& bullets : layer->getComponentsInChildren<Play::mbBulletBase>())
        forEachLiveShot(*bullets, [&](size_t slot) { visit(*bullets, slot); });
}

}  // namespace Braxo::Drive
