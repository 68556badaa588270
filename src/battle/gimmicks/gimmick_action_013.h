// Greedy statue (map gimmick 13): drains score and coins from the party while the unit stands within its
// range; never destroyed.
#pragma once

#include "battle/gimmicks/gimmick_action_base.h"

namespace Braxo::Play {

class mbBulletMan;
class mbPlayerMan;

class mbGimmickAction013 : public mbGimmickActionBase {
    BRAXO_OBJECT(mbGimmickAction013, mbGimmickActionBase)
  public:
    float m_SensorRadius = 5;
    float m_CoinInterval = 1;
    int64_t m_MinusScore = 200;
    float m_ScoreInterval = 0.02f;
    Ref<mbBulletMan> m_BulletMan;
    Ref<mbPlayerMan> m_PlayerMan;
    Ref<GameObject> m_HitPosObj;
    float m_UnitDistance = 100;  // from the unit to the edge of the range; 100 while suspended
    bool m_DrainSe = false;      // this statue holds a request of the drain loop

    void SetParams(const std::vector<float>& vals) override;
    void Damage(int64_t val, int updown, bool critical, int playIdx, eAttackType attackType) override;
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

    Routine ScoreCoinAction();

    static void describe(Type<mbGimmickAction013>& type);

  private:
    void ReleaseDrainSe();
};

}  // namespace Braxo::Play
