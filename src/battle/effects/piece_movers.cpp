/*
 * Moves effect pieces and a damage display by writing local positions on each update. Both
 * components store a start position in onStart, and onUpdate needs it as the base for its offsets.
 * The four-piece mover can instead add steps to the present position.
 */
#include "battle/effects/piece_movers.h"

#include <cmath>

#include "battle/effects/effect_kit.h"
#include "engine/base/random.h"

namespace Braxo::Play {

void Eff_UDLR_Translate::onStart() {
    if (_U_obj) _U_pos = _U_obj->transform().localPosition();
    if (_D_obj) _D_pos = _D_obj->transform().localPosition();
    if (_L_obj) _L_pos = _L_obj->transform().localPosition();
    if (_R_obj) _R_pos = _R_obj->transform().localPosition();
}

// The size of start sets how fast the curve is read and its sign sets the direction. With _time2
// at 0.5, a start of 4 reads the curve at 1, and -4 reads the same point but negates it. The
// square root means a start four times as large runs only twice as fast.
float Eff_UDLR_Translate::CurveOffset(float start) const {
    const float sign = start < 0 ? -1.0f : 1.0f;
    return sign * _moobAnim.Evaluate(std::sqrt(std::fabs(start)) * _time2) * CURVE_DISTANCE;
}

void Eff_UDLR_Translate::onUpdate() {
    const float dt = EffectKit::FrameTime();
    // _tyou scales only the curve's clock; _time stays in plain frame time.
    _time2 += dt * _tyou;
    _time += dt;
    struct Piece {
        Ref<GameObject>& obj;
        Vector3 stored;
        float start;
        Vector3 axis;
    };
    // U and D move along z, L and R along x; no direction is built in, so opposite pieces need
    // starts of opposite sign.
    const Vector3 along{0, 0, 1}, across{1, 0, 0};
    Piece pieces[] = {{_U_obj, _U_pos, _pos_U_Start, along},
                      {_D_obj, _D_pos, _pos_D_Start, along},
                      {_L_obj, _L_pos, _pos_L_Start, across},
                      {_R_obj, _R_pos, _pos_R_Start, across}};
    for (Piece& piece : pieces) {
        GameObject* obj = piece.obj.get();
        if (!obj) continue;
        // The curve is used while the flag is false, and its offset is taken from the stored
        // position, so nothing accumulates. The other branch adds start * _time to the present
        // position, so its steps grow: with a start of 1 and frames of 0.1, the first two steps
        // are 0.1 and 0.2.
        if (!_animationCourveOn)
            obj->transform().setLocalPosition(piece.stored + piece.axis * CurveOffset(piece.start));
        else
            obj->transform().setLocalPosition(obj->transform().localPosition() +
                                              piece.axis * (piece.start * _time));
    }
}

void Eff_UDLR_Translate::describe(Type<Eff_UDLR_Translate>& type) {
    type.link("_U_obj", &Eff_UDLR_Translate::_U_obj);
    type.link("_D_obj", &Eff_UDLR_Translate::_D_obj);
    type.link("_L_obj", &Eff_UDLR_Translate::_L_obj);
    type.link("_R_obj", &Eff_UDLR_Translate::_R_obj);
    type.field("_pos_U_Start", &Eff_UDLR_Translate::_pos_U_Start);
    type.field("_pos_D_Start", &Eff_UDLR_Translate::_pos_D_Start);
    type.field("_pos_L_Start", &Eff_UDLR_Translate::_pos_L_Start);
    type.field("_pos_R_Start", &Eff_UDLR_Translate::_pos_R_Start);
    type.field("_animationCourveOn", &Eff_UDLR_Translate::_animationCourveOn);
    type.field("_moobAnim", &Eff_UDLR_Translate::_moobAnim);
    type.field("_tyou", &Eff_UDLR_Translate::_tyou);
    type.field("_time", &Eff_UDLR_Translate::_time);
    type.field("_time2", &Eff_UDLR_Translate::_time2);
    type.field("_U_pos", &Eff_UDLR_Translate::_U_pos);
    type.field("_D_pos", &Eff_UDLR_Translate::_D_pos);
    type.field("_L_pos", &Eff_UDLR_Translate::_L_pos);
    type.field("_R_pos", &Eff_UDLR_Translate::_R_pos);
}

void Eff_UIDamageMove::onStart() {
    // Drawn once, so the sideways direction and speed stay the same for the whole move.
    _ran = Random::shared().range(-_ranMax, _ranMax);
    if (_TexObj) _v3 = transform().localPosition();
}

void Eff_UIDamageMove::onUpdate() {
    if (!_TexObj) return;
    // The clock stops once it has passed _moveTime, which freezes x; y still follows _yPozAnimGet.
    // With _ran 0.5, _xPosMove 2 and _time 1, x lies 1 from its start.
    if (_time <= _moveTime) _time += EffectKit::FrameTime();
    transform().setLocalPosition(Vector3(_v3.x + _ran * _xPosMove * _time, _v3.y + _yPozAnimGet, _v3.z));
}

void Eff_UIDamageMove::describe(Type<Eff_UIDamageMove>& type) {
    type.field("_xPosMove", &Eff_UIDamageMove::_xPosMove);
    type.field("_ranMax", &Eff_UIDamageMove::_ranMax);
    type.field("_moveTime", &Eff_UIDamageMove::_moveTime);
    type.field("_fadeTime", &Eff_UIDamageMove::_fadeTime);
    type.link("_TexObj", &Eff_UIDamageMove::_TexObj);
    type.field("_yPozAnimGet", &Eff_UIDamageMove::_yPozAnimGet);
    type.field("ccc", &Eff_UIDamageMove::ccc);
    type.field("_ran", &Eff_UIDamageMove::_ran);
    type.field("_v3", &Eff_UIDamageMove::_v3);
    type.field("_time", &Eff_UIDamageMove::_time);
}

}  // namespace Braxo::Play
