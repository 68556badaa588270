// The open and close transition of a view, a window or any panel: slides, scales, fades or blacks
// the object out over a short time, or hands the work to an animator, and blocks UI input while it
// runs. r, the rate, runs from 1 (the hidden end) to 0 (shown) when opening and back when closing.
// Beside it: a switch that enables or disables the transition some frames after its object is
// shown or hidden, and an interlock that fades meshes and particles with a transition's alpha.
#pragma once

#include <string>
#include <vector>

#include "engine/reflect/enum.h"
#include "engine/scene/component.h"

namespace Braxo {
class Animator;
class CanvasGroup;
class MeshRenderer;
class ParticleSystem;
}  // namespace Braxo

namespace Braxo::View {

class mbUI_UnitMaterialController;

// The window manager's full-screen fade, which blackout transitions start and wait for. Until the
// window manager installs one, a blackout has nothing to wait for and ends at once.
class iScreenFade {
  public:
    virtual ~iScreenFade() = default;
    virtual void FadeIn(GameObject& under) = 0;
    virtual void FadeOut(GameObject& under) = 0;
    virtual bool IsFadeInEnd() const = 0;
    virtual bool IsFadeOutEnd() const = 0;
};
iScreenFade* screenFade();
void setScreenFade(iScreenFade* fade);

class mbViewDirection final : public Component {
    BRAXO_OBJECT(mbViewDirection, Component)
  public:
    // Content may also name the kinds in Japanese: なし, スライド, スケール, 透明, 暗転,
    // スケール_透明, スライド_透明, アニメーション.
    enum class eDirectionType {
        None = 0,
        Slide = 1,
        Scale = 2,
        Alpha = 3,
        Blackout = 4,
        ScaleAlpha = 5,
        SlideAlpha = 6,
        Animation = 7
    };
    enum class eDirectionState { None = 0, InDirection = 1, OutDirection = 2, InReset = 3, OutReset = 4 };

    float m_directionTime_sec = 0.15f;
    eDirectionType m_inDirectionType = eDirectionType::SlideAlpha;
    eDirectionType m_outDirectionType = eDirectionType::SlideAlpha;
    float m_SlideDistance = 250;
    float m_DefaultScale = 0.75f;
    eDirectionState m_state = eDirectionState::None;
    float m_timer = 0;
    Ref<GameObject> m_baseObjTrans;
    std::vector<Ref<GameObject>> m_interlockObjTranses;
    std::vector<Ref<mbViewDirection>> m_interlockDirections;
    Ref<Animator> m_animator;
    std::string m_inAnimKey;
    std::string m_outAnimKey;
    int m_animationHash = 0;
    bool m_isCloseFinishDirection = false;
    bool m_isFinishAnim = false;
    bool m_clearListsByStartDirection = false;
    bool m_enableFadeModel = false;
    std::vector<Ref<mbUI_UnitMaterialController>> m_modelList;
    Ref<CanvasGroup> m_canvasGroup;
    bool m_isRunAutoIn = true;
    bool m_isRunAutoOut = true;

    void startDirection(bool isInDirection, bool closeFinishDirection, bool isParentDirection);
    void setDirectionFirstState(bool isInDirection);
    void skipDirection(bool isInDirection, bool closeFinishDirection, bool isParentDirection);
    void delayRunDirection(bool isInDirection, bool closeFinishDirection, float delayTime_sec,
                           bool setFirstState);
    // Both kinds and the duration; a negative duration keeps the current one.
    void setDirectionParam(eDirectionType inDirectionType, eDirectionType outDirectionType,
                           float directionTime);
    // A transition runs and the object is shown.
    bool isRunDirection() const;
    bool isInDirection() const { return m_state == eDirectionState::InDirection; }
    bool isRunAuto(bool isInDirection) const { return isInDirection ? m_isRunAutoIn : m_isRunAutoOut; }
    float getDirectionRate() const;
    float getRate() const { return getDirectionRate(); }
    float slideDistance() const { return m_SlideDistance; }
    void setSlideDistance(float v) { m_SlideDistance = v; }
    void setBaseObjTrans(const Ref<GameObject>& object) { m_baseObjTrans = object; }
    void setModelList(GameObject* object);
    void resetDirection();
    void resetStatus() { resetDirection(); }

    void onLateUpdate() override;
    void onDisable() override;
    void onDestroy() override;

    static void describe(Type<mbViewDirection>& type);

  private:
    // The first look; without `keepInput` input stays off until the transition that follows ends.
    void applyFirstState(bool isInDirection, bool keepInput);
    void updateStep();
    void updateKind(eDirectionType kind);
    void endIfDone();
    GameObject* animatedObject();
    void slide(float rate);
    void scale(float rate);
    void alpha(float rate);
    void startAnimator(bool isIn);
    void checkAnimator();
    static Routine delayedStart(Ref<mbViewDirection> self, bool isInDirection, float delay);
    bool inProgress() const { return m_state != eDirectionState::None; }

    bool m_modelsCollected = false;  // the models under the object were looked for, or set
    RoutineHandle m_delayed;
};
BRAXO_ENUM(mbViewDirection::eDirectionType, None, Slide, Scale, Alpha, Blackout, ScaleAlpha, SlideAlpha,
           Animation)
BRAXO_ENUM(mbViewDirection::eDirectionState, None, InDirection, OutDirection, InReset, OutReset)

// Enables or disables the transition of its object some frames after the object is shown or hidden.
class mbViewDirectionActivater final : public Component {
    BRAXO_OBJECT(mbViewDirectionActivater, Component)
  public:
    struct cActivateParam {
        bool m_setEnable = false;
        int m_flameCount = 0;
        bool SetEnable() const { return m_setEnable; }
        int FlameCount() const { return m_flameCount; }
        static void describe(Type<cActivateParam>& type);
    };

    bool m_onEnable = false;
    cActivateParam m_enableParam;
    bool m_onDisable = false;
    cActivateParam m_disableParam;
    Ref<mbViewDirection> m_viewDirection;

    void onEnable() override;
    void onDisable() override;

    static void describe(Type<mbViewDirectionActivater>& type);

  private:
    void act(bool doIt, const cActivateParam& param);
    static Routine setLater(Ref<mbViewDirection> direction, bool enable, int frames);
};

// Fades meshes and particle systems with the alpha of the transition it follows.
class mbViewDirectionEffectInterlock final : public Component {
    BRAXO_OBJECT(mbViewDirectionEffectInterlock, Component)
  public:
    Ref<mbViewDirection> m_directionScript;
    Ref<CanvasGroup> m_canvasGroup;
    std::vector<Ref<MeshRenderer>> m_meshRenderers;
    std::vector<Color> m_meshDefaultColors;
    float m_disableMeshThresholdAlpha = -1;
    std::vector<Ref<ParticleSystem>> m_particleSystems;
    std::vector<Color> m_particleDefaultColors;

    void setParticleSystems(const std::vector<Ref<ParticleSystem>>& systems);
    void setAlpha(float alpha);

    void onStart() override;
    void onEnable() override;
    void onUpdate() override;

    static void describe(Type<mbViewDirectionEffectInterlock>& type);

  private:
    void findDirection();
    void recordColours();
    void recordParticleColours();
    bool m_started = false;
};

}  // namespace Braxo::View
