/*
 * Gives the skill bodies free functions that read the unit on the field and launch, tag, tint and
 * end skill objects. No state is kept here: the managers are fetched again on each call, and an
 * absent one yields null, 0, -1 or an empty result. Launches turn a skill's own base number into a
 * merged index through mergedBase and the element into an attribute number through attributeOf.
 * For count-limited skills, skillUses guards countUse, which then indexes the counters directly.
 */
#include "battle/skills/skill_kit.h"

#include <cmath>

#include "battle/hud/ui_skill_icon.h"

#include "battle/bullets/bullet_base.h"
#include "battle/bullets/bullet_launch_base.h"
#include "battle/bullets/bullet_man.h"
#include "battle/bullets/launch_position.h"
#include "battle/controller/battle_access.h"
#include "battle/effects/material_color.h"
#include "battle/hud/ui_man.h"
#include "battle/party/player_information.h"
#include "battle/party/player_man.h"
#include "battle/runtime/entry_man.h"
#include "battle/runtime/map_entry.h"
#include "battle/skills/skill_info.h"
#include "engine/animation/animator.h"
#include "engine/render/renderer.h"

namespace Braxo::Play::SkillKit {

namespace {

// The pointer is borrowed from the party manager's record, so callers read from it at once and do
// not keep it.
const cPlayerInformation* unitRecord() {
    auto* pm = playerMan();
    return pm && pm->Param() ? pm->Param().get() : nullptr;
}

// Launch calls number attributes one lower than GM::eElement: the element of value 1 goes in as 0.
int attributeOf(GM::eElement element) {
    return static_cast<int>(element) - 1;
}

}  // namespace

mbBulletMan* bulletMan() {
    return mbBulletMan::Instance();
}

mbPlayerMan* playerMan() {
    return mbPlayerMan::Instance().get();
}

mbEntryMan* entryMan() {
    return mbEntryMan::Instance();
}

mbUIMan* hud() {
    return mbUIMan::Instance();
}

float frameTime() {
    return ControllerDetail::frameTime();
}

bool tutorialPaused() {
    return ControllerDetail::hudTutorialPaused();
}

float actionParam(std::size_t k) {
    const cPlayerInformation* record = unitRecord();
    return record && k < record->actionParam.size() ? record->actionParam[k] : 0.0f;
}

std::size_t actionParamCount() {
    const cPlayerInformation* record = unitRecord();
    return record ? record->actionParam.size() : 0;
}

int playIndex() {
    auto* pm = playerMan();
    return pm ? pm->PlayIndex() : 0;
}

int64_t unitHP() {
    auto* pm = playerMan();
    return pm ? pm->HP() : 0;
}

GM::eElement unitElement() {
    auto* pm = playerMan();
    return pm ? pm->GetElement(pm->PlayIndex()) : GM::eElement::None;
}

// Adds k to the place where the skill pattern's bases start in the merged table: with a start of
// 40, base 19 becomes 59. Only the table of starts is checked here; launchBase tests the sum
// against the launch-base table.
int mergedBase(int k) {
    auto* bman = bulletMan();
    if (!bman || bman->m_BaseIndex.size() <= static_cast<size_t>(mbBulletMan::PLAYER_SKILL_PAT)) return -1;
    return bman->m_BaseIndex[mbBulletMan::PLAYER_SKILL_PAT] + k;
}

// This points at the bullet manager's own entry, not a copy, so values a skill writes through it
// stay for later launches of that base.
cBulletLaunchBase* launchBase(int k) {
    auto* bman = bulletMan();
    const int index = mergedBase(k);
    if (!bman || index < 0 || index >= static_cast<int>(bman->m_BulletLaunchBase.size())) return nullptr;
    return bman->m_BulletLaunchBase[static_cast<size_t>(index)].get();
}

Ref<GameObject> layerObject(int layer) {
    auto* bman = bulletMan();
    if (!bman || layer < 0 || layer >= static_cast<int>(bman->m_LayersObj.size())) return nullptr;
    return bman->m_LayersObj[static_cast<size_t>(layer)];
}

void destroyContainersOfKind(int layer, std::span<const int> bases) {
    auto container = layerObject(layer);
    if (!container || container->transform().childCount() == 0) return;
    for (int k : bases) {
        const cBulletLaunchBase* base = launchBase(k);
        if (!base) continue;
        for (Transform* child : container->transform().children()) {
            auto bullet = child->gameObject().getComponent<mbBulletBase>();
            // The match is by kind, not by launch base, so bullets of another base that shares the
            // kind go too.
            if (bullet && bullet->m_ID == base->m_Kind) destroy(Ref<GameObject>(&child->gameObject()));
        }
    }
}

Ref<GameObject> launchAt(Vector3 pos, int k, float offsetAngle, GM::eElement element, int attacker,
                         int attackIndex, std::span<const Vector2> rates) {
    auto* bman = bulletMan();
    const int index = mergedBase(k);
    if (!bman || index < 0) return nullptr;
    return bman->LaunchBullet(pos, index, offsetAngle, attributeOf(element),
                              mbBulletMan::eBulletType::PLAYER_SHOT, 0, attacker, attackIndex, 0, 0, rates);
}

Ref<GameObject> launchOn(GameObject& anchor, int k, float offsetAngle, GM::eElement element, int attacker,
                         int attackIndex) {
    auto* bman = bulletMan();
    const int index = mergedBase(k);
    if (!bman || index < 0) return nullptr;
    return bman->LaunchBullet(anchor, index, offsetAngle, attributeOf(element),
                              mbBulletMan::eBulletType::PLAYER_SHOT, 0, attacker, attackIndex, 0, 0);
}

// Unlike launchAt and launchOn, the attacker and attack type are not the caller's choice: they are
// the unit on the field and SKILL1. A failed launch becomes an empty vector, so callers can loop
// over the result without a test.
std::vector<Ref<GameObject>> launchShot(std::span<const Vector3> positions, int k, GM::eElement element) {
    auto* bman = bulletMan();
    const int index = mergedBase(k);
    if (!bman || index < 0) return {};
    auto made = bman->LaunchPlayerShots(positions, {}, index, 0, attributeOf(element), playIndex(), SKILL1,
                                        LASER_LENGTH, 0, 0, 1);
    return made ? *made : std::vector<Ref<GameObject>>{};
}

Ref<GameObject> showEffectOn(int id, float life, GameObject& host) {
    auto* entry = entryMan();
    if (!entry) return nullptr;
    auto original = entry->GetSkillOrg(id);
    if (!original) return nullptr;
    auto effect = instantiate(*original, host.transform().position(), Quaternion());
    if (!effect) return nullptr;
    effect->transform().setParent(&host.transform(), true);
    // This only schedules the removal, so the caller still gets a live effect to adjust.
    destroy(effect, life);
    return effect;
}

Ref<GameObject> showCastEffect(int id, float life) {
    auto* bman = bulletMan();
    if (!bman || !bman->m_PlayerObj) return nullptr;
    return showEffectOn(id, life, *bman->m_PlayerObj);
}

// A missing list, an index out of range such as -1, and an empty slot all lead to the fallback.
Vector3 launchPoint(const mbLaunchPosition* positions, int posId, Vector3 fallback) {
    if (!positions || posId < 0 || posId >= static_cast<int>(positions->m_PositionObject.size()))
        return fallback;
    const auto& point = positions->m_PositionObject[static_cast<size_t>(posId)];
    return point ? point->transform().position() : fallback;
}

Ref<mbSkillInfo> tagSkillInfo(const Ref<GameObject>& obj, bool add) {
    if (!obj) return nullptr;
    // An existing tag may sit on a descendant, while a new one goes on the object itself. A found
    // tag keeps its parameters and hit count; just the owner and attack type are overwritten
    // below.
    auto info = obj->getComponentInChildren<mbSkillInfo>(true);
    if (!info && add) info = obj->addComponent<mbSkillInfo>();
    if (!info) return nullptr;
    info->m_PlayerIndex = playIndex();
    info->m_AttackType = mbPlayerActionBase::eAttackType::SKILL1;
    return info;
}

void tintElement(const Ref<GameObject>& obj, GM::eElement element, bool firstOnly) {
    if (!obj) return;
    for (auto& tint : obj->getComponentsInChildren<Eff_MaterialColor>(true)) {
        // The component takes the element as it is, without the step down by one that attributeOf
        // makes for launches.
        tint->_attributeID = element;
        if (firstOnly) break;
    }
}

void removeShadows(const Ref<GameObject>& obj, std::string_view shadowName) {
    auto* map = mbMapEntry::Instance();
    if (!obj || !map || !map->m_NoShadow) return;
    ControllerDetail::forEachObject(*obj, [&](GameObject& o) {
        if (o.name() != shadowName) return;
        // Only the renderers go; the named object itself stays in the hierarchy.
        for (auto& renderer : o.getComponents<Renderer>()) destroy(renderer);
    });
}

// The children are picked by position, not by name, so their order in the drone's template
// matters. A drone with a single child just has it switched off.
void releaseLook(const Ref<GameObject>& drone) {
    if (!drone) return;
    auto& t = drone->transform();
    if (t.childCount() > 0) t.child(0).gameObject().setActive(false);
    if (t.childCount() > 1) t.child(1).gameObject().setActive(true);
}

void fireTrigger(const Ref<GameObject>& obj, std::string_view trigger) {
    if (auto animator = first<Animator>(obj)) animator->setTrigger(trigger);
}

Ref<GameObject> findNamed(const Ref<GameObject>& obj, std::string_view name) {
    return obj ? ControllerDetail::findFirstNamed(*obj, name) : Ref<GameObject>();
}

// With boostLife 1000 and rate 0.25 the share is 250: a unit at 600 pays 250, while one at 200
// pays 199 and keeps 1. A share under one point, such as 3 * 0.25, is cut to 0 and costs nothing.
int64_t LifeCost(int64_t hP, int64_t boostLife, float rate) {
    if (hP < 2) return 0;
    const int64_t cost = static_cast<int64_t>(static_cast<float>(boostLife) * rate);
    if (cost < 1) return 0;
    return cost < hP ? cost : hP - 1;
}

void PayLife(mbPlayerActionBase* action, float rate) {
    auto* party = playerMan();
    if (!action || !party) return;
    const int u = party->PlayIndex();
    if (u < 0 || u >= static_cast<int>(party->m_PlayerInfo.size()) ||
        !party->m_PlayerInfo[static_cast<size_t>(u)])
        return;
    const cPlayerInformation& unit = *party->m_PlayerInfo[static_cast<size_t>(u)];
    const int64_t cost = LifeCost(unit.hP, unit.boostLife, rate);
    // A cost of 0 makes no DamageDirect call, so a unit with 1 life left takes no hit at all.
    if (cost >= 1) action->DamageDirect(cost, 0, false, false, false, true);
}

int skillUses() {
    auto* pm = playerMan();
    const int u = pm ? pm->PlayIndex() : -1;
    // Without a manager u is -1, so this test returns before pm is used.
    if (u < 0 || u >= static_cast<int>(pm->m_SkillCount.size())) return -1;
    return pm->m_SkillCount[static_cast<size_t>(u)];
}

int skillUsesMax() {
    auto* pm = playerMan();
    const int u = pm ? pm->PlayIndex() : -1;
    if (u < 0 || u >= static_cast<int>(pm->m_SkillCountMax.size())) return 0;
    return pm->m_SkillCountMax[static_cast<size_t>(u)];
}

void countUse() {
    // A result of 0 or more proves that the manager exists and the index is within m_SkillCount,
    // which the increment below relies on.
    if (skillUses() < 0) return;
    auto* pm = playerMan();
    ++pm->m_SkillCount[static_cast<size_t>(pm->PlayIndex())];
    // The counter is raised first because SetSkillCount is handed no number. A missing HUD or icon
    // does not stop the use from counting.
    if (auto* ui = hud(); ui && ui->m_Skill1Obj)
        if (auto shown = ui->m_Skill1Obj->getComponent<mbUISkillIcon>()) shown->SetSkillCount();
}

int CountAtLeastOne(float value) {
    constexpr float kLargest = 2147483520.0f;  // the largest float below 2^31
    const float cut = std::trunc(value);
    // The test is negated because comparisons with NaN are false, which sends NaN to 1 along with
    // 0.4 and negative values.
    if (!(cut >= 1)) return 1;
    // Converting a float beyond the range of int is undefined, so the limit is applied before the
    // cast: 2.9 gives 2, and 3e9 gives 2147483520.
    return cut >= kLargest ? static_cast<int>(kLargest) : static_cast<int>(cut);
}

// The removal is already scheduled on return, so volleys must be launched on the anchor within its
// life.
Ref<GameObject> launchAnchor(std::string_view name, Vector3 pos, float life) {
    auto anchor = GameObject::create(std::string(name));
    anchor->transform().setPosition(pos);
    destroy(anchor, life);
    return anchor;
}

}  // namespace Braxo::Play::SkillKit
