// Movers of effect pieces: Eff_UDLR_Translate slides the four pieces of a bomb effect along the
// screen axes (by a curve, or linearly and speeding up, a step a frame on purpose), and
// Eff_UIDamageMove drifts a number or label sideways.
#pragma once

#include "battle/party/tuning_curve.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Braxo::Play {

class Eff_UDLR_Translate final : public Component {
    BRAXO_OBJECT(Eff_UDLR_Translate, Component)
  public:
    static constexpr float CURVE_DISTANCE = 60;

    Ref<GameObject> _U_obj, _D_obj, _L_obj, _R_obj;
    float _pos_U_Start = 0, _pos_D_Start = 0, _pos_L_Start = 0, _pos_R_Start = 0;
    bool _animationCourveOn = false;  // clear: curve mode; set: linear mode
    cTuningCurve _moobAnim{{0, 1}, {1, 0}};
    float _tyou = 0;  // curve time per second
    float _time = 0;
    float _time2 = 0;
    Vector3 _U_pos, _D_pos, _L_pos, _R_pos;

    // The curve-mode offset of a piece whose start value is `start`, along its axis.
    float CurveOffset(float start) const;

    void onStart() override;
    void onUpdate() override;
    static void describe(Type<Eff_UDLR_Translate>& type);
};

class Eff_UIDamageMove final : public Component {
    BRAXO_OBJECT(Eff_UIDamageMove, Component)
  public:
    float _xPosMove = 0;
    float _ranMax = 0;
    float _moveTime = 1;
    float _fadeTime = 0.3f;
    Ref<GameObject> _TexObj;
    float _yPozAnimGet = 0;  // driven by the template's animation
    float ccc = 0;
    float _ran = 0;
    Vector3 _v3;
    float _time = 0;

    void onStart() override;
    void onUpdate() override;
    static void describe(Type<Eff_UIDamageMove>& type);
};

}  // namespace Braxo::Play
