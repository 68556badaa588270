// The loading routine of the spawn manager: every template a stage needs, with their bounds.
#include "battle/bullets/bullet_man.h"
#include "battle/runtime/entry_man.h"
#include "battle/runtime/entry_table.h"
#include "battle/runtime/gimmick_info.h"
#include "battle/runtime/map_entry.h"
#include "battle/runtime/stage_entry.h"
#include "content/asset_holders.h"
#include "content/asset_names.h"
#include "content/resources.h"
#include "engine/base/format.h"

namespace Braxo::Play {

namespace {

constexpr int LOAD_UNIT = 5;  // a frame loads at most one more template than this
constexpr int STALKER_KIND = static_cast<int>(mbEntryTable::eStageGimmickKind::Stalker);
constexpr int SCREEN_GIMMICK_LAST = 5;  // stage gimmicks 1 to 5 have a screen template

// Used for paths supplied by the asset name manager; the fixed paths under Play/ go through
// loadPlay instead.
Ref<GameObject> loadRegistry(const std::string& path) {
    return Sys::cResources::Load<GameObject>(path);
}

Ref<GameObject> loadPlay(const std::string& path) {
    return Sys::cPlayAsset::Load<GameObject>(path);
}

// Turns an index computed from table data into a slot, or null when it is out of range, so a row
// with an unknown kind is skipped instead of writing past the list. The pointer holds only until
// the list is resized.
template <class V>
auto* entrySlotOf(V& list, int index) {
    return index >= 0 && static_cast<size_t>(index) < list.size() ? &list[static_cast<size_t>(index)]
                                                                  : nullptr;
}

}  // namespace

// Runs as a coroutine over several frames. The order matters: map gimmicks and their bounds must
// exist before the start blocks are set up, the bullet manager must be done before its use lists
// are read, and the load flag is raised after all templates.
Routine mbEntryMan::LoadAction() {
    co_await until([] { return mbBulletMan::Instance() != nullptr; });
    m_QuakeBossDeadOrg.resize(3);
    m_QuakeBossDeadOrg[0] = loadPlay("Play/Player/Etc/QuakeBossDead");
    m_QuakeBossDeadOrg[1] = loadPlay("Play/Player/Etc/QuakeBossDead02");
    m_QuakeBossDeadOrg[2] = loadPlay("Play/Player/Etc/QuakeBossDead03");
    m_QuakeBombOrg = loadPlay("Play/Player/Etc/QuakeBomb");
    m_OrbBerserkOrg = loadPlay("Play/Player/Etc/OrbBerserk");
    m_OrbVanishOrg = loadPlay("Play/Player/Etc/OrbVanish");

    // Map and stage gimmicks first: the start blocks enter them at once.
    int loads = 0;
    std::vector<mbEntryTable::cEntryOne> rows =
        m_EntryTable ? m_EntryTable->m_Table : std::vector<mbEntryTable::cEntryOne>{};
    for (const auto& row : rows) {
        int k = row.m_Kind;
        if (row.m_Category == mbEntryTable::eCategory::StageGimmick && k >= 1) {
            auto* slot = entrySlotOf(m_StageGimmickOrgs, k - 1);
            // A filled slot means an earlier row had the same kind, so each gimmick template is
            // loaded once however many rows use it.
            if (!slot || *slot) continue;
            // The stalker is backed by the enemy template of kind 0, so its own stage gimmick slot
            // stays empty. The enemy pass further down skips kind 0, which is why it is loaded
            // here.
            if (k == STALKER_KIND) {
                m_EnemyOrgs[0] = loadRegistry(Sys::cAssetNameManager::GetEnemyAssetPath(0));
                if (m_EnemyOrgs[0]) SetBounds(m_EnemyOrgs[0], m_EnemyBounds[0]);
            } else if (k <= SCREEN_GIMMICK_LAST) {
                *slot = loadPlay(format("Play/StageGimmick/StageGimmick{0:D3}", k));
                ++loads;
            }
        } else if (row.m_Category == mbEntryTable::eCategory::MapGimmick && k >= 1) {
            // Kind k goes to slot k - 1, the same shift that EntryGimmick applies when it looks
            // the template up.
            auto* slot = entrySlotOf(m_GimmickOrgs, k - 1);
            if (!slot || *slot) continue;
            *slot = loadRegistry(Sys::cAssetNameManager::GetMapGimmickAssetPath(k));
            // EntryGimmick needs these bounds to work out border offsets, so they are filled
            // together with the template.
            if (*slot) SetBounds(*slot, m_GimmickBounds[static_cast<size_t>(k - 1)]);
            ++loads;
        }
    }
    if (m_StageObj)
        if (auto script = m_StageObj->getComponentInChildren<mbStageEntry>(true)) script->SetupStartGimmick();

    // Which skills and bombs are in use is read only after the bullet manager reports that it has
    // finished loading.
    co_await until([] { return mbBulletMan::Instance() && mbBulletMan::Instance()->LoadDone(); });
    auto& useSkill = mbBulletMan::Instance()->UseSkill();
    auto& useBomb = mbBulletMan::Instance()->UseBomb();
    // Emptied to full size first, so unused kinds keep an empty slot. The use lists are indexed by
    // kind and the templates by kind - 1: useSkill[3] loads Skill003 into m_SkillOrgs[2].
    m_SkillOrgs.assign(SKILL_KIND, Ref<GameObject>());
    for (int k = 0; k < SKILL_KIND; ++k)
        if (static_cast<size_t>(k + 1) < useSkill.size() && useSkill[static_cast<size_t>(k + 1)])
            m_SkillOrgs[static_cast<size_t>(k)] = loadPlay(format("Play/Player/Skill/Skill{0:D3}", k + 1));
    m_BombOrgs.assign(BOMB_KIND, Ref<GameObject>());
    for (int k = 0; k < BOMB_KIND; ++k)
        if (static_cast<size_t>(k + 1) < useBomb.size() && useBomb[static_cast<size_t>(k + 1)])
            m_BombOrgs[static_cast<size_t>(k)] = loadPlay(format("Play/Player/Bomb/Bomb{0:D3}", k + 1));
    // Pays for the gimmick pass above, which never pauses between templates. Skills and bombs are
    // not counted. A smaller count carries over into the next pass.
    if (loads > LOAD_UNIT) {
        co_await nextFrame();
        loads = 0;
    }

    // Fetched again because the table may have changed during the waits. It has to be a copy: the
    // loop below suspends between rows, and a change to the live table meanwhile would invalidate
    // the iteration.
    if (m_EntryTable) rows = m_EntryTable->m_Table;
    for (const auto& row : rows) {
        int k = row.m_Kind;
        switch (row.m_Category) {
            case mbEntryTable::eCategory::Enemy: {
                if (k <= 0) break;
                auto* slot = entrySlotOf(m_EnemyOrgs, GetEnemyIndex(k));
                if (!slot || *slot) break;
                *slot = loadRegistry(Sys::cAssetNameManager::GetEnemyAssetPath(k));
                if (*slot) {
                    Bounds& bounds = m_EnemyBounds[static_cast<size_t>(GetEnemyIndex(k))];
                    // Bounds stored in the prefab's info component take precedence; they are
                    // computed from the object only when there is none.
                    if (auto info = (*slot)->getComponentInChildren<mbGimmickInfo>(true))
                        bounds = info->m_Bounds.bounds();
                    else
                        SetBounds(*slot, bounds);
                }
                ++loads;
                break;
            }
            case mbEntryTable::eCategory::Boss:
            case mbEntryTable::eCategory::UnitBoss: {
                if (k < 1) break;
                // The boss index counts from 1, so an index of 0 becomes -1 and the row is
                // skipped. Both boss categories share one template list.
                auto* slot = entrySlotOf(m_BossOrgs, GetBossId2Idx(static_cast<GM::eBossId>(k)) - 1);
                if (!slot || *slot) break;
                *slot = loadRegistry(Sys::cAssetNameManager::GetBossAssetPath(k));
                ++loads;
                break;
            }
            case mbEntryTable::eCategory::MonsterGimmick: {
                if (k < 1) break;
                auto* slot = entrySlotOf(m_MonsterGimmickOrgs, k - 1);
                if (!slot || *slot) break;
                *slot = loadRegistry(Sys::cAssetNameManager::GetMonsterGimmickAssetPath(k));
                ++loads;
                break;
            }
            default:
                break;
        }
        // Checked after each row: the sixth counted load ends the frame. Starting from zero, 13
        // templates spread over three frames as 6, 6 and 1.
        if (loads > LOAD_UNIT) {
            co_await nextFrame();
            loads = 0;
        }
    }

    auto* map = mbMapEntry::Instance();
    if (map) {
        // The start time is set before the flag, so code that waits for m_LoadDone finds the map
        // already at its start line.
        if (map->m_UseTimeLine && map->m_StartLine > 0) SetMapTime(map->m_StartLine);
        map->m_LoadDone = true;
    }
    co_await nextFrame();
}

}  // namespace Braxo::Play
