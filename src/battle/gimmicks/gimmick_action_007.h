// Mimic chest (map gimmick 7): a chest the unit opens by staying near it; at set-up it rolls whether it
// is a mimic, which turns into a mimic enemy when its gauge fills. Also the base of the chained and
// winged chests (24, 29, 30), so its per-frame step decides by action number whether it may fill.
#pragma once

#include "battle/gimmicks/gimmick_action_base.h"

namespace Braxo::Play {

class mbUIRadialBar;

class mbGimmickAction007 : public mbGimmickActionBase {
    BRAXO_OBJECT(mbGimmickAction007, mbGimmickActionBase)
  public:
    static constexpr float BLINK_SPEED = 20;  // radians a second of the warning blink
    static constexpr int MIMIC_ACTION_ID = 5;
    static constexpr const char* STATE_OPEN = "Open";
    static constexpr const char* STATE_NEAR_PLAYER = "Near_Player";
    static constexpr const char* HIT_POS_NAME = "hitPos";
    static constexpr float DELETE_TIME = 3.0f;
    static constexpr int MIMIC_RECORD_SIZE = 22;

    float ALPHA_SPEED_UP = 10;
    float ALPHA_SPEED_DOWN = 10;
    float m_ReleaseTime = 2.5f;
    float m_ScatterRange = 5;
    float m_ChargeTime = 0;
    int m_LotteryCount = 1;
    bool m_Opend = false;
    Ref<GameObject> m_HitPosObj;
    Ref<mbUIRadialBar> m_Bar;
    Ref<Animator> m_Anim;
    bool m_NearPlayer = false;
    Ref<Camera> m_c1;
    bool m_TreasureMimic = false;
    std::vector<float> m_Vals = std::vector<float>(5, 0.0f);  // the mimic enemy's record
    float m_AttentionTime = 0;
    float m_AttentionAlpha1 = 0;
    float m_AttentionAlpha2 = 0;

    void SetParams(const std::vector<float>& vals) override;
    void onStart() override;
    void onUpdate() override;

    Routine MimicAction();

    static void describe(Type<mbGimmickAction007>& type);

  protected:
    // The per-frame step: map drift, the gauge, the opening and the warning mark.
    void ChestUpdate();
};

}  // namespace Braxo::Play
