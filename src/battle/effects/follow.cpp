/*
 * Places an object on its target once a frame and measures how far objects moved. Each mbFollow
 * step first lets the unit rules pick, drop or wait for a target, then removes the object if there
 * is none, places it through the main camera, and last forgets a target that has gone inactive.
 * That forgetting is what the next step's rules react to, so a lost target shows its effect one
 * frame later. SetUp has to come before the first step, because it makes the trace children and
 * records the unit in play.
 */
#include "battle/effects/follow.h"

#include <algorithm>

#include "battle/bullets/bullet_man.h"
#include "battle/collision/info.h"
#include "battle/effects/effect_kit.h"
#include "battle/effects/particle_switches.h"
#include "battle/party/calc.h"
#include "battle/party/player_man.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace Braxo::Play {

namespace {

// The body collider object of the unit on the field, or none.
Ref<GameObject> unitBody() {
    // Empty while either manager or the player object is missing, which callers treat as having no
    // target yet.
    mbBulletMan* bullets = mbBulletMan::Instance();
    auto party = mbPlayerMan::Instance();
    if (!bullets || !party || !bullets->m_PlayerObj) return {};
    return party->GetShotCollider(bullets->m_PlayerObj);
}

}  // namespace

void mbFollow::onStart() {
    SetUp();
}

void mbFollow::onUpdate() {
    Step();
}

void mbFollow::StartAndUpdate() {
    SetUp();
    Step();
}

void mbFollow::SetUp() {
    // StartAndUpdate may run before onStart; without this guard the second call would make another
    // pair of trace children and schedule the removal again.
    if (m_SetUp) return;
    m_SetUp = true;
    if (m_DestroyTime > 0) destroy(object(), m_DestroyTime);
    if (m_Trace) {
        Transform* parent = &transform();
        // With a child under m_RotObj, "next" hangs below an extra "nextRot" pivot, so that it can
        // copy the turning of m_RotObj around that pivot at the child's distance.
        if (m_RotObj && m_RotObj->transform().childCount() > 0) {
            m_NextRotObj = GameObject::create("nextRot", &transform());
            m_NextRotObj->transform().setLocalPosition(Vector3());
            m_NextRotObj->transform().setLocalRotation(Quaternion::identity());
            parent = &m_NextRotObj->transform();
        }
        m_NextObj = GameObject::create("next", parent);
        m_NextObj->transform().setLocalPosition(m_NextRotObj ? m_RotObj->transform().child(0).localPosition()
                                                             : Vector3());
        m_NextObj->transform().setLocalRotation(Quaternion::identity());
    }
    m_DispOn = true;
    // Remembers which unit was in play, so that PauseOff can tell later when that same unit is
    // back.
    if (m_TargetIsPlayer)
        if (auto party = mbPlayerMan::Instance()) m_PlayIndex = party->PlayIndex();
}

void mbFollow::SetDisp(bool on) {
    // Inactive children are included, so parts switched on later already have the right state.
    for (auto& renderer : gameObject().getComponentsInChildren<Renderer>(true))
        if (renderer) renderer->setEnabled(on);
    for (auto& playTime : gameObject().getComponentsInChildren<Eff_ParticlePlayTime>(true))
        if (playTime) playTime->_pause = !on;
    m_DispOn = on;
}

// Turns a unit change into waiting, hiding, retargeting or removal. A false result skips the rest
// of Step, including its removal of an object without a target, which is how a follower survives
// while no unit body exists.
bool mbFollow::ApplyUnitRules() {
    if (!m_TargetIsPlayer) return true;
    auto party = mbPlayerMan::Instance();
    switch (m_ChangeMode) {
        case eChangeMode::PauseOff:
            // Hidden: nothing happens until the remembered unit is in play again, for example
            // index 1 while unit 2 fights. Then the body is looked up afresh, since the old
            // reference was dropped.
            if (!m_DispOn) {
                if (!party || party->PlayIndex() != m_PlayIndex) return false;
                m_TargetObj = unitBody();
                SetDisp(true);
            } else if (!m_TargetObj) {
                SetDisp(false);
                return false;
            }
            return true;
        case eChangeMode::Kill:
            // Covers a unit whose HP ran out while its body still exists; once the target itself
            // is gone, Step removes the object.
            if (m_TargetObj && party && party->HP() <= 0) {
                destroy(object());
                return false;
            }
            return true;
        case eChangeMode::Follow:
            if (!m_TargetObj) {
                m_TargetObj = unitBody();
                if (!m_TargetObj) return false;
            }
            return true;
    }
    return true;
}

void mbFollow::Place(Vector3 p) {
    transform().setPosition(p);
}

void mbFollow::Step() {
    if (!ApplyUnitRules()) return;
    GameObject* target = m_TargetObj.get();
    if (!target) {
        destroy(object());
        return;
    }
    // The sphere's centre is in the target's local space, so it joins the local offset before the
    // transform; m_OffsetWPos comes after it and ignores the target's rotation and scale.
    Vector3 local = m_OffsetPos;
    if (m_UseSphereCollider)
        if (auto sphere = target->getComponent<SphereCollider>()) local += sphere->center();
    // Without a main camera the object keeps its place this frame, but the check of the target
    // below still runs.
    if (Ref<Camera> camera = cCalc::GetMainCamera(false)) {
        Vector3 p = target->transform().transformPoint(local) + m_OffsetWPos;
        if (!m_Trace) {
            // With m_CursorRadius 1 the limit is 18.7, so a point at z 19.2 moves down to 18.7 and
            // the whole cursor stays below LIMIT_Z.
            if (m_InScreen) p.z = std::min(p.z, LIMIT_Z - m_CursorRadius);
            if (m_Floor) p = cCalc::GetFloorPos(camera, p);
            Place(p);
        } else {
            const Vector3 before = transform().position();
            if (m_Floor) p = cCalc::GetFloorPos(camera, p);
            Place(p);
            // Points backwards: a move from x 5 to x 7 gives -2, which as the local position of
            // "next" under an unturned, unscaled object is x 5 again.
            m_DeltaPos = before - transform().position();
            const Vector3 e = transform().eulerAngles();
            m_DeltaAngle = e - m_LastAngle;
            m_LastAngle = e;
            if (m_RotObj && m_NextRotObj && m_NextObj) {
                const Vector3 e2 = m_RotObj->transform().localEulerAngles();
                const Vector3 d2 = e2 - m_LastAngle2;
                m_LastAngle2 = e2;
                if (m_RotObj->transform().childCount() > 0)
                    m_NextObj->transform().setLocalPosition(m_RotObj->transform().child(0).localPosition());
                m_NextRotObj->transform().setLocalPosition(m_RotObj->transform().localPosition() +
                                                           m_DeltaPos);
                m_NextRotObj->transform().setLocalEulerAngles(e2 + m_DeltaAngle + d2);
            } else if (m_NextObj) {
                m_NextObj->transform().setLocalPosition(m_DeltaPos);
                m_NextObj->transform().setLocalEulerAngles(m_DeltaAngle);
            }
        }
    }
    // Dropped after placing, so the object still gets this frame's position and the next step
    // handles the loss.
    if (!mbInfo::GetActive(target)) m_TargetObj = {};
}

void mbFollow::describe(Type<mbFollow>& type) {
    type.link("m_TargetObj", &mbFollow::m_TargetObj);
    type.field("m_OffsetPos", &mbFollow::m_OffsetPos);
    type.field("m_OffsetWPos", &mbFollow::m_OffsetWPos);
    type.field("m_DestroyTime", &mbFollow::m_DestroyTime);
    type.field("m_Trace", &mbFollow::m_Trace);
    type.field("m_DeltaPos", &mbFollow::m_DeltaPos);
    type.field("m_DeltaAngle", &mbFollow::m_DeltaAngle);
    type.field("m_LastAngle", &mbFollow::m_LastAngle);
    type.link("m_RotObj", &mbFollow::m_RotObj);
    type.link("m_NextObj", &mbFollow::m_NextObj);
    type.link("m_NextRotObj", &mbFollow::m_NextRotObj);
    type.field("m_LastAngle2", &mbFollow::m_LastAngle2);
    type.field("m_InScreen", &mbFollow::m_InScreen);
    type.field("m_CursorRadius", &mbFollow::m_CursorRadius);
    type.field("m_UseSphereCollider", &mbFollow::m_UseSphereCollider);
    type.field("m_Floor", &mbFollow::m_Floor);
    type.field("m_TargetIsPlayer", &mbFollow::m_TargetIsPlayer);
    type.field("m_ChangeMode", &mbFollow::m_ChangeMode);
    type.field("m_PlayIndex", &mbFollow::m_PlayIndex);
    type.field("m_DispOn", &mbFollow::m_DispOn);
    type.method("StartAndUpdate", &mbFollow::StartAndUpdate);
}

void mbVelocity::onStart() {
    // Makes the first delta the movement since the start instead of the distance from the world
    // origin.
    m_LastPos = transform().position();
}

void mbVelocity::onUpdate() {
    const Vector3 p = transform().position();
    m_DeltaPos = p - m_LastPos;
    m_LastPos = p;
    // A frame of 0.016 s is recorded as 0.01.
    m_DeltaTime = std::min(EffectKit::FrameTime(), MAX_DELTA_TIME);
}

void mbVelocity::describe(Type<mbVelocity>& type) {
    type.field("m_DeltaPos", &mbVelocity::m_DeltaPos);
    type.field("m_LastPos", &mbVelocity::m_LastPos);
    type.field("m_DeltaTime", &mbVelocity::m_DeltaTime);
}

}  // namespace Braxo::Play
