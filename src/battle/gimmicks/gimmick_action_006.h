// Treasure chest (map gimmick 6): the unit unlocks it by staying near until the HUD's radial timer
// fills; then it opens and scatters what its lottery drew.
#pragma once

#include "battle/gimmicks/gimmick_action_base.h"

namespace Braxo::Play {

class mbUIRadialBar;

class mbGimmickAction006 : public mbGimmickActionBase {
    BRAXO_OBJECT(mbGimmickAction006, mbGimmickActionBase)
  public:
    static constexpr float ALPHA_SPEED_UP = 10;    // timer alpha a second
    static constexpr float ALPHA_SPEED_DOWN = 10;  // timer alpha a second
    static constexpr const char* STATE_OPEN = "Open";
    static constexpr const char* STATE_NEAR_PLAYER = "Near_Player";
    static constexpr const char* HIT_POS_NAME = "hitPos";
    static constexpr float DELETE_TIME = 3.0f;

    float m_ReleaseTime = 2.5f;
    float m_ScatterRange = 5;
    float m_ChargeTime = 0;  // seconds of unlocking done
    int m_LotteryCount = 1;
    bool m_Opend = false;
    Ref<GameObject> m_HitPosObj;
    Ref<mbUIRadialBar> m_Bar;
    Ref<Animator> m_Anim;
    bool m_NearPlayer = false;
    Ref<Camera> m_c1;

    void SetParams(const std::vector<float>& vals) override;
    void onStart() override;
    void onUpdate() override;

    Routine StartAction();

    static void describe(Type<mbGimmickAction006>& type);
};

}  // namespace Braxo::Play
