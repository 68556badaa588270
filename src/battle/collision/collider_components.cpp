// The small components that shape a template's collision: switching colliders on after a delay, a
// capsule driven by curves, a sphere grid over drawn bounds, a ring of spheres, the unit's wall
// contacts and the danger-area marker.
#include "battle/bullets/bullet_man.h"
#include "battle/collision/capsule_collider.h"
#include "battle/collision/collider_active.h"
#include "battle/collision/collider_bounds.h"
#include "battle/collision/collider_event.h"
#include "battle/collision/collider_mark.h"
#include "battle/collision/collider_torus.h"
#include "battle/collision/collision_man.h"
#include "battle/collision/info.h"
#include "battle/controller/player_input.h"
#include "battle/effects/effect_helpers.h"
#include "battle/effects/scale_up_shots.h"
#include "battle/gimmicks/gimmick_action_013.h"
#include "battle/gimmicks/gimmick_action_base.h"
#include "battle/party/etc_eigenvalue.h"
#include "battle/party/gimmick_eigenvalue.h"
#include "battle/party/player_man.h"
#include "battle/runtime/entry_man.h"
#include "core/sound/se.h"
#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {

// ---- mbColliderActive

void mbColliderActive::describe(Type<mbColliderActive>& type) {
    type.field("m_OnTime", &mbColliderActive::m_OnTime);
    type.field("m_IgnoreRigidbody", &mbColliderActive::m_IgnoreRigidbody);
}

// The colliders go off before the routine starts, so they stay off for the whole delay.
void mbColliderActive::onStart() {
    SetColliders(false);
    startRoutine(SwitchOn());
}

Routine mbColliderActive::SwitchOn() {
    co_await seconds(m_OnTime);
    SetColliders(true);
}

// Unless m_IgnoreRigidbody is set, a collider is switched only if a Body sits on its own object;
// one on a parent does not count. Both the off and the on call use this filter, so they address
// colliders by the same rule.
void mbColliderActive::SetColliders(bool val) {
    for (const auto& collider : gameObject().getComponentsInChildren<Collider>(false))
        if (m_IgnoreRigidbody || collider->gameObject().getComponent<Body>()) collider->setEnabled(val);
}

// ---- mbCapsuleCollider

void mbCapsuleCollider::describe(Type<mbCapsuleCollider>& type) {
    // Only the settings are listed; m_curTime and m_ccActive are running state that onStart
    // resets.
    type.field("m_CurveTime", &mbCapsuleCollider::m_CurveTime);
    type.field("m_R", &mbCapsuleCollider::m_R);
    type.field("m_H", &mbCapsuleCollider::m_H);
    type.field("m_X", &mbCapsuleCollider::m_X);
    type.field("m_Y", &mbCapsuleCollider::m_Y);
    type.field("m_Z", &mbCapsuleCollider::m_Z);
    type.field("m_Active", &mbCapsuleCollider::m_Active);
}

void mbCapsuleCollider::SetColliders(bool val) {
    for (const auto& collider : gameObject().getComponentsInChildren<Collider>(false))
        collider->setEnabled(val);
}

// Colliders and m_ccActive start off together. onUpdate switches colliders only when the flag
// changes, so the two must agree from the beginning.
void mbCapsuleCollider::onStart() {
    m_curTime = 0;
    m_ccActive = false;
    SetColliders(false);
}

void mbCapsuleCollider::onUpdate() {
    // Time is clamped to the end of the curves, where the pose then stays. With m_CurveTime 2 and
    // 0.5 s elapsed, u is 0.25; a duration of 0 or less goes straight to 1, avoiding a division by
    // zero.
    const float u = m_CurveTime > 0 ? std::min(m_curTime / m_CurveTime, 1.0f) : 1.0f;
    transform().setLocalPosition({m_X.Evaluate(u), m_Y.Evaluate(u), m_Z.Evaluate(u)});
    if (auto capsule = getComponentInChildren<CapsuleCollider>(true)) {
        capsule->setHeight(m_H.Evaluate(u));
        capsule->setRadius(m_R.Evaluate(u));
    }
    const bool on = m_Active.Evaluate(u) > 0;
    // Colliders are touched only when the curve crosses 0, not on each frame. The switch covers
    // all colliders the search finds, not just the capsule shaped above.
    if (on != m_ccActive) {
        m_ccActive = on;
        SetColliders(on);
    }
    // Time advances after the curves are read, so the first update shows their values at 0.
    m_curTime += gameTime().deltaTime();
}

// ---- mbColliderBounds

void mbColliderBounds::describe(Type<mbColliderBounds>& type) {
    type.field("m_WaitTime", &mbColliderBounds::m_WaitTime);
    type.field("m_StartOnly", &mbColliderBounds::m_StartOnly);
    type.field("m_MaxRadius", &mbColliderBounds::m_MaxRadius);
    type.field("m_MinRadius", &mbColliderBounds::m_MinRadius);
    type.field("m_Sparse", &mbColliderBounds::m_Sparse);
    type.field("m_Min", &mbColliderBounds::m_Min);
    type.field("m_Max", &mbColliderBounds::m_Max);
    type.link("m_TargetObj", &mbColliderBounds::m_TargetObj);
}

// A target set beforehand wins; otherwise the object of the renderer found in the children is
// used.
void mbColliderBounds::onStart() {
    if (!m_TargetObj)
        if (auto renderer = getComponentInChildren<Renderer>(true)) m_TargetObj = renderer->object();
    SetCollision();
}

void mbColliderBounds::onUpdate() {
    if (m_StartOnly) return;
    if (m_WaitTime > 0) {
        // The wait runs down once and is held at 0, after which SetCollision is called on each
        // update.
        m_WaitTime = std::max(m_WaitTime - gameTime().deltaTime(), 0.0f);
        if (m_WaitTime > 0) return;
    }
    SetCollision();
}

// Fits spheres to the part of the drawn bounds that lies inside the m_Min to m_Max box. The work
// is done in world space on the x and z axes, with all centres at the height of the bounds'
// centre.
void mbColliderBounds::SetCollision() {
    GameObject* target = m_TargetObj.get();
    auto renderer = target ? target->getComponent<Renderer>() : Ref<Renderer>();
    if (!renderer) return;
    m_Bounds = renderer->worldBounds();
    // Nothing moved or changed size since the last placement, so the spheres already fit.
    if (m_Bounds.center == m_LastBounds.center && m_Bounds.extents == m_LastBounds.extents) return;
    const Vector3 pos = transform().position();
    const Vector3 lo = m_Bounds.center - m_Bounds.extents, hi = m_Bounds.center + m_Bounds.extents;
    // The box travels with the object. With the object at x 0, m_Min.x at -10 and bounds from -20
    // to 4, x0 is -10 and x1 is 4, giving a width of 14. For z, the y members of m_Min and m_Max
    // are the offsets.
    const float x0 = std::max(lo.x, pos.x + m_Min.x), x1 = std::min(hi.x, pos.x + m_Max.x);
    const float z0 = std::max(lo.z, pos.z + m_Min.y), z1 = std::min(hi.z, pos.z + m_Max.y);
    const float e = x1 - x0, f = z1 - z0;
    const Vector3 c{(x0 + x1) * 0.5f, m_Bounds.center.y, (z0 + z1) * 0.5f};
    // The shorter side limits the radius, so a sphere does not stick out of the clipped area in x
    // or z. When bounds and box do not overlap, a side is negative, r falls below a positive
    // m_MinRadius and the existing spheres stay where they were.
    const float r = std::min({e / 2, f / 2, m_MaxRadius});
    // The wait and the minimum size are looked at before the step divides by the radius, and the
    // bounds are remembered only once spheres are made, so a still target still gets them.
    if (m_WaitTime > 0 || !(r >= m_MinRadius)) return;
    // The step sets how many spheres are needed. For sides 20 and 6 with m_MaxRadius 5 and
    // m_Sparse 1, r and s are 3; nx is (20 - 6) / 3 = 4.67, cut to 4, plus 2 = 6, and nz is 1. A
    // step of 0 or less gives one sphere per axis instead of dividing by it.
    const float s = m_Sparse * r;
    const int nx = e <= 2 * r || s <= 0 ? 1 : static_cast<int>((e - 2 * r) / s) + 2;
    const int nz = f <= 2 * r || s <= 0 ? 1 : static_cast<int>((f - 2 * r) / s) + 2;
    // Spheres are reused while their total is unchanged, even if the grid's shape differs, because
    // radius and centre are written anew below.
    if (static_cast<int>(m_Spheres.size()) != nx * nz) {
        for (auto& sphere : m_Spheres) destroy(sphere);
        m_Spheres.clear();
        for (int i = 0; i < nx * nz; ++i) m_Spheres.push_back(gameObject().addComponent<SphereCollider>());
    }
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < nz; ++j) {
            auto& sphere = m_Spheres[static_cast<size_t>(i * nz + j)];
            if (!sphere) continue;
            // The outer centres sit one radius inside the edges and the rest are spread evenly
            // between them. In the example of 20 by 6 they run from -7 to 7 in steps of 14 / 5 =
            // 2.8, no wider than s.
            const float ox =
                nx > 1 ? r - e / 2 + static_cast<float>(i) * (e - 2 * r) / static_cast<float>(nx - 1)
                       : r - e / 2;
            const float oz =
                nz > 1 ? r - f / 2 + static_cast<float>(j) * (f - 2 * r) / static_cast<float>(nz - 1)
                       : r - f / 2;
            sphere->setRadius(r);
            // Collider centres are local to the object, so the world position is converted back.
            sphere->setCenter(transform().inverseTransformPoint(c + Vector3(ox, 0, oz)));
        }
    m_LastBounds = m_Bounds;
}

// ---- mbColliderTorus

void mbColliderTorus::describe(Type<mbColliderTorus>& type) {
    type.field("m_RadiusMin", &mbColliderTorus::m_RadiusMin);
    type.field("m_RadiusMax", &mbColliderTorus::m_RadiusMax);
    type.field("m_Num", &mbColliderTorus::m_Num);
    type.field("m_Center", &mbColliderTorus::m_Center);
    type.field("m_StartEnable", &mbColliderTorus::m_StartEnable);
    type.field("m_Partial", &mbColliderTorus::m_Partial);
    type.field("m_CenterAng", &mbColliderTorus::m_CenterAng);
    type.field("m_RangeAng", &mbColliderTorus::m_RangeAng);
}

// m_RangeAng is the half width, and both limits are exclusive. The second test handles a range
// running past 360: centre 350 with range 30 spans 320 to 380, so 10 degrees passes as 370.
bool mbColliderTorus::AngleOk(float deg) const {
    if (!m_Partial) return true;
    const float lo = m_CenterAng - m_RangeAng, hi = m_CenterAng + m_RangeAng;
    return (deg > lo && deg < hi) || (deg + 360 > lo && deg + 360 < hi);
}

// Builds the ring once, from spheres as wide as the band. Radii 4 and 6 put the centres at 5 with
// a sphere radius of 1, so each sphere touches both edges of the band.
void mbColliderTorus::onStart() {
    if (m_Num < 2) m_Num = 2;
    const float ring = (m_RadiusMin + m_RadiusMax) / 2;
    for (int i = 0; i < m_Num; ++i) {
        // Angles come from the full count, so 8 spheres stand 45 degrees apart. A partial ring
        // leaves gaps out and does not squeeze the rest together.
        const float a = static_cast<float>(i) * 360.0f / static_cast<float>(m_Num);
        if (!AngleOk(a)) continue;
        const float rad = a * static_cast<float>(M_PI) / 180.0f;
        auto sphere = gameObject().addComponent<SphereCollider>();
        sphere->setCenter(m_Center + Vector3(ring * std::cos(rad), 0, ring * std::sin(rad)));
        sphere->setRadius((m_RadiusMax - m_RadiusMin) / 2);
        sphere->setEnabled(m_StartEnable);
    }
}

// ---- mbColliderEvent

void mbColliderEvent::describe(Type<mbColliderEvent>&) {}

void mbColliderEvent::onStart() {
    m_rigidbody = getComponent<Body>();
    m_HitCount = 0;
}

// Runs HIT_TIMER down after the last counted contact, then stops the body, so a push from a wall
// does not leave it drifting.
void mbColliderEvent::onUpdate() {
    if (m_HitWait <= 0) return;
    m_HitWait -= gameTime().deltaTime();
    if (m_HitWait <= 0) {
        m_HitWait = 0;
        m_HitCount = 0;
        if (m_rigidbody) m_rigidbody->setVelocity({});
    }
}

void mbColliderEvent::onContactEnter(const Contact& contact) {
    OnContact(contact, true);
}
void mbColliderEvent::onContactStay(const Contact& contact) {
    OnContact(contact, false);
}

// Stops the body at once; a running m_HitWait is left to expire and will stop it again.
void mbColliderEvent::onContactExit(const Contact&) {
    if (m_rigidbody) m_rigidbody->setVelocity({});
    m_HitCount = 0;
}

// Contacts are ignored until an entry manager exists and its lap time reaches 0.2. After that,
// either side of the contact may be the unit, so both are examined.
void mbColliderEvent::OnContact(const Contact& contact, bool began) {
    auto* entry = mbEntryMan::Instance();
    if (!entry || entry->LapTime() < 0.2f) return;
    auto info = getComponent<mbInfo>();
    auto party = mbPlayerMan::Instance();
    int hits = 0;
    GameObject* own = contact.collider ? &contact.collider->gameObject() : nullptr;
    GameObject* other = contact.otherCollider ? &contact.otherCollider->gameObject() : nullptr;
    if (own) {
        if (auto input = own->getComponentInParent<mbPlayerInput>()) {
            // The flag describes the shape on the far side of the contact, here the other
            // collider.
            const bool box = contact.otherCollider && dynamic_cast<BoxCollider*>(contact.otherCollider.get());
            for (const ContactPoint& point : contact.points)
                input->HitWall(point.point, point.normal, began, box);
            ++hits;
        }
    }
    // With this component on the unit itself, the other object is searched for a gimmick, first
    // directly and then at its root. An invincible party blocks the hit; with no party present it
    // goes through.
    if (info && info->m_CollisionLayer == eCollisionLayer::PLAYER && other) {
        auto gimmick = other->getComponent<mbGimmickActionBase>();
        if (!gimmick)
            if (auto root = mbInfo::GetRootObject(other)) gimmick = root->getComponent<mbGimmickActionBase>();
        if (gimmick && !(party && party->Invincible())) gimmick->HitPlayer(Ref<GameObject>(other));
    } else if (other) {
        if (auto input = other->getComponentInParent<mbPlayerInput>()) {
            // Here the unit is the other object, so the contact is turned round to give the input
            // its points and normals from the unit's side.
            const Contact reversed = contact.reversed();
            const bool box = contact.collider && dynamic_cast<BoxCollider*>(contact.collider.get());
            for (const ContactPoint& point : reversed.points)
                input->HitWall(point.point, point.normal, began, box);
            ++hits;
        }
    }
    m_HitCount += hits;
    // Each counted contact, including a lasting one, restarts the 0.1 s wait, so the count is
    // cleared only after contact reports cease or on exit.
    if (m_HitCount > 0) m_HitWait = HIT_TIMER;
}

// ---- mbColliderMark

namespace {

// Whether a score-drain statue has the unit within its search distance.
bool statueNear(mbBulletMan* bullets, const mbPlayerMan& party) {
    // A layer index beyond the table, an empty slot or a missing gimmick table all mean no statue
    // is near.
    const size_t layer = static_cast<size_t>(eCollisionLayer::MAP_GIMMICK);
    if (!bullets || layer >= bullets->m_LayersObj.size() || !bullets->m_LayersObj[layer] || !party.gimmick())
        return false;
    const float reach = party.gimmick()->JASIN_SEARCH_DISTANCE;
    for (auto& statue : bullets->m_LayersObj[layer]->getComponentsInChildren<mbGimmickAction013>())
        if (statue && statue->m_UnitDistance < reach) return true;
    return false;
}

}  // namespace

void mbColliderMark::describe(Type<mbColliderMark>& type) {
    type.link("m_TargetObj", &mbColliderMark::m_TargetObj);
}

void mbColliderMark::onStart() {
    m_CollisionMan = Ref<mbCollisionMan>(mbCollisionMan::Instance());
    m_PlayerMan = mbPlayerMan::Instance();
    m_BulletMan = Ref<mbBulletMan>(mbBulletMan::Instance());
    if (GameObject* target = m_TargetObj.get())
        m_AnimTrigger = target->getComponentInChildren<Eff_AnimatorTrigger>(true);
    // Animators are picked by object name; if several share a name, the last one found is kept.
    if (GameObject* target = m_TargetObj.get())
        for (const auto& animator : target->getComponentsInChildren<Animator>(true)) {
            if (animator->gameObject().name() == "RubRangeAnim") m_RubAnim = animator;
            if (animator->gameObject().name() == "BerserkAnim") m_BerserkAnim = animator;
        }
    const auto* etc = m_PlayerMan ? m_PlayerMan->etc().get() : nullptr;
    // Without the tuning table the sphere falls back to a radius of 12.
    if (auto sphere = getComponentInChildren<SphereCollider>(true))
        sphere->setRadius(etc ? etc->KASLI_BERSERK_DISTANCE0 : 12);
    // The marker's inner ring starts at the innermost danger radius.
    if (auto ring = getComponentInChildren<Eff_XYScaleUPShot>(true))
        ring->_xyStartScale = etc ? etc->KASLI_BERSERK_DISTANCE2 : 2.5f;
}

// Fires a trigger only when the state changes, since onUpdate passes the current state each frame.
void mbColliderMark::SetRub(bool on) {
    if (on == m_RubOn) return;
    m_RubOn = on;
    if (auto* anim = m_RubAnim.get()) anim->setTrigger(on ? "On" : "Off");
}

void mbColliderMark::onUpdate() {
    // The managers may not exist yet when this component starts, so these two are looked up again
    // until found.
    if (!m_CollisionMan) m_CollisionMan = Ref<mbCollisionMan>(mbCollisionMan::Instance());
    if (!m_PlayerMan) m_PlayerMan = mbPlayerMan::Instance();
    mbCollisionMan* man = m_CollisionMan.get();
    auto* mark = m_AnimTrigger.get();
    if (!man || !m_PlayerMan || !mark) return;
    if (m_PlayerMan->HP() >= 1) {
        // The mark also lights for a nearby statue, while the two inner levels follow the
        // collision manager alone.
        mark->_button = man->m_Danger || statueNear(m_BulletMan.get(), *m_PlayerMan);
        SetRub(man->m_Danger1);
        if (man->m_Danger2) {
            // Trigger and sound fire once on entering level 2. The hold in
            // mbCollisionMan::CheckDanger keeps m_Danger2 true across short gaps, so these do not
            // repeat for them.
            if (!m_BerserkOn) {
                if (auto* anim = m_BerserkAnim.get()) anim->setTrigger("On");
                m_BerserkOn = true;
                Sys::cSe::PlayOneShot(Sys::eSeId::UI_BTL_kasuri);
            }
            // Leaves before the switch-off below, which is reached when level 2 has ended or HP is
            // under 1.
            return;
        }
    } else {
        mark->_button = false;
        SetRub(false);
    }
    if (m_BerserkOn) {
        if (auto* anim = m_BerserkAnim.get()) anim->setTrigger("Off");
        m_BerserkOn = false;
    }
}

}  // namespace Braxo::Play
