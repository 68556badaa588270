// Shots drawn as one stretched mesh: a wind blade that lengthens as it flies, a spear that reaches
// back to the unit, a dome that swells. Each sets its moving child's scale from how far it has
// travelled, keeps the shot's collider in step, and colours the mesh with the element colour.
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Braxo {
class CapsuleCollider;
class Material;
class MeshHolder;
class SphereCollider;
}  // namespace Braxo

namespace Braxo::Play {

class Eff_MaterialColor;

// What the four growing shots share: the hidden first frame, the start position and the mesh tint.
class Eff_ScaleUpShotBase : public Component {
    BRAXO_OBJECT(Eff_ScaleUpShotBase, Component)
  public:
    // The moving part, whose travel gives the size and which receives the scale. Without it the
    // Grow methods return at once.
    Ref<GameObject> _shotObj;
    // Added to the growth, not multiplied with it: growth 3 with _ShotScale 2 gives 5.
    float _ShotScale = 1;
    Ref<Eff_MaterialColor> _eff_MaterialColor;
    Ref<MeshHolder> _meshObj;
    // World position of _shotObj, taken in onStart. Eff_YScaleUPShot moves it later when it
    // freezes its root.
    Vector3 _startPos;

    void onCreate() override;
    void onStart() override;

    static void describe(Type<Eff_ScaleUpShotBase>& type);

  protected:
    // Has to work from the present travel and not from the last scale, because onStart calls it
    // once before the updates do.
    virtual void Grow() = 0;
    // Runs once from onStart, after the start position and tint are set and before the first Grow.
    virtual void FirstFrame() {}
};

class Eff_XScaleUPShot final : public Eff_ScaleUpShotBase {
    BRAXO_OBJECT(Eff_XScaleUPShot, Eff_ScaleUpShotBase)
  public:
    enum class eAxis { _X = 0, _Y = 1, _Z = 2, _Time = 3 };

    // Travel at which the fade begins: a straight-line distance, or scaled seconds when _baseAxis
    // is _Time.
    float _attackLength = 1;
    std::vector<Ref<GameObject>> _shotObjs;
    float _xStartScale = 1;
    float _xScaleSize = 0;
    float _zScaleSize = 1;
    Ref<CapsuleCollider> _col;
    bool _fadeOutTypeOn = false;
    float _fadeOutTime = 0.5f;
    eAxis _baseAxis = eAxis::_Z;
    float _timeScale = 1;
    // End points in pairs, in the local space of _shotObj. They matter only while _col is empty.
    std::vector<Vector3> _colPos;
    float _capsuleRadius = 0.4f;
    // Entry k belongs to points 2k and 2k + 1 of _colPos. The list is filled once in FirstFrame,
    // so _colPos must not get shorter afterwards.
    std::vector<Ref<CapsuleCollider>> _colliders;
    Ref<Material> _shotMaterial;
    std::vector<Ref<Material>> _shotMaterials;
    // Runs down from 1 and on below 0; it is clamped where it is used as alpha.
    float _fadeTime = 1;
    Color _startColor;
    std::vector<Color> _startColors;
    float _lapTime = 0;

    float Travel() const;
    // Differs from Travel in the axis modes: it is the whole distance and so is not negative,
    // which lets the fade start whichever way the blade flies.
    float FadeTravel() const;
    void onUpdate() override;
    static void describe(Type<Eff_XScaleUPShot>& type);

  protected:
    void Grow() override;
    void FirstFrame() override;

  private:
    void PlaceCapsules();
    void Fade();
};
BRAXO_ENUM(Eff_XScaleUPShot::eAxis, _X, _Y, _Z, _Time)

class Eff_XScaleUPShot2xzPosition final : public Eff_ScaleUpShotBase {
    BRAXO_OBJECT(Eff_XScaleUPShot2xzPosition, Eff_ScaleUpShotBase)
  public:
    float _attackLength = 1;
    std::vector<Ref<GameObject>> _shotObjs;
    float _xStartScale = 1;
    float _xScaleSize = 0;
    float _zScaleSize = 1;
    Ref<CapsuleCollider> _col;
    bool _fadeOutTypeOn = false;
    // Seconds for the alpha to go from 1 to 0. It is a divisor, so it must not be 0.
    float _fadeOutTime = 0.5f;
    Ref<Material> _shotMaterial;
    std::vector<Ref<Material>> _shotMaterials;
    float _fadeTime = 1;
    Color _startColor;
    std::vector<Color> _startColors;

    void onUpdate() override;
    static void describe(Type<Eff_XScaleUPShot2xzPosition>& type);

  protected:
    void Grow() override;
    void FirstFrame() override;

  private:
    float Travel() const;
};

class Eff_XYScaleUPShot final : public Eff_ScaleUpShotBase {
    BRAXO_OBJECT(Eff_XYScaleUPShot, Eff_ScaleUpShotBase)
  public:
    float _xyStartScale = 1;
    float _xyScaleSize = 0;
    // Seconds during which the dome grows with its travel.
    float _scaleLifeTime = 1;
    Ref<SphereCollider> _col;
    float _time = 0;

    void onUpdate() override;
    static void describe(Type<Eff_XYScaleUPShot>& type);

  protected:
    void Grow() override;
};

class Eff_YScaleUPShot final : public Eff_ScaleUpShotBase {
    BRAXO_OBJECT(Eff_YScaleUPShot, Eff_ScaleUpShotBase)
  public:
    float _yStartScale = 1;
    float _yScaleSize = 0;
    // Exponent put on the travel before the sizes apply: 1 grows evenly, while 0.5 slows down with
    // distance, so 16 counts as 4.
    float _yScaleSizeOffset = 1;
    float _zScaleSize = 1;
    Ref<CapsuleCollider> _col;
    float _XScaleCollidrOffset = 1;
    bool _spearType = false;
    // Limit on the z scale, used for spears only.
    float _maxZscale = 10;
    Ref<GameObject> _playerPos;
    Vector3 _playerVecPos;
    // Set while _startPos holds the frozen root, so that it is taken once and not again each
    // frame.
    bool _minmumRun = false;
    bool _changePlayerBusyRun = false;
    // Root of the reach from the moment a change of unit is noticed; valid once
    // _changePlayerBusyRun is set.
    Vector3 _changePlayerStartPos;

    void onUpdate() override;
    static void describe(Type<Eff_YScaleUPShot>& type);

  protected:
    void Grow() override;
    void FirstFrame() override;

  private:
    void FindPlayer();
};

}  // namespace Braxo::Play
