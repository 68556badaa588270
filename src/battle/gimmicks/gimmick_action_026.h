// Tile hole (map gimmick 26): a pattern of missing floor tiles; it hands the pattern to its composite
// builder, snaps onto the tile grid of its map part and cuts the hole out of the floor meshes.
#pragma once

#include "battle/gimmicks/gimmick_action_base.h"

namespace Braxo::Play {

class mbGimmickAction026 : public mbGimmickActionBase {
    BRAXO_OBJECT(mbGimmickAction026, mbGimmickActionBase)
  public:
    static constexpr float FLOOR_Y = 0.01f;

    void SetParams(const std::vector<float>& vals) override;
    void onUpdate() override;
};

}  // namespace Braxo::Play
