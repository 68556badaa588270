// Bonfire (map gimmick 27): burns the unit on contact while it has fire left; Aqua hits douse it a
// point at a time, Flame hits rekindle it. A burning fire lights the darkness stage gimmick.
#pragma once

#include "battle/gimmicks/gimmick_action_base.h"
#include "engine/base/easing.h"

namespace Braxo::Play {

class mbGimmickAction027 : public mbGimmickActionBase {
    BRAXO_OBJECT(mbGimmickAction027, mbGimmickActionBase)
  public:
    static constexpr float OVER_TIME = 1.0f;
    static constexpr float HIT_WAIT = 0.1f;

    Vector2 m_Perlin{0, 0.3f};
    Vector2 m_PerlinScale{1, 1};
    Vector2 m_CurveScale{1, 1};
    Curve m_ScaleOverHP{{{0, 0, 0, 0}, {1, 1, 0, 0}}};
    Curve m_CurveRadius = Curve::constant(1);
    Curve m_CurveBlur = Curve::constant(1);
    float m_QuakeSpeed = 20;
    float m_CurveTime = 1;
    float m_LapTime = 0;
    float m_LightRadius = 0.1f;
    float m_LightBlur = 0.1f;
    float m_LightRadiusRate = 0;
    float m_LightBlurRate = 0;
    bool m_PlaySe2 = false;
    bool m_ViewIn = false;
    float m_OutTime2 = 0;
    Ref<Animator> m_Anim1;
    Ref<Animator> m_Anim2;
    float m_FireCount = 0;

    void SetParams(const std::vector<float>& vals) override;
    void HitPlayer(Ref<GameObject> obj) override;
    void Damage(int64_t val, int updown, bool critical, int playIdx, eAttackType attackType) override;
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

    static void describe(Type<mbGimmickAction027>& type);
};

}  // namespace Braxo::Play
