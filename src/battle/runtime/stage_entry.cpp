/*
 * Plays a stage's script: blocks of members enter the battle when the scrolling map or the stage
 * clock reaches their start line. _Start builds the map and must run before onUpdate does any
 * work; each update then compares the map root's z, or the lap time, with the previous frame and
 * passes the blocks crossed to EntryObject. That either enters a block at once through
 * EntryObjectNext or treats it as stock, which outside normal stages waits in a queue. m_LastIndex
 * marks where the next search starts, so blocks must be sorted by start line. Stage gimmicks take
 * a separate path, a routine that enters them once the managers exist.
 */
#include "battle/runtime/stage_entry.h"

#include "battle/runtime/battle_links.h"
#include "battle/runtime/entry_man.h"
#include "battle/runtime/entry_table.h"
#include "battle/runtime/map_entry.h"
#include "battle/runtime/rudu_test_map_params.h"
#include "battle/runtime/test_main.h"
#include "core/debug.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {

using eCategory = mbEntryTable::eCategory;

void mbStageEntry::cEntryOneGimmickParameter::describe(Type<cEntryOneGimmickParameter>& type) {
    type.field("m_Index", &cEntryOneGimmickParameter::m_Index);
    type.field("m_Params", &cEntryOneGimmickParameter::m_Params);
}

void mbStageEntry::cEntryOne::describe(Type<cEntryOne>& type) {
    type.field("m_Index", &cEntryOne::m_Index);
    type.field("m_X", &cEntryOne::m_X);
    type.field("m_Z", &cEntryOne::m_Z);
    type.field("m_Act", &cEntryOne::m_Act);
    type.field("m_Params", &cEntryOne::m_Params);
    type.field("m_GimmickParams", &cEntryOne::m_GimmickParams);
    type.field("m_Show", &cEntryOne::m_Show);
    type.field("m_DelayTime", &cEntryOne::m_DelayTime);
}

void mbStageEntry::cEntryInfo::describe(Type<cEntryInfo>& type) {
    type.field("m_Name", &cEntryInfo::m_Name);
    type.field("m_StartLine", &cEntryInfo::m_StartLine);
    type.field("m_Size", &cEntryInfo::m_Size);
    type.field("m_Show", &cEntryInfo::m_Show);
    type.field("m_One", &cEntryInfo::m_One);
    type.field("m_Stock", &cEntryInfo::m_Stock);
}

void mbStageEntry::describe(Type<mbStageEntry>& type) {
    type.field("m_Size", &mbStageEntry::m_Size);
    type.field("m_Data", &mbStageEntry::m_Data);
    type.field("m_CurrentBlock", &mbStageEntry::m_CurrentBlock);
    type.field("m_GizmoOk", &mbStageEntry::m_GizmoOk);
}

namespace {

// The member count of a block, as far as its members are present.
int32_t memberCount(const mbStageEntry::cEntryInfo& block) {
    return std::clamp(block.m_Size, 0, static_cast<int32_t>(block.m_One.size()));
}

}  // namespace

GM::eStageType mbStageEntry::stageType() {
    auto* main = mbTestMain::Instance();
    return main ? main->m_StageType : GM::eStageType::Normal;
}

int32_t mbStageEntry::blockCount() const {
    return std::clamp(m_Size, 0, static_cast<int32_t>(m_Data.size()));
}

// An index outside the data yields false, which lets callers test idx + 1 on the last block.
bool mbStageEntry::isStockBlock(int32_t idx) const {
    return idx >= 0 && static_cast<size_t>(idx) < m_Data.size() && m_Data[static_cast<size_t>(idx)].m_Stock;
}

Ref<mbEntryTable> mbStageEntry::entryTable() const {
    return gameObject().getComponentInChildren<mbEntryTable>(true);
}

// Zero during a time stop, which freezes the middle-boss countdown and leaves fireTimeline an
// empty window.
float mbStageEntry::frameTime() {
    return links::timeStop() ? 0.0f : gameTime().deltaTime();
}

// The map is built first because its root is needed by InitCamera and by the scroll tests.
void mbStageEntry::_Start() {
    m_isStartDone = true;
    m_MapEntry = getComponent<mbMapEntry>();
    if (!m_MapEntry) return;
    m_MapEntry->CreateMap(false, false);
    m_MapRoot = m_MapEntry->m_MapRoot;
    m_MainCamera = links::mainCamera(false);
    if (m_MainCamera) InitCamera();
    m_LastIndex = 0;
    m_EnemyGroupList.clear();
    m_EnemyGroupList.reserve(8);
    m_StockList.clear();
    m_StockList.reserve(8);
    m_NextIsStock = false;
    startRoutine(StageGimmickAction());
    // A waiting test record replaces the stage type, the blocks and the map settings, so the map
    // is built a second time from the new values. Destroy comes after the last use of handOver
    // because it may free the record, and the last position is read again because the rebuild may
    // have moved the root.
    if (auto* handOver = Debug::cRuduTestMapParams::Instance()) {
        if (auto* main = mbTestMain::Instance()) main->m_StageType = handOver->stageType();
        m_Data = handOver->EntryInfo();
        m_Size = static_cast<int32_t>(m_Data.size());
        handOver->GetMapEntryInfo(*m_MapEntry);
        m_MapEntry->CreateMap(true, false);
        handOver->Destroy();
        if (m_MapRoot) m_LastMapPos = m_MapRoot->transform().localPosition();
        m_EnemyRemainTimer = 0;
    }
}

// The floor point seen at viewport (0.5, 0) becomes the line that scroll blocks are tested
// against. It is measured once, when the camera is first found.
void mbStageEntry::InitCamera() {
    if (!m_MainCamera) return;
    m_TopPos = links::viewportFloorPoint(*m_MainCamera, Vector2(0.5f, 0));
    if (m_MapRoot) m_LastMapPos = m_MapRoot->transform().localPosition();
}

void mbStageEntry::onUpdate() {
    if (!m_isStartDone) return;
    // The entry manager may appear later than the stage, so this is tried each frame until it
    // succeeds once.
    if (!initEntryMan)
        if (auto* entryMan = mbEntryMan::Instance()) {
            entryMan->SetStageObj(object());
            initEntryMan = true;
        }
    if (!m_MapEntry) {
        Sys::cDebug::LogWarning("m_MapEntry is null");
        return;
    }
    if (!m_MainCamera) {
        m_MainCamera = links::mainCamera(false);
        if (!m_MainCamera) {
            Sys::cDebug::LogWarning("m_MainCamera is null");
            return;
        }
        InitCamera();
    }
    auto* main = mbTestMain::Instance();
    // Happens once, as soon as the main object exists. A status other than these two is left
    // alone, so a battle that has already moved on is not set back.
    if (!m_doneInit && main) {
        if (main->m_status == mbTestMain::eStatus::None ||
            main->m_status == mbTestMain::eStatus::DownloadDone)
            main->m_status = mbTestMain::eStatus::InitDone;
        m_doneInit = true;
    }
    if (!main || !main->IsPlay()) return;

    sweepLiveGroup();
    float dt = frameTime();
    float a = m_MapRoot ? m_MapRoot->transform().localPosition().z : 0;
    if (m_MapEntry->m_UseTimeLine) {
        fireTimeline(m_MapEntry->LapTime(), dt);
    } else {
        // A queued stock block enters once no enemy of the current group is left, at most one per
        // frame. It leaves the queue before it enters.
        if (stageType() != GM::eStageType::Normal && !m_StockList.empty() && m_EnemyGroupList.empty()) {
            int32_t next = m_StockList.front();
            m_StockList.erase(m_StockList.begin());
            EntryObjectNext(next, 0, true, nullptr);
        }
        // The map normally moves towards smaller z, so a larger z means it has jumped back. The
        // search restarts at the first block, and the last position is set to the new one;
        // otherwise the jump would distort the crossing test in fireScroll.
        if (a > m_LastMapPos.z) {
            m_LastIndex = 0;
            if (stageType() != GM::eStageType::Normal) m_StockList.clear();
            m_LastMapPos.z = a;
        }
        fireScroll(a);
    }
    if (m_MapRoot) m_LastMapPos = m_MapRoot->transform().localPosition();

    // While the middle boss is fought the countdown is refilled each frame, so entries stay held
    // back for MIDDLE_BOSS_BUSY after the fight ends. This runs after the blocks have fired, so
    // they see the value of the previous frame.
    if (links::bossBattleMode() == links::kMiddleBossMode) m_MiddleBossCount = MIDDLE_BOSS_BUSY;
    if (m_MiddleBossCount > 0) {
        m_MiddleBossCount -= dt;
        if (m_MiddleBossCount < 0) m_MiddleBossCount = 0;
    }
}

void mbStageEntry::fireTimeline(float lap, float dt) {
    for (int32_t index = m_LastIndex; index < blockCount(); ++index) {
        float line = m_Data[static_cast<size_t>(index)].m_StartLine;
        if (lap - dt < line && line <= lap) {
            m_LastIndex = index + 1;
            EntryObject(index);
        } else if (lap < line) {
            break;
        }
    }
}

void mbStageEntry::fireScroll(float a) {
    float top = m_TopPos.z;
    for (int32_t index = m_LastIndex; index < blockCount(); ++index) {
        float line = m_Data[static_cast<size_t>(index)].m_StartLine;
        float last = m_LastMapPos.z;
        if (a + line <= top && top < line + last + SMALL_NUM) {
            m_LastIndex = index + 1;
            EntryObject(index);
        } else if (a + line > top) {
            break;
        }
    }
}

// Enters the blocks due at the very start. On a timeline that begins at zero or earlier, a line of
// 0 fires, -0.05 is passed over and 0.5 ends the search; a timeline that begins later enters
// nothing here. Moving m_LastIndex on keeps the following updates from entering the same blocks
// twice.
void mbStageEntry::SetupStartGimmick() {
    m_isStartGimmick = true;
    float a = m_MapRoot ? m_MapRoot->transform().localPosition().z : 0;
    if (m_MapEntry && !m_MapEntry->m_UseTimeLine) {
        fireScroll(a);
    } else if (m_MapEntry && m_MapEntry->m_StartLine <= 0) {
        for (int32_t index = m_LastIndex; index < blockCount(); ++index) {
            float line = m_Data[static_cast<size_t>(index)].m_StartLine;
            if (line > -0.033f && line <= 0.001f) {
                m_LastIndex = index + 1;
                EntryObject(index);
            } else if (line > 0) {
                break;
            }
        }
    }
    if (m_MapRoot) m_LastMapPos = m_MapRoot->transform().localPosition();
    m_isStartGimmick = false;
}

// In a normal stage a stock block never enters by itself: the block before it starts a routine
// that is given its index. In other stages the stock block is queued for onUpdate and the block
// before it enters directly.
void mbStageEntry::EntryObject(int32_t idx) {
    if (idx < 0 || static_cast<size_t>(idx) >= m_Data.size()) return;
    if (stageType() == GM::eStageType::Normal) {
        if (isStockBlock(idx)) return;
        if (isStockBlock(idx + 1)) {
            startRoutine(EntryObjectAction(idx));
            return;
        }
        EntryObjectNext(idx, 0, false, nullptr);
        return;
    }
    if (isStockBlock(idx)) {
        m_StockList.push_back(idx);
        return;
    }
    EntryObjectNext(idx, 0, false, nullptr);
}

void mbStageEntry::Rewind() {
    m_LastIndex = 0;
    if (stageType() != GM::eStageType::Normal) m_StockList.clear();
}

// Grid coordinates are centred on the screen, so x 0 maps to SCREEN_HALF_WIDTH / SCREEN_WIDTH
// across the viewport. The height is then shifted so that a point level with the bottom-left floor
// point ends at LINE_POS_Y2.
Vector3 mbStageEntry::gridToFloor(int32_t x, int32_t z) const {
    Vector2 viewport((static_cast<float>(x) + SCREEN_HALF_WIDTH) / SCREEN_WIDTH,
                     (static_cast<float>(z) + SCREEN_HALF_HEIGHT) * (1.0f / SCREEN_HEIGHT));
    Vector3 floor = m_MainCamera ? links::viewportFloorPoint(*m_MainCamera, viewport) : Vector3();
    floor.y += LINE_POS_Y2 - links::bottomLeftFloorPoint().y;
    return floor;
}

// Tells which screen edges a member enters from; a corner gives both a side and a depth flag. The
// side needs an exact match with the half width, while any z from entryZMax upwards counts as
// FORWARD.
int mbStageEntry::borderOf(const cEntryOne& eo, int32_t z, int32_t entryZMax) {
    int depth = z == -I_SCREEN_HALF_HEIGHT ? mbEntryMan::BACK : z < entryZMax ? 0 : mbEntryMan::FORWARD;
    int side = eo.m_X == -I_SCREEN_HALF_WIDTH  ? mbEntryMan::LEFT
               : eo.m_X == I_SCREEN_HALF_WIDTH ? mbEntryMan::RIGHT
                                               : 0;
    return side | depth;
}

void mbStageEntry::EntryObjectNext(int32_t idx, float /*z*/, bool stock, cEnemyGroupList groupList) {
    auto table = entryTable();
    if (!table) return;
    // If this block is stock, or the next one is, a new group starts here. When block 4 is
    // followed by stock block 5, entering 4 empties the list, so the wait for 5 depends only on
    // enemies added from then on.
    if (stageType() != GM::eStageType::Normal) {
        if (stock || isStockBlock(idx + 1)) {
            m_NextIsStock = true;
            m_EnemyGroupList.clear();
        } else {
            m_NextIsStock = false;
        }
    }
    Ref<mbEntryMan> entryMan(mbEntryMan::Instance());
    if (!entryMan) {
        Sys::cLog::info("entryMan NULL");
        return;
    }
    if (idx < 0 || static_cast<size_t>(idx) >= m_Data.size()) return;
    const cEntryInfo& block = m_Data[static_cast<size_t>(idx)];
    int32_t count = memberCount(block);
    if (count == 0) return;

    // A generator gimmick names another member of its block in parameter 1, and that member must
    // not enter along with the block. With a value of 2, member 2 is skipped; an index outside the
    // block is ignored.
    std::vector<bool> skip(static_cast<size_t>(count), false);
    // One slot per member, empty until that member has entered. The array is shared because
    // delayed entries use it after this call has returned.
    auto objs = std::make_shared<std::vector<Ref<GameObject>>>(static_cast<size_t>(count));
    for (int32_t j = 0; j < count; ++j) {
        const cEntryOne& eo = block.m_One[static_cast<size_t>(j)];
        if (table->GetCategory(eo.m_Index) != eCategory::MapGimmick ||
            eo.m_Act != static_cast<int>(mbEntryTable::eMapGimmickAction::Generator))
            continue;
        int k = static_cast<int>(links::param(eo.m_Params, 1));
        if (k >= 0 && k < count) skip[static_cast<size_t>(k)] = true;
    }
    // Monster gimmicks go in the second pass because they look up their parent in objs. Without
    // it, a gimmick at index 0 whose parent is member 1 would find an empty slot.
    for (int pass = 0; pass < 2; ++pass) {
        for (int32_t j = 0; j < count; ++j) {
            if (skip[static_cast<size_t>(j)]) continue;
            const cEntryOne& eo = block.m_One[static_cast<size_t>(j)];
            eCategory category = table->GetCategory(eo.m_Index);
            if ((category == eCategory::MonsterGimmick) != (pass == 1)) continue;
            enterMember(*table, entryMan, block, eo, objs, j, idx, groupList);
        }
    }
}

void mbStageEntry::enterMember(const mbEntryTable& table, const Ref<mbEntryMan>& entryMan,
                               const cEntryInfo& block, const cEntryOne& eo, const EntryObjects& objs,
                               int32_t j, int32_t idx, const cEnemyGroupList& groupList) {
    eCategory category = table.GetCategory(eo.m_Index);
    int flags = mbEntryMan::NONE;
    int32_t z = eo.m_Z;
    // Map gimmicks keep their authored z and get no border flags; other members are pulled back to
    // the furthest entry row. With a limit of 10, a z of 13 enters at 10 and counts as FORWARD.
    if (category != eCategory::MapGimmick) {
        z = std::min(eo.m_Z, entryMan->m_EntryZMax);
        flags = borderOf(eo, z, entryMan->m_EntryZMax);
    }
    Vector3 position = gridToFloor(eo.m_X, z);
    bool holdBack = m_MiddleBossCount > 0;
    switch (category) {
        case eCategory::Enemy: {
            // A held-back enemy is dropped, not postponed, and the stock is cleared with it.
            if (table.m_Table[static_cast<size_t>(eo.m_Index)].m_DontPopWhenBossAlive && holdBack) {
                ClearStock();
                return;
            }
            if (eo.m_DelayTime > 0)
                startRoutine(waitEntryEnemy(entryMan, eo, position, objs, j, flags, groupList, idx));
            else
                entryEnemy(entryMan, eo, position, objs, j, flags, groupList, idx);
            return;
        }
        case eCategory::Boss:
        // Bosses enter at once: neither m_DelayTime nor the middle-boss countdown is looked at
        // here.
        case eCategory::UnitBoss: {
            auto boss = entryMan->EntryBoss(eo.m_Act, eo.m_Index, position, Quaternion::identity(), object(),
                                            eo.m_Params, static_cast<mbEntryMan::eBorder>(flags), idx, j);
            (*objs)[static_cast<size_t>(j)] = boss;
            AddObjectToEnemyGroupList(boss, groupList, cEnemyGroup::eCategory::Boss);
            return;
        }
        case eCategory::MapGimmick:
            if (eo.m_DelayTime > 0)
                startRoutine(waitEntryMapGimmick(j, entryMan, eo, position, objs, idx, flags, groupList));
            else
                entryMapGimmick(j, entryMan, eo, position, objs, idx, flags, groupList);
            return;
        case eCategory::MonsterGimmick: {
            int p = static_cast<int>(links::param(eo.m_Params, 0));
            bool parentInBlock = p >= 0 && p < memberCount(block);
            float parentDelay = parentInBlock ? block.m_One[static_cast<size_t>(p)].m_DelayTime : 0;
            // A delayed parent has no object in its slot yet, so the gimmick waits with the
            // parent's delay; its own m_DelayTime is not read here. A parent index outside the
            // block gives an empty parent.
            if (parentDelay > 0) {
                startRoutine(waitEntryMonsterGimmick(entryMan, eo, objs, j, flags, idx, parentDelay));
            } else {
                Ref<GameObject> parent = parentInBlock ? (*objs)[static_cast<size_t>(p)] : Ref<GameObject>();
                (*objs)[static_cast<size_t>(j)] =
                    entryMan->EntryMonsterGimmick(eo.m_Act, eo.m_Index, parent, object(), eo.m_Params,
                                                  static_cast<mbEntryMan::eBorder>(flags), idx);
            }
            return;
        }
        case eCategory::SpecialCommand: {
            int kind = table.GetKind(eo.m_Index);
            // Only kinds 4 to 6 can be held back, and only if their table row asks for it; other
            // commands start even during the countdown.
            if (table.m_Table[static_cast<size_t>(eo.m_Index)].m_DontPopWhenBossAlive && kind >= 4 &&
                kind <= 6 && holdBack)
                return;
            startRoutine(waitEntrySpecialCommand(entryMan, eo, idx, groupList));
            return;
        }
        // Stage gimmicks end up here and are ignored, because StageGimmickAction has its own pass
        // over them.
        default:
            return;
    }
}

// Enters the stage gimmicks of all blocks together, whatever their start lines. The instances are
// fetched and checked after the last wait, since an object seen by an earlier wait may be gone by
// then.
Routine mbStageEntry::StageGimmickAction() {
    co_await until([] { return mbEntryMan::Instance() != nullptr; });
    co_await until([this] { return entryTable() != nullptr; });
    co_await until([] { return links::bulletManExists(); });
    co_await until([] { return links::partyManExists(); });
    auto* entryMan = mbEntryMan::Instance();
    auto table = entryTable();
    if (!entryMan || !table) co_return;
    for (int32_t i = 0; i < blockCount(); ++i) {
        const cEntryInfo& block = m_Data[static_cast<size_t>(i)];
        for (int32_t j = 0; j < memberCount(block); ++j) {
            const cEntryOne& eo = block.m_One[static_cast<size_t>(j)];
            if (table->GetCategory(eo.m_Index) == eCategory::StageGimmick)
                entryMan->EntryStageGimmick(eo.m_Act, object(), eo.m_Params);
        }
    }
    // Set only after the loop, so a reader that sees this bit knows the pass over the stage
    // gimmicks has finished.
    entryMan->m_StageGimmickFlag |= 1;
    // With effects turned off and the screen mesh idle, the renderers named MeshScreen under the
    // main camera are disabled; a busy one is left running.
    if (!entryMan->IsMeshScreenBusy() && links::isEffectOff()) {
        if (auto camera = links::mainCamera(false))
            for (auto& renderer : camera->gameObject().getComponentsInChildren<MeshRenderer>(true))
                if (renderer->gameObject().name() == "MeshScreen") renderer->setEnabled(false);
    }
}

}  // namespace Braxo::Play
