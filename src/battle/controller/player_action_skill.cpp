// The start of the unit's action skill and bomb: motion, waits, and the component of the skill or
// bomb class attached to the unit's parent; the skill cursors placed in advance.
#include "battle/bullets/bullet_base.h"
#include "battle/bullets/bullet_bundle_02.h"
#include "battle/bullets/bullet_bundle_18.h"
#include "battle/bullets/bullet_bundle_24.h"
#include "battle/bullets/bullet_man.h"
#include "battle/bullets/laser_bundles.h"
#include "battle/collision/info.h"
#include "battle/controller/battle_access.h"
#include "battle/controller/player_action_base.h"
#include "battle/controller/player_bomb_base.h"
#include "battle/controller/player_input.h"
#include "battle/hud/ui_man.h"
#include "battle/hud/ui_skill_icon.h"
#include "battle/party/etc_eigenvalue.h"
#include "battle/party/player_man.h"
#include "battle/party/samurai_eigenvalue.h"
#include "battle/runtime/entry_man.h"
#include "battle/skills/player_skill_base.h"
#include "battle/skills/skill_kit.h"
#include "battle/skills/skill_registry.h"
#include "core/sound/se.h"
#include "engine/base/format.h"

namespace Braxo::Play {

using namespace ControllerDetail;

namespace {

// Starts the unit's action skill or bomb by triggering a motion, waiting a time from a table and
// then attaching a component, looked up by a name built from the id, to the unit's parent object.
// InvokeSkill and InvokeBomb just start the routines SkillAction and BombAction;
// m_SkillMotionBusy, m_BombMotionBusy and m_CantChangePlayer mark what is still in progress. For
// five skills StartSkillCursor attaches the component in advance through skillCursorAction without
// launching it, and SkillAction later launches, replaces or reuses it as the skill's row says.
// BeforeChange removes two of these components again.
constexpr int kBombSealBit = 12;
constexpr int kPlayerLaserLayer = 25;
constexpr float kLeastSkillWait = 1.0f / 30.0f;

// An id beyond the end of a time table uses its last entry.
float tableAt(const std::shared_ptr<std::vector<float>>& table, int id) {
    // An absent or empty table gives 0, and a negative id uses the first entry.
    if (!table || table->empty()) return 0;
    return (*table)[std::clamp(id, 0, static_cast<int>(table->size()) - 1)];
}

// How the skill action reaches the class of an id: the skill rows say it.
eSkillCreation creationOf(int id) {
    const sSkillRow* row = FindSkillRow(id);
    // An id without a row falls back to Reuse, which works whether or not the component is already
    // there.
    return row ? row->creation : eSkillCreation::Reuse;
}

std::string skillClassName(int id) {
    // The id is padded to three digits, so 18 gives mbPlayerSkill018. The same string serves the
    // type lookup and the name comparison in BeforeChange, so both depend on this form.
    return format("Braxo.Play.mbPlayerSkill{0:D3}", id);
}

Ref<GameObject> skillLayerObject(mbBulletMan* bman, int layer) {
    if (!bman || layer < 0 || layer >= static_cast<int>(bman->m_LayersObj.size())) return nullptr;
    return bman->m_LayersObj[layer];
}

// Ends the first bullet of every container of `type` below a layer container that `keep` accepts.
template <class C, class F>
void endFirstBullets(mbBulletMan* bman, int layer, F keep) {
    auto container = skillLayerObject(bman, layer);
    if (!container) return;
    for (auto& c : container->getComponentsInChildren<C>(true)) {
        if (!c || c->m_BulletWork.empty() || !keep(*c)) continue;
        // The bullet is put at the end of its life time rather than destroyed here. Only entry 0
        // is touched; containers without bullets were skipped above.
        c->m_BulletWork[0].m_Age = c->m_BulletWork[0].m_LifeTime;
    }
}

}  // namespace

void mbPlayerActionBase::InvokeSkill(int, const Ref<mbUISkillIcon>& si2) {
    startRoutine(SkillAction(si2));
}

// Runs beside SkillAction, so the ban on changing units has its own length and may end before or
// after the skill motion. A wait of 0 still holds it for one frame.
Routine mbPlayerActionBase::SkillBusyAction(float wait) {
    m_CantChangePlayer = true;
    if (wait > 0)
        co_await seconds(wait);
    else
        co_await nextFrame();
    m_CantChangePlayer = false;
}

// Every way out after m_SkillMotionBusy is set has to clear it again, as the early return for an
// unknown type or an absent parent does.
Routine mbPlayerActionBase::SkillAction(Ref<mbUISkillIcon> icon) {
    auto pm = m_PlayerMan;
    if (!pm) co_return;
    int id = static_cast<int>(pm->m_ActionSkill);
    if (id == 0) co_return;
    m_SkillMotionBusy = true;
    if (auto input = getComponent<mbPlayerInput>();
        input && !input->STATE_SKILL1_START.empty() && input->Anim())
        input->Anim()->setTrigger(input->STATE_SKILL1_START);
    // A table entry of 0 still leaves about 0.033 seconds between the motion trigger and the
    // component.
    float wait = std::max(tableAt(pm->m_SkillMotionWaits, id), kLeastSkillWait);
    float busy = tableAt(pm->m_SkillBusyTimes, id);
    startRoutine(SkillBusyAction(busy));

    const TypeInfo* type = TypeInfo::find(skillClassName(id));
    Transform* parentTransform = transform().parent();
    if (!type || !parentTransform) {
        m_SkillMotionBusy = false;
        co_return;
    }
    // The routine is suspended below, so it holds the parent by a Ref, which can be tested after a
    // wait, and not by the raw Transform pointer.
    Ref<GameObject> parent(&parentTransform->gameObject());
    auto* bman = m_BulletMan.get();
    Ref<Component> component;
    switch (creationOf(id)) {
        case eSkillCreation::Add:
            co_await seconds(wait);
            component = parent->addComponent(*type);
            break;
        // Differs from Replace only in first ending the bullets of the previous use; the
        // fallthrough then does the rest.
        case eSkillCreation::ReplaceYata:
            endFirstBullets<mbBulletBundle26>(bman, SkillKit::PLAYER_SPECIAL_LAYER,
                                              [](auto&) { return true; });
            [[fallthrough]];
        case eSkillCreation::Replace:
            // The old component goes before the wait and the new one comes after it, so the two do
            // not stand side by side during the motion.
            if (auto old = parent->getComponent(*type)) destroy(old);
            co_await seconds(wait);
            component = parent->addComponent(*type);
            break;
        case eSkillCreation::ReplaceStorm:
            // The filter spares containers on this layer that belong to skills other than 25 and
            // 26.
            endFirstBullets<mbBulletBundle18>(bman, kPlayerLaserLayer, [](auto& c) {
                int skill = static_cast<int>(c.m_ActionSkill);
                return skill == 25 || skill == 26;
            });
            if (auto old = parent->getComponent(*type)) destroy(old);
            co_await seconds(wait);
            component = parent->addComponent(*type);
            break;
        case eSkillCreation::PrePlaced:
            co_await seconds(wait);
            // The component is expected from skillCursorAction, which adds it after waits of its
            // own, so an early use polls each frame until it appears.
            while (!(component = parent ? parent->getComponent(*type) : Ref<Component>()))
                co_await nextFrame();
            break;
        case eSkillCreation::Reuse:
            co_await seconds(wait);
            component = parent->getComponent(*type);
            if (!component) component = parent->addComponent(*type);
            break;
    }
    // The attack index and icon are set before Launch, so that Launch can already rely on them.
    if (auto skill = component.as<mbPlayerSkillBase>()) {
        skill->m_AttackIndex = static_cast<int>(eAttackType::SKILL1);
        skill->m_SkillIcon = icon;
        skill->Launch();
    }
    m_SkillMotionBusy = false;
}

void mbPlayerActionBase::StartSkillCursor() {
    auto* pm = m_PlayerMan.get();
    if (!pm || !pm->m_Param) return;
    switch (pm->m_Param->actionSkill) {
        case GM::eActionSkill::BombThrowing:
            startRoutine(BombThrowingAction());
            break;
        case GM::eActionSkill::SingleMeteor:
            startRoutine(SingleMeteorAction());
            break;
        case GM::eActionSkill::LockOnMagic:
            startRoutine(LockOnMagicAction());
            break;
        case GM::eActionSkill::WebMagic:
            startRoutine(WebMagicAction());
            break;
        case GM::eActionSkill::Indignation:
            startRoutine(IndignationAction());
            break;
        default:
            break;
    }
}

// Attaches the skill component ahead of use and leaves Launch to SkillAction. removeFirst decides
// whether an old component goes at once or only after the interface is ready.
Routine mbPlayerActionBase::skillCursorAction(int skillId, bool removeFirst) {
    Transform* parentTransform = transform().parent();
    if (!parentTransform) co_return;
    Ref<GameObject> parent(&parentTransform->gameObject());
    const TypeInfo* type = TypeInfo::find(skillClassName(skillId));
    auto removeOld = [&] {
        if (type && parent)
            if (auto old = parent->getComponent(*type)) destroy(old);
    };
    if (removeFirst) {
        removeOld();
        co_await until([] { return hud() != nullptr; });
    } else {
        co_await WaitUI();
        removeOld();
    }
    co_await seconds(SKILL_CURSOR_WAIT);
    if (!type || !parent) co_return;
    // A use in the meantime may have added the component already (the re-fire-or-add skills);
    // a second one would keep a second cursor.
    if (parent->getComponent(*type)) co_return;
    auto skill = parent->addComponent(*type).as<mbPlayerSkillBase>();
    if (!skill) co_return;
    skill->m_AttackIndex = static_cast<int>(eAttackType::SKILL1);
    // Without a HUD or skill object the component stays attached, just without an icon.
    if (auto* ui = hud(); ui && ui->m_Skill1Obj)
        skill->m_SkillIcon = ui->m_Skill1Obj->getComponent<mbUISkillIcon>();
}

Routine mbPlayerActionBase::BombThrowingAction() {
    co_await skillCursorAction(18, true);
}
Routine mbPlayerActionBase::SingleMeteorAction() {
    co_await skillCursorAction(22, false);
}
Routine mbPlayerActionBase::LockOnMagicAction() {
    co_await skillCursorAction(29, false);
}
Routine mbPlayerActionBase::WebMagicAction() {
    co_await skillCursorAction(30, false);
}
Routine mbPlayerActionBase::IndignationAction() {
    co_await skillCursorAction(39, false);
}

// Removes the components that LockOnMagicAction and WebMagicAction place, skills 29 and 30; other
// skills on the parent stay.
void mbPlayerActionBase::BeforeChange() {
    Transform* parent = transform().parent();
    if (!parent) return;
    for (auto& skill : parent->gameObject().getComponentsInChildren<mbPlayerSkillBase>(true)) {
        if (!skill) continue;
        auto name = skill->type().name();
        if (name == skillClassName(29) || name == skillClassName(30)) destroy(skill);
    }
}

void mbPlayerActionBase::InvokeBomb() {
    startRoutine(BombAction());
}

// Bombs are allowed unless the stage sets bit 12, mask 4096, in its gimmick flags; a unit with the
// BombSealedInvalid spec may bomb even then. Without an entry manager there is no seal.
bool mbPlayerActionBase::IsBombOk() const {
    auto* entry = mbEntryMan::Instance();
    if (!entry || !(entry->m_StageGimmickFlag & (1 << kBombSealBit))) return true;
    return m_PlayerMan && m_PlayerMan->HaveSpecialSpec(GM::eSpecialSpec::BombSealedInvalid, -1);
}

Routine mbPlayerActionBase::BombAction() {
    auto pm = m_PlayerMan;
    if (!pm) co_return;
    int bomb = static_cast<int>(pm->GetBomb(-1));
    if (bomb == 0) co_return;
    m_BombMotionBusy = true;
    if (auto input = getComponent<mbPlayerInput>()) {
        if (input->Anim()) input->Anim()->setTrigger(input->STATE_BOMB_START);
        // The charge is spent only when the unit has an input component, though it does not depend
        // on the animator.
        pm->BombCharge();
    }
    if (bomb == static_cast<int>(GM::eBombId::CuttingInTwo))
        Sys::cSe::PlayOneShot(Sys::eSeId::PL_BOM_BLADESLASH_stop);
    float wait = tableAt(pm->m_BombMotionWaits, bomb);
    bool samurai = pm->m_Param && pm->m_Param->playerClass == GM::eUnitClass::Samurai;
    // The barrier covers the wait plus one frame, except for a Samurai, who takes a fixed time of
    // the class. The invincibility below runs half a second past the wait: a wait of 1 gives 1.5.
    pm->BombBarrier(samurai && pm->SAMURAI ? pm->SAMURAI->CUTTING_IN_TWO_INVINCIBLE_TIME
                                           : wait + frameTime());
    if (auto info = getComponent<mbInfo>()) info->SetInvincible(wait + 0.5f, eCauseInvincible::BOMB);

    if (wait > 0) {
        // Unscaled, so that the bomb comes out whether the cut-in holds the time scale at 0 or not.
        float count = wait;
        for (;;) {
            if (count <= 0) break;
            // Frames in which the HUD is paused do not count towards the wait.
            if (!hudPaused()) count -= unscaledFrameTime();
            co_await nextFrame();
        }
    } else {
        co_await nextFrame();
    }
    if (Transform* parent = transform().parent()) {
        if (const TypeInfo* type = TypeInfo::find(format("Braxo.Play.mbPlayerBomb{0:D3}", bomb)))
            if (auto component = parent->gameObject().addComponent(*type).as<mbPlayerBombBase>())
                component->m_AttackIndex = static_cast<int>(eAttackType::BOMB);
    }
    // m_BombMotionBusy outlasts the creation of the bomb by this time, 0.2 seconds when no table
    // is loaded, and is cleared even if no bomb class was found.
    float busy = pm->ETC ? pm->ETC->BOMB_MOTION_BUSY_TIME : 0.2f;
    if (busy > 0) co_await seconds(busy);
    m_BombMotionBusy = false;
}

}  // namespace Braxo::Play
