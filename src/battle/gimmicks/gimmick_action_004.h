// Mine (map gimmick 4): arms when it comes into view, senses the unit within a radius, shows an
// alert, waits its fuse and explodes with a bullet pattern; its effect's blast leaf hurts the unit.
#pragma once

#include "battle/effects/gimmick_effects.h"
#include "battle/gimmicks/gimmick_action_base.h"

namespace Braxo::Play {

class mbGimmickAction004 : public mbGimmickActionBase {
    BRAXO_OBJECT(mbGimmickAction004, mbGimmickActionBase)
  public:
    float m_SensorRadius = 1;  // world units
    float m_BombTimer = 0;     // seconds from trigger to blast
    int m_BulletPatternIndex = 0;
    int64_t m_BlastAttack = 0;               // read by the collision manager
    bool m_Exploded = false;                 // the blast has gone off
    Ref<Eff_MineMapGimmick> m_Mine;          // the visible mine's effect, if the template has one
    Ref<Eff_StealthMineMapGimmick> m_Mine2;  // else the hidden mine's

    void SetParams(const std::vector<float>& vals) override;
    void onStart() override;
    void onUpdate() override;

    Routine BombAction();
    // The mine's effect: the visible one, else the hidden one, else none.
    Eff_MineBase* MineEffect() const;

    static void describe(Type<mbGimmickAction004>& type);
};

}  // namespace Braxo::Play
