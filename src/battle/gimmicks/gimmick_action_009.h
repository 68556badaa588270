// Wormhole (map gimmick 9): throws the unit to another point of the field when it comes close.
#pragma once

#include "battle/gimmicks/gimmick_action_base.h"

namespace Braxo::Play {

class mbGimmickAction009 : public mbGimmickActionBase {
    BRAXO_OBJECT(mbGimmickAction009, mbGimmickActionBase)
  public:
    float m_RadiusMin = 0;  // world units of the jump, read by the party manager
    float m_RadiusMax = 0;

    void SetParams(const std::vector<float>& vals) override;
    void onStart() override;
    void onUpdate() override;

    Routine WormholeAction();

    static void describe(Type<mbGimmickAction009>& type);
};

}  // namespace Braxo::Play
