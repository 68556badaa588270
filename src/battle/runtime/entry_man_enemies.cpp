// Creating small enemies, their alter egos and boss bodies, and the stage census.
#include "battle/collision/info.h"
#include "battle/enemies/boss_action_main.h"
#include "battle/enemies/enemy_action_base.h"
#include "battle/hud/ui_man.h"
#include "battle/party/player_information.h"
#include "battle/party/player_man.h"
#include "battle/runtime/battle_links.h"
#include "battle/runtime/entry_man.h"
#include "battle/runtime/entry_table.h"
#include "battle/runtime/map_entry.h"
#include "battle/runtime/stage_entry.h"
#include "content/master/enemy_data.h"
#include "core/debug.h"
#include "engine/base/format.h"

namespace Braxo::Play {

using GM::eSpecialSpec;

namespace {

constexpr int STALKER_ACT = static_cast<int>(mbEntryTable::eEnemyAction::Stalker);
constexpr int ALTER_EGO_ACT = static_cast<int>(mbEntryTable::eEnemyAction::AlterEgo);
constexpr int COMPANION_SEPARATOR = static_cast<int>(mbEntryTable::eBossAction::CompanionSeparator);
constexpr int LIFE_SEPARATOR = static_cast<int>(mbEntryTable::eBossAction::LifeSeparator);
// Stands for no matching gimmick. It must exceed any real position, since a gimmick is recorded
// only when it lies no farther than the value held.
constexpr float NO_GIMMICK_AHEAD = 100000;

// The special spec that counters a map-gimmick action and a monster-gimmick action, by action.
constexpr std::array<eSpecialSpec, 12> MAP_GIMMICK_SPEC{eSpecialSpec::None,
                                                        eSpecialSpec::None,
                                                        eSpecialSpec::DamageObstacleInvalid,
                                                        eSpecialSpec::DamageFloorInvalid,
                                                        eSpecialSpec::MineInvalid,
                                                        eSpecialSpec::ArrowLauncherInvalid,
                                                        eSpecialSpec::None,
                                                        eSpecialSpec::MimicSensing,
                                                        eSpecialSpec::LaserInvalid,
                                                        eSpecialSpec::WormholeInvalid,
                                                        eSpecialSpec::SlowMagicInvalid,
                                                        eSpecialSpec::BreakGate};
// Both tables are indexed by the action number, 1 to 11, with slot 0 as filler. The numbers mean
// different things in each: action 4 is countered by DamageFloorInvalid here but by MineInvalid in
// the map table.
constexpr std::array<eSpecialSpec, 12> MONSTER_GIMMICK_SPEC{eSpecialSpec::None,
                                                            eSpecialSpec::BreakShield,
                                                            eSpecialSpec::BreakReflectBarrier,
                                                            eSpecialSpec::SlowFieldInvalid,
                                                            eSpecialSpec::DamageFloorInvalid,
                                                            eSpecialSpec::SuctionInvalid,
                                                            eSpecialSpec::KnockBackInvalid,
                                                            eSpecialSpec::EnergyExplosionInvalid,
                                                            eSpecialSpec::TransparencyInvalid,
                                                            eSpecialSpec::BreakAlterEgo,
                                                            eSpecialSpec::BreakTombstone,
                                                            eSpecialSpec::MineInvalid};

Transform* enemyLayer() {
    return links::layerContainer(static_cast<int>(eCollisionLayer::ENEMY));
}

// A component by registered class name: the game's own qualified name first, then the plain one.
Ref<Component> addBehaviour(GameObject& obj, const std::string& name) {
    if (TypeInfo::find("Braxo.Play." + name)) return obj.addComponent("Braxo.Play." + name);
    if (TypeInfo::find(name)) return obj.addComponent(name);
    return {};
}

// The copy goes under the enemy layer's container, where EntryEnemy later looks for a boss still
// on the field. Renaming it replaces whatever name the copy came with.
Ref<GameObject> placeFromTemplate(const GameObject& org, Vector3 pos, Quaternion rot,
                                  const std::string& name) {
    auto obj = instantiate(org, pos, rot, enemyLayer());
    if (obj) obj->setName(name);
    return obj;
}

}  // namespace

// Finds the template by the enemy id of the table row and the behaviour class by `act`. Returns
// nothing when the row or the template is missing, but an object without behaviour when only the
// class is unknown.
Ref<GameObject> mbEntryMan::EntryEnemy(int act, int tableIndex, Vector3 pos, Quaternion rot,
                                       Ref<GameObject> stageObj, const std::vector<float>& vals,
                                       eBorder flags, float delayTime, bool /*fromGate*/, int blockIdx,
                                       int subIdx) {
    if (auto* hud = mbUIMan::Instance()) {
        Transform* enemies = enemyLayer();
        bool bossOnField = enemies && enemies->gameObject().getComponentInChildren<mbBossActionMain>(true);
        // EntryBoss raises the boss-entry flag. The first small enemy to arrive during a combo
        // pause with no boss left under the enemy layer ends that pause and lowers the flag.
        if (hud->IsComboPause() && hud->BossEntry() && !bossOnField) {
            hud->WaitCombo(0);
            hud->setBossEntry(false);
        }
    }
    std::shared_ptr<GM::cEnemyParam> param;
    int slot = 0;
    // A stalker does not come from the table: it borrows the parameters of EN_0001 and the
    // template in slot 0.
    if (act == STALKER_ACT) {
        param = std::make_shared<GM::cEnemyParam>(GM::eEnemyId::EN_0001, 1);
    } else {
        param = m_EntryTable ? m_EntryTable->GetEnemyParam(tableIndex) : nullptr;
        if (!param) return {};
        int id = static_cast<int>(param->id);
        // An act out of range is only logged; whether a behaviour is attached depends on the class
        // lookup below.
        if (act < 1 || act > ENEMY_ACT_NUM)
            Sys::cLog::info("INDEX Out ACT:{0} ID:{1}/{2}", act, id, static_cast<int>(m_EnemyOrgs.size()));
        slot = GetEnemyIndex(id);
        if (slot < 0) return {};
    }
    if (static_cast<size_t>(slot) >= m_EnemyOrgs.size() || !m_EnemyOrgs[static_cast<size_t>(slot)]) return {};
    const GameObject& org = *m_EnemyOrgs[static_cast<size_t>(slot)];
    // The offset uses the bounds kept for the same slot, so m_EnemyBounds must be at least as long
    // as the template list.
    Vector3 position = pos + GetBorderPos(m_EnemyBounds[static_cast<size_t>(slot)], flags);
    auto obj = placeFromTemplate(org, position, rot, org.name());
    if (!obj) return {};
    CheckEffectOff(obj);
    // The class name holds the act in three digits: act 7 asks for mbEnemyAction007.
    auto behaviour = addBehaviour(*obj, format("mbEnemyAction{0:D3}", act)).as<mbEnemyActionBase>();
    if (!behaviour) return obj;
    // Placement and table data are filled in first, so that InitParam and SetParams can rely on
    // them. SetParams comes last and is skipped when the script gives no values.
    behaviour->m_BorderFlags = flags;
    behaviour->m_StageObj = stageObj;
    behaviour->m_WaitStart = delayTime;
    behaviour->m_TableIndex = tableIndex;
    behaviour->m_BlockIndex = blockIdx;
    behaviour->m_SubIndex = subIdx;
    behaviour->InitParam(*param);
    if (!vals.empty()) behaviour->SetParams(vals);
    // Set last, so the id is 0 whatever the calls above have stored from the borrowed parameters.
    if (act == STALKER_ACT) behaviour->m_Id = 0;
    return obj;
}

// Creates the copy at exactly the given position, without the border offset, start delay or block
// indexes that EntryEnemy applies. The behaviour class is fixed by ALTER_EGO_ACT.
Ref<GameObject> mbEntryMan::EntryAlterEgo(Ref<GameObject> parent, int tableIndex, Vector3 pos, Quaternion rot,
                                          Ref<GameObject> stageObj, const std::vector<float>& vals) {
    auto param = m_EntryTable ? m_EntryTable->GetEnemyParam(tableIndex) : nullptr;
    if (!param) return {};
    int slot = GetEnemyIndex(static_cast<int>(param->id));
    if (slot < 0 || static_cast<size_t>(slot) >= m_EnemyOrgs.size() ||
        !m_EnemyOrgs[static_cast<size_t>(slot)])
        return {};
    const GameObject& org = *m_EnemyOrgs[static_cast<size_t>(slot)];
    auto obj = placeFromTemplate(org, pos, rot, org.name());
    if (!obj) return {};
    CheckEffectOff(obj);
    auto behaviour = addBehaviour(*obj, format("mbEnemyAction{0:D3}", ALTER_EGO_ACT)).as<mbEnemyActionBase>();
    if (!behaviour) return obj;
    behaviour->m_StageObj = stageObj;
    // The parent is linked through reflection by field name, because the base class pointer does
    // not give access to it. A behaviour class without a field of exactly this name gets no parent
    // and raises no error.
    if (const FieldInfo* field = behaviour->type().field("m_ParentObj"))
        field->type->setLink(field->in(behaviour.get()), Ref<Object>(parent));
    behaviour->m_TableIndex = tableIndex;
    behaviour->InitParam(*param);
    if (!vals.empty()) behaviour->SetParams(vals);
    return obj;
}

// A boss is built up over several commands. The first creates the current body, and each one, the
// first included, reserves its action on it. A companion separator moves on to the next body; act
// 0 or a life separator goes to all bodies and returns to the first.
Ref<GameObject> mbEntryMan::EntryBoss(int act, int tableIndex, Vector3 pos, Quaternion rot,
                                      Ref<GameObject> stageObj, const std::vector<float>& vals, eBorder flags,
                                      int blockIdx, int subIdx) {
    auto param = m_EntryTable ? m_EntryTable->GetBossParam(tableIndex) : nullptr;
    // The index counts from 1, hence the subtraction. A row without parameters gives -1, which
    // prevents creating a body but still lets an existing one receive the action.
    int slot = param ? GetBossId2Idx(param->id) - 1 : -1;
    if (auto* hud = mbUIMan::Instance()) hud->setBossEntry(true);
    if (act < 0 || act > ENEMY_ACT_NUM)
        Sys::cLog::info("INDEX Out ACT:{0} ID:{1}/{2}", act, slot, static_cast<int>(m_BossOrgs.size()));
    // Sized once, before the reference to the current slot is taken; resizing after that point
    // would leave the reference dangling.
    if (m_BossObj.size() < static_cast<size_t>(BOSS_MAX)) {
        m_BossObj.assign(BOSS_MAX, Ref<GameObject>());
        m_BossIdx = 0;
    }
    auto& body = m_BossObj[static_cast<size_t>(m_BossIdx)];
    if (!body) {
        // A boss row whose template did not load (or a command before the templates are loaded)
        // creates nothing.
        bool haveTemplate = slot >= 0 && static_cast<size_t>(slot) < m_BossOrgs.size() &&
                            m_BossOrgs[static_cast<size_t>(slot)] && param;
        if (!haveTemplate) return {};
        const GameObject& org = *m_BossOrgs[static_cast<size_t>(slot)];
        auto obj = placeFromTemplate(org, pos, rot, format("{0}_{1}", org.name(), m_BossIdx));
        if (!obj) return {};
        CheckEffectOff(obj);
        auto boss = obj->addComponent<mbBossActionMain>();
        // Set before the initialisation calls, so the new body is already the current boss while
        // they run.
        m_BossMain = boss;
        boss->m_BodyIdx = m_BossIdx;
        boss->m_StageObj = stageObj;
        boss->m_TableIndex = tableIndex;
        boss->InitParam(param);
        // Runs before the border flags and the block indexes are filled in, so PreStart cannot
        // rely on those fields.
        boss->PreStart();
        boss->m_BorderFlags = flags;
        boss->m_BlockIndex = blockIdx;
        boss->m_SubIndex = subIdx;
        // Stored only after the setup; the early returns above leave the slot empty, and a later
        // command can try again.
        body = obj;
    }
    // These acts close a set of actions, so every existing body gets the marker, without values,
    // and the script continues with body 0.
    if (act == 0 || act == LIFE_SEPARATOR) {
        for (auto& each : m_BossObj)
            if (each)
                if (auto boss = each->getComponent<mbBossActionMain>()) boss->ReserveAction(act, nullptr);
        m_BossIdx = 0;
        m_BossMain = m_BossObj[0] ? m_BossObj[0]->getComponent<mbBossActionMain>() : Ref<mbBossActionMain>();
    } else if (act == COMPANION_SEPARATOR) {
        // Three bodies at most: a separator on the third body stays there.
        if (m_BossIdx < BOSS_MAX - 1) ++m_BossIdx;
        // The next body may not exist yet. m_BossMain then stays on the previous one until the
        // following command creates the new body.
        if (auto& next = m_BossObj[static_cast<size_t>(m_BossIdx)])
            if (auto boss = next->getComponent<mbBossActionMain>()) m_BossMain = boss;
    } else if (m_BossMain) {
        m_BossMain->ReserveAction(act, &vals);
    }
    // After a companion separator this is the next slot, which is empty until that body has been
    // created.
    return m_BossObj[static_cast<size_t>(m_BossIdx)];
}

// Walks the stage script once for two results: the enemy counts per template slot, and for each
// party member where a gimmick countered by that member's special spec lies and of which kind.
// Kind is -1 for none, 0 for a map gimmick and 1 for a monster gimmick. Both lists must come in
// already sized, as entries beyond them are skipped. The enemy counts are added to, not reset.
void mbEntryMan::CheckSpecialSpec(std::vector<float>& hits, std::vector<int>& kind) {
    auto party = mbPlayerMan::Instance();
    size_t n = party ? party->m_PlayerInfo.size() : 0;
    for (size_t k = 0; k < n && k < hits.size() && k < kind.size(); ++k) {
        hits[k] = NO_GIMMICK_AHEAD;
        kind[k] = -1;
    }
    auto script = m_StageObj ? m_StageObj->getComponentInChildren<mbStageEntry>(true) : Ref<mbStageEntry>();
    if (!script) return;
    auto* map = mbMapEntry::Instance();
    float startLine = map ? map->m_StartLine : 0;
    float factor = !map || map->m_UseTimeLine ? 1.0f : map->GetSpeed().magnitude();
    auto table = script->gameObject().getComponentInChildren<mbEntryTable>(true);
    if (!table) return;
    auto specOf = [&](size_t k) {
        auto& info = party->m_PlayerInfo[k];
        return info ? info->specialSpec : eSpecialSpec::None;
    };
    // The stored size is limited to the entries really present, and a negative one counts as zero.
    int32_t blocks = std::clamp(script->m_Size, 0, static_cast<int32_t>(script->m_Data.size()));
    for (int32_t i = 0; i < blocks; ++i) {
        const auto& block = script->m_Data[static_cast<size_t>(i)];
        // Blocks before the map's start line are left out; one exactly on it still counts.
        if (block.m_StartLine < startLine) continue;
        // A block holds its first m_Size members.
        int32_t members = std::clamp(block.m_Size, 0, static_cast<int32_t>(block.m_One.size()));
        for (int32_t j = 0; j < members; ++j) {
            const auto& eo = block.m_One[static_cast<size_t>(j)];
            int a = eo.m_Act;
            switch (table->GetCategory(eo.m_Index)) {
                case mbEntryTable::eCategory::Enemy: {
                    int slot = GetEnemyIndex(table->GetKind(eo.m_Index));
                    if (slot >= 0 && static_cast<size_t>(slot) < m_EnemyCounts.size())
                        ++m_EnemyCounts[static_cast<size_t>(slot)];
                    // Slot 0 is raised for every enemy row, even one whose own slot was not found.
                    if (!m_EnemyCounts.empty()) ++m_EnemyCounts[0];
                    break;
                }
                case mbEntryTable::eCategory::MapGimmick:
                case mbEntryTable::eCategory::MonsterGimmick: {
                    bool monster = table->GetCategory(eo.m_Index) == mbEntryTable::eCategory::MonsterGimmick;
                    // Keeps the action within the two spec tables. Without a party only this part
                    // is skipped, and enemies are still counted.
                    if (a < 1 || a > 11 || !party) break;
                    eSpecialSpec spec =
                        (monster ? MONSTER_GIMMICK_SPEC : MAP_GIMMICK_SPEC)[static_cast<size_t>(a)];
                    if (spec == eSpecialSpec::None) break;
                    float t = block.m_StartLine + factor * eo.m_DelayTime;
                    // A map gimmick is taken only while nothing is recorded; a monster gimmick may
                    // also replace a map one, if it lies no farther. With a map gimmick held at
                    // 40, a monster gimmick at 30 takes over and one at 50 does not. Once a
                    // monster gimmick is recorded, the entry stays.
                    for (size_t k = 0; k < n && k < hits.size() && k < kind.size(); ++k)
                        if (hits[k] >= t && kind[k] < (monster ? 1 : 0) && specOf(k) == spec) {
                            hits[k] = t;
                            kind[k] = monster ? 1 : 0;
                        }
                    break;
                }
                default:
                    break;
            }
        }
    }
}

}  // namespace Braxo::Play
