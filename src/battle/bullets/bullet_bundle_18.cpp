// The wizard's magic and the other single-object skill bullets, by the skill that fired them.
#include "battle/bullets/bullet_bundle_18.h"

#include <algorithm>
#include <cmath>

#include "battle/bullets/bullet_kit.h"
#include "battle/bullets/bullet_man.h"
#include "battle/collision/collision_info.h"
#include "battle/collision/collision_man.h"
#include "battle/collision/info.h"
#include "battle/enemies/boss_action_main.h"
#include "battle/enemies/enemy_action_base.h"
#include "battle/enemies/monster_gimmick_action_base.h"
#include "battle/gimmicks/gimmick_action_base.h"
#include "battle/party/calc.h"
#include "battle/party/player_man.h"
#include "battle/party/wizard_eigenvalue.h"
#include "battle/runtime/entry_man.h"
#include "battle/skills/skill_info.h"
#include "core/sound/se.h"
#include "engine/audio/audio_source.h"
#include "engine/base/easing.h"
#include "engine/base/numbers.h"
#include "engine/physics/collider.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {

using namespace BulletKit;
using Skill = GM::eActionSkill;
using eAttackType = mbPlayerActionBase::eAttackType;

namespace {

// A bullet that is fading stays visible for a while, so its colliders are disabled to keep it from
// taking part in collisions meanwhile.
void collidersOff(GameObject& obj) {
    for (const auto& collider : obj.getComponentsInChildren<Collider>(true)) collider->setEnabled(false);
}

// The low byte of the serial number is the place within a group: 0x200 is a first member, 0x201 is
// not. It lets a sound play once for the group instead of once per bullet.
bool firstOfGroup(const cBulletWork& w) {
    return (w.m_SerialNo & 0xFF) == 0;
}

// The point a bolt or lock-on bullet aims at: its target's sphere centre, else its position.
Vector3 aimPoint(const GameObject& target, bool useSphere) {
    if (useSphere) {
        if (auto sphere = target.getComponentInChildren<SphereCollider>())
            return sphere->transform().transformPoint(sphere->center());
    }
    return target.transform().position();
}

}  // namespace

void mbBulletBundle18::describe(Type<mbBulletBundle18>& type) {
    type.field("m_StartScale", &mbBulletBundle18::m_StartScale);
    type.field("m_ActionSkill", &mbBulletBundle18::m_ActionSkill);
    type.field("m_Bolts", &mbBulletBundle18::m_Bolts);
    type.field("m_LockOnLength", &mbBulletBundle18::m_LockOnLength);
}

// Prepares the one bullet this object stands for, whose state is the front record of m_BulletWork.
// Without a bullet manager or a record it stops after StartBase, and no skill is set up.
void mbBulletBundle18::onStart() {
    StartBase();
    auto* man = mbBulletMan::Instance();
    if (!man || m_BulletWork.empty()) return;
    cBulletWork& w = m_BulletWork.front();
    m_Eman = Ref<mbEntryMan>(mbEntryMan::Instance());
    if (const cBulletLaunchBase* B = BaseOf(w.m_BaseIdx)) m_LaunchSpeed = B->m_LaunchSpeed;
    if (auto player = mbPlayerMan::Instance()) m_PlayIndex = player->PlayIndex();
    switch (m_ActionSkill) {
        case Skill::MagicSword:
            if (!m_MagicShieldObj) break;
            m_ShieldCollisionOn = false;
            {
                const size_t layer = static_cast<size_t>(eCollisionLayer::PLAYER_SHIELD);
                Transform* parent = layer < man->m_LayersObj.size() && man->m_LayersObj[layer]
                                        ? &man->m_LayersObj[layer]->transform()
                                        : nullptr;
                // The shield's collision lives on a separate object under the PLAYER_SHIELD layer,
                // with its own mbInfo. It is not a child of the visible shield, so onUpdate has to
                // copy position and capsule state across each frame.
                m_ShieldObj = GameObject::create("shield", parent);
                m_ShieldObj->transform().setPosition(m_MagicShieldObj->transform().position());
                m_ShieldObj->transform().setRotation(m_MagicShieldObj->transform().rotation());
                m_ShieldObj->addComponent<mbInfo>()->m_CollisionLayer = eCollisionLayer::PLAYER_SHIELD;
                m_ShieldCollider1 = m_MagicShieldObj->getComponentsInChildren<CapsuleCollider>(true);
                m_ShieldCollider2.clear();
                // Copy k belongs to source capsule k; onUpdate relies on both lists having the
                // same order.
                for (size_t k = 0; k < m_ShieldCollider1.size(); ++k) {
                    const auto& from = m_ShieldCollider1[k];
                    auto sub = GameObject::create("sub" + std::to_string(k), &m_ShieldObj->transform());
                    sub->transform().setLocalPosition(from->transform().localPosition());
                    sub->transform().setLocalRotation(from->transform().localRotation());
                    auto copy = sub->addComponent<CapsuleCollider>();
                    copy->setRadius(from->radius());
                    copy->setCenter(from->center());
                    copy->setHeight(from->height());
                    copy->setDirection(from->direction());
                    copy->setEnabled(from->enabled());
                    m_ShieldCollider2.push_back(copy);
                }
            }
            break;
        case Skill::Tornado:
            // The flag records that this bullet started the loop, so that onDestroy stops only
            // what was started here.
            m_TornadoPlaySe = true;
            if (m_Eman) m_Eman->PlaySe(Sys::eSeId::PL_ACT_TORNADO_move_loop);
            // Headings are measured from x towards z, so 90 points straight up the field.
            w.m_Angle = 90;
            break;
        case Skill::ReflectStorm:
            if (firstOfGroup(w)) {
                m_ReflectStormPlaySe = true;
                if (m_Eman) m_Eman->PlaySe(Sys::eSeId::PL_ACT_STORM_move_loop);
            }
            m_ID = 10046;
            break;
        case Skill::StickyBolt:
        case Skill::BranchBolt:
            if (!m_Bolts.empty()) {
                // One target slot and one rate per bolt. SteerBolts reads m_Rates[0] without a
                // check, so this sizing must come before any steering.
                m_Targets.assign(m_Bolts.size(), Ref<GameObject>());
                m_Rates.assign(m_Bolts.size(), 0.0f);
                startRoutine(BoltSparkAction());
            }
            break;
        case Skill::LockOnMagic:
            if (firstOfGroup(w)) Sys::cSe::PlayOneShot(Sys::eSeId::PL_ACT_LOCKONMAGIC_shot);
            startRoutine(LockOnMagicAction());
            break;
        case Skill::DoubleSpear:
            break;
        default:
            if (m_ID == 61) m_AudioSource = Sys::cSe::Play(Sys::eSeId::PL_BOM_HUJO_energy_loop, true);
            break;
    }
}

Routine mbBulletBundle18::BoltSparkAction() {
    co_await seconds(0.1f);
    m_AudioSource = Sys::cSe::Play(Sys::eSeId::PL_ACT_BOLT_spark_loop, true);
}

// Flies a lock-on bullet along a curve and then removes it. m_Targets[0] is the target, m_Rates[0]
// the share of the path already covered and m_Rates[1] the sideways spread. onUpdate leaves this
// skill alone after UpdateBase, so the routine alone sets the position here.
Routine mbBulletBundle18::LockOnMagicAction() {
    auto player = mbPlayerMan::Instance();
    const auto wizard = player ? player->wizard() : nullptr;
    if (!wizard || m_BulletWork.empty()) co_return;
    // Short lists are padded so the fixed indexes below are valid; an empty target slot simply
    // means flying without a target.
    if (m_Rates.size() < 2) m_Rates.resize(2, 0.0f);
    if (m_Targets.empty()) m_Targets.resize(1);
    const Vector3 start = transform().position();
    const int segments = std::max(static_cast<int>(wizard->LOCK_ON_MAGIC_LASER_SEGMENT), 1);
    // Spread 0 gives -45 degrees, 0.5 gives 0 and 1 gives +45, which fans a group out to both
    // sides.
    const float theta = (m_Rates[1] - 0.5f) * 90;
    float rate = m_Rates[0];
    Vector3 velocity;
    while (rate < 1) {
        const float dt = gameTime().deltaTime();
        // Progress is a share of the path, not a distance, so near and far targets take equally
        // long. A speed of 5 adds 0.5 per second, or two seconds from 0.
        rate += dt * wizard->LOCK_ON_MAGIC_LASER_SPEED * 0.1f;
        // Looked up afresh each frame, so the curve bends after a moving target. If the target
        // vanishes, the end becomes a fixed point: at 45 degrees, about x 7.07 and z 20.
        const Vector3 target = m_Targets[0] ? aimPoint(*m_Targets[0], m_UseSphereCollider)
                                            : Vector3(10 * std::sin(Rad(theta)), 0, 20);
        const Vector3 tips[] = {start,
                                start + Vector3(std::sin(Rad(theta)) * wizard->LOCK_ON_MAGIC_LASER_MIDX,
                                                std::cos(Rad(theta)) * wizard->LOCK_ON_MAGIC_LASER_MIDY,
                                                wizard->LOCK_ON_MAGIC_LASER_MIDZ),
                                target};
        const std::vector<Vector3> path = catmullRomPath(tips, segments);
        Vector3 next = target;
        if (rate < 1 && path.size() > 1) {
            const float C = static_cast<float>(path.size() - 1);
            // With 9 path points C is 8; at rate 0.3 the position is 2.4, so k is 2 and the bullet
            // sits 0.4 of the way from point 2 to point 3. The cap keeps k + 1 inside the path.
            const int k = std::min(static_cast<int>(rate * C), static_cast<int>(path.size()) - 2);
            next = Vector3::lerpUnclamped(path[static_cast<size_t>(k)], path[static_cast<size_t>(k + 1)],
                                          rate * C - static_cast<float>(k));
        }
        // Remembers the speed of the last step, with which a bullet without a target flies on
        // after the curve ends. A frame of zero length would otherwise divide by zero.
        velocity = dt > 0 ? (next - transform().position()) / dt : Vector3();
        transform().setPosition(next);
        co_await nextFrame();
    }
    if (m_Targets[0]) {
        if (auto root = mbInfo::GetRootObject(m_Targets[0])) {
            cCalc::ExecDamage(root, transform().position(), true, eAttackType::SKILL1, 1, m_PlayIndex);
            auto enemy = root->getComponent<mbEnemyActionBase>();
            auto info = getComponent<mbSkillInfo>();
            auto* collision = mbCollisionMan::Instance();
            // Health is read after ExecDamage, so the chain starts only if the enemy is down once
            // this hit has landed, and only if the shooter has the passive skill.
            if (enemy && enemy->m_Health < 1 && info && player && collision &&
                player->GetPassiveSkillRate(GM::ePassiveSkill::ImpactChain, info->m_PlayerIndex) > 0)
                collision->ImpactChain(transform().position(), info->m_PlayerIndex,
                                       player->GetElement(info->m_PlayerIndex));
        }
        velocity = Vector3();
    }
    // A bullet that had a target stands still for these 1.5 seconds, its velocity having been
    // cleared; one without drifts on.
    for (float left = 1.5f; left > 0; left -= gameTime().deltaTime()) {
        transform().setPosition(transform().position() + velocity * gameTime().deltaTime());
        co_await nextFrame();
    }
    destroy(object());
}

// Ends the bullet when its skill is None or one of the two bolts. Other skills are touched only if
// their life is already 0; Tornado and ReflectStorm are ended by the HP test in onUpdate instead.
void mbBulletBundle18::PlayerDead() {
    if (m_BulletWork.empty()) return;
    cBulletWork& w = m_BulletWork.front();
    if (w.m_Fade >= 0 && (m_ActionSkill == Skill::None || m_ActionSkill == Skill::StickyBolt ||
                          m_ActionSkill == Skill::BranchBolt))
        w.m_Life = 0;
    if (w.m_Life == 0) {
        w.m_Fade = 1;
        collidersOff(gameObject());
    }
}

// Loops do not end with the object by themselves here, so each one started is stopped. Clearing
// the handle and the flags makes a repeated call harmless.
void mbBulletBundle18::onDestroy() {
    if (auto* source = m_AudioSource.get()) source->stop();
    m_AudioSource.reset();
    if (m_ReflectStormPlaySe && m_Eman) m_Eman->StopSe(Sys::eSeId::PL_ACT_STORM_move_loop);
    if (m_TornadoPlaySe && m_Eman) m_Eman->StopSe(Sys::eSeId::PL_ACT_TORNADO_move_loop);
    m_ReflectStormPlaySe = false;
    m_TornadoPlaySe = false;
}

namespace {

constexpr int ATTACHED_TO_HOST = 1;  // the monster gimmick that rides on an enemy or a boss

// A host must be an enemy or a boss with at least 1 health; a null host or any other object counts
// as dead.
bool liveHost(const Ref<GameObject>& host) {
    if (!host) return false;
    if (auto enemy = host->getComponentInChildren<mbEnemyActionBase>()) return enemy->m_Health >= 1;
    if (auto boss = host->getComponentInChildren<mbBossActionMain>()) return boss->health() >= 1;
    return false;
}

bool liveMapGimmick(const mbGimmickActionBase& g) {
    return g.m_Health > 0 && g.WillRender();
}

bool liveMonsterGimmick(const mbMonsterGimmickActionBase& g) {
    if (g.m_Health <= 0 || !g.WillRender()) return false;
    // A gimmick that rides on a host lives only as long as the host, whatever its own health says.
    return g.m_ActionTypeId != ATTACHED_TO_HOST || liveHost(g.m_TargetObj);
}

}  // namespace

// Decides what a bolt does with the target it holds: Follow moves its end along, Stay keeps the
// target but leaves the end where it is, and Lost lets go. The kind of target is read from the
// layer of the root's parent. A root without such a parent is followed without any life test.
mbBulletBundle18::eBoltTarget mbBulletBundle18::JudgeBoltTarget(const GameObject& root) {
    auto held = [](bool alive) { return alive ? eBoltTarget::Follow : eBoltTarget::Lost; };
    Transform* parent = root.transform().parent();
    auto container = parent ? parent->gameObject().getComponent<mbCollisionInfo>() : Ref<mbCollisionInfo>();
    if (!container) return eBoltTarget::Follow;
    switch (container->m_CollisionLayer) {
        case eCollisionLayer::ENEMY:
            if (auto enemy = root.getComponentInChildren<mbEnemyActionBase>())
                return held(enemy->m_Health >= 1 && enemy->m_Id >= 1 && enemy->WillRender());
            if (auto boss = root.getComponentInChildren<mbBossActionMain>()) return held(boss->health() >= 1);
            return eBoltTarget::Lost;
        case eCollisionLayer::MAP_GIMMICK:
            if (auto g = root.getComponent<mbGimmickActionBase>()) return held(liveMapGimmick(*g));
            return eBoltTarget::Follow;
        case eCollisionLayer::TOMB_STONE:
            if (auto g = root.getComponent<mbMonsterGimmickActionBase>()) return held(liveMonsterGimmick(*g));
            return eBoltTarget::Lost;
        // This layer can hold either kind of gimmick, so both are tried before settling for Stay.
        case eCollisionLayer::MONSTER_GIMMICK:
            if (auto g = root.getComponent<mbGimmickActionBase>()) return held(liveMapGimmick(*g));
            if (auto g = root.getComponent<mbMonsterGimmickActionBase>()) return held(liveMonsterGimmick(*g));
            return eBoltTarget::Stay;
        default:
            return eBoltTarget::Follow;
    }
}

// An attached gimmick is aimed at through its host's position; everything else uses its own sphere
// centre or position.
Vector3 mbBulletBundle18::BoltAimPoint(const GameObject& target, const GameObject& root) {
    if (auto g = root.getComponent<mbMonsterGimmickActionBase>();
        g && g->m_ActionTypeId == ATTACHED_TO_HOST && g->m_TargetObj)
        return g->m_TargetObj->transform().position();
    return aimPoint(target, true);
}

// Moves the far end of each bolt effect. A bolt with a valid target tracks it; one that has lost
// its target swings back to rest and then looks for another. Index 0 is skipped as a bolt, and
// m_Rates[0] serves as the swing-back progress shared by all of them.
void mbBulletBundle18::SteerBolts(float dt) {
    auto* man = mbBulletMan::Instance();
    for (size_t i = 1; i < m_Bolts.size() && i < m_Targets.size(); ++i) {
        auto* bolt = m_Bolts[i].get();
        auto volt = bolt ? FindEffect(*bolt, "Eff_StickyVolt") : Ref<Component>();
        if (!volt) continue;
        if (auto* target = m_Targets[i].get()) {
            auto root = mbInfo::GetRootObject(m_Targets[i]);
            const eBoltTarget judged = root ? JudgeBoltTarget(*root) : eBoltTarget::Lost;
            if (judged == eBoltTarget::Lost) {
                // No continue here: with the slot emptied, the bolt starts its way back in this
                // same frame.
                m_Targets[i].reset();
            } else {
                if (judged == eBoltTarget::Follow)
                    SetEffectVector3(*volt, "_targetWoldPos",
                                     cCalc::GetPlaneYPos(man ? man->m_c1 : Ref<Camera>(),
                                                         BoltAimPoint(*target, *root), BOLT_Y));
                continue;
            }
        }
        // The lock is set on the first catch and not cleared here, so it tells a bolt that has
        // held a target from one that never has. The latter has nothing to swing back from and
        // searches at once.
        const bool locked = EffectBool(*volt, "_hitPositionLock");
        if (locked) {
            const float length = EffectFloat(*volt, "_length");
            const float angle = EffectFloat(*volt, "_angle");
            // This angle is measured from z towards x, unlike m_Angle. Length 0.5 and angle 90 put
            // the rest point 5 units along x from the bullet.
            const Vector3 rest = transform().position() + Vector3(10 * length * std::sin(Rad(angle)), 0,
                                                                  10 * length * std::cos(Rad(angle)));
            const Vector3 end = EffectVector3(*volt, "_targetWoldPos");
            if (m_Rates[0] >= 1) {
                SetEffectVector3(*volt, "_targetWoldPos", rest);
            } else {
                // Takes about 0.1 s. The blend starts from the current end, not the original one,
                // so it closes in ever faster: with frames of 0.02 s it covers 0.2 of the gap,
                // then 0.4 of what remains.
                m_Rates[0] = std::min(m_Rates[0] + dt * 10, 1.0f);
                SetEffectVector3(*volt, "_targetWoldPos", Vector3::lerp(end, rest, m_Rates[0]));
            }
            // The search waits until the end is back at rest; in the frame where the rate reaches
            // 1 it goes straight on.
            if (m_Rates[0] != 1) continue;
        }
        Vector3 from = bolt->transform().position();
        // The search starts from the bolt's collider if it has one, while the range test below
        // measures from the bolt itself.
        if (auto collider = bolt->getComponentInChildren<Collider>()) from = collider->transform().position();
        Vector3 offset;
        auto target = cCalc::GetNearestTarget(from, offset, 0);
        if (!target) continue;
        const Vector3 point =
            cCalc::GetPlaneYPos(man ? man->m_c1 : Ref<Camera>(), aimPoint(*target, true), BOLT_Y);
        const Vector3 floor =
            cCalc::GetFloorPos(man ? man->m_c1 : Ref<Camera>(), bolt->transform().position());
        if ((point - floor).magnitude() < m_LockOnLength) {
            SetEffectBool(*volt, "_hitPositionLock", true);
            SetEffectBool(*volt, "_targetBootn", true);
            SetEffectVector3(*volt, "_targetWoldPos", point);
            m_Targets[i] = target;
            // Back to 0, so that the next loss swings back gradually instead of jumping.
            m_Rates[0] = 0;
        }
    }
}

// Runs the front record through its life: m_Fade is 0 while it flies, above 0 while it shrinks and
// -1 once removal is under way. The life tests come first and the movement after them, so a life
// or age limit changed by the movement takes effect on the next update. Movement goes on during
// the fade.
void mbBulletBundle18::onUpdate() {
    UpdateBase();
    if (m_ActionSkill == Skill::LockOnMagic || m_BulletWork.empty()) return;
    auto* man = mbBulletMan::Instance();
    if (!man) return;
    cBulletWork& w = m_BulletWork.front();
    const float dt = gameTime().deltaTime();
    w.m_Age += dt;
    auto player = mbPlayerMan::Instance();
    if (w.m_Fade > 0) {
        w.m_Fade = clamp01(w.m_Fade - dt * m_FadeOutSpeed);
        transform().setLocalScale(Vector3(1, 1, 1) * (w.m_Fade * m_StartScale));
        if (w.m_Fade <= 0) {
            // Removal is delayed slightly, and -1 keeps an update in between from treating the
            // bullet as flying again.
            w.m_Fade = -1;
            destroy(object(), 0.01f);
        }
    } else if (w.m_Fade == 0) {
        const bool bound = m_ActionSkill == Skill::None || m_ActionSkill == Skill::Tornado ||
                           m_ActionSkill == Skill::ReflectStorm || m_ActionSkill == Skill::StickyBolt ||
                           m_ActionSkill == Skill::BranchBolt;
        // These skills end with the player's HP, the rest fly on. Setting the life to 0 lets the
        // next test start the fade in the same frame.
        if (player && player->HP() == 0 && bound) w.m_Life = 0;
        if (w.m_Age >= w.m_LifeTime || w.m_Life == 0) {
            w.m_Fade = 1;
            collidersOff(gameObject());
        } else if ((m_ActionSkill == Skill::Tornado || m_ActionSkill == Skill::ReflectStorm) && player &&
                   player->PlayIndex() != m_PlayIndex) {
            w.m_Fade = 1;
        }
    }
    float speed = m_LaunchSpeed;
    // Speed builds up from zero: with m_GrowSpeed 2 it is half at age 0.25 and full from 0.5 on.
    if (m_Grow && w.m_Age * m_GrowSpeed < 4) speed *= clamp01(w.m_Age * m_GrowSpeed);
    const float heading = w.m_Angle;
    auto straight = [&](float angle) { return Dir(angle) * (speed * dt); };
    switch (m_ActionSkill) {
        case Skill::MagicSword: {
            if (!m_MagicShieldObj) break;
            if (m_ShieldObj) m_ShieldObj->transform().setPosition(m_MagicShieldObj->transform().position());
            bool on = false;
            for (size_t k = 0; k < m_ShieldCollider1.size() && k < m_ShieldCollider2.size(); ++k) {
                auto* from = m_ShieldCollider1[k].get();
                auto* to = m_ShieldCollider2[k].get();
                if (!from || !to) continue;
                to->transform().setLocalPosition(from->transform().localPosition());
                to->transform().setLocalRotation(from->transform().localRotation());
                to->setRadius(from->radius());
                to->setCenter(from->center());
                to->setHeight(from->height());
                to->setEnabled(from->enabled());
                on = on || from->enabled();
            }
            // All capsules off means two things: before the first was enabled the shield is still
            // waiting, afterwards it is over. m_ShieldCollisionOn tells them apart, and on the
            // second the copies are destroyed.
            if (m_ShieldCollisionOn && !on) {
                m_MagicShieldObj.reset();
                if (m_ShieldObj) destroy(m_ShieldObj);
            } else if (!m_ShieldCollisionOn && on) {
                m_ShieldCollisionOn = true;
            }
            break;
        }
        case Skill::Tornado: {
            const auto wizard = player ? player->wizard() : nullptr;
            const Vector3 p = transform().position();
            Vector3 v;
            float d;
            // The nearest target within the angle is preferred; otherwise the fixed point from the
            // wizard's values is the goal.
            if (wizard && cCalc::GetNearestTargetAngle(p, v, wizard->TORNADO_ANGLE, 0)) {
                d = Vector2(v.x, v.z).magnitude();
            } else {
                const Vector3 fixed = wizard ? wizard->TORNADO_TARGET_POS : Vector3(0, 0, 10);
                v = Vector3(fixed.x - p.x, 0, fixed.z - p.z);
                d = v.magnitude();
            }
            float wanted = 90;
            if (wizard && d >= wizard->TORNADO_LENGTH_MIN && d <= wizard->TORNADO_LENGTH_MAX &&
                (v.x != 0 || v.z != 0)) {
                const float a = std::atan2(v.z, v.x) * kRad2Deg;
                // The goal counts only near straight ahead. With TORNADO_ANGLE 60, headings from
                // 60 to 120 are taken, while a goal at x 5, z 5 gives 45 and leaves 90 wanted.
                if (std::abs(a - 90) <= wizard->TORNADO_ANGLE / 2) wanted = a;
            }
            // The tornado turns towards the wanted heading by a limited step, so it curves instead
            // of snapping round.
            if (const cBulletLaunchBase* B = BaseOf(w.m_BaseIdx)) Home(w.m_Angle, wanted, TurnStep(*B, dt));
            transform().setPosition(p + straight(w.m_Angle));
            if (transform().position().z > OUT_VAL_Z_PLUS1) w.m_Life = 0;
            break;
        }
        case Skill::ReflectStorm: {
            Vector3 p = transform().position();
            Vector3 v = Dir(heading) * speed;
            float angle = heading;
            // A wall reflects only a bullet moving outward. Without the direction test, one still
            // outside on the next frame would be turned back again and stick to the wall.
            if ((v.x > 0 && p.x > OUT_VAL_X_PLUS) || (v.x < 0 && p.x < OUT_VAL_X_MINUS)) {
                v.x = -v.x;
                angle = 180 - angle;
            }
            if ((v.z > 0 && p.z > OUT_VAL_Z_PLUS) || (v.z < 0 && p.z < OUT_VAL_Z_MINUS)) {
                v.z = -v.z;
                // Heading 30 becomes 150 at a side wall and 330 at the far edge; in a corner both
                // apply, giving 30, 150, then 210.
                angle = 360 - angle;
            }
            w.m_Angle = angle;
            transform().setPosition(p + v * dt);
            break;
        }
        case Skill::StickyBolt:
        case Skill::BranchBolt:
            break;
        case Skill::LargeShuriken:
        case Skill::LargeShuriken2: {
            transform().setPosition(transform().position() + straight(heading));
            for (const auto& sphere : gameObject().getComponentsInChildren<SphereCollider>(true)) {
                if (sphere->transform().position().z > OUT_VAL_Z_PLUS2) {
                    // The object is gone at once, so the method must return without touching it
                    // again.
                    destroyImmediate(object());
                    return;
                }
            }
            break;
        }
        case Skill::DoubleSpear:
            // The spear keeps its own offset and adds the player's position each frame, so it
            // moves along with the player as it flies.
            m_LocalPos += straight(heading);
            transform().setPosition(m_LocalPos + man->m_PlayerPos);
            break;
        case Skill::None:
            if (m_ID == 61) {
                transform().setPosition(transform().position() + straight(heading));
                // Lowering the lifetime to the current age makes the next update start the normal
                // fade.
                if (transform().position().z > OUT_VAL_Z_PLUS2) w.m_LifeTime = w.m_Age;
            }
            break;
        default:
            transform().setPosition(transform().position() + straight(heading));
            break;
    }
    // The switch leaves bolt bullets where they are; only the ends of their effects move, also
    // during the fade.
    if (m_ActionSkill == Skill::StickyBolt || m_ActionSkill == Skill::BranchBolt) SteerBolts(dt);
}

}  // namespace Braxo::Play
