// The lock-on web of the wizard's lock-on skill: a ring of marker pieces that turns, lights each
// marker that has a target and dims while the skill is not ready (Eff_WebMagic, with
// Eff_WebMagicSub on each piece), and the shot's glow that grows while it rests and shrinks while
// it moves (Eff_WebMagicShot).
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Braxo {
class Animator;
}

namespace Braxo::Play {

class Eff_ColorJoint;
class Eff_MaterialColor;

class Eff_WebMagicSub final : public Component {
    BRAXO_OBJECT(Eff_WebMagicSub, Component)
  public:
    static constexpr const char* FADE_IN_STATE = "Eff_Ba_Ch_Sk_2009_LockOnPiece_FadeIn";

    bool _lockOn = false;
    bool _lockOnSub = true;
    Ref<GameObject> _startObject;
    Ref<GameObject> _offObject;
    Ref<Animator> _animator;
    bool _animePlayTiegger = false;

    void onUpdate() override;
    static void describe(Type<Eff_WebMagicSub>& type);
};

// The turning ring of lock-on pieces that the lock-on cursors (Eff_LockOnMagic and Eff_WebMagic)
// share: the pieces made from one template in the element's colour, their place on the ring, and
// the fade of the markers while the skill is not ready.
struct LockOnRing {
    static constexpr float FADED_ALPHA = 0.75f;  // how much a faded marker loses

    // `count` copies of `piece` under `pocket`, every colour joint in them tinted `element`; then
    // every colour joint and every piece part under `pocket`.
    static void Spawn(const Ref<GameObject>& piece, const Ref<GameObject>& pocket, int count, Color element,
                      std::vector<Ref<GameObject>>& pieces, std::vector<Ref<Eff_WebMagicSub>>& parts,
                      std::vector<Ref<Eff_ColorJoint>>& pieceJoints,
                      std::vector<Ref<Eff_WebMagicSub>>& allParts);
    // The fade level falls toward 0 while `active` and rises toward 1 while not, by dt / fadeOutTime a
    // frame; the pieces show their locked look only while active, and the markers and the pieces get
    // (1, 1, 1, 1 - 0.75 × level).
    static float Fade(float level, bool active, float fadeOutTime,
                      const std::vector<Ref<Eff_WebMagicSub>>& parts,
                      const std::vector<Ref<Eff_ColorJoint>>& markers,
                      const std::vector<Ref<Eff_ColorJoint>>& pieceJoints);
    // Piece i at ((i + 1) × 360 / count + turn) degrees, `radius` out, scaled `scale`.
    static void Place(const std::vector<Ref<GameObject>>& pieces, int count, float turn, float radius,
                      float scale);
};

class Eff_WebMagic final : public Component {
    BRAXO_OBJECT(Eff_WebMagic, Component)
  public:
    std::vector<uint8_t> _lockOn;  // per marker: a target is locked on
    int32_t _lockOnCunt = 1;
    Ref<GameObject> _cursorScaleTransform;
    float _width = 1;
    float _length = 1;
    bool _active = true;
    float _fadeOutTime = 0.5f;
    std::vector<Ref<Eff_ColorJoint>> _marker;
    Ref<GameObject> _pieceObj;
    Ref<GameObject> _pocketRot;
    Ref<Eff_MaterialColor> _eff_MaterialColor;
    float _lockRotationSpeed = 360;
    float _scale = 0.5f;
    float _radius = 1;
    std::vector<Ref<GameObject>> obj;
    std::vector<Ref<Eff_WebMagicSub>> c;
    float _colorAtime = 0;
    std::vector<Ref<Eff_ColorJoint>> _piececolor;
    std::vector<Ref<Eff_WebMagicSub>> _Eff_WebMagicSubl;
    int32_t id = 0;
    float time = 0;

    void Marker();

    void onCreate() override;
    void onStart() override;
    void onLateUpdate() override;
    static void describe(Type<Eff_WebMagic>& type);
};

class Eff_WebMagicShot final : public Component {
    BRAXO_OBJECT(Eff_WebMagicShot, Component)
  public:
    Ref<GameObject> _fadeObject;
    float _lifeTime = 0.5f;
    float _fadeInTime = 0.125f;
    float _fadeOutTime = 0.25f;
    Ref<Eff_ColorJoint> _trailColorJoint;
    Vector3 _pos1;
    float _time = 0;
    bool _active = false;
    float _lTime = 0;

    void onUpdate() override;
    static void describe(Type<Eff_WebMagicShot>& type);
};

}  // namespace Braxo::Play
