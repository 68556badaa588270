/*
 * Plays the opening and closing transitions of a screen object: it moves, scales or fades it, runs
 * an animator or waits for a full-screen fade. startDirection fills a countdown and sets a state;
 * onLateUpdate then calls updateStep, which takes time off, turns the rest into a rate, applies
 * the look and ends the transition at zero. Input is switched off on the way and on again at the
 * end. Interlocked transitions are started, reset and skipped with their parent. One helper
 * component switches a transition on or off when its object is shown or hidden; another copies its
 * canvas alpha onto meshes and particles.
 */
#include "framework/view_direction.h"

#include <functional>

#include "core/misc.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "framework/unit_material_controller.h"

namespace Braxo::View {
namespace {

// Not owned. While it is null, a blackout has nothing to wait for and ends at its first step.
iScreenFade* s_screenFade = nullptr;

// The longest step a transition takes in one frame, so that it stays visible after a long frame.
constexpr float kLongFrame = 0.02f;
// Replaces the step of a slow frame: one that took 0.5 s moves the transition on by 0.016 s only.
constexpr float kCappedStep = 0.016f;

// With game time all but stopped the unscaled time is used, uncapped, so that a transition still
// runs in a paused game.
float transitionStep() {
    const Time& time = gameTime();
    if (time.timeScale() < 0.001f) return time.unscaledDeltaTime();
    return time.deltaTime() < kLongFrame ? time.deltaTime() : kCappedStep;
}

void setInput(bool on) {
    Sys::cEventSystemManager::Instance().setEnableEventSystem(on);
}

// The first particles alive take the colour as well, so that a fade shows at once.
constexpr size_t kTintedParticles = 30;
// All particles are read and handed back, though only the first ones change: of 100 alive, 30 take
// the colour and all 100 are set again.
void tintLiveParticles(ParticleSystem& system, Color colour) {
    const size_t count = system.startColors().size();
    if (count == 0) return;
    std::vector<Particle> particles;
    particles.reserve(count);
    for (size_t i = 0; i < count; ++i) particles.push_back(system.particle(i));
    for (size_t i = 0; i < count && i < kTintedParticles; ++i) particles[i].startColor = Color32(colour);
    system.setParticles(particles);
}

bool isAnimatorKind(mbViewDirection::eDirectionType kind) {
    return kind == mbViewDirection::eDirectionType::Animation;
}

}  // namespace

iScreenFade* screenFade() {
    return s_screenFade;
}

void setScreenFade(iScreenFade* fade) {
    s_screenFade = fade;
}

void mbViewDirection::describe(Type<mbViewDirection>& type) {
    type.field("m_directionTime_sec", &mbViewDirection::m_directionTime_sec);
    type.field("m_inDirectionType", &mbViewDirection::m_inDirectionType);
    type.field("m_outDirectionType", &mbViewDirection::m_outDirectionType);
    type.field("m_SlideDistance", &mbViewDirection::m_SlideDistance);
    type.field("m_DefaultScale", &mbViewDirection::m_DefaultScale);
    type.field("m_baseObjTrans", &mbViewDirection::m_baseObjTrans);
    type.field("m_interlockObjTranses", &mbViewDirection::m_interlockObjTranses);
    type.field("m_interlockDirections", &mbViewDirection::m_interlockDirections);
    type.field("m_inAnimKey", &mbViewDirection::m_inAnimKey);
    type.field("m_outAnimKey", &mbViewDirection::m_outAnimKey);
    type.field("m_clearListsByStartDirection", &mbViewDirection::m_clearListsByStartDirection);
    type.field("m_enableFadeModel", &mbViewDirection::m_enableFadeModel);
    type.field("m_canvasGroup", &mbViewDirection::m_canvasGroup);
    type.field("m_isRunAutoIn", &mbViewDirection::m_isRunAutoIn);
    type.field("m_isRunAutoOut", &mbViewDirection::m_isRunAutoOut);
    type.method("startDirection", &mbViewDirection::startDirection);
    type.method("setDirectionFirstState", &mbViewDirection::setDirectionFirstState);
    type.method("skipDirection", &mbViewDirection::skipDirection);
}

// How far the object is from its open look: 1 is fully away, 0 fully in place. The timer counts
// down, so the closing states use the complement. With a duration of 0.5 and 0.1 left, opening
// gives 0.2 and closing 0.8. A duration of zero gives 0 instead of a division by zero.
float mbViewDirection::getDirectionRate() const {
    if (m_directionTime_sec <= 0) return 0;
    const float part = m_timer / m_directionTime_sec;
    switch (m_state) {
        case eDirectionState::InDirection:
        case eDirectionState::InReset:
            return part;
        case eDirectionState::OutDirection:
        case eDirectionState::OutReset:
            return 1 - part;
        default:
            return 0;
    }
}

// A transition whose object is hidden does not count as running, even with time left on its timer.
bool mbViewDirection::isRunDirection() const {
    auto host = object();
    return inProgress() && host && host->activeInHierarchy();
}

// Returns without touching state, input or the interlocked transitions when the object is hidden,
// the component is off, the duration is zero or this direction has no kind. A caller that waits
// for the end can therefore find that nothing runs right after the call.
void mbViewDirection::startDirection(bool isInDirection, bool closeFinishDirection, bool isParentDirection) {
    auto host = object();
    if (!host || !host->activeInHierarchy() || !enabled() || m_directionTime_sec == 0) return;
    const eDirectionType kind = isInDirection ? m_inDirectionType : m_outDirectionType;
    if (kind == eDirectionType::None) return;

    m_timer = m_directionTime_sec;
    m_isCloseFinishDirection = closeFinishDirection;
    m_state = isInDirection ? eDirectionState::InDirection : eDirectionState::OutDirection;
    m_isFinishAnim = false;

    if (kind == eDirectionType::Blackout && s_screenFade) {
        if (isInDirection) {
            s_screenFade->FadeIn(*host);
        } else {
            s_screenFade->FadeOut(*host);
        }
    }
    if (isAnimatorKind(m_inDirectionType)) startAnimator(isInDirection);
    if (m_clearListsByStartDirection) {
        // The colours go back before the list is dropped; a model let go half faded would no
        // longer be reached from here.
        for (auto& model : m_modelList)
            if (model) model->resetColor();
        m_modelList.clear();
    }
    // Must come before updateStep, which can already end a very short transition and switch input
    // on; blocking afterwards would leave it off.
    if (isParentDirection) setInput(false);

    // Takes the first step at once, so the object does not show one frame in its old look.
    updateStep();

    for (auto& child : m_interlockDirections)
        if (child) child->startDirection(isInDirection, false, false);
}

// Showing the first look is not a transition: input stays as it was, since nothing would switch
// it on again when no transition follows. A delayed start keeps input off until its own
// transition has run.
void mbViewDirection::setDirectionFirstState(bool isInDirection) {
    applyFirstState(isInDirection, true);
}

// Uses the reset states to draw the look at the start of a transition without letting time pass:
// away before opening, in place before closing. With keepInput the input switch is put back as it
// was found, since updateStep changes it.
void mbViewDirection::applyFirstState(bool isInDirection, bool keepInput) {
    if (!enabled()) return;
    auto& input = Sys::cEventSystemManager::Instance();
    const bool inputWasOn = input.enableEventSystem();
    m_state = isInDirection ? eDirectionState::InReset : eDirectionState::OutReset;
    // Cut down to the duration by updateKind. With a duration of 0.3 the timer becomes 0.3, so the
    // rate is 1 for opening and 0 for closing.
    m_timer = 10;
    updateStep();
    // Left set, state and timer would make the next onLateUpdate carry on with the reset and block
    // input again.
    m_state = eDirectionState::None;
    m_timer = 0;
    if (keepInput) input.setEnableEventSystem(inputWasOn);
    for (auto& child : m_interlockDirections)
        if (child) child->applyFirstState(isInDirection, keepInput);
}

// Only the parent call starts anything; startDirection has by then started the interlocked
// transitions too, so the nested calls just finish those that run.
void mbViewDirection::skipDirection(bool isInDirection, bool closeFinishDirection, bool isParentDirection) {
    if (isParentDirection) startDirection(isInDirection, closeFinishDirection, true);
    if (isRunDirection()) {
        // Less than a normal step, so the next update brings the timed kinds to zero and draws
        // their final look. A blackout or animator sets the timer again until it is done itself.
        m_timer = 0.0001f;
        updateStep();
    }
    for (auto& child : m_interlockDirections)
        if (child) child->skipDirection(isInDirection, false, false);
}

void mbViewDirection::delayRunDirection(bool isInDirection, bool closeFinishDirection, float delayTime_sec,
                                        bool setFirstState) {
    (void)closeFinishDirection;  // a delayed start never hides its object at the end
    (void)setFirstState;         // and always shows the first state at once
    auto host = object();
    if (!host || !host->activeInHierarchy() || !enabled()) return;
    m_delayed = startRoutine(delayedStart(Ref<mbViewDirection>(this), isInDirection, delayTime_sec));
}

// Counts the delay in scaled time and takes off the current frame before the first wait. With a
// delay of 0.05 and frames of 0.02 it goes 0.03, 0.01, -0.01 and starts after two waits.
Routine mbViewDirection::delayedStart(Ref<mbViewDirection> self, bool isInDirection, float delay) {
    self->applyFirstState(isInDirection, false);
    while (delay > 0) {
        delay -= gameTime().deltaTime();
        // A transition started by someone else during the delay wins; it switches input on when it
        // ends.
        if (self->isRunDirection()) co_return;
        if (delay <= 0) break;
        co_await nextFrame();
    }
    if (!self->isRunDirection()) self->startDirection(isInDirection, false, true);
}

void mbViewDirection::setDirectionParam(eDirectionType inDirectionType, eDirectionType outDirectionType,
                                        float directionTime) {
    m_inDirectionType = inDirectionType;
    m_outDirectionType = outDirectionType;
    // A negative time keeps the present duration.
    if (directionTime >= 0) m_directionTime_sec = directionTime;
}

// The models given here are the ones the alpha fades from now on, in place of those it found
// under the object.
void mbViewDirection::setModelList(GameObject* root) {
    m_modelList.clear();
    // Set even for a null root, which thus means that no models fade, and stops alpha from
    // collecting its own.
    m_modelsCollected = true;
    if (!root) return;
    m_modelList = root->getComponentsInChildren<mbUI_UnitMaterialController>(false);
}

void mbViewDirection::resetDirection() {
    if (inProgress()) setInput(true);
}

void mbViewDirection::onLateUpdate() {
    updateStep();
}

void mbViewDirection::onDisable() {
    // If the object goes away in mid-transition, endIfDone is not reached, so the input blocked by
    // the transition is given back here.
    if (inProgress()) setInput(true);
}

void mbViewDirection::onDestroy() {
    if (inProgress()) setInput(true);
}

void mbViewDirection::updateStep() {
    // An idle transition leaves here before it touches input, which other code may have switched.
    if (m_timer <= 0) return;
    // Repeated at each step, because an interlocked transition that ends earlier switches input
    // on. When either direction uses an animator, only the parent's start blocks it.
    if (!isAnimatorKind(m_inDirectionType) && !isAnimatorKind(m_outDirectionType)) setInput(false);
    switch (m_state) {
        case eDirectionState::None:
            return;
        case eDirectionState::InDirection:
        case eDirectionState::InReset:
            updateKind(m_inDirectionType);
            break;
        case eDirectionState::OutDirection:
        case eDirectionState::OutReset:
            updateKind(m_outDirectionType);
            break;
    }
    endIfDone();
}

void mbViewDirection::updateKind(eDirectionType kind) {
    // The reset states hold the timer still, so that they show exactly the starting look.
    if (m_state == eDirectionState::InDirection || m_state == eDirectionState::OutDirection)
        m_timer -= transitionStep();
    // Keeps the rate between 0 and 1 when the last step goes past zero.
    m_timer = std::clamp(m_timer, 0.0f, m_directionTime_sec);
    const float rate = getDirectionRate();
    switch (kind) {
        case eDirectionType::None:
            m_timer = 0;
            break;
        case eDirectionType::Slide:
            slide(rate);
            break;
        case eDirectionType::Scale:
            scale(rate);
            break;
        case eDirectionType::Alpha:
            alpha(rate);
            break;
        case eDirectionType::ScaleAlpha:
            // Scale and slide come before alpha on purpose: they choose the child to animate and
            // store it, and alpha then fades that same child. With alpha first, the object itself
            // would be stored and then scaled or moved.
            scale(rate);
            alpha(rate);
            break;
        case eDirectionType::SlideAlpha:
            slide(rate);
            alpha(rate);
            break;
        case eDirectionType::Blackout: {
            const bool ended =
                !s_screenFade || (m_state == eDirectionState::InDirection ? s_screenFade->IsFadeInEnd()
                                                                          : s_screenFade->IsFadeOutEnd());
            // The timer is only a flag here: above zero while the fade runs, zero once it is over.
            // The length of a blackout is thus set by the fade and not by the duration.
            m_timer = ended ? 0.0f : 1.0f;
            break;
        }
        case eDirectionType::Animation:
            checkAnimator();
            break;
    }
}

// A first state ends here too when its kind leaves no time (none, or a blackout whose fade is
// over), and hides the object when the last transition was to.
void mbViewDirection::endIfDone() {
    if (m_timer > 0) return;
    if (m_isCloseFinishDirection)
        if (auto host = object()) host->setActive(false);
    m_state = eDirectionState::None;
    setInput(true);
}

// Without an assigned target, takes the first active child that is neither the mask nor a dummy,
// and keeps it for later transitions. Returns null when no child fits, and the caller then moves
// nothing.
GameObject* mbViewDirection::animatedObject() {
    if (auto base = m_baseObjTrans.get()) return base;
    auto host = object();
    if (!host) return nullptr;
    Transform& t = host->transform();
    for (size_t i = 0; i < t.childCount(); ++i) {
        GameObject& child = t.child(i).gameObject();
        const std::string& name = child.name();
        if (!child.activeSelf() || name == "PanelMask" || name.find("Dummy") != std::string::npos) continue;
        m_baseObjTrans = Ref<GameObject>(&child);
        return &child;
    }
    return nullptr;
}

// Sets only the local x, and the same x on each interlocked object; y and z stay. The square makes
// an opening slow down near its end: with a distance of 800, rate 1 gives 800, 0.5 gives 200 and 0
// gives 0. The resting place is therefore x = 0, whatever x the object had.
void mbViewDirection::slide(float rate) {
    GameObject* target = animatedObject();
    if (!target) return;
    const float x = m_SlideDistance * rate * rate;
    auto place = [x](Transform& t) {
        Vector3 p = t.localPosition();
        p.x = x;
        t.setLocalPosition(p);
    };
    place(target->transform());
    for (auto& other : m_interlockObjTranses)
        if (other) place(other->transform());
}

// Goes from the default scale at rate 1 to full size at rate 0: a default of 0.8 gives 0.9 at rate
// 0.5. The scale is uniform and replaces the one the object had.
void mbViewDirection::scale(float rate) {
    GameObject* target = animatedObject();
    if (!target) return;
    const float s = m_DefaultScale + (1 - rate) * (1 - m_DefaultScale);
    target->transform().setLocalScale({s, s, s});
    for (auto& other : m_interlockObjTranses)
        if (other) other->transform().setLocalScale({s, s, s});
}

// Fades the stored target, or the whole object when none is stored, and stores that choice. The
// canvas group is found or added on first use.
void mbViewDirection::alpha(float rate) {
    GameObject* faded = m_baseObjTrans.get();
    if (!faded) {
        auto host = object();
        if (!host) return;
        faded = host.get();
        m_baseObjTrans = host;
    }
    if (!m_canvasGroup) {
        m_canvasGroup = faded->getComponent<CanvasGroup>();
        if (!m_canvasGroup) m_canvasGroup = faded->addComponent<CanvasGroup>();
    }
    m_canvasGroup->setAlpha(1 - rate);
    if (!m_enableFadeModel) return;
    // The search under the object runs once; models added later fade only if setModelList hands
    // them over.
    if (!m_modelsCollected) {
        if (auto host = object())
            m_modelList = host->getComponentsInChildren<mbUI_UnitMaterialController>(false);
        m_modelsCollected = true;
    }
    for (auto& model : m_modelList)
        if (model) model->setAlpha(1 - rate);
}

void mbViewDirection::startAnimator(bool isIn) {
    if (!m_animator) m_animator = getComponent<Animator>();
    if (!m_animator) return;
    m_animator->setBool(isIn ? m_inAnimKey : m_outAnimKey, true);
    m_animationHash = m_animator->currentStateInfo().shortNameHash;
}

// An animated transition ends only when its duration has run out and the animator has played
// through. Without an animator the duration alone decides.
void mbViewDirection::checkAnimator() {
    if (!m_animator || m_animator->normalizedTime() >= 1) {
        m_isFinishAnim = true;
        return;
    }
    // Keeps endIfDone from ending the transition while the animator still plays. A step of 0.016
    // sets 0.036, which lasts a few frames before the animator is asked again.
    if (m_timer <= 0) m_timer = transitionStep() + 0.02f;
}

void mbViewDirectionActivater::cActivateParam::describe(Type<cActivateParam>& type) {
    type.field("m_setEnable", &cActivateParam::m_setEnable);
    type.field("m_flameCount", &cActivateParam::m_flameCount);
}

void mbViewDirectionActivater::describe(Type<mbViewDirectionActivater>& type) {
    type.field("m_onEnable", &mbViewDirectionActivater::m_onEnable);
    type.field("m_enableParam", &mbViewDirectionActivater::m_enableParam);
    type.field("m_onDisable", &mbViewDirectionActivater::m_onDisable);
    type.field("m_disableParam", &mbViewDirectionActivater::m_disableParam);
}

void mbViewDirectionActivater::onEnable() {
    act(m_onEnable, m_enableParam);
}

void mbViewDirectionActivater::onDisable() {
    act(m_onDisable, m_disableParam);
}

void mbViewDirectionActivater::act(bool doIt, const cActivateParam& param) {
    if (!m_viewDirection) m_viewDirection = getComponent<mbViewDirection>();
    if (!m_viewDirection || !doIt) return;
    // A count below 1 switches the transition within this call.
    if (param.m_flameCount < 1) {
        m_viewDirection->setEnabled(param.m_setEnable);
        return;
    }
    // A hidden object runs no routine of its own, so the wait runs on the transition's host only
    // while that object is shown; the engine's frame counter decides.
    if (isActiveAndEnabled()) startRoutine(setLater(m_viewDirection, param.m_setEnable, param.m_flameCount));
}

Routine mbViewDirectionActivater::setLater(Ref<mbViewDirection> direction, bool enable, int frames) {
    for (int i = 0; i < frames; ++i) co_await nextFrame();
    // The transition may have been destroyed during the wait, hence the check.
    if (direction) direction->setEnabled(enable);
}

void mbViewDirectionEffectInterlock::describe(Type<mbViewDirectionEffectInterlock>& type) {
    type.field("m_directionScript", &mbViewDirectionEffectInterlock::m_directionScript);
    type.field("m_meshRenderers", &mbViewDirectionEffectInterlock::m_meshRenderers);
    type.field("m_disableMeshThresholdAlpha", &mbViewDirectionEffectInterlock::m_disableMeshThresholdAlpha);
    type.field("m_particleSystems", &mbViewDirectionEffectInterlock::m_particleSystems);
}

// Takes the group of the transition's own object first, then one below it. Without a group,
// onUpdate and onEnable leave the colours alone.
void mbViewDirectionEffectInterlock::findDirection() {
    if (!m_directionScript) m_directionScript = getComponentInChildren<mbViewDirection>(true);
    if (!m_directionScript || m_canvasGroup) return;
    auto owner = m_directionScript->object();
    if (!owner) return;
    m_canvasGroup = owner->getComponent<CanvasGroup>();
    if (!m_canvasGroup) m_canvasGroup = owner->getComponentInChildren<CanvasGroup>(false);
}

void mbViewDirectionEffectInterlock::recordColours() {
    m_meshDefaultColors.clear();
    for (auto& renderer : m_meshRenderers) {
        auto material = renderer ? renderer->material() : Ref<Material>();
        // A missing renderer or material still gets an entry, so that both lists keep the same
        // indices.
        m_meshDefaultColors.push_back(material ? material->color() : Color{1, 1, 1, 1});
    }
    recordParticleColours();
}

void mbViewDirectionEffectInterlock::recordParticleColours() {
    m_particleDefaultColors.clear();
    for (auto& system : m_particleSystems)
        m_particleDefaultColors.push_back(system ? system->main().startColor : Color{1, 1, 1, 1});
}

void mbViewDirectionEffectInterlock::onStart() {
    findDirection();
    // The colours must be recorded before setAlpha(0); otherwise the faded ones would become the
    // defaults and the effects could not come back.
    recordColours();
    setAlpha(0);
    m_started = true;
}

void mbViewDirectionEffectInterlock::onEnable() {
    // Before onStart there are no recorded colours to work from. Later, a reshown object begins
    // invisible instead of flashing at full strength before its transition.
    if (m_started && m_canvasGroup) setAlpha(0);
}

void mbViewDirectionEffectInterlock::onUpdate() {
    if (m_directionScript && m_directionScript->isRunDirection() && m_canvasGroup)
        setAlpha(m_canvasGroup->alpha());
}

// Only the particle systems' colours are taken: the meshes' were recorded when the interlock
// started and may be faded now.
void mbViewDirectionEffectInterlock::setParticleSystems(const std::vector<Ref<ParticleSystem>>& systems) {
    m_particleSystems = systems;
    // Whatever start colours the systems have now count as full strength, so they must not be
    // handed over faded.
    recordParticleColours();
}

// Works from the recorded colours each time, so repeated calls do not add up: a recorded alpha of
// 0.8 at 0.5 gives 0.4, however often it is set.
void mbViewDirectionEffectInterlock::setAlpha(float a) {
    for (size_t i = 0; i < m_meshRenderers.size() && i < m_meshDefaultColors.size(); ++i) {
        auto& renderer = m_meshRenderers[i];
        if (!renderer) continue;
        Color c = m_meshDefaultColors[i];
        c.a *= a;
        if (auto material = renderer->material()) material->setColor(c);
        // With a threshold of 0.1 the mesh's object is off at alpha 0.1 or less and on above it. A
        // threshold of zero leaves the object's active state alone.
        if (m_disableMeshThresholdAlpha > 0)
            if (auto host = renderer->object()) host->setActive(a > m_disableMeshThresholdAlpha);
    }
    for (size_t i = 0; i < m_particleSystems.size() && i < m_particleDefaultColors.size(); ++i) {
        auto& system = m_particleSystems[i];
        if (!system) continue;
        Color c = m_particleDefaultColors[i];
        c.a *= a;
        // The start colour reaches only particles emitted from now on; those already alive are
        // tinted separately.
        system->main().startColor = c;
        tintLiveParticles(*system, c);
    }
}

}  // namespace Braxo::View
