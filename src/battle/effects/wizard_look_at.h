// Pins an aiming effect to a node of the unit's model, points it at a target and rolls its face
// toward the camera.
#pragma once

#include <string>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Braxo::Play {

class Eff_WizardLookAt final : public Component {
    BRAXO_OBJECT(Eff_WizardLookAt, Component)
  public:
    std::string _nodeName;
    Ref<GameObject> _originObj;
    Ref<GameObject> _targetObj;
    Ref<GameObject> _cam;
    Ref<GameObject> _BillObj;  // the child "Zpos" of the origin
    Ref<GameObject> _nodeObj;

    // The rotation whose local axes are x, y and z (the columns of its matrix).
    static Quaternion Mat2Quat(Vector3 x, Vector3 y, Vector3 z);

    void onStart() override;
    void onLateUpdate() override;
    static void describe(Type<Eff_WizardLookAt>& type);
};

}  // namespace Braxo::Play
