/*
 * Gives an action-skill component its timing and its end. The runtime class name finds a skill
 * row, which supplies the TypeA and TypeB marks and names the tuning table and prefix that hold
 * the busy time and cool-down. StandardSetUp turns that pair into a busy count and a gauge speed
 * on the HUD icon; BasePerFrame then counts the busy time down and watches the gauge to decide
 * when the component removes itself. Derived classes share these steps and may add the staff
 * effect.
 */
#include "battle/skills/player_skill_base.h"

#include "battle/bullets/bullet_base.h"
#include "battle/bullets/bullet_man.h"
#include "battle/controller/battle_access.h"
#include "battle/controller/player_action_base.h"
#include "battle/hud/ui_skill_icon.h"
#include "battle/party/bard_eigenvalue.h"
#include "battle/party/healer_eigenvalue.h"
#include "battle/party/hunter_eigenvalue.h"
#include "battle/party/knight_eigenvalue.h"
#include "battle/party/nightwalker_eigenvalue.h"
#include "battle/party/ninja_eigenvalue.h"
#include "battle/party/player_man.h"
#include "battle/party/samurai_eigenvalue.h"
#include "battle/party/skill_time_pairs.h"
#include "battle/party/wizard_eigenvalue.h"
#include "battle/skills/skill_kit.h"
#include "battle/skills/skill_registry.h"
#include "engine/particles/particle_system.h"

namespace Braxo::Play {

namespace {

constexpr float kStaffEffectLife = 5;
constexpr std::string_view kStaffBone = "eff_weapon_top_R";
constexpr std::string_view kWeaponBone = "R_weapon01";

// The table's reflected type is used to look up the pair by prefix, so one template serves every
// unit class. Without a table it returns false and leaves wait and cool as the caller set them.
template <class Table>
bool readPair(const std::shared_ptr<Table>& table, std::string_view prefix, float& wait, float& cool) {
    if (!table) return false;
    // A string_view need not end in a zero byte, so the prefix is copied before c_str() is taken.
    const std::string name(prefix);
    return ReadSkillTimePair(typeOf<Table>(), table.get(), name.c_str(), wait, cool);
}

}  // namespace

void mbPlayerSkillBase::describe(Type<mbPlayerSkillBase>& type) {
    type.link("m_SkillIcon", &mbPlayerSkillBase::m_SkillIcon);
    type.field("m_SkillBusyCount", &mbPlayerSkillBase::m_SkillBusyCount);
    type.field("m_AttackIndex", &mbPlayerSkillBase::m_AttackIndex);
    type.field("EFFECT_LAUNCH_BASE_ID", &mbPlayerSkillBase::EFFECT_LAUNCH_BASE_ID);
    type.field("m_SkillTypeA", &mbPlayerSkillBase::m_SkillTypeA);
    type.field("m_SkillTypeB", &mbPlayerSkillBase::m_SkillTypeB);
}

void mbPlayerSkillBase::BaseFirstFrame() {
    const sSkillRow* row = FindSkillRow(type().shortName());
    // A class without a row gets neither mark: its component goes on recharge, or by the delayed
    // removal when it has no icon.
    m_SkillTypeA = row && row->typeA;
    m_SkillTypeB = row && row->typeB;
}

void mbPlayerSkillBase::BasePerFrame() {
    const float dt = SkillKit::frameTime();
    if (m_SkillBusyCount > 0) m_SkillBusyCount = std::max(m_SkillBusyCount - dt, 0.0f);
    if (auto icon = m_SkillIcon.get()) {
        // This comes before the gauge test, so a full gauge does not remove a TypeA component.
        if (m_SkillTypeA) return;
        // The frame time is added to the rate as it stands: with a frame of 0.02 s a gauge at 0.99
        // already counts as full.
        if (icon->m_Rate + dt >= 1) {
            m_SkillIcon = nullptr;
            destroyImmediate(Ref<Component>(this));
        }
        return;
    }
    // TypeA is tested only in the icon branch, so a TypeA component without an icon is removed
    // here too.
    if (m_SkillTypeB)
        destroyImmediate(Ref<Component>(this));
    else
        destroy(Ref<Component>(this), NO_ICON_REMOVE_TIME);
}

void mbPlayerSkillBase::StandardSetUp(float waitShot, float coolDownTime) {
    m_SkillBusyCount = waitShot;
    if (auto icon = m_SkillIcon.get()) {
        icon->m_Rate = 0;
        // The gauge runs from 0 to 1, so a cool-down of 8 s gives a speed of 0.125 per second. The
        // lower bound keeps a zero or negative cool-down out of the division.
        icon->m_CoolSpeed = 1 / std::max(coolDownTime, SkillKit::kLeastCoolDown);
    }
}

Routine mbPlayerSkillBase::BusyFor(float waitShot, float coolDownTime) {
    StandardSetUp(waitShot, coolDownTime);
    co_await seconds(m_SkillBusyCount);
    m_SkillBusyCount = 0;
}

void mbPlayerSkillBase::StandardSetUp() {
    // These zeros stand when no row or table is found: the skill is then not busy and its gauge
    // refills at the highest speed.
    float wait = 0, cool = 0;
    SkillTimes(wait, cool);
    StandardSetUp(wait, cool);
}

bool mbPlayerSkillBase::SkillTimes(float& waitShot, float& coolDownTime) const {
    const sSkillRow* row = FindSkillRow(type().shortName());
    auto* pm = SkillKit::playerMan();
    if (!row || row->pair.empty() || !pm) return false;
    // The row names the table, so the choice does not depend on which unit is on the field.
    switch (row->table) {
        case GM::eUnitClass::Knight:
            return readPair(pm->KNIGHT, row->pair, waitShot, coolDownTime);
        case GM::eUnitClass::Hunter:
            return readPair(pm->HUNTER, row->pair, waitShot, coolDownTime);
        case GM::eUnitClass::Wizard:
            return readPair(pm->WIZARD, row->pair, waitShot, coolDownTime);
        case GM::eUnitClass::Healer:
            return readPair(pm->HEALER, row->pair, waitShot, coolDownTime);
        case GM::eUnitClass::Samurai:
            return readPair(pm->SAMURAI, row->pair, waitShot, coolDownTime);
        case GM::eUnitClass::Nightwalker:
            return readPair(pm->NIGHTWALKER, row->pair, waitShot, coolDownTime);
        case GM::eUnitClass::Bard:
            return readPair(pm->BARD, row->pair, waitShot, coolDownTime);
        case GM::eUnitClass::Ninja:
            return readPair(pm->NINJA, row->pair, waitShot, coolDownTime);
        default:
            return false;
    }
}

Ref<GameObject> mbPlayerSkillBase::createStaffEffect() {
    auto* bman = SkillKit::bulletMan();
    if (!bman || !bman->m_PlayerObj) return nullptr;
    auto unit = bman->m_PlayerObj;
    auto action = unit->getComponentInChildren<mbPlayerActionBase>(true);
    if (!action) return nullptr;
    auto effect =
        SkillKit::launchAt(Vector3(), EFFECT_LAUNCH_BASE_ID, 0, action->GetElement(), SkillKit::playIndex());
    if (!effect) return nullptr;
    if (auto container = effect->getComponentInChildren<mbBulletBase>(true))
        container->m_Shuriken = effect->getComponentInChildren<ParticleSystem>(true);
    Transform* parent = nullptr;
    bool found = false;
    // The staff bone wins wherever it stands in the walk; the weapon bone is only the fallback.
    // The flag turns the remaining calls into no-ops once the staff bone is found.
    ControllerDetail::forEachObject(*unit, [&](GameObject& o) {
        if (found) return;
        if (o.name() == kStaffBone) {
            parent = &o.transform();
            found = true;
        } else if (o.name() == kWeaponBone) {
            parent = &o.transform();
        }
    });
    if (parent) effect->transform().setParent(parent, true);
    // The local values are reset after the change of parent, because they are relative to the
    // bone.
    effect->transform().setLocalPosition(Vector3());
    effect->transform().setLocalScale(Vector3(1, 1, 1));
    destroy(effect, kStaffEffectLife);
    return effect;
}

}  // namespace Braxo::Play
