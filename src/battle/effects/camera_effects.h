// Camera helpers: effects that turn toward the main camera, the dim cover under the main camera, an
// on-screen flag, and a size given once.
#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Braxo {
class Material;
class Renderer;
}  // namespace Braxo

namespace Braxo::Play {

class Eff_Billboard final : public Component {
    BRAXO_OBJECT(Eff_Billboard, Component)
  public:
    enum class eAxisId { AXIS_X = 0, AXIS_Y = 1, AXIS_Z = 2, AXIS_NONE = 3 };
    eAxisId m_LockAxis = eAxisId::AXIS_Z;

    // The rotation whose local axes x, y and z map to m1, m2 and m3.
    static Quaternion Mat2Quat(Vector3 m1, Vector3 m2, Vector3 m3);

    void onUpdate() override;
    static void describe(Type<Eff_Billboard>& type);
};
BRAXO_ENUM(Eff_Billboard::eAxisId, AXIS_X, AXIS_Y, AXIS_Z, AXIS_NONE)

class Eff_CameraDimFade final : public Component {
    BRAXO_OBJECT(Eff_CameraDimFade, Component)
  public:
    bool _dimOn = false;
    float _dimFadeInTime = 0.5f;
    float _dimFadeOutTime = 0.25f;
    float _alphaColor = 0.25f;
    Ref<GameObject> _cameraObject;
    Ref<Renderer> _cameraRenderer;
    bool UnscaledTime = false;
    Ref<Material> _material;
    float _time = 0;
    bool _active = false;

    void onStart() override;
    void onUpdate() override;
    static void describe(Type<Eff_CameraDimFade>& type);

  private:
    void SetAlpha();
};

class Eff_CameraIn final : public Component {
    BRAXO_OBJECT(Eff_CameraIn, Component)
  public:
    bool _CameraIn = false;

    void onBecameVisible() override { _CameraIn = true; }
    void onBecameInvisible() override { _CameraIn = false; }
    static void describe(Type<Eff_CameraIn>& type);
};

class Eff_Change_Size final : public Component {
    BRAXO_OBJECT(Eff_Change_Size, Component)
  public:
    float Scale = 1;

    void onStart() override;
    static void describe(Type<Eff_Change_Size>& type);
};

}  // namespace Braxo::Play
