// Keeps its object at a point fixed in another object's frame: every frame, while enabled, it is
// placed at the target's transform applied to m_OffsetPos (plus a world offset), and it destroys its
// own object once the target is gone. Disabled, it does nothing and its fields stay readable (the
// collision code finds a saw's wall through m_TargetObj).
#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Braxo::Play {

class mbFollow : public Component {
    BRAXO_OBJECT(mbFollow, Component)
  public:
    Ref<GameObject> m_TargetObj;
    Vector3 m_OffsetPos;
    Vector3 m_WorldOffset;
    bool m_Trace = false;       // the object is traced toward m_NextObj
    Ref<GameObject> m_NextObj;  // where a traced laser will be

    void onLateUpdate() override;
    // Places the object at once.
    void Follow();

    static void describe(Type<mbFollow>& type);

  private:
    bool m_HadTarget = false;
};

}  // namespace Braxo::Play
