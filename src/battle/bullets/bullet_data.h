// A launch table on a data template: the stage's table, the seven unit shot tables and the tables
// of the action skills and the bombs. It has no behaviour of its own.
#pragma once

#include <memory>
#include <vector>

#include "battle/bullets/bullet_launch_base.h"
#include "battle/bullets/bullet_launch_pattern.h"
#include "engine/scene/component.h"

namespace Braxo::Play {

class mbBulletData final : public Component {
    BRAXO_OBJECT(mbBulletData, Component)
  public:
    std::vector<std::shared_ptr<cBulletLaunchBase>> m_BulletLaunchBase;
    std::vector<std::shared_ptr<cBulletLaunchPattern>> m_BulletLaunchPattern;

    static void describe(Type<mbBulletData>& type);
};

}  // namespace Braxo::Play
