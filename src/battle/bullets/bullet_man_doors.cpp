// The object form of a launch, the front doors that choose between the two
// forms, child spawns and shadows.
#include <cmath>

#include "battle/bullets/bullet_base.h"
#include "battle/bullets/bullet_kit.h"
#include "battle/bullets/bullet_man.h"
#include "battle/collision/collision_man.h"
#include "battle/collision/info.h"
#include "battle/effects/follow.h"
#include "battle/effects/laser_control.h"
#include "battle/effects/material_color.h"
#include "battle/effects/scale_up_shots.h"
#include "battle/gimmicks/gimmick_action_base.h"
#include "battle/party/calc.h"
#include "battle/party/etc_eigenvalue.h"
#include "battle/party/hunter_eigenvalue.h"
#include "battle/party/player_information.h"
#include "battle/party/player_man.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/layers.h"

namespace Braxo::Play {

namespace {

using ShotID = mbCollisionMan::ShotID;

// A temporary empty object at pos that removes itself after `life` seconds.
Ref<GameObject> carrier(std::string name, Vector3 pos, float life) {
    auto obj = GameObject::create(std::move(name));
    obj->transform().setPosition(pos);
    destroy(obj, life);
    return obj;
}

Vector3 snapNearZero(Vector3 p) {
    if (std::abs(p.x) < 0.01f) p.x = 0;
    if (std::abs(p.y) < 0.01f) p.y = 0;
    return p;
}

// A laser object takes its fade-out time from the base and is cut at the first obstacle along it.
// False when the object is no laser.
bool SizeLaser(GameObject& made, const cBulletLaunchBase& B, Vector3 P, int attackIndex, float laserLength) {
    auto laser = BulletKit::FindEffect(made, "Eff_LaserControl");
    if (!laser) return false;
    auto* man = mbBulletMan::Instance();
    auto base = made.getComponentInChildren<mbBulletBase>(true);
    const int id = base ? base->m_ID : 0;
    BulletKit::SetEffectFloat(*laser, "_fadeOutTiming", B.m_LifeTime);
    // This laser takes only the fade-out time: its scale, removal and length are not touched here.
    if (id == mbBulletMan::KNIGHT_LASER_ID) return true;
    if (B.m_LaserScale != 1) BulletKit::SetEffectFloat(*laser, "_scale", B.m_LaserScale);
    // The object has to outlast the base's lifetime by the effect's own fade, or the fade would be
    // cut off: a lifetime of 2 with a fade of 0.5 removes it after 2.5 seconds.
    destroy(Ref<GameObject>(&made), B.m_LifeTime + BulletKit::EffectFloat(*laser, "_fadeOut"));
    if (id == mbBulletMan::FORMATION_DRONE_LASER_ID) {
        auto player = mbPlayerMan::Instance();
        if (auto beam = laser.as<Eff_LaserControl>())
            beam->SetLaserLength(player && player->hunter() ? player->hunter()->FORMATION_DRONE_LENGTH : 50);
        return true;
    }
    const float maximum =
        std::min(BulletKit::EffectFloat(*laser, "_length") + mbBulletMan::LASER_RADIUS, laserLength);
    const Vector3 forward = made.transform().forward();
    const uint32_t mask = man ? static_cast<uint32_t>(man->m_CollisionLayerMask) : 0;
    Ref<GameObject> hitRoot;
    std::optional<float> nearest;
    float reach = maximum;
    // Each cast stops short of the last hit, so the last one found is the nearest.
    for (int guard = 0; guard < 16; ++guard) {
        // With the first hit at 20, the next sweep ends one radius before 20, so it can only find
        // something nearer. An empty sweep ends the search, a reach below 0 means the hit is
        // closer than the radius, and 16 rounds bound the work.
        auto hit = Physics::sphereCast(P, mbBulletMan::LASER_RADIUS, forward, reach, mask);
        if (!hit) break;
        if (auto root = mbInfo::GetRootObject(hit->object())) hitRoot = root;
        nearest = hit->distance;
        reach = hit->distance - mbBulletMan::LASER_RADIUS;
        if (reach < 0) break;
    }
    bool obstructed = false;
    float length = std::min(maximum, 54.0f);
    if (nearest) {
        length = *nearest;
        obstructed = true;
        if (auto gimmick =
                hitRoot ? hitRoot->getComponent<mbGimmickActionBase>() : Ref<mbGimmickActionBase>()) {
            // Type 11 leaves the beam cut at its surface but not marked as obstructed; type 12
            // stays obstructed and takes a hit through Damage.
            if (gimmick->m_ActionTypeId == 11) obstructed = false;
            if (gimmick->m_ActionTypeId == 12)
                gimmick->Damage(1, 0, false, 0, static_cast<mbPlayerActionBase::eAttackType>(attackIndex));
        }
    }
    if (auto beam = laser.as<Eff_LaserControl>()) beam->SetLaserLength(length);
    BulletKit::SetEffectBool(*laser, "Obstructed", obstructed);
    return true;
}

// A stretching shot takes the launch's size rate into its start and shot scales.
void ScaleShot(GameObject& made, float rate) {
    // The scales are multiplied on the new copy, so the template keeps its own. A Y effect is
    // looked for only when there is no X effect, and without either the rate does nothing.
    if (auto x = made.getComponentInChildren<Eff_XScaleUPShot>(true)) {
        x->_xStartScale *= rate;
        x->_ShotScale *= rate;
    } else if (auto y = made.getComponentInChildren<Eff_YScaleUPShot>(true)) {
        y->_yStartScale *= rate;
        y->_ShotScale *= rate;
    }
}

}  // namespace

// Makes one object per bullet of the base, spread over its range angle, and returns the last one
// made. The reference comes back empty when an index or table check fails, when the kind has no
// template or when the bullet number is below 1.
Ref<GameObject> mbBulletMan::LaunchBullets(const GameObject* /*parentObj*/, GameObject& trans, Vector2 rate,
                                           int idx, float offsetAngle, int Attribute, eBulletType bulletType,
                                           float /*vy*/, int entryIndex, int attackIndex, int directAttack,
                                           bool follow, float laserLength) {
    if (idx < 0 || idx >= static_cast<int>(m_BulletLaunchBase.size())) return {};
    const cBulletLaunchBase& B = *m_BulletLaunchBase[static_cast<size_t>(idx)];
    auto player = mbPlayerMan::Instance();
    int kindNumber = B.m_Kind;
    int classLevel = 0;
    // A party shot's kind depends on the class of the unit that fired it. An entryIndex outside
    // m_ShotClass falls back to class 0.
    if (bulletType == eBulletType::PLAYER_SHOT) {
        classLevel = player && entryIndex >= 0 && entryIndex < static_cast<int>(player->m_ShotClass.size())
                         ? player->m_ShotClass[static_cast<size_t>(entryIndex)]
                         : 0;
        kindNumber = cCalc::GetShotKind(static_cast<ShotID>(B.m_Kind), classLevel);
    }
    // The head shifts the kind into tables shared by the bullet types, so kind 3 under a head of
    // 40 would be entry 43 of the layers and the templates alike.
    const int K = kindNumber + GetKindHead(bulletType);
    if (K < 0 || K >= TOTAL_KIND || m_CollisionLayer.size() != static_cast<size_t>(TOTAL_KIND)) return {};
    const size_t layer = static_cast<size_t>(m_CollisionLayer[static_cast<size_t>(K)]);
    if (layer >= m_LayersObj.size() || !m_LayersObj[layer]) return {};
    const auto& original = m_BulletOrgs[static_cast<size_t>(K)];

    const Vector3 P = cCalc::GetFloorPos(m_c1, trans.transform().position());
    Random& random = Random::shared();
    // The random part is drawn once per launch, so the bullets of a fan turn together and keep
    // their spacing.
    float c = BASE_ANGLE + offsetAngle + B.m_LaunchCenterAngle +
              random.range(-B.m_LaunchRandomAngle, B.m_LaunchRandomAngle);
    if (B.m_LaunchAimPlayer) {
        // The bearing from the launch point to the player is added to the base's angles, turned by
        // 90: a player at dx 3, dz 3 adds 45 + 90 = 135. Standing on the launch point counts as a
        // bearing of 0.
        const float dx = m_PlayerPos.x - P.x;
        const float dz = m_PlayerPos.z - P.z;
        c += (dx == 0 && dz == 0 ? 0 : std::atan2(dz, dx) * kRad2Deg) + 90;
    }
    const int n = B.m_BulletNum;
    // A full circle is divided by n, since its last bullet would otherwise fall on the first: 4
    // bullets over 360 stand 90 apart. An open fan is divided by n - 1 so that both edges are
    // used: 4 bullets over 90 stand 30 apart. A single bullet keeps step 0, which avoids a
    // division by 0.
    float s = 0;
    if (n > 1)
        s = B.m_LaunchRangeAngle == 360 ? B.m_LaunchRangeAngle / static_cast<float>(n)
                                        : B.m_LaunchRangeAngle / static_cast<float>(n - 1);
    const bool substantiation = attackIndex == 0 && bulletType == eBulletType::PLAYER_SHOT;
    // The fan begins half its range before the centre: centre 90, range 60 and 3 bullets give 60,
    // 90 and 120. A lone bullet also takes this first edge, so it flies along the centre only if
    // its range is 0.
    float angle = c - B.m_LaunchRangeAngle / 2;
    Ref<GameObject> last;
    for (int j = 0; j < n; ++j) {
        if (!original) continue;
        auto made =
            instantiate(*original, Vector3(), Quaternion::identity(), &m_LayersObj[layer]->transform());
        if (!made) continue;
        // Bullet angles run the other way from yaw and start a quarter turn off: angle 90 is yaw
        // 0, angle 0 is yaw 90. SizeLaser reads the forward direction, so this has to come before
        // it.
        made->transform().setLocalRotation(Quaternion::euler(0, 90 - angle, 0));
        auto tint = made->getComponentInChildren<Eff_MaterialColor>(true);
        // The shift by 1 lets an Attribute of -1 reach element 0; the work entry below stores the
        // same shifted number.
        if (tint) tint->_attributeID = static_cast<GM::eElement>(Attribute + 1);
        if (auto base = made->getComponentInChildren<mbBulletBase>(true)) {
            base->m_BaseIdx = idx;
            base->m_Particles.clear();
            float speed = B.m_LaunchSpeed;
            if (B.m_RandomAddSpeed > 0) speed += random.range(0.0f, B.m_RandomAddSpeed);
            cBulletWork work(idx, B.m_LifeTime, 1, angle, false, B.m_Life, entryIndex, attackIndex,
                             directAttack, Attribute + 1, rate.y, speed);
            work.m_SerialNo = m_SerialNo++;
            // Only party shots with attackIndex 0 get this time. It has to be set before assign
            // copies work into the list.
            if (substantiation && player && player->Param())
                work.m_SubstantiationTime = player->Param()->substantiationTime;
            base->m_BulletWork.assign(1, work);
            base->m_SpecialSpec.clear();
            if (bulletType == eBulletType::PLAYER_SHOT && player &&
                player->m_SpecialSpec != GM::eSpecialSpec::None)
                base->m_SpecialSpec.push_back(player->m_SpecialSpec);
            // The index, the work entry and the special spec are in place before Setup runs, and
            // m_SortingOrder is read only after it.
            base->Setup();
            if (base->m_SortingOrder > 0) {
                if (tint) {
                    tint->_orderInLayer = base->m_SortingOrder;
                } else {
                    for (auto& drawer : made->getComponentsInChildren<Renderer>(true))
                        drawer->setSortingOrder(base->m_SortingOrder);
                }
            }
            // A shot not yet substantial shows its element colours faint.
            if (work.m_SubstantiationTime > 0 && tint) {
                const float faint = player && player->etc() ? player->etc()->SHOT_NON_ENTITY_ALPHA : 0.1f;
                for (Color& colour : tint->_attributeColors) colour.a = faint;
            }
        }
        // The object has not been moved yet, so the sweep takes P as its start rather than the
        // object's position. rate.x sizes shots that are no laser, while rate.y went into the work
        // entry.
        if (!SizeLaser(*made, B, P, attackIndex, laserLength)) ScaleShot(*made, rate.x);
        if (follow) {
            // The object rides on what fired it; the follower keeps it there.
            if (auto rider = made->getComponentInChildren<mbFollow>(true)) {
                auto own = trans.getComponentInChildren<mbFollow>(true);
                // A target already followed by the launcher is taken over directly. For the
                // carrier of the overload with both a shooter and a position this is the shooter
                // itself, so the shot does not hang on the temporary carrier.
                rider->m_TargetObj = own && own->m_TargetObj ? own->m_TargetObj : Ref<GameObject>(&trans);
                rider->StartAndUpdate();
            } else {
                // A following kind whose template has no follower would otherwise be left at the
                // origin it was made at, in the middle of the field; it starts where it was fired.
                made->transform().setPosition(P);
            }
        } else {
            made->transform().setPosition(P);
        }
        last = made;
        angle += s;
    }
    // Rounds up to the next multiple of 256, so the next launch starts a new block: 0x105 becomes
    // 0x200, and 0x200 stays. While m_DoOneGroup is set the numbers run on, and several launches
    // can share one block.
    if (!m_DoOneGroup) m_SerialNo = (m_SerialNo + 0xFFu) & ~0xFFu;
    return last;
}

// Picks the form of the launch from m_UseShriken: set means the particle form, clear means
// objects. The object form receives neither the aim angle nor waitStart, so on that path
// aimToPlayerAngle comes back as it was and the launch happens at once.
Ref<GameObject> mbBulletMan::LaunchBullet(float& aimToPlayerAngle, bool aimToPlayerFirst, Vector3 pos,
                                          int idx, float offsetAngle, int Attribute, eBulletType bulletType,
                                          float vy, int entryIndex, int attackIndex, int directAttack,
                                          float waitStart, std::span<const Vector2> rates) {
    if (m_UseShriken.empty() || idx < 0 || idx >= static_cast<int>(m_BulletLaunchBase.size())) return {};
    const int kind = m_BulletLaunchBase[static_cast<size_t>(idx)]->m_Kind;
    int test;
    if (bulletType == eBulletType::ITEM) {
        // Ids below the item range have no item kind of their own; taken as they stand they would
        // land on the last effect kind, so those launches are tested by their base's kind instead.
        test = GetItemIdx(idx);
        if (test < 0) test = kind;
    } else {
        // A kind with a skill index is looked up by that index; a negative answer means it has
        // none and the kind itself is used.
        const int skill = cCalc::GetSkillId2ShotIdx(static_cast<ShotID>(kind));
        test = skill >= 0 ? skill : kind;
    }
    test += GetKindHead(bulletType);
    if (test < 0 || test >= static_cast<int>(m_UseShriken.size())) return {};
    if (m_UseShriken[static_cast<size_t>(test)]) {
        const Vector3 one[] = {pos};
        return LaunchBullets(aimToPlayerAngle, aimToPlayerFirst, nullptr, one, rates, idx, offsetAngle,
                             Attribute, bulletType, vy, entryIndex, attackIndex, directAttack, waitStart);
    }
    // m_Follow is read with the index checked against m_UseShriken, so the two tables must be kept
    // the same length.
    const bool follow = m_Follow[static_cast<size_t>(test)];
    // The object form reads its start point from an object, so the position is wrapped in a
    // short-lived one; it is read during the call.
    auto at = carrier("pos", pos, 0.2f);
    return LaunchBullets(nullptr, *at, rates.empty() ? Vector2(1, 1) : rates.front(), idx, offsetAngle,
                         Attribute, bulletType, vy, entryIndex, attackIndex, directAttack, follow, 1000);
}

Ref<GameObject> mbBulletMan::LaunchBullet(Vector3 pos, int idx, float offsetAngle, int Attribute,
                                          eBulletType bulletType, float vy, int entryIndex, int attackIndex,
                                          int directAttack, float waitStart, std::span<const Vector2> rates) {
    float aim = 0;
    return LaunchBullet(aim, false, pos, idx, offsetAngle, Attribute, bulletType, vy, entryIndex, attackIndex,
                        directAttack, waitStart, rates);
}

namespace {

int transKind(const mbBulletMan& man, int kind, mbBulletMan::eBulletType type) {
    if (type != mbBulletMan::eBulletType::PLAYER_SHOT) return kind + mbBulletMan::GetKindHead(type);
    auto player = mbPlayerMan::Instance();
    // The class comes from the unit now in play, not from an entryIndex as in the object form. The
    // clamp allows 0 to 3, so m_ShotClass needs four entries.
    const int level =
        player ? player->m_ShotClass[static_cast<size_t>(std::clamp(player->PlayIndex(), 0, 3))] : 0;
    (void)man;
    return cCalc::GetShotKind(static_cast<ShotID>(kind), level) + mbBulletMan::GetKindHead(type);
}

}  // namespace

Ref<GameObject> mbBulletMan::LaunchBullet(float& aimToPlayerAngle, bool aimToPlayerFirst, GameObject& trans,
                                          int idx, float offsetAngle, int Attribute, eBulletType bulletType,
                                          float vy, int entryIndex, int attackIndex, int directAttack,
                                          float waitStart) {
    if (m_UseShriken.empty() || idx < 0 || idx >= static_cast<int>(m_BulletLaunchBase.size())) return {};
    const int test = transKind(*this, m_BulletLaunchBase[static_cast<size_t>(idx)]->m_Kind, bulletType);
    if (test < 0 || test >= static_cast<int>(m_UseShriken.size())) return {};
    if (m_UseShriken[static_cast<size_t>(test)]) {
        // The particle form is given a finished floor point; the object form below does the same
        // projection itself and so receives trans as it is.
        const Vector3 one[] = {snapNearZero(cCalc::GetFloorPos(m_c1, trans.transform().position()))};
        return LaunchBullets(aimToPlayerAngle, aimToPlayerFirst, nullptr, one, {}, idx, offsetAngle,
                             Attribute, bulletType, vy, entryIndex, attackIndex, directAttack, waitStart);
    }
    return LaunchBullets(nullptr, trans, Vector2(1, 1), idx, offsetAngle, Attribute, bulletType, vy,
                         entryIndex, attackIndex, directAttack, m_Follow[static_cast<size_t>(test)], 1000);
}

Ref<GameObject> mbBulletMan::LaunchBullet(GameObject& trans, int idx, float offsetAngle, int Attribute,
                                          eBulletType bulletType, float vy, int entryIndex, int attackIndex,
                                          int directAttack, float waitStart) {
    float aim = 0;
    return LaunchBullet(aim, false, trans, idx, offsetAngle, Attribute, bulletType, vy, entryIndex,
                        attackIndex, directAttack, waitStart);
}

Ref<GameObject> mbBulletMan::LaunchBullet(float& aimToPlayerAngle, bool aimToPlayerFirst, GameObject& trans,
                                          Vector3 pos, int idx, float offsetAngle, int Attribute,
                                          eBulletType bulletType, float vy, int entryIndex, int attackIndex,
                                          int directAttack, float waitStart) {
    if (m_UseShriken.empty() || idx < 0 || idx >= static_cast<int>(m_BulletLaunchBase.size())) return {};
    const cBulletLaunchBase& B = *m_BulletLaunchBase[static_cast<size_t>(idx)];
    const int test = transKind(*this, B.m_Kind, bulletType);
    if (test < 0 || test >= static_cast<int>(m_UseShriken.size())) return {};
    if (m_UseShriken[static_cast<size_t>(test)]) {
        const Vector3 one[] = {pos};
        return LaunchBullets(aimToPlayerAngle, aimToPlayerFirst, nullptr, one, {}, idx, offsetAngle,
                             Attribute, bulletType, vy, entryIndex, attackIndex, directAttack, waitStart);
    }
    // The carrier outlives the base's lifetime by a second, so a lifetime of 3 keeps it for 4.
    auto at = carrier(trans.name() + "pos", pos, B.m_LifeTime + 1);
    // Objects that follow ride on the shooter through the carrier's own follower.
    auto rider = at->addComponent<mbFollow>();
    rider->m_TargetObj = Ref<GameObject>(&trans);
    rider->m_Floor = true;
    return LaunchBullets(nullptr, *at, Vector2(1, 1), idx, offsetAngle, Attribute, bulletType, vy, entryIndex,
                         attackIndex, directAttack, m_Follow[static_cast<size_t>(test)], 1000);
}

Ref<GameObject> mbBulletMan::LaunchBullet(GameObject& trans, Vector3 pos, int idx, float offsetAngle,
                                          int Attribute, eBulletType bulletType, float vy, int entryIndex,
                                          int attackIndex, int directAttack, float waitStart) {
    float aim = 0;
    return LaunchBullet(aim, false, trans, pos, idx, offsetAngle, Attribute, bulletType, vy, entryIndex,
                        attackIndex, directAttack, waitStart);
}

Ref<GameObject> mbBulletMan::LaunchBulletType2(Vector3 pos, int idx, float offsetAngle, int Attribute,
                                               eBulletType bulletType, float scale) {
    if (m_UseShriken.empty() || idx < 0 || idx >= static_cast<int>(m_BulletLaunchBase.size())) return {};
    const int kind = m_BulletLaunchBase[static_cast<size_t>(idx)]->m_Kind;
    const int skill = cCalc::GetSkillId2ShotIdx(static_cast<ShotID>(kind));
    const int test = (skill >= 0 ? skill : kind) + GetKindHead(bulletType);
    if (test < 0 || test >= static_cast<int>(m_UseShriken.size())) return {};
    if (m_UseShriken[static_cast<size_t>(test)]) {
        const Vector3 one[] = {pos};
        const Vector2 rate[] = {Vector2(scale, 1)};
        return LaunchBullets(nullptr, one, rate, idx, offsetAngle, Attribute, bulletType, 0, 0, 0, 0, 0);
    }
    auto at = carrier("pos", pos, 0.2f);
    return LaunchBullets(nullptr, *at, Vector2(1, 1), idx, offsetAngle, Attribute, bulletType, 0, 0, 0, 0,
                         m_Follow[static_cast<size_t>(test)], 1000);
}

void mbBulletMan::SpawnBullet(const GameObject& parentObj, Vector3 pos, int idx, float offsetAngle,
                              int Attribute, int entryIndex, int attackIndex) {
    float aim = 0;
    SpawnBullet(aim, false, parentObj, pos, idx, offsetAngle, Attribute, entryIndex, attackIndex);
}

// Child bullets are launched in the particle form only: the parent's layer decides whether they
// count as party or enemy bullets, and a kind set to the object form is logged and dropped.
void mbBulletMan::SpawnBullet(float& aimToPlayerAngle, bool aimToPlayerFirst, const GameObject& parentObj,
                              Vector3 pos, int idx, float offsetAngle, int Attribute, int entryIndex,
                              int attackIndex) {
    if (m_UseShriken.empty() || idx < 0 || idx >= static_cast<int>(m_BulletLaunchBase.size())) return;
    eBulletType type = eBulletType::ENEMY_BULLET;
    if (parentObj.layer() == Layers::fromName("PlayerBullet")) {
        type = eBulletType::PLAYER_SHOT;
        if (idx < static_cast<int>(SpawnPos.size())) {
            const Vector3 over = SpawnPos[static_cast<size_t>(idx)];
            // A stored 0 means no override on that axis, so (5, 0, 0) moves x to 5 and keeps the
            // caller's z; a spawn at exactly 0 cannot be asked for this way.
            if (over.x != 0) pos.x = over.x;
            if (over.z != 0) pos.z = over.z;
        }
    }
    // The particle flag is read at the kind the particle form will launch: a party shot takes the
    // shot class of the unit that fired its parent.
    const int baseKind = m_BulletLaunchBase[static_cast<size_t>(idx)]->m_Kind;
    int kind = baseKind + GetKindHead(type);
    if (type == eBulletType::PLAYER_SHOT) {
        auto player = mbPlayerMan::Instance();
        const int level =
            player && entryIndex >= 0 && entryIndex < static_cast<int>(player->m_ShotClass.size())
                ? player->m_ShotClass[static_cast<size_t>(entryIndex)]
                : 0;
        kind = cCalc::GetShotKind(static_cast<ShotID>(baseKind), level) + GetKindHead(type);
    }
    if (kind < 0 || kind >= static_cast<int>(m_UseShriken.size())) return;
    if (!m_UseShriken[static_cast<size_t>(kind)]) {
        logInfo(format("Launch single ({0}, {1}, {2}) {3}", pos.x, pos.y, pos.z, idx));
        return;
    }
    const Vector3 one[] = {pos};
    LaunchBullets(aimToPlayerAngle, aimToPlayerFirst, &parentObj, one, {}, idx, offsetAngle, Attribute, type,
                  0, entryIndex, attackIndex, 0, 0);
}

// The index is the launch base index that SpawnBullet looks up. The entry applies to each later
// spawn of that base from a party bullet; writing 0 for both axes clears it.
void mbBulletMan::SetSpawnPos(float x, float z, int index) {
    if (index >= 0 && index < static_cast<int>(SpawnPos.size()))
        SpawnPos[static_cast<size_t>(index)] = Vector3(x, 0, z);
}

// Shadows come from the reserved part of the launch bases, so idx counts from the reserved start
// and not from the front of the list. Only the particle form can cast one; other kinds return an
// empty reference.
Ref<GameObject> mbBulletMan::LaunchShadow(const GameObject& obj, int Attribute, int idx) {
    if (m_UseShriken.empty() || m_BaseIndex.size() != BASE_INDEX_NUM) return {};
    const int r = m_BaseIndex[RESERVE_PAT] + idx;
    if (r < 0 || r >= static_cast<int>(m_BulletLaunchBase.size())) return {};
    const int kind = m_BulletLaunchBase[static_cast<size_t>(r)]->m_Kind + GetKindHead(eBulletType::EFFECT);
    if (kind < 0 || kind >= TOTAL_KIND || !m_UseShriken[static_cast<size_t>(kind)]) return {};
    const Vector3 one[] = {obj.transform().position()};
    // The base at SHADOW_RESERVE_BASE_IDX ignores the caller's element and passes -1.
    return LaunchBullets(nullptr, one, {}, r, 0, idx == SHADOW_RESERVE_BASE_IDX ? -1 : Attribute,
                         eBulletType::EFFECT, 0, 0, 0, 0, 0);
}

}  // namespace Braxo::Play
