// Recovery floor (map gimmick 17): a floor marker that keeps its healing power and only drifts.
#pragma once

#include "battle/gimmicks/gimmick_action_base.h"

namespace Braxo::Play {

class mbGimmickAction017 : public mbGimmickActionBase {
    BRAXO_OBJECT(mbGimmickAction017, mbGimmickActionBase)
  public:
    int32_t m_HealValue = 1;

    void SetParams(const std::vector<float>& vals) override;
    void onUpdate() override;

    static void describe(Type<mbGimmickAction017>& type);
};

}  // namespace Braxo::Play
