/*
 * Keeps an aiming marker for the unit, locks targets within its area, and on use fires one ray per
 * lock. mbPlayerSkill030 reuses all of this with other launch ids, and IsLockOnMagic chooses
 * between the two area shapes and marker looks. Locks live in parallel arrays: a slot is one
 * target, m_LockOnTimes holds its number of locks, and m_LockOnNum is their total. PerFrame drops
 * dead targets, closes the gaps and then searches. Launch starts SkillAction, which turns the
 * locks into rays and holds off the search through skillActionBusy until it is done.
 */
#include "battle/skills/lock_on_magic.h"

#include <algorithm>
#include <array>

#include "battle/bullets/bullet_base.h"
#include "battle/bullets/bullet_bundle_18.h"
#include "battle/bullets/bullet_launch_base.h"
#include "battle/bullets/bullet_man.h"
#include "battle/collision/collider_event.h"
#include "battle/collision/info.h"
#include "battle/controller/player_action_base.h"
#include "battle/effects/follow.h"
#include "battle/effects/material_color.h"
#include "battle/effects/skill_effects.h"
#include "battle/effects/web_magic.h"
#include "battle/enemies/boss_action_main.h"
#include "battle/enemies/enemy_action_base.h"
#include "battle/enemies/monster_gimmick_action_base.h"
#include "battle/gimmicks/gimmick_action_base.h"
#include "battle/party/calc.h"
#include "battle/party/player_man.h"
#include "battle/party/tuning_tables.h"
#include "battle/party/wizard_eigenvalue.h"
#include "battle/skills/aim_marker.h"
#include "battle/skills/skill_info.h"
#include "battle/skills/skill_kit.h"
#include "core/sound/se.h"
#include "engine/base/numbers.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"

namespace Braxo::Play {

namespace {

using L = eCollisionLayer;

constexpr int kWebLaser = 35, kWebCursor = 41, kWebMarker = 42, kWebActive = 43;

bool usable(const Collider& c) {
    return c.isActiveAndEnabled() && !c.gameObject().getComponent<mbColliderEvent>();
}

// The first collider below the object that is on and not an event collider (of kind T), or none.
template <class T>
Ref<T> firstUsable(GameObject& obj) {
    for (auto& c : obj.getComponentsInChildren<T>())
        if (usable(*c)) return c;
    return nullptr;
}

// The first collider below the object that is on, or none.
Ref<Collider> firstEnabled(GameObject& obj) {
    for (auto& c : obj.getComponentsInChildren<Collider>())
        if (c->isActiveAndEnabled()) return c;
    return nullptr;
}

// The first collider below the object that is on and whose object has no body, or none.
Ref<Collider> firstWithoutBody(GameObject& obj) {
    for (auto& c : obj.getComponentsInChildren<Collider>())
        if (c->isActiveAndEnabled() && !c->gameObject().getComponent<Body>()) return c;
    return nullptr;
}

// Does not ask whether the collider is on, unlike the helpers above.
Ref<Collider> firstColliderOf(GameObject& obj) {
    auto all = obj.getComponentsInChildren<Collider>(true);
    return all.empty() ? Ref<Collider>() : all.front();
}

// The raw pointer does not keep the layer object alive, so it is fetched afresh for each use. It
// is null when the layer has no object, which matches no parent in Invalid.
GameObject* layerObjectOf(int layer) {
    auto obj = SkillKit::layerObject(layer);
    return obj.get();
}

// What a lock-on cursor, flash or ray is launched as: on an object, with no attacker of its own.
Ref<GameObject> launchMark(GameObject& on, int k, int attribute) {
    if (auto* base = SkillKit::launchBase(k)) {
        base->m_LaunchSpeed = 0;
        base->m_LifeTime = mbPlayerSkill029::CURSOR_LIFE;
    }
    // The attribute is one below the eElement value, as stored in m_element; adding one undoes
    // that.
    return SkillKit::launchOn(on, k, 0, static_cast<GM::eElement>(attribute + 1), 0, 0);
}

// Writes the lock lights of either marker look, as far as the look has lights.
template <class Look>
void showLocks(const Ref<GameObject>& marker, int slots, int count) {
    auto look = SkillKit::first<Look>(marker);
    if (!look) return;
    // The marker may not have built all its lights yet, so the smaller of the two counts bounds
    // the writes.
    const int n = std::min(slots, static_cast<int>(look->_lockOn.size()));
    for (int i = 0; i < n; ++i) look->_lockOn[static_cast<size_t>(i)] = i < count;
}

}  // namespace

void mbPlayerSkill029::describe(Type<mbPlayerSkill029>& type) {
    type.field("LASER_BASE_ID", &mbPlayerSkill029::LASER_BASE_ID);
    type.field("CURSOR_BASE_ID", &mbPlayerSkill029::CURSOR_BASE_ID);
    type.field("MARKER_BASE_ID", &mbPlayerSkill029::MARKER_BASE_ID);
    type.field("ACTIVE_BASE_ID", &mbPlayerSkill029::ACTIVE_BASE_ID);
    type.field("m_element", &mbPlayerSkill029::m_element);
    type.field("m_LockOnSlotNumMax", &mbPlayerSkill029::m_LockOnSlotNumMax);
    type.field("m_LockOnSlotNum", &mbPlayerSkill029::m_LockOnSlotNum);
    type.field("m_LockOnNum", &mbPlayerSkill029::m_LockOnNum);
    type.field("m_LastLockOnNum", &mbPlayerSkill029::m_LastLockOnNum);
    type.link("m_CursorObj", &mbPlayerSkill029::m_CursorObj);
    type.field("skillActionBusy", &mbPlayerSkill029::skillActionBusy);
    type.field("aw", &mbPlayerSkill029::aw);
    type.field("ah", &mbPlayerSkill029::ah);
}

// There is at least one slot even for a value of 0, so the arrays sized from this are not empty.
int mbPlayerSkill029::SlotCount(float value) {
    return std::clamp(toInt(value), 1, LOCK_ON_SLOT_NUM_MAX);
}

float mbPlayerSkill029::FanPlace(int k, int slots) {
    // With one ray the fan has no width: it goes straight ahead, the middle of the fan.
    if (slots <= 1) return 0.5f;
    // Five slots give the places 0, 0.25, 0.5, 0.75 and 1, both edges included.
    return static_cast<float>(k) / static_cast<float>(slots - 1);
}

// Tests a floor circle of radius r around c against one of two areas. The lock-on area is a
// rectangle centred on p with half sizes aw_ and ah_. The web area starts at p and widens to w at
// a distance h ahead; its bounding box is tested first and then the triangle itself.
bool mbPlayerSkill029::AreaVerdict(bool lockOn, Vector3 p, float aw_, float ah_, float w, float h, Vector3 c,
                                   float r, bool before) {
    float x0, x1, z0, z1;
    if (lockOn) {
        x0 = p.x - aw_, x1 = p.x + aw_, z0 = p.z - ah_, z1 = p.z + ah_;
    } else {
        x0 = p.x - w / 2, x1 = p.x + w / 2, z0 = p.z, z1 = p.z + h;
    }
    // Touching the edge does not count. With p.x 0, half width 2 and r 0.5, a centre at x 2.4 is
    // inside and one at 2.5 is not.
    const bool ok = c.x - r < x1 && c.x + r > x0 && c.z - r < z1 && c.z + r > z0;
    if (lockOn) return ok;
    // For the web, a collider outside the box leaves the verdict of the object's earlier colliders
    // standing, whereas one inside the box replaces it with the triangle's result.
    if (!ok) return before;
    // The corners take their height from c, so the distance is measured flat. With w 4 and h 8, a
    // circle at x 1.9, z 0.5 with r 0.5 passes the box but lies about 1.7 from the triangle and is
    // refused.
    const std::array<Vector3, 3> web = {Vector3(p.x, c.y, p.z), Vector3(p.x - w / 2, c.y, p.z + h),
                                        Vector3(p.x + w / 2, c.y, p.z + h)};
    Vector3 closest;
    return cCalc::SqDistanceTrianglePoint(web, c, closest) < r * r;
}

void mbPlayerSkill029::FirstFrame() {
    m_Pman = mbPlayerMan::Instance();
    m_Bman = Ref<mbBulletMan>(SkillKit::bulletMan());
    m_c1 = cCalc::GetMainCamera(false);
    // The bullet manager's camera stands in when there is no main camera. If that is missing too,
    // IsInRange works without one.
    if (!m_c1 && m_Bman) m_c1 = m_Bman->m_c1;
    startRoutine(CursorAction());
    BaseFirstFrame();
}

void mbPlayerSkill030::FirstFrame() {
    // The ids must be in place before the base version runs, because it starts the routine that
    // launches the marker from CURSOR_BASE_ID.
    LASER_BASE_ID = kWebLaser;
    CURSOR_BASE_ID = kWebCursor;
    MARKER_BASE_ID = kWebMarker;
    ACTIVE_BASE_ID = kWebActive;
    mbPlayerSkill029::FirstFrame();
}

// Limits the slot count to the size of the arrays, so loops over it do nothing while the arrays
// are empty.
int mbPlayerSkill029::UsedSlots() const {
    return std::clamp(m_LockOnSlotNum, 0, static_cast<int>(m_LockOnObjs.size()));
}

// Makes a fresh marker and starts the lock state over. KeepMarker receives this as its way of
// making a marker, so it must cope with state left by an earlier one.
void mbPlayerSkill029::StartCursor() {
    auto action = object()->getComponentInChildren<mbPlayerActionBase>(true);
    m_element = static_cast<int>(action ? action->GetElement() : SkillKit::unitElement()) - 1;
    auto* bman = SkillKit::bulletMan();
    auto unit = bman ? bman->m_PlayerObj : Ref<GameObject>();
    m_CursorObj = unit ? launchMark(*unit, CURSOR_BASE_ID, m_element) : Ref<GameObject>();
    m_LockOnSlotNumMax = SlotCount(SkillKit::actionParam(1));
    // The marker builds one lock light per lock on its first frame, from the count written now.
    if (IsLockOnMagic()) {
        if (auto look = SkillKit::first<Eff_LockOnMagic>(m_CursorObj)) look->_lockOnCunt = m_LockOnSlotNumMax;
    } else if (auto look = SkillKit::first<Eff_WebMagic>(m_CursorObj)) {
        look->_lockOnCunt = m_LockOnSlotNumMax;
        look->_width = SkillKit::actionParam(0);
        look->_length = SkillKit::actionParam(2);
    }
    const size_t n = static_cast<size_t>(m_LockOnSlotNumMax);
    m_LockOnObjs.assign(n, Ref<GameObject>());
    m_Damages.assign(n, 0);
    m_LockOnTimers.assign(n, 0);
    m_LockOnTimes.assign(n, 0);
    m_LockOnCursorObjs.assign(n, Ref<GameObject>());
    // m_LockOnSlotNum is not reset here. Slots left from an earlier marker now hold no target, so
    // Invalid reports them and the Compact that follows in PerFrame brings the count down to 0.
    m_LockOnNum = 0;
    // In this mode action parameter 0 is the marker's offset along z; for the web the same
    // parameter is the width.
    if (IsLockOnMagic())
        if (auto follow = SkillKit::first<mbFollow>(m_CursorObj))
            follow->m_OffsetPos.z = SkillKit::actionParam(0);
}

Routine mbPlayerSkill029::CursorAction() {
    auto make = [this] { StartCursor(); };
    // A marker that went takes its locks with it at once.
    auto lost = [this] {
        // This empties the slots without closing the gaps or changing the counts; PerFrame does
        // that once it finds them invalid.
        for (int i = 0; i < UsedSlots(); ++i)
            if (m_LockOnObjs[static_cast<size_t>(i)]) DestroyLockon(i, 0);
    };
    if (IsLockOnMagic()) return SkillKit::KeepMarker<Eff_LockOnMagic>(this, &m_CursorObj, make, lost);
    return SkillKit::KeepMarker<Eff_WebMagic>(this, &m_CursorObj, make, lost);
}

void mbPlayerSkill029::PerFrame() {
    BasePerFrame();
    // The base step can remove this component, in which case nothing more may be done here.
    if (isDestroyed()) return;
    // While the skill is busy, the marker is missing or the unit is dead, the locks and their
    // timers stand still.
    if (!m_SkillIcon || m_SkillBusyCount > 0 || !m_CursorObj || SkillKit::unitHP() == 0) return;
    m_Bman = Ref<mbBulletMan>(SkillKit::bulletMan());
    const cWizardEigenvalue& w = WizardTable();
    aw = w.LOCK_ON_MAGIC_WIDTH;
    ah = w.LOCK_ON_MAGIC_HEIGHT;
    const float dt = SkillKit::frameTime();
    bool released = false;
    for (int i = 0; i < UsedSlots(); ++i) {
        if (Invalid(i)) {
            DestroyLockon(i, 2);
            released = true;
        } else if (float& timer = m_LockOnTimers[static_cast<size_t>(i)]; timer > 0) {
            // CheckLockOn compares the timer with exactly 0, so it must stop there instead of
            // running below.
            timer = std::max(timer - dt, 0.0f);
        }
    }
    // This has to come before Search, which appends after the last used slot and compares the
    // totals with the limit. Dead slots would otherwise go on taking up room.
    if (released) Compact();
    // The clean-up above goes on while rays are being fired; new locks and the lights wait.
    if (skillActionBusy) return;
    if (m_LockOnNum < m_LockOnSlotNumMax) Search(m_CursorObj->transform().position());
    if (m_LockOnNum != m_LastLockOnNum) {
        ShowLocks(m_LockOnNum);
        m_LastLockOnNum = m_LockOnNum;
    }
}

void mbPlayerSkill029::ShowLocks(int count) {
    if (IsLockOnMagic())
        showLocks<Eff_LockOnMagic>(m_CursorObj, m_LockOnSlotNumMax, count);
    else
        showLocks<Eff_WebMagic>(m_CursorObj, m_LockOnSlotNumMax, count);
}

// Decides whether a slot must be let go: first by whether the target still exists, then by its
// root's HP, and last by the state of the component that belongs to the layer it hangs under.
bool mbPlayerSkill029::Invalid(int i) const {
    const Ref<GameObject>& target = m_LockOnObjs[static_cast<size_t>(i)];
    if (!target) return true;
    if (auto root = mbInfo::GetRootObject(target); root && cCalc::GetHP(root) == 0) return true;
    Transform* up = target->transform().parent();
    const GameObject* parent = up ? &up->gameObject() : nullptr;
    // The layer checks below apply to objects directly under a layer object. A boss part or a
    // collider deeper down has some other parent, so it matches none of them and rests on the HP
    // test above.
    if (!parent) return false;
    // An object without the component is not reported as gone by this check or the next.
    auto gimmickGone = [&] {
        auto g = target->getComponent<mbGimmickActionBase>();
        return g && (g->m_Health <= 0 || !g->WillRender());
    };
    auto monsterGone = [&] {
        auto m = target->getComponent<mbMonsterGimmickActionBase>();
        return m && (m->m_Health <= 0 || !m->WillRender());
    };
    if (parent == layerObjectOf(static_cast<int>(L::ENEMY))) {
        if (auto e = target->getComponent<mbEnemyActionBase>())
            return e->m_Health <= 0 || e->m_Id <= 0 || !e->WillRender();
        auto boss = target->getComponent<mbBossActionMain>();
        return boss && boss->health() <= 0;
    }
    if (parent == layerObjectOf(static_cast<int>(L::MAP_GIMMICK)) ||
        parent == layerObjectOf(static_cast<int>(L::DAMAGE_OBSTACLE)))
        return gimmickGone();
    if (parent == layerObjectOf(static_cast<int>(L::TOMB_STONE))) return monsterGone();
    // This layer holds both kinds of gimmick, so the component found on the target picks the
    // check.
    if (parent == layerObjectOf(static_cast<int>(L::MONSTER_GIMMICK)))
        return target->getComponent<mbGimmickActionBase>() ? gimmickGone() : monsterGone();
    return false;
}

// Moves the live slots to the front in their old order, so that targets A, none, C become A, C,
// none. The arrays have to move together because one index ties a target to its damage, timer,
// lock count and cursor.
void mbPlayerSkill029::Compact() {
    const int used = UsedSlots();
    int kept = 0;
    for (int i = 0; i < used; ++i) {
        const size_t from = static_cast<size_t>(i);
        if (!m_LockOnObjs[from]) continue;
        // The write position is never ahead of the read position, so no slot is overwritten before
        // it has been read.
        const size_t to = static_cast<size_t>(kept++);
        if (to == from) continue;
        m_LockOnObjs[to] = m_LockOnObjs[from];
        m_Damages[to] = m_Damages[from];
        m_LockOnTimers[to] = m_LockOnTimers[from];
        m_LockOnTimes[to] = m_LockOnTimes[from];
        m_LockOnCursorObjs[to] = m_LockOnCursorObjs[from];
    }
    // The cursors were moved, not removed, so the tail must drop its references or two slots would
    // hold the same cursor.
    for (size_t i = static_cast<size_t>(kept); i < m_LockOnObjs.size(); ++i) {
        m_LockOnObjs[i] = nullptr;
        m_Damages[i] = 0;
        m_LockOnTimers[i] = 0;
        m_LockOnTimes[i] = 0;
        m_LockOnCursorObjs[i] = nullptr;
    }
    m_LockOnSlotNum = kept;
    // The total is recounted because DestroyLockon does not lower it: with 2 locks on A and 1 on C
    // it becomes 3.
    m_LockOnNum = 0;
    for (int i = 0; i < kept; ++i) m_LockOnNum += m_LockOnTimes[static_cast<size_t>(i)];
}

// Goes through the layers in a fixed order, so enemies get the free locks before gimmicks and
// tombstones. CheckLockOn returns true once the locks are full, and that ends the search. Its
// false does not tell whether a lock was taken.
void mbPlayerSkill029::Search(Vector3 pos) {
    auto* party = SkillKit::playerMan();
    auto children = [](int layer) {
        GameObject* l = layerObjectOf(layer);
        return l ? l->transform().children() : std::vector<Transform*>();
    };
    for (Transform* child : children(static_cast<int>(L::ENEMY))) {
        GameObject& o = child->gameObject();
        if (auto e = o.getComponent<mbEnemyActionBase>()) {
            if (e->m_Health >= 1 && e->m_Id >= 1 && e->WillRender() &&
                CheckLockOn(*child, pos, false, e->m_Health, false))
                return;
        } else if (auto boss = o.getComponent<mbBossActionMain>()) {
            // Every body part of a boss is a target of its own.
            for (auto& part : o.getComponentsInChildren<SphereCollider>())
                if (usable(*part) && CheckLockOn(part->transform(), pos, false, boss->health(), true)) return;
        }
    }
    for (Transform* child : children(static_cast<int>(L::MAP_GIMMICK))) {
        auto g = child->gameObject().getComponent<mbGimmickActionBase>();
        if (!g || g->m_Health < 1) continue;
        Transform* candidate = nullptr;
        // The action type decides what gets locked: the object itself for 11, its first enabled
        // collider without a body for 14, and nothing for other types.
        if (g->m_ActionTypeId == 11) {
            candidate = child;
        } else if (g->m_ActionTypeId == 14) {
            if (auto c = firstWithoutBody(child->gameObject())) candidate = &c->transform();
        }
        if (candidate && g->WillRender() && CheckLockOn(*candidate, pos, false, g->m_Health, false)) return;
    }
    for (Transform* child : children(static_cast<int>(L::TOMB_STONE))) {
        auto m = child->gameObject().getComponent<mbMonsterGimmickActionBase>();
        if (m && m->m_Health >= 1 && m->WillRender() && CheckLockOn(*child, pos, false, m->m_Health, false))
            return;
    }
    // Action type 5 on this layer can be locked just while the party has this special spec; type
    // 24 needs no spec. Without a party manager the spec counts as missing.
    const bool arrowsOff = party && party->HaveSpecialSpec(GM::eSpecialSpec::ArrowLauncherInvalid, -1);
    for (Transform* child : children(static_cast<int>(L::MONSTER_GIMMICK))) {
        GameObject& o = child->gameObject();
        Transform* candidate = nullptr;
        int64_t health = 0;
        auto g = o.getComponent<mbGimmickActionBase>();
        if (g && g->m_Health >= 1 && g->WillRender() &&
            (g->m_ActionTypeId == 24 || (g->m_ActionTypeId == 5 && arrowsOff))) {
            if (auto c = firstEnabled(o)) candidate = &c->transform();
            health = g->m_Health;
        } else if (auto m = o.getComponent<mbMonsterGimmickActionBase>();
                   m && m->m_Health >= 1 && m->WillRender() && m->m_ActionTypeId == 1) {
            if (auto c = firstColliderOf(o)) candidate = &c->transform();
            health = m->m_Health;
        }
        // Here the collider's object is what gets locked, and useCollider makes the cursor follow
        // it without an offset.
        if (candidate && CheckLockOn(*candidate, pos, true, health, false)) return;
    }
    // Damage obstacles are looked at just while the party has the spec, and then as the last
    // layer, with whatever locks remain.
    if (party && party->HaveSpecialSpec(GM::eSpecialSpec::DamageObstacleInvalid, -1))
        for (Transform* child : children(static_cast<int>(L::DAMAGE_OBSTACLE))) {
            auto g = child->gameObject().getComponent<mbGimmickActionBase>();
            if (!g || g->m_Health <= 0 || g->m_ActionTypeId != 2) continue;
            auto c = firstWithoutBody(child->gameObject());
            if (c && g->WillRender() && CheckLockOn(c->transform(), pos, false, g->m_Health, false)) return;
        }
}

// Measures the object's usable colliders in turn and passes the verdict so far into AreaVerdict.
// tPos ends as the floor point of the last one measured, even when the answer is no. With nothing
// to measure it keeps the caller's value and the answer is false.
bool mbPlayerSkill029::IsInRange(Transform& t, Vector3 pos, Vector3& tPos) {
    const bool lockOn = IsLockOnMagic();
    const float w = SkillKit::actionParam(0), h = SkillKit::actionParam(2);
    bool verdict = false;
    for (auto& collider : t.gameObject().getComponentsInChildren<Collider>()) {
        if (!usable(*collider)) continue;
        const float sx = collider->transform().lossyScale().x;
        float r;
        if (auto sphere = collider.as<SphereCollider>()) {
            r = sx * sphere->radius();
        } else if (auto box = collider.as<BoxCollider>()) {
            const Vector3 s = box->size();
            // A box is treated as a circle with its longest edge as the radius: sizes 1, 2 and 3
            // at scale 0.5 give 1.5.
            r = sx * std::max({s.x, s.y, s.z});
        } else {
            // Other shapes, capsules among them, have no radius here and leave the verdict as it
            // was.
            continue;
        }
        // Without a camera the centre drops straight down.
        const Vector3 centre = collider->worldCenter();
        const Vector3 c = m_c1 ? cCalc::GetFloorPos(m_c1, centre) : Vector3(centre.x, 0, centre.z);
        tPos = c;
        verdict = AreaVerdict(lockOn, pos, aw, ah, w, h, c, r, verdict);
    }
    return verdict;
}

// Tries to add one lock to the target and returns true when the skill has no locks left to give,
// not when the lock was taken. All refusals come before the flash and the sound, so a refused
// target shows nothing and changes no slot.
bool mbPlayerSkill029::CheckLockOn(Transform& t, Vector3 pos, bool useCollider, int64_t health, bool isBoss) {
    Vector3 tPos = t.position();
    if (!IsInRange(t, pos, tPos)) return false;
    GameObject& obj = t.gameObject();
    const int used = UsedSlots();
    int slot = -1;
    for (int i = 0; i < used; ++i)
        if (m_LockOnObjs[static_cast<size_t>(i)].get() == &obj) slot = i;
    if (slot >= 0) {
        // With health 100 and damage 40 the target takes a third lock, as two promise just 80; the
        // fourth is refused at 120. The timer spaces out repeated locks on one target.
        const size_t s = static_cast<size_t>(slot);
        // A lock that the locks already on the target are expected to make useless is not taken.
        if (m_LockOnTimers[s] != 0 || m_LockOnTimes[s] * m_Damages[s] >= health) return false;
    } else {
        if (m_LockOnSlotNum >= m_LockOnSlotNumMax || used >= static_cast<int>(m_LockOnObjs.size()))
            return false;
        // The parts of a boss share one health, so a new part is refused once the damages of the
        // parts already locked reach it. At 60 per part against 100, a second part is taken and a
        // third is not.
        if (isBoss) {
            const Ref<GameObject> root = mbInfo::GetRootObject(&obj);
            int64_t sum = 0;
            for (int j = 0; j < used; ++j) {
                const auto& other = m_LockOnObjs[static_cast<size_t>(j)];
                if (other && mbInfo::GetRootObject(other) == root) sum += m_Damages[static_cast<size_t>(j)];
            }
            if (sum >= health) return false;
        }
    }
    // The flash appears for every lock taken, whereas the lasting cursor below is made once, with
    // the slot.
    if (auto flash = launchMark(obj, MARKER_BASE_ID, m_element)) {
        flash->transform().setPosition(tPos);
        for (auto& tint : flash->getComponentsInChildren<Eff_MaterialColor>(true)) {
            tint->_attributeID = static_cast<GM::eElement>(m_element + 1);
            tint->RunAwakeActively();
            tint->Emit(1, false);
        }
        destroy(flash, FLASH_LIFE);
    }
    Sys::cSe::PlayOneShot(Sys::eSeId::PL_ACT_LOCKONMAGIC_target);
    const cWizardEigenvalue& w = WizardTable();
    if (slot < 0) {
        // The new slot goes right behind the used ones, which is why the gaps must be closed
        // before a search.
        const size_t n = static_cast<size_t>(used);
        auto cursor = launchMark(obj, ACTIVE_BASE_ID, m_element);
        m_LockOnCursorObjs[n] = cursor;
        m_LockOnObjs[n] = Ref<GameObject>(&obj);
        m_Damages[n] = cCalc::GetSkillDamagePoint(m_LockOnObjs[n]);
        // The first lock is followed by one interval and repeated locks on the same target by
        // another, so the two can be tuned apart.
        m_LockOnTimers[n] = w.LOCK_ON_MAGIC_INTERVAL1;
        m_LockOnTimes[n] = 1;
        if (auto follow = SkillKit::first<mbFollow>(cursor)) {
            if (useCollider) {
                if (auto c = firstColliderOf(obj)) follow->m_TargetObj = Ref<GameObject>(&c->gameObject());
                follow->m_OffsetPos = Vector3();
            } else if (obj.getComponent<SphereCollider>()) {
                follow->m_UseSphereCollider = true;
                follow->m_OffsetPos = Vector3();
            } else {
                // The offset keeps the cursor on the floor point found above as the target moves.
                // A target at (4, 1, 9) with its floor point at (4, 0, 8) gives (0, -1, -1).
                follow->m_OffsetPos = tPos - t.position();
            }
        }
        ++m_LockOnSlotNum;
        ++m_LockOnNum;
    } else {
        const size_t s = static_cast<size_t>(slot);
        m_LockOnTimers[s] = w.LOCK_ON_MAGIC_INTERVAL2;
        ++m_LockOnTimes[s];
        ++m_LockOnNum;
    }
    return m_LockOnNum >= m_LockOnSlotNumMax;
}

// Lets go of the target and fades its cursor, which is removed after lifeTime. The lock count, the
// timer and the totals are left alone, so the caller has to follow up with Compact or reset the
// totals itself. An index outside the arrays does nothing.
void mbPlayerSkill029::DestroyLockon(int i, float lifeTime) {
    if (i < 0 || i >= static_cast<int>(m_LockOnObjs.size())) return;
    const size_t s = static_cast<size_t>(i);
    if (auto& cursor = m_LockOnCursorObjs[s]) {
        if (auto look = cursor->getComponentInChildren<Eff_LockOnMagicCursor>(true)) look->_fadeOut = true;
        destroy(cursor, lifeTime);
        cursor = nullptr;
    }
    m_LockOnObjs[s] = nullptr;
}

void mbPlayerSkill029::Launch() {
    auto action = object()->getComponentInChildren<mbPlayerActionBase>(true);
    if (!action || !m_Bman || !m_SkillIcon) return;
    // The element is read again at the moment of use, so the rays take the unit's present one even
    // if the marker was made with another.
    m_element = static_cast<int>(action->GetElement()) - 1;
    startRoutine(BusyAction());
    startRoutine(SkillAction());
    createStaffEffect();
}

Routine mbPlayerSkill029::BusyAction() {
    float wait = 0, cool = 0;
    SkillTimes(wait, cool);
    ShowLocks(0);
    // Matches the lights just put out. If the locks stay because nothing was fired, PerFrame sees
    // a difference later and lights them again.
    m_LastLockOnNum = 0;
    co_await BusyFor(wait, cool);
}

// Picks the object a ray should aim at: the first collider for a monster gimmick of action type 1,
// the first usable sphere for something on the enemy layer, otherwise the target itself. The
// target also serves when no such collider exists. It must not be null, which SkillAction checks
// beforehand.
Ref<GameObject> mbPlayerSkill029::HitTarget(const Ref<GameObject>& target) const {
    if (auto m = target->getComponentInChildren<mbMonsterGimmickActionBase>(true);
        m && m->m_ActionTypeId == 1) {
        auto c = firstColliderOf(*target);
        return c ? Ref<GameObject>(&c->gameObject()) : target;
    }
    for (auto& info : target->getComponentsInChildren<mbInfo>(true))
        if (info->m_CollisionLayer == L::ENEMY) {
            auto c = firstUsable<SphereCollider>(*target);
            return c ? Ref<GameObject>(&c->gameObject()) : target;
        }
    return target;
}

Ref<GameObject> mbPlayerSkill029::LaunchRay(GameObject& unit) {
    return SkillKit::launchOn(unit, LASER_BASE_ID, 0, static_cast<GM::eElement>(m_element + 1), 0, 0);
}

// Fires as many rays as there are slots in total, first those with a lock and then the rest. With
// 5 slots, 2 locks on A and 1 on B, rays 0 and 1 go to A and ray 2 to B, while rays 3 and 4 fly
// free at fan places 0.75 and 1.
Routine mbPlayerSkill029::SkillAction() {
    auto unit = m_Bman ? m_Bman->m_PlayerObj : Ref<GameObject>();
    // Without a spawn manager nothing is fired and the locks stay for the next use.
    if (!SkillKit::entryMan()) co_return;
    skillActionBusy = true;
    SkillKit::showCastEffect(SKILL_ID, LIFE_TIME);
    // All the rays come from the same launch base, so its speed and life are written once, before
    // the first of them.
    if (auto* base = SkillKit::launchBase(LASER_BASE_ID)) {
        base->m_LaunchSpeed = LASER_SPEED;
        base->m_LifeTime = CURSOR_LIFE;
    }
    int launchCount = 0;
    // The rays at locked targets form one group. There is no wait before the matching call with
    // false, so no other routine can launch into it.
    m_Bman->DoOneGroup(true);
    for (int i = 0; i < UsedSlots(); ++i) {
        const Ref<GameObject> target = m_LockOnObjs[static_cast<size_t>(i)];
        if (!target) continue;
        const Ref<GameObject> hit = HitTarget(target);
        for (int k = 0; k < m_LockOnTimes[static_cast<size_t>(i)]; ++k) {
            auto ray = unit ? LaunchRay(*unit) : Ref<GameObject>();
            SkillKit::tagSkillInfo(ray, true);
            if (auto laser = SkillKit::first<mbBulletBundle18>(ray)) {
                laser->m_Targets = {hit};
                // The count runs on across targets, so rays at the same target still leave from
                // neighbouring places in the fan.
                laser->m_Rates = {0, FanPlace(launchCount, m_LockOnSlotNumMax)};
                laser->m_UseSphereCollider = true;
            }
            ++launchCount;
        }
        DestroyLockon(i, 2);
    }
    m_Bman->DoOneGroup(false);
    // The rays left over fly out over the fan, each its own group.
    while (launchCount < m_LockOnSlotNumMax) {
        auto ray = unit ? LaunchRay(*unit) : Ref<GameObject>();
        if (auto laser = SkillKit::first<mbBulletBundle18>(ray)) {
            laser->m_Targets = {Ref<GameObject>()};
            laser->m_Rates = {0, FanPlace(launchCount, m_LockOnSlotNumMax)};
            laser->m_UseSphereCollider = false;
        }
        ++launchCount;
    }
    // DestroyLockon has emptied the slots but not the totals. With the slot count at 0, the old
    // entries in m_LockOnTimes are out of use until a new lock overwrites them.
    m_LockOnSlotNum = 0;
    m_LockOnNum = 0;
    // The flag stays up for the firing time, so PerFrame takes no new locks while the rays are on
    // their way.
    co_await seconds(FIRING_TIME);
    skillActionBusy = false;
}

void mbPlayerSkill029::onDestroy() {
    // The cursors were launched on the targets, so removing the marker would not take them along;
    // they fade out over 2 seconds while the marker goes at once.
    for (int i = 0; i < UsedSlots(); ++i)
        if (m_LockOnObjs[static_cast<size_t>(i)]) DestroyLockon(i, 2);
    if (m_CursorObj) destroy(m_CursorObj);
    mbPlayerSkillBase::onDestroy();
}

}  // namespace Braxo::Play
