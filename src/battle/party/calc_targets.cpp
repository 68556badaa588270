// Damage execution of the unit's bullets, bombs and skills on enemies, bosses and gimmicks, the
// prediction of an action skill's damage, and the target queries that aim them. Distances are taken
// on the floor plane after both points are projected from the camera onto the plane y = baseY.
#include <cmath>

#include "battle/bullets/bullet_base.h"
#include "battle/bullets/bullet_man.h"
#include "battle/bullets/bullet_work.h"
#include "battle/collision/collider_event.h"
#include "battle/collision/info.h"
#include "battle/effects/markers.h"
#include "battle/enemies/boss_action_main.h"
#include "battle/enemies/enemy_action_base.h"
#include "battle/enemies/enemy_event.h"
#include "battle/enemies/monster_gimmick_action_base.h"
#include "battle/gimmicks/gimmick_action_027.h"
#include "battle/gimmicks/gimmick_action_base.h"
#include "battle/party/calc.h"
#include "battle/party/etc_eigenvalue.h"
#include "battle/party/gimmick_eigenvalue.h"
#include "battle/party/player_man.h"
#include "battle/party/player_man_formulas.h"
#include "battle/party/tuning_tables.h"
#include "battle/runtime/entry_man.h"
#include "core/sound/se.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"

namespace Braxo::Play {

using eAttackType = mbPlayerActionBase::eAttackType;
using GM::eElement;

namespace {

// Outcome of one hit, used at the end of ExecDamage to choose the effect: Hit shows the hit
// effect, Blocked the bundle effect, and Nothing shows neither.
enum class HitResult { Nothing, Hit, Blocked };

// The kMap values are compared with m_ActionTypeId of mbGimmickActionBase and the kMonster values
// with that of mbMonsterGimmickActionBase. The two numberings are separate: 2 is a damage obstacle
// in one and a reflect barrier in the other, so a value must be tested against the right
// component.
constexpr int kMapGenerator = 11;
constexpr int kMapGoddess = 12;
constexpr int kMapBreakableObstacle = 14;
constexpr int kMapDamageObstacle = 2;
constexpr int kMapArrowLauncher = 5;
constexpr int kMapChainedChest = 24;
constexpr int kMapBonfire = 27;
constexpr int kMapIceWall = 28;
constexpr int kMonsterShield = 1;
constexpr int kMonsterReflectBarrier = 2;
constexpr int kMonsterTombstone = 10;
constexpr int kBlockedBundleEffect = 3;
// Marker objects are found again by this name, so it must be the same for creation and lookup.
constexpr const char* kColliderMarkName = "ColliderPos";
constexpr const char* kInvincibleMarkName = "Invincible";
constexpr const char* kBreakableProxyPrefix = "breakable";

// The battle camera and the screen area in which targets count, for one query.
struct SearchArea {
    // Camera and area are fetched when the object is built, so each query should make its own and
    // not keep one across frames.
    Ref<Camera> camera = cCalc::GetMainCamera(false);
    Rect area = EtcTable().UNIT_SEARCH_ENEMY_AREA;

    // Only the viewport x and y are tested; depth is ignored. Without a camera no point counts as
    // inside, so queries that rely on this test find nothing.
    bool contains(Vector3 world) const {
        if (!camera) return false;
        Vector3 vp = camera->worldToViewportPoint(world);
        return area.contains(Vector2{vp.x, vp.y});
    }
    // Without a camera the point comes back unprojected, so distances are then taken between the
    // raw positions.
    Vector3 onPlane(Vector3 pos, float baseY) const {
        return camera ? cCalc::GetPlaneYPos(camera, pos, baseY) : pos;
    }
};

Vector3 positionOf(const GameObject& obj) {
    return obj.transform().position();
}

// One visible renderer anywhere below the object is enough. It serves the monster gimmicks, while
// the map gimmicks are asked through their own WillRender.
bool rendered(const GameObject& obj) {
    for (const Ref<Renderer>& r : obj.getComponentsInChildren<Renderer>())
        if (const Renderer* renderer = r.get(); renderer && renderer->isVisible()) return true;
    return false;
}

// The first enabled collider on the object or its descendants whose object has no rigid body.
Collider* firstStaticCollider(const GameObject& obj) {
    for (const Ref<Collider>& c : obj.getComponentsInChildren<Collider>()) {
        Collider* collider = c.get();
        if (collider && collider->enabled() && !collider->gameObject().getComponent<Body>()) return collider;
    }
    return nullptr;
}

Collider* firstEnabledCollider(const GameObject& obj) {
    for (const Ref<Collider>& c : obj.getComponentsInChildren<Collider>())
        if (Collider* collider = c.get(); collider && collider->enabled()) return collider;
    return nullptr;
}

// Turns a missing collider into an empty reference, so callers need only test the entry before
// adding it.
Ref<GameObject> objectOf(Collider* collider) {
    return collider ? Ref<GameObject>(&collider->gameObject()) : Ref<GameObject>();
}

// Only sphere and box colliders have a marker. Any other type, or null, gives an empty reference,
// which addDamageObstacles takes as no target and addTombstones as a reason to try the next
// collider.
Ref<GameObject> markerOf(Collider* collider) {
    if (auto* sphere = dynamic_cast<SphereCollider*>(collider))
        return cCalc::GetColliderPos(Ref<SphereCollider>(sphere));
    if (auto* box = dynamic_cast<BoxCollider*>(collider)) return cCalc::GetColliderPos(Ref<BoxCollider>(box));
    return {};
}

// Gives a collider's centre an object of its own, so that code which aims at object positions can
// aim at it. An existing marker child is reused, so repeated queries don't pile up children. The
// centre is set as a local position when the marker is made, and from then on the marker follows
// its owner's transform.
Ref<GameObject> colliderMarker(const Collider& collider) {
    GameObject& owner = collider.gameObject();
    Transform& t = owner.transform();
    for (size_t i = 0; i < t.childCount(); ++i)
        if (t.child(i).gameObject().name() == kColliderMarkName)
            return Ref<GameObject>(&t.child(i).gameObject());
    Ref<GameObject> marker = GameObject::create(kColliderMarkName, &t);
    marker->transform().setLocalPosition(collider.center());
    return marker;
}

// A small enemy that counts as a live target, or else a live boss.
bool liveEnemyChild(const GameObject& child) {
    // When an enemy component is found its answer is final and the boss component isn't looked at.
    // An enemy must also be about to render, whereas a boss needs only health.
    if (auto* enemy = child.getComponentInChildren<mbEnemyActionBase>().get())
        return enemy->m_Health >= 1 && enemy->m_Id >= 1 && enemy->WillRender();
    if (auto* boss = child.getComponentInChildren<mbBossActionMain>().get()) return boss->health() >= 1;
    return false;
}

// Visits the direct children of a layer's container; a layer without a container simply has no
// targets. The child count is read again on each pass, so a visitor that adds or removes children
// of this same container would change the walk.
template <class F>
void forEachChild(eCollisionLayer layer, F&& visit) {
    Transform* container = LayerContainer(layer);
    if (!container) return;
    for (size_t i = 0; i < container->childCount(); ++i) visit(container->child(i).gameObject());
}

// Generators and goddesses are listed whenever they are live and on screen, bonfires and ice walls
// only for a wide query. Types without a case leave the entry empty and are dropped.
void addMapGimmicks(std::vector<Ref<GameObject>>& out, const SearchArea& area, bool wide) {
    forEachChild(eCollisionLayer::MAP_GIMMICK, [&](GameObject& child) {
        auto* g = child.getComponent<mbGimmickActionBase>().get();
        if (!g || g->m_Health < 1) return;
        Ref<GameObject> entry;
        switch (g->m_ActionTypeId) {
            case kMapGenerator:
            case kMapGoddess:
                entry = Ref<GameObject>(&child);
                break;
            case kMapBonfire:
            case kMapIceWall:
                if (wide) entry = Ref<GameObject>(&child);
                break;
            case kMapBreakableObstacle:
                // The target is the collider's object, not the gimmick's root, and an obstacle
                // with no suitable collider is left out. The area test below still uses the root's
                // position.
                entry = objectOf(firstStaticCollider(child));
                break;
            default:
                break;
        }
        if (entry && g->WillRender() && area.contains(positionOf(child))) out.push_back(entry);
    });
}

// Unlike breakable obstacles, these are aimed at through a marker on the collider's centre. The
// marker is made before the visibility and area tests, so an obstacle that is off screen may also
// gain one.
void addDamageObstacles(std::vector<Ref<GameObject>>& out, const SearchArea& area) {
    forEachChild(eCollisionLayer::DAMAGE_OBSTACLE, [&](GameObject& child) {
        auto* g = child.getComponent<mbGimmickActionBase>().get();
        if (!g || g->m_ActionTypeId != kMapDamageObstacle || g->m_Health < 1) return;
        Ref<GameObject> marker = markerOf(firstStaticCollider(child));
        if (marker && g->WillRender() && area.contains(positionOf(child))) out.push_back(marker);
    });
}

void addTombstones(std::vector<Ref<GameObject>>& out, const SearchArea& area) {
    forEachChild(eCollisionLayer::TOMB_STONE, [&](GameObject& child) {
        auto* m = child.getComponent<mbMonsterGimmickActionBase>().get();
        if (!m || m->m_Health < 1 || !rendered(child)) return;
        Ref<GameObject> entry;
        for (const Ref<Collider>& c : child.getComponentsInChildren<Collider>()) {
            Collider* collider = c.get();
            if (!collider || !collider->enabled()) continue;
            // Stops at the first enabled collider that yields a marker; unsupported collider types
            // are passed over.
            if ((entry = markerOf(collider))) break;
        }
        // A tombstone without a usable sphere or box is still a target, through its own origin.
        if (!entry) entry = Ref<GameObject>(&child);
        if (area.contains(positionOf(*entry))) out.push_back(entry);
    });
}

// This layer mixes both gimmick components, so each child is checked for the map kind first and
// for the monster kind only if that is absent. Chained chests always qualify by type, and arrow
// launchers only while the party has the ArrowLauncherInvalid spec. Of the monster kind, only
// shields are listed here.
void addMonsterGimmicks(std::vector<Ref<GameObject>>& out, const SearchArea& area, const mbPlayerMan* man) {
    bool arrows = man && man->HaveSpecialSpec(GM::eSpecialSpec::ArrowLauncherInvalid, -1);
    forEachChild(eCollisionLayer::MONSTER_GIMMICK, [&](GameObject& child) {
        Ref<GameObject> entry;
        if (auto* g = child.getComponent<mbGimmickActionBase>().get()) {
            bool kind =
                g->m_ActionTypeId == kMapChainedChest || (g->m_ActionTypeId == kMapArrowLauncher && arrows);
            if (g->m_Health >= 1 && g->WillRender() && kind) entry = objectOf(firstEnabledCollider(child));
        } else if (auto* m = child.getComponent<mbMonsterGimmickActionBase>().get()) {
            if (m->m_Health >= 1 && rendered(child) && m->m_ActionTypeId == kMonsterShield)
                if (auto c = child.getComponentInChildren<Collider>()) entry = objectOf(c.get());
        }
        if (entry && area.contains(positionOf(*entry))) out.push_back(entry);
    });
}

// These bullets are particles with no object of their own, so each live one is given a proxy
// object that can stand in a target list. The proxy is kept in the bullet's work entry and reused
// by later queries. Neither the screen area nor visibility is tested here.
void addBreakableBullets(std::vector<Ref<GameObject>>& out) {
    Transform* proxyParent = LayerContainer(eCollisionLayer::SAMURAI_AREA);
    forEachChild(eCollisionLayer::BREAKABLE_BULLET, [&](GameObject& child) {
        auto* bullets = child.getComponent<mbBulletBase>().get();
        if (!bullets) return;
        // The three counts are kept separately and may differ; the smallest keeps every index
        // below valid for both the work entries and the particles.
        int n = std::min({bullets->m_EmitNum, static_cast<int>(bullets->m_BulletWork.size()),
                          static_cast<int>(bullets->m_Particles.size())});
        for (int i = 0; i < n; ++i) {
            cBulletWork& work = bullets->m_BulletWork[static_cast<size_t>(i)];
            // A fading or spent bullet loses its proxy, and the reference is cleared so that a new
            // bullet in the same slot gets a fresh one.
            if (work.m_Fade != 0 || work.m_Life < 1) {
                if (work.m_TargetObj) destroy(work.m_TargetObj);
                work.m_TargetObj.reset();
                continue;
            }
            Vector3 pos = bullets->m_Particles[static_cast<size_t>(i)].position;
            if (!work.m_TargetObj) {
                work.m_TargetObj = GameObject::create(kBreakableProxyPrefix + std::to_string(i), proxyParent);
                // The proxy records its bullet object and particle index, which lets a hit on it
                // be traced back to the one bullet.
                auto refer = work.m_TargetObj->addComponent<mbRefer>();
                refer->m_Target = Ref<GameObject>(&child);
                refer->m_Index = i;
            }
            // The proxy doesn't move by itself; it is brought to the particle's position each time
            // this query runs.
            work.m_TargetObj->transform().setPosition(pos);
            out.push_back(work.m_TargetObj);
        }
    });
}

}  // namespace

// ---- damage execution

bool cCalc::GetInvincible(const Ref<GameObject>& obj, int PlayIndex) {
    const GameObject* o = obj.get();
    auto* ev = o ? o->getComponentInChildren<mbEnemyEvent>().get() : nullptr;
    if (!ev) return false;
    const GameObject* mark = nullptr;
    for (const Ref<GameObject>& a : ev->m_ActiveObjs)
        if (const GameObject* g = a.get(); g && g->name() == kInvincibleMarkName) {
            mark = g;
            break;
        }
    if (!mark) return false;
    if (PlayIndex < 0) return mark->activeSelf();
    mbPlayerMan* man = mbPlayerMan::Instance().get();
    if (!man) return mark->activeSelf();
    if (!mark->activeSelf()) return false;
    return !man->HaveSpecialSpec(GM::eSpecialSpec::ShellAttacker, PlayIndex);
}

// Works out attack and power once, then lets the first component found on the root decide the
// branch: enemy, boss, map gimmick, monster gimmick. Each branch leaves its outcome in result, and
// the visual effect is chosen from that at the end. The root must be the object that carries the
// component itself, because children aren't searched.
void cCalc::ExecDamage(const Ref<GameObject>& rootObj, Vector3 hitPos, bool HitEffect, eAttackType attackType,
                       float multPow, int m_PlayIndex) {
    mbPlayerMan* man = mbPlayerMan::Instance().get();
    GameObject* root = rootObj.get();
    if (!man || !root) return;
    float pow = 0;
    const int64_t attack = man->GetAttack2(m_PlayIndex, attackType, pow);
    // GetAttack2 fills in pow, so the caller's multiplier can only be applied after it.
    pow *= multPow;
    const eElement atk = man->GetElement(m_PlayIndex);
    bool critical = false;
    int sign = 0;
    HitResult result = HitResult::Nothing;

    // Enemies and bosses share one branch.
    auto hitHostile = [&](auto& target, int64_t health, eElement element) {
        // Health and element are passed in because enemies hold them as fields and bosses return
        // them from methods; the rest of the lambda needs only members that both types share.
        bool inv = GetInvincible(rootObj, -1);
        if (health < 1) return HitResult::Nothing;
        float factor = man->ElementRatePlayerAttack(atk, element, sign);
        int64_t val = man->DamageSkillsEffect(eCollisionLayer::ENEMY, rootObj, m_PlayIndex, attack, pow,
                                              factor, attackType, critical, false);
        // Invincibility zeroes the damage. A shield factor of 1 skips the multiplication, which
        // also avoids a trip through float: above 16777216 a float can't hold every whole number,
        // so 16777217 would come back as 16777216.
        if (inv) {
            val = 0;
        } else if (float shield = target.GetShieldEffect(); shield != 1) {
            val = static_cast<int64_t>(static_cast<float>(val) * shield);
        }
        if (inv) Sys::cSe::PlayOneShot(Sys::eSeId::MAP_PUB_block_hit);
        GameObject* barrier = target.m_ReflectBarrier.get();
        auto* bm = barrier ? barrier->getComponent<mbMonsterGimmickActionBase>().get() : nullptr;
        // While the reflect barrier has health, the target takes only the m_DamageRate share, cut
        // to a whole number, and the barrier takes damage worked out against its own element. With
        // a rate of 0.25, a hit of 1000 passes on 250, and a hit of 3 gives 0.75, so 0, and Damage
        // isn't called on the target. The barrier is struck even when the target is invincible,
        // and the outcome is Hit in each case.
        if (bm && bm->m_Health >= 1) {
            int64_t part = static_cast<int64_t>(static_cast<float>(val) * bm->m_DamageRate);
            if (part >= 1) target.Damage(part, sign, hitPos, critical, m_PlayIndex, attackType);
            // This overwrites sign, so the target must be damaged before it. The hit effect later
            // shows the barrier's sign, not the target's.
            float factor2 = man->ElementRatePlayerAttack(atk, bm->m_Element, sign);
            int64_t barrierDamage =
                man->DamageSkillsEffect(eCollisionLayer::MONSTER_GIMMICK, target.m_ReflectBarrier,
                                        m_PlayIndex, attack, pow, factor2, attackType, critical, false);
            bm->Damage(barrierDamage, sign, critical);
            bm->Launch(0);
            return HitResult::Hit;
        }
        // Anything under 1 counts as blocked, whether invincibility or a strong shield brought it
        // there.
        if (val >= 1) {
            target.Damage(val, sign, hitPos, critical, m_PlayIndex, attackType);
            return HitResult::Hit;
        }
        return HitResult::Blocked;
    };

    // Order matters if an object carries more than one of these components: only the first match
    // is damaged.
    if (auto* enemy = root->getComponent<mbEnemyActionBase>().get()) {
        result = hitHostile(*enemy, enemy->m_Health, enemy->m_Element);
    } else if (auto* boss = root->getComponent<mbBossActionMain>().get()) {
        result = hitHostile(*boss, boss->health(), boss->element());
    } else if (auto* g = root->getComponent<mbGimmickActionBase>().get()) {
        float factor = man->ElementRatePlayerAttack(atk, g->m_Element, sign);
        if (g->m_ActionTypeId == kMapIceWall) {
            const FloatList& rates = GimmickTable().ICE_WALL_ATTACK_RATE;
            size_t e = static_cast<size_t>(atk);
            // The ice wall has its own rate per attacking element in place of the usual element
            // factor. An element past the end of the list counts as 1.
            float rate = e < rates.size() ? rates[e] : 1.0f;
            if (g->m_Health < 1) {
                result = HitResult::Nothing;
            } else if (rate == 0) {
                result = HitResult::Blocked;
            } else {
                int64_t val = man->DamageSkillsEffect(eCollisionLayer::ENEMY, rootObj, m_PlayIndex, attack,
                                                      pow, rate, attackType, critical, false);
                g->Damage(val, 0, critical, m_PlayIndex, attackType);
                result = HitResult::Hit;
            }
        } else if (g->m_ActionTypeId == kMapBonfire) {
            // A Flame unit feeds the fire once per interval; an Aqua unit puts a point out.
            if (root->getComponent<mbGimmickAction027>()) {
                if (atk == eElement::Flame) {
                    // The interval is started for each Flame hit that gets here, even when the
                    // fire is already full.
                    if (auto* info = root->getComponent<mbInfo>().get())
                        info->SetIntervalInvincible(GimmickTable().BURNING_FIRE_HIT_INTERVAL,
                                                    static_cast<int>(root->instanceId()), 0);
                    // The negative amount adds a point, and the comparison with m_Life stops the
                    // fire from growing past its maximum: with m_Life at 5, a fire at 4 is fed and
                    // one at 5 is not. There is no lower bound, so a fire at zero can be lit
                    // again.
                    if (g->m_Health < g->m_Life) g->Damage(-1, 0, false, m_PlayIndex, attackType);
                } else if (atk == eElement::Aqua && g->m_Health >= 1) {
                    g->Damage(1, 0, false, m_PlayIndex, attackType);
                }
            }
        } else if (g->m_Health >= 1) {
            int64_t val = man->DamageSkillsEffect(eCollisionLayer::ENEMY, rootObj, m_PlayIndex, attack, pow,
                                                  factor, attackType, critical, false);
            g->Damage(val, sign, critical, m_PlayIndex, attackType);
            result = HitResult::Hit;
        }
    } else if (auto* m = root->getComponent<mbMonsterGimmickActionBase>().get()) {
        float factor = man->ElementRatePlayerAttack(atk, m->m_Element, sign);
        int64_t val = man->DamageSkillsEffect(eCollisionLayer::MONSTER_GIMMICK, rootObj, m_PlayIndex, attack,
                                              pow, factor, attackType, critical, false);
        // Only tombstones and shields take damage when hit directly. A reflect barrier is worn
        // down through its owner, in hitHostile.
        if (m->m_ActionTypeId == kMonsterTombstone || m->m_ActionTypeId == kMonsterShield) {
            m->Damage(val, sign, critical);
            result = HitResult::Hit;
        }
    }

    // Damage has been dealt by now, so a false HitEffect or a missing entry manager costs only the
    // visuals.
    mbEntryMan* entry = mbEntryMan::Instance();
    if (!HitEffect || !entry) return;
    if (result == HitResult::Hit) entry->GenHitEffect(hitPos, atk, sign);
    if (result == HitResult::Blocked) entry->GenBundleEffect(hitPos, atk, kBlockedBundleEffect, 1.0f);
}

// Predicts what the current unit's SKILL1 would do to a target, following the same attack and
// element steps as ExecDamage but calling Damage on nothing. The target may be a child object,
// since its root is looked up first. A missing manager or target, or a dead enemy, boss or map
// gimmick, gives 0.
int64_t cCalc::GetSkillDamagePoint(const Ref<GameObject>& targetObj) {
    mbPlayerMan* man = mbPlayerMan::Instance().get();
    if (!man) return 0;
    const int playId = man->PlayIndex();
    Ref<GameObject> target = mbInfo::GetRootObject(targetObj);
    GameObject* t = target.get();
    if (!t) return 0;
    float pow = 0;
    const int64_t attack = man->GetAttack2(playId, eAttackType::SKILL1, pow);
    const eElement atk = man->GetElement(playId);
    bool critical = false;
    int sign = 0;
    // The final true is what sets a prediction apart from ExecDamage, which passes false for a
    // real hit.
    auto predict = [&](eCollisionLayer layer, const Ref<GameObject>& obj, float factor) {
        return man->DamageSkillsEffect(layer, obj, playId, attack, pow, factor, eAttackType::SKILL1, critical,
                                       true);
    };
    // Applies the shield factor as a real hit does, with the same shortcut at 1.
    auto hostile = [&](auto& h, int64_t health, eElement element) -> int64_t {
        if (health < 1) return 0;
        int64_t r = predict(eCollisionLayer::ENEMY, target, man->ElementRatePlayerAttack(atk, element, sign));
        float shield = h.GetShieldEffect();
        return shield == 1 ? r : static_cast<int64_t>(static_cast<float>(r) * shield);
    };
    if (auto* enemy = t->getComponent<mbEnemyActionBase>().get())
        return hostile(*enemy, enemy->m_Health, enemy->m_Element);
    if (auto* boss = t->getComponent<mbBossActionMain>().get())
        return hostile(*boss, boss->health(), boss->element());
    // Gimmicks are predicted with a neutral factor of 1, without regard to their element.
    if (auto* g = t->getComponent<mbGimmickActionBase>().get())
        return g->m_Health < 1 ? 0 : predict(eCollisionLayer::ENEMY, target, 1.0f);
    auto* m = t->getComponent<mbMonsterGimmickActionBase>().get();
    if (!m) return 0;
    if (m->m_ActionTypeId != kMonsterReflectBarrier) return predict(eCollisionLayer::ENEMY, target, 1.0f);

    // A reflect barrier guarding an enemy: damage per hit until the enemy falls.
    GameObject* host = m->m_TargetObj.get();
    // Aiming at a barrier is really about the enemy behind it, so without a living host there is
    // nothing to predict.
    auto* enemy = host ? host->getComponentInChildren<mbEnemyActionBase>().get() : nullptr;
    if (!enemy || enemy->m_Health <= 0) return 0;
    // A predicted damage of 0 is possible, and this gives 0 in place of a division by zero.
    auto quotient = [](int64_t a, int64_t b) { return b == 0 ? 0 : a / b; };
    const float factor = man->ElementRatePlayerAttack(atk, enemy->m_Element, sign);
    const int64_t H = enemy->m_Health;
    // b is the damage of a hit with the barrier gone and r the share that gets through while it
    // stands. If r is 0 the enemy can't fall behind the barrier, and the huge killHits stands for
    // that. With H at 1000, b at 400 and a rate of 0.25, r is 100 and killHits is 11.
    const int64_t b = predict(eCollisionLayer::ENEMY, target, factor);
    const int64_t r = static_cast<int64_t>(static_cast<float>(b) * m->m_DamageRate);
    const int64_t killHits = r >= 1 ? H / r + 1 : 1000000;
    // A prediction only: the barrier's damage is worked out without a real hit's side effects.
    const int64_t d = predict(eCollisionLayer::MONSTER_GIMMICK, enemy->m_ReflectBarrier, factor);
    // n + 1 is the number of hits taken to break the barrier: health 500 at 200 a hit gives n = 2,
    // so three hits.
    const int64_t n = quotient(m->m_Health, d);
    // The enemy would fall no later than the barrier, so each hit is worth r throughout.
    if (n + 1 >= killHits) return r;
    // Adds the n + 1 barrier hits to the unguarded hits needed for the rest of the health, the two
    // roundings up making the 2. Continuing the example, three hits take 300, the remaining 700
    // needs 700 / 400 + 1 = 2 more, and the total is 2 + 1 + 2 = 5. The result is the average,
    // 1000 / 5 = 200. When r is at least 1, the check above keeps the remaining health from going
    // negative.
    const int64_t total = n + quotient(H - (n + 1) * r, b) + 2;
    return quotient(H, total);
}

// ---- target queries

std::vector<Ref<GameObject>> cCalc::GetAliveTarget(int flag, float baseY) {
    std::vector<Ref<GameObject>> out;
    SearchArea area;
    mbBulletMan* bman = mbBulletMan::Instance();
    mbPlayerMan* man = mbPlayerMan::Instance().get();
    // Distances to enemy spheres start at the player's position, or at the origin when there is no
    // bullet manager.
    Vector3 p = area.onPlane(bman ? bman->m_PlayerPos : Vector3{}, baseY);
    if (flag & ALIVE_TARGET_ENEMY) {
        forEachChild(eCollisionLayer::ENEMY, [&](GameObject& child) {
            if (!liveEnemyChild(child)) return;
            Ref<GameObject> found;
            Vector3 dist;
            // Reset for each enemy, so every live one adds its own nearest sphere and isn't
            // measured against the enemies before it. An enemy with no qualifying sphere adds
            // nothing.
            float minDist = BIG_VAL;
            GetNearestEnemyPos(Ref<GameObject>(&child), p, found, dist, minDist, baseY, CHECK_SIDE_NONE);
            if (found) out.push_back(found);
        });
    }
    // The second gimmick flag only widens this query; set without the first, it has no effect.
    if (flag & ALIVE_TARGET_MAP_GIMMICK) addMapGimmicks(out, area, (flag & ALIVE_TARGET_MAP_GIMMICK2) != 0);
    // Damage obstacles are worth aiming at only when the party has the spec that lets it deal with
    // them, so the flag alone isn't enough.
    if ((flag & ALIVE_TARGET_DAMAGE_OBSTACLE) && man &&
        man->HaveSpecialSpec(GM::eSpecialSpec::DamageObstacleInvalid, -1))
        addDamageObstacles(out, area);
    if (flag & ALIVE_TARGET_TOMB_STONE) addTombstones(out, area);
    if (flag & ALIVE_TARGET_MONSTER_GIMMICK) addMonsterGimmicks(out, area, man);
    if (flag & ALIVE_TARGET_BURNING_FIRE) {
        forEachChild(eCollisionLayer::BURNING_FIRE, [&](GameObject& child) {
            auto* g = child.getComponent<mbGimmickActionBase>().get();
            // Health is not tested, so a fire at zero stays in the list.
            if (g && g->WillRender() && area.contains(positionOf(child)))
                out.push_back(Ref<GameObject>(&child));
        });
    }
    if (flag & ALIVE_TARGET_BREAKABLE_BULLET) addBreakableBullets(out);
    return out;
}

// Improves on the caller's best so far: targetTrans, dist and minDist change only when a sphere is
// at least as near. The caller must therefore start minDist at a large value, and may carry it
// across several objects. fromPos must already lie on the baseY plane, because only the sphere
// centres are projected here.
void cCalc::GetNearestEnemyPos(const Ref<GameObject>& t, Vector3 fromPos, Ref<GameObject>& targetTrans,
                               Vector3& dist, float& minDist, float baseY, int sideCheck) {
    const GameObject* obj = t.get();
    if (!obj) return;
    SearchArea area;
    for (const Ref<SphereCollider>& s : obj->getComponentsInChildren<SphereCollider>()) {
        SphereCollider* sphere = s.get();
        // Spheres whose object carries an mbColliderEvent are not aimed at.
        if (!sphere || !sphere->enabled() || sphere->gameObject().getComponent<mbColliderEvent>()) continue;
        const Transform& tr = sphere->gameObject().transform();
        Vector3 w = tr.transformPoint(sphere->center());
        if (!area.contains(w)) continue;
        Vector3 v = area.onPlane(w, baseY) - fromPos;
        // A sphere with an x offset of exactly 0 passes both side checks.
        if (sideCheck == CHECK_SIDE_RIGHT && v.x < 0) continue;
        if (sideCheck == CHECK_SIDE_LEFT && v.x > 0) continue;
        v.y = 0;
        // Measures to the sphere's edge, using the x scale for the radius, and stops at 0 when the
        // start is inside. A centre 5 away with radius 1 and scale 2 gives 3. The dist handed back
        // still points to the centre.
        float d = std::max(v.magnitude() - sphere->radius() * tr.lossyScale().x, 0.0f);
        // Equal distances pass, so among spheres that all contain the start, each at 0, the last
        // one visited wins.
        if (d > minDist) continue;
        minDist = d;
        targetTrans = Ref<GameObject>(&sphere->gameObject());
        dist = v;
    }
}

namespace {

// Turns the full opening angle, in degrees, into the slope of the cone's edge, z over x: 90 gives
// tan 45 = 1, and 60 gives tan 60, about 1.73.
float coneSlope(float angle) {
    return std::tan((90 - angle / 2) * kDeg2Rad);
}

// The cone opens along positive z, whichever way the unit faces, and the absolute value makes both
// sides alike. At 60 degrees an offset of x 1, z 2 is inside since 2 is over 1.73, while x 1, z
// 1.5 is outside. At 180 degrees the slope is about 0, which leaves the half plane in front.
bool outsideCone(Vector3 v, float k) {
    return v.z < std::fabs(k * v.x);
}

}  // namespace

// Keeps the same running-best contract as GetNearestEnemyPos, with a projected fromPos, but
// measures to the sphere's centre without taking off the radius. A sphere that only reaches into
// the cone with its edge is rejected.
void cCalc::GetNearestEnemyPosAngle(const Ref<GameObject>& t, Vector3 fromPos, Ref<GameObject>& targetTrans,
                                    Vector3& dist, float& minDist, float angle, float baseY) {
    const GameObject* obj = t.get();
    if (!obj) return;
    SearchArea area;
    const float k = coneSlope(angle);
    for (const Ref<SphereCollider>& s : obj->getComponentsInChildren<SphereCollider>()) {
        SphereCollider* sphere = s.get();
        if (!sphere || !sphere->enabled() || sphere->gameObject().getComponent<mbColliderEvent>()) continue;
        Vector3 w = sphere->gameObject().transform().transformPoint(sphere->center());
        if (!area.contains(w)) continue;
        Vector3 v = area.onPlane(w, baseY) - fromPos;
        v.y = 0;
        float d = v.magnitude();
        if (d > minDist || outsideCone(v, k)) continue;
        minDist = d;
        targetTrans = Ref<GameObject>(&sphere->gameObject());
        dist = v;
    }
}

// Compares the origins of the listed objects and projects the start point itself, so _fromPos is a
// plain world position. Empty entries are skipped. If none qualifies, the result is empty and dist
// keeps the caller's value.
Ref<GameObject> cCalc::GetNearestTargetSub(const std::vector<Ref<GameObject>>& src, Vector3 _fromPos,
                                           Vector3& dist, float baseY, int sideCheck) {
    SearchArea area;
    Vector3 from = area.onPlane(_fromPos, baseY);
    Ref<GameObject> best;
    float min = BIG_VAL;
    for (const Ref<GameObject>& entry : src) {
        const GameObject* e = entry.get();
        if (!e) continue;
        Vector3 v = area.onPlane(positionOf(*e), baseY) - from;
        if (sideCheck == CHECK_SIDE_RIGHT && v.x < 0) continue;
        if (sideCheck == CHECK_SIDE_LEFT && v.x > 0) continue;
        v.y = 0;
        // On a tie the later entry wins, so the order in which GetAliveTarget adds the kinds
        // matters.
        if (v.magnitude() > min) continue;
        best = entry;
        min = v.magnitude();
        dist = v;
    }
    return best;
}

Ref<GameObject> cCalc::GetNearestTarget(Vector3 _fromPos, Vector3& dist, float baseY) {
    // Each enemy is represented by the sphere nearest to the player, as GetAliveTarget chose it,
    // even when _fromPos is somewhere else. The caller's baseY applies only to this final
    // comparison.
    return GetNearestTargetSub(GetAliveTarget(ALIVE_TARGET_ALL, 0), _fromPos, dist, baseY, CHECK_SIDE_NONE);
}

// Enemies are searched sphere by sphere and not taken from a list, because the one sphere
// GetAliveTarget picks could lie outside the cone while another is inside. The two passes share
// best, dist and min, so the second replaces an enemy only with something as near or nearer.
Ref<GameObject> cCalc::GetNearestTargetAngle(Vector3 _fromPos, Vector3& dist, float angle, float baseY) {
    std::vector<Ref<GameObject>> list = GetAliveTarget(ALIVE_TARGET_NOT_ENEMY, 0);
    SearchArea area;
    Vector3 from = area.onPlane(_fromPos, baseY);
    float min = BIG_VAL;
    Ref<GameObject> best;
    const float k = coneSlope(angle);
    forEachChild(eCollisionLayer::ENEMY, [&](GameObject& child) {
        if (liveEnemyChild(child))
            GetNearestEnemyPosAngle(Ref<GameObject>(&child), from, best, dist, min, angle, baseY);
    });
    for (const Ref<GameObject>& entry : list) {
        const GameObject* e = entry.get();
        if (!e) continue;
        Vector3 v = area.onPlane(positionOf(*e), baseY) - from;
        v.y = 0;
        if (v.magnitude() > min || outsideCone(v, k)) continue;
        best = entry;
        min = v.magnitude();
        dist = v;
    }
    return best;
}

// Both overloads lead to the same marker lookup, so a sphere and a box on one object share a
// single marker. A null collider gives an empty reference.
Ref<GameObject> cCalc::GetColliderPos(const Ref<SphereCollider>& sc1) {
    const SphereCollider* c = sc1.get();
    return c ? colliderMarker(*c) : Ref<GameObject>();
}

Ref<GameObject> cCalc::GetColliderPos(const Ref<BoxCollider>& bc1) {
    const BoxCollider* c = bc1.get();
    return c ? colliderMarker(*c) : Ref<GameObject>();
}

}  // namespace Braxo::Play
