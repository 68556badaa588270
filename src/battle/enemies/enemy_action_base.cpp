/*
 * Supplies the set-up, per-frame step, steering and floor movement that the enemy patterns share.
 * A pattern calls BaseStart once and BaseUpdate each frame, and may call NaviUpdate to move by
 * m_Velocity. m_Angle is the heading from which velocity and visible rotation are both derived, so
 * code that changes it must refresh both. Health 0 is the defeated state, which stops attacks and
 * off-screen removal in the base step.
 */
#include "battle/enemies/enemy_action_base.h"
#include "battle/effects/will_render.h"

#include "battle/bullets/bullet_man.h"
#include "battle/collision/collider_event.h"
#include "battle/collision/info.h"
#include "battle/enemies/battle_time.h"
#include "battle/enemies/monster_gimmick_action_base.h"
#include "battle/gimmicks/gimmick_action_011.h"
#include "battle/hud/ui_bar.h"
#include "battle/hud/ui_man.h"
#include "battle/party/calc.h"
#include "battle/runtime/entry_table.h"
#include "battle/runtime/floor_navi.h"
#include "battle/runtime/gimmick_info.h"
#include "battle/runtime/map_entry.h"
#include "content/master/enemy_data.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/layers.h"

namespace Braxo::Play {

// Registers these fields under their names, so the strings have to stay in step with whatever
// looks them up.
void mbEnemyActionBase::describe(Type<mbEnemyActionBase>& type) {
    type.field("m_Speed", &mbEnemyActionBase::m_Speed);
    type.field("m_AttackTime", &mbEnemyActionBase::m_AttackTime);
    type.field("m_Angle", &mbEnemyActionBase::m_Angle);
    type.field("m_Health", &mbEnemyActionBase::m_Health);
    type.field("m_Life", &mbEnemyActionBase::m_Life);
}

float mbEnemyActionBase::BattleDeltaTime() {
    return battleDeltaTime();
}
bool mbEnemyActionBase::TimeStopped() {
    return battleTimeStopped();
}

void mbEnemyActionBase::SetParams(const std::vector<float>&) {}
void mbEnemyActionBase::Extrude(Transform*) {}

void mbEnemyActionBase::onStart() {
    BaseStart();
}
void mbEnemyActionBase::onUpdate() {
    BaseUpdate();
}

void mbEnemyActionBase::InitParam(const GM::cEnemyParam& ep) {
    m_Id = static_cast<int>(ep.id);
    SetEnemyType(m_Id);
    // Must follow SetEnemyType, which resets Family to None.
    Family = ep.family;
    m_Element = ep.element;
    m_Attack = ep.attack;
    m_Life = m_Health = ep.life;
    m_Level = ep.level;
    m_Coin = ep.coin;
    m_Score = ep.score;
    m_Size = ep.size;
    // One and a half times the attack, with the fraction cut off: 101 gives 151.
    m_Attack2 = static_cast<int64_t>(static_cast<float>(ep.attack) * 1.5f);
}

void mbEnemyActionBase::InitParam(const GM::cBossParam& ep) {
    m_Id = static_cast<int>(ep.id);
    m_Element = ep.element;
    m_Level = ep.level;
    m_Size = ep.size;
    // Only the first part supplies combat values. With no parts, attack, life, coin and score keep
    // what they had.
    if (!ep.part.empty()) {
        const auto& part = ep.part.front();
        m_Attack = part.attack;
        m_Life = m_Health = part.life;
        m_Coin = part.coin;
        m_Score = part.score;
    }
}

// Clears all flags first, so an object can be given a new id without traces of the old one. An id
// outside the table stays a non-flyer without a race.
void mbEnemyActionBase::SetEnemyType(int id) {
    IsMimic = IsFly = IsKira = IsKakasi = false;
    Family = GM::eFamily::None;
    Race = GM::eEnemyRace::None;
    using R = GM::eEnemyRace;
    struct Row {
        int lo, hi;
        bool fly;
        R race;
    };
    // The ranges are inclusive and do not overlap, so row order does not affect the result. Id 160
    // falls in 156 to 165 and becomes a grounded Slime, and the separate test below also sets
    // IsKira.
    static const Row rows[] = {
        {1, 15, false, R::Slime},    {16, 30, true, R::Bee},      {31, 35, false, R::Zombi},
        {36, 45, true, R::Bomb},     {46, 50, false, R::None},    {51, 55, false, R::Wizard},
        {56, 70, true, R::Bat},      {71, 80, false, R::None},    {81, 95, true, R::JellyFish},
        {96, 110, true, R::Soul},    {111, 125, true, R::Doll},   {126, 140, false, R::None},
        {141, 155, true, R::None},   {156, 165, false, R::Slime}, {166, 180, true, R::None},
        {181, 195, false, R::None},  {196, 210, true, R::None},   {211, 225, false, R::None},
        {226, 227, false, R::Slime},
    };
    for (const Row& row : rows) {
        if (id < row.lo || id > row.hi) continue;
        IsFly = row.fly;
        Race = row.race;
        break;
    }
    IsMimic = id >= 71 && id <= 80;
    IsKira = (id >= 156 && id <= 165) || id == 226 || id == 227;
    IsKakasi = id == 9999;
}

void mbEnemyActionBase::SetLife(int64_t hp) {
    m_Life = m_Health = hp;
}
// Keeps the largest radius seen, so the order of calls does not matter. It has to be set before
// BaseStart, which applies the border offset.
void mbEnemyActionBase::SetOffset(float radius) {
    m_BorderRadius = std::max(m_BorderRadius, radius);
}

Vector3 mbEnemyActionBase::GetVelocity(float angle, float speed) {
    // The 270 degree shift maps the heading onto the x and z axes: 0 becomes 270, with cosine 0
    // and sine -1, which is straight along -z.
    const float a = (angle + 270) * static_cast<float>(M_PI) / 180.0f;
    return {std::cos(a) * speed, 0, std::sin(a) * speed};
}

float mbEnemyActionBase::AngleTo(Vector3 target) const {
    const Vector3 p = transform().position();
    const float dx = target.x - p.x, dz = target.z - p.z;
    if (dx == 0 && dz == 0) return 0;
    // Inverse of the shift in GetVelocity: a target straight along +x has atan2 0 and yields 90.
    // Results run from -90 to 270, so callers that compare headings must wrap them.
    return std::atan2(dz, dx) * 180.0f / static_cast<float>(M_PI) + 90;
}

void mbEnemyActionBase::FireTrigger(std::string_view name) {
    if (auto animator = getComponentInChildren<Animator>()) animator->setTrigger(name);
}

void mbEnemyActionBase::SetMotion(int idx) {
    auto* entry = mbEntryMan::Instance();
    // An unknown index, or an empty name below, leaves both the playing motion and m_MotionId
    // unchanged.
    if (!entry || idx < 0 || idx >= static_cast<int>(entry->m_MotionNames.size())) return;
    const std::string& name = entry->m_MotionNames[static_cast<size_t>(idx)];
    if (name.empty()) return;
    m_MotionId = idx;
    FireTrigger(name);
}

void mbEnemyActionBase::SetAngle() {
    float angle = m_Angle;
    if (m_LookAtPlayer) {
        // Leaves the rotation as it was during a time stop, so an enemy watching the unit does not
        // keep turning.
        if (TimeStopped()) return;
        if (auto* bullets = mbBulletMan::Instance()) {
            const Vector3 p = transform().position();
            // Directly above or below the unit there is no direction to it, so m_Angle is used
            // instead of the 0 that AngleTo would return.
            if (bullets->m_PlayerPos.x != p.x || bullets->m_PlayerPos.z != p.z)
                angle = AngleTo(bullets->m_PlayerPos);
        }
    }
    static const TypeInfo* rotate = TypeInfo::find("Braxo.Play.mbRotate");
    // Retries a lookup that failed on first use; once found, the type is kept for all enemies.
    if (!rotate) rotate = TypeInfo::find("Braxo.Play.mbRotate");
    if (rotate) {
        if (auto component = gameObject().getComponentInChildren(*rotate))
            if (const FieldInfo* field = rotate->field("m_RotAngle")) {
                *static_cast<float*>(field->in(component.get())) = m_CenterAngle - angle;
                return;
            }
    }
    // Reached when there is no such component or field, so the whole object is turned instead.
    transform().setRotation(Quaternion::euler({0, m_CenterAngle - angle, 0}));
}

// Moves targetAngle toward angle2 the short way round, by at most maxAngle per call, so the
// turning rate depends on how often it is called. The difference is measured from m_Angle, not
// from targetAngle. With m_Angle and targetAngle at 170, angle2 at 200 and a limit of 20, 200
// becomes -160, the difference -330 wraps to 30, and the result 190 wraps to -170.
void mbEnemyActionBase::AimAngle(float& targetAngle, float angle2, float maxAngle) {
    if (auto* hud = mbUIMan::Instance(); hud && hud->isPaused()) return;
    float d = (angle2 >= 180 ? angle2 - 360 : angle2) - m_Angle;
    if (d >= 180) d -= 360;
    if (d <= -180) d += 360;
    if (d > 0) {
        targetAngle += std::min(maxAngle, d);
        if (targetAngle >= 180) targetAngle -= 360;
    } else if (d < 0) {
        targetAngle -= std::min(maxAngle, -d);
        if (targetAngle <= -180) targetAngle += 360;
    }
}

// Returns the unlimited angle to the unit, while targetAngle receives only the limited step.
// Without a bullet manager it aims at 0.
float mbEnemyActionBase::AimToPlayer(float& targetAngle, float maxAngle) {
    float angle = 0;
    if (auto* bullets = mbBulletMan::Instance()) angle = AngleTo(bullets->m_PlayerPos);
    AimAngle(targetAngle, angle, maxAngle);
    return angle;
}

void mbEnemyActionBase::RefreshVelocity() {
    m_Velocity = (m_Health == 0 || m_WaitStart > 0) ? Vector3() : GetVelocity(m_Angle, m_Speed);
}

bool mbEnemyActionBase::CheckCollision(Vector3 pos3) const {
    // Flyers pass over holes, so that layer counts only for walkers.
    const uint32_t mask =
        IsFly ? Layers::mask({"MapGimmick", "Obstacle"}) : Layers::mask({"MapGimmick", "Obstacle", "Hole"});
    for (const auto& collider : Physics::overlapSphere(pos3, SENSOR_RADIUS, mask)) {
        auto root = mbInfo::GetRootObject(collider ? &collider->gameObject() : nullptr);
        // Objects carrying mbGimmickAction011 do not block, nor do colliders without a root
        // object.
        if (root && !root->getComponent<mbGimmickAction011>()) return true;
    }
    return false;
}

bool mbEnemyActionBase::WillRender() const {
    auto watcher = m_WillRender.get();
    return watcher && watcher->Visible();
}

void mbEnemyActionBase::BaseStart() {
    // Repeated calls do nothing, which keeps the border offset below from being added twice.
    if (m_Started) return;
    m_Started = true;
    m_c1 = cCalc::GetMainCamera(false);
    if (auto renderer = getComponentInChildren<Renderer>()) m_WillRender = mbWillRender::Watch(*renderer);
    m_OutTime = 0;
    // A timer of 0 means already fired, so a missing or negative attack time becomes a tiny
    // positive one and the patterns start almost at once after the appear delay.
    m_AttackTimer = m_AttackTime > 0 ? m_AttackTime : 0.001f;
    if (m_StageObj) m_MapEntry = m_StageObj->getComponentInChildren<mbMapEntry>(true);
    m_ShotCollision = {};
    for (const auto& sphere : gameObject().getComponentsInChildren<SphereCollider>(false)) {
        // Spheres with a collider event component are passed over; the first one without it
        // becomes the shot collision.
        if (sphere->gameObject().getComponent<mbColliderEvent>()) continue;
        m_ShotCollision = sphere->object();
        break;
    }
    m_EntryMan = Ref<mbEntryMan>(mbEntryMan::Instance());
    if (m_EntryMan) m_EntryTable = m_EntryMan->EntryTable();
    if (m_BorderRadius > 0 && m_EntryMan)
        transform().setLocalPosition(
            transform().localPosition() +
            m_EntryMan->GetBorderOffset(static_cast<int>(m_BorderFlags), m_BorderRadius));
    m_GimmickInfo = getComponentInChildren<mbGimmickInfo>(true);
}

void mbEnemyActionBase::BaseUpdate() {
    // The HP bar and the off-screen count use the plain frame time and go on during a time stop,
    // unlike the appear delay and attack timer below.
    const float dt = gameTime().deltaTime();
    if (m_HPBarCount > 0) {
        m_HPBarCount -= dt;
        if (m_HPBarCount < 0) {
            m_HPBarCount = 0;
            if (auto* bar = m_HPBar.get()) bar->m_TargetObj = {};
            m_HPBar = {};
        }
        // Read again after the release above, so a bar dropped in this frame is not written to.
        if (auto* bar = m_HPBar.get(); bar && m_DirtyHP) {
            bar->m_Rate = m_Life > 0 ? static_cast<float>(m_Health) / static_cast<float>(m_Life) : 0;
            m_DirtyHP = false;
        }
    }
    // The bar is handled first so that it can still show the final hit and expire after defeat.
    if (m_Health == 0) return;
    if (auto* watcher = m_WillRender.get()) {
        if (!watcher->Visible()) {
            const Vector3 p = transform().position();
            // Being unseen counts only once the enemy has entered the screen or lies outside the
            // action range, here x -15 to 15 and z -30 to 30. One that waits off screen inside the
            // range is left alone.
            if (watcher->m_EnterScreen || !m_ActionRange.contains({p.x, p.z})) m_OutTime += dt;
            if (m_OutTime >= OVER_TIME) {
                destroy(object());
                return;
            }
        }
    }
    const float bdt = BattleDeltaTime();
    if (m_WaitStart > 0) {
        m_WaitStart = std::max(m_WaitStart - bdt, 0.0f);
        // Attack time does not run during the appear delay, nor in the frame that ends it.
        return;
    }
    if (m_AttackTimer > 0) {
        m_AttackTimer -= bdt;
        if (m_AttackTimer <= 0) {
            // Setting the timer to exactly 0 closes the outer test, so the patterns are launched
            // once.
            m_AttackTimer = 0;
            for (size_t i = 0; i < m_BulletPatternIndex.size(); ++i)
                startRoutine(LaunchAction(static_cast<int>(i)));
        }
    }
}

void mbEnemyActionBase::NaviUpdate(bool ignoreMap) {
    const float dt = BattleDeltaTime();
    m_NaviRotWait = std::max(m_NaviRotWait - dt, 0.0f);
    Vector3 drift;
    if (!ignoreMap) {
        if (auto* map = m_MapEntry ? m_MapEntry.get() : mbMapEntry::Instance())
            drift = map->GetSpeed() * -1.0f;
    }
    mbFloorNavi* navi = mbFloorNavi::Instance();
    Transform& t = transform();
    if (!navi) {
        t.setPosition(t.position() + m_Velocity * dt);
        return;
    }
    const auto mode = IsFly ? mbFloorNavi::eCheckType::FLOATING_TYPE : mbFloorNavi::eCheckType::WALKING_TYPE;
    const float scale = m_GimmickInfo ? m_GimmickInfo->m_EntryScale : 0;
    // Points from the centre to the leading edge, so the floor is tested ahead of the enemy. It is
    // taken off again before the position is written.
    const Vector3 probe = m_Velocity.sqrMagnitude() > 0 ? m_Velocity.normalized() * scale : Vector3();
    const Vector3 pos = t.position();
    const Vector3 from = pos + probe;
    const Vector3 target = pos + (drift + m_Velocity) * dt + probe;
    const Vector3 f = navi->GetFloor(from, target, mode, scale, m_CacheMap, m_CacheTri);
    // The floor query returning the target unchanged means the whole step is walkable. Only then,
    // and with no obstacle there, does the enemy move normally and forget its avoidance side.
    if (f == target && !CheckCollision(f)) {
        t.setPosition(f - probe);
        if (m_NaviRotDirection != 0) m_NaviRotWait = NAVI_ROT_WAIT;
        m_NaviRotDirection = 0;
        return;
    }
    // Outside the camera view the enemy takes whatever position the floor query allows and does
    // not start avoiding.
    if (!cCalc::IsInCamera({from.x, from.z}, -0.1f * scale)) {
        t.setPosition(f - probe);
        return;
    }
    if (m_NaviRotDirection == 0) {
        // Tries 15, 45, 75 degrees and so on up to 165, the negative side first at each offset.
        // The side found is kept until the way is clear, so the enemy does not waver between the
        // two. If none is free, the direction stays 0 and the search repeats on the next call.
        for (float offset = AVOID_ROT_STEP * 0.5f; offset < 180 && m_NaviRotDirection == 0;
             offset += AVOID_ROT_STEP) {
            for (float side : {-1.0f, 1.0f}) {
                const Vector3 q = from + GetVelocity(m_Angle + side * offset, scale);
                if (!CheckCollision(q) && navi->GetFloorOne(q, mode, 0.1f, m_CacheMap, m_CacheTri)) {
                    m_NaviRotDirection = side;
                    break;
                }
            }
        }
        // Tells patterns that avoidance has taken over the heading; the timed turn in
        // mbEnemyAction004 stops writing m_Angle from then on.
        m_NaviDone = true;
    }
    // While turning away the enemy stands still relative to the map and moves only with its
    // scrolling.
    t.setPosition(pos + drift * dt);
    // At speed 1 the heading turns 30 degrees per second, at speed 2 it turns 60.
    m_Angle += dt * m_NaviRotDirection * AVOID_ROT_SPEED * m_Speed;
    if (m_Angle < 0)
        m_Angle += 360;
    else if (m_Angle > 360)
        m_Angle -= 360;
    // An enemy that watches the unit takes its facing from there, so a changed heading does not
    // affect it.
    if (!m_LookAtPlayer) SetAngle();
}

void mbEnemyActionBase::Kill() {
    // Makes repeated calls harmless: the death trigger fires only on the change from living to
    // defeated.
    if (m_Health <= 0) return;
    m_Health = 0;
    FireTrigger("Dead");
}

float mbEnemyActionBase::GetShieldEffect() const {
    if (auto* barrier = m_ReflectBarrier.get()) {
        auto gimmick = barrier->getComponentInChildren<mbMonsterGimmickActionBase>(true);
        // A living barrier gimmick takes precedence over the shields and gives 0.
        if (gimmick && gimmick->m_Health > 0) return 0;
    }
    for (const auto& shield : m_Shields) {
        auto* object = shield.get();
        if (!object) continue;
        auto gimmick = object->getComponentInChildren<mbMonsterGimmickActionBase>(true);
        // The first living shield decides alone and rates are not combined: a dead shield followed
        // by a living one with rate 0.3 gives 0.3.
        if (gimmick && gimmick->m_Health > 0) return gimmick->m_DamageRate;
    }
    return 1;
}

}  // namespace Braxo::Play
