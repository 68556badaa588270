// Faces a trail sideways when the watched object moves left or right, and plays a burst on the
// first such turn.
#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Braxo {
class ParticleSystem;
class Renderer;
}  // namespace Braxo

namespace Braxo::Play {

class Eff_ColorJoint;
class Eff_MaterialColor;

class Eff_TreilMove final : public Component {
    BRAXO_OBJECT(Eff_TreilMove, Component)
  public:
    static constexpr float SIDE_STEP = 0.1f;  // sideways movement in a frame that turns the trail
    static constexpr int SETTLE_FRAMES = 2;

    Ref<GameObject> _obj;
    Ref<GameObject> _doublePointRot;
    Ref<Renderer> _pointMesh;
    float _waitFadeTime = 1;
    float _stopFadeTime = 1;
    Ref<ParticleSystem> _rightAngleParticleSystem;
    Ref<Eff_ColorJoint> _eff_ColorJoint;
    Ref<Eff_MaterialColor> _eff_MaterialColor;
    Vector3 _oldPos{10, 10, 10};
    int32_t _count = 0;
    float _time = 0;
    Vector3 _doublePointRotOld;
    int32_t _fkameCount = 0;

    void rightAngle();

    void onStart() override;
    void onUpdate() override;
    static void describe(Type<Eff_TreilMove>& type);
};

}  // namespace Braxo::Play
