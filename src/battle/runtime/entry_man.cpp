// The spawn manager's start, small queries, bounds and borders, lap time, the placing of a
// timeline map at a time and the effects-off option.
#include "battle/runtime/entry_man.h"

#include "battle/gimmicks/stage_gimmick_info.h"
#include "battle/hud/ui_man.h"
#include "battle/runtime/battle_links.h"
#include "battle/runtime/entry_table.h"
#include "battle/runtime/floor_navi.h"
#include "battle/runtime/map_entry.h"
#include "battle/runtime/stage_entry.h"
#include "content/gm_enums.h"
#include "core/debug.h"
#include "engine/assets/asset_store.h"
#include "engine/base/format.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {

namespace {
// Set at the end of onStart and cleared in onDestroy, so Instance() is null outside that span.
mbEntryMan* s_EntryMan = nullptr;

constexpr int EFFECT_TEMPLATE_FIRST = 1;  // effect id k is template number k + 1
}  // namespace

mbEntryMan::mbEntryMan() = default;
mbEntryMan::~mbEntryMan() = default;

mbEntryMan* mbEntryMan::Instance() {
    return s_EntryMan;
}

void mbEntryMan::describe(Type<mbEntryMan>& type) {
    type.field("m_EntryZMax", &mbEntryMan::m_EntryZMax);
    type.field("m_BossStartY", &mbEntryMan::m_BossStartY);
    type.field("m_BossFallDownTime", &mbEntryMan::m_BossFallDownTime);
    type.field("m_DamageColor", &mbEntryMan::m_DamageColor);
    type.field("m_MotionNames", &mbEntryMan::m_MotionNames);
    type.field("m_GenarateEnemyPos", &mbEntryMan::m_GenarateEnemyPos);
    type.field("m_GateEnemyAppearTime", &mbEntryMan::m_GateEnemyAppearTime);
    type.field("m_GateEnemyColliderOnTime", &mbEntryMan::m_GateEnemyColliderOnTime);
    type.field("m_EnemyAppearTime", &mbEntryMan::m_EnemyAppearTime);
    type.field("m_EnemyColliderOnTime", &mbEntryMan::m_EnemyColliderOnTime);
}

void mbEntryMan::onStart() {
    // The counts here and the table sizes below leave out one enumerator. The gimmick tables are
    // indexed by kind - 1, so kind 1 uses slot 0.
    ENEMY_ACT_NUM = static_cast<int>(enumInfoOf<mbEntryTable::eEnemyAction>().count()) - 1;
    GIMMICK_ACT_NUM = static_cast<int>(enumInfoOf<mbEntryTable::eMapGimmickAction>().count()) - 1;
    MONSTER_GIMMICK_ACT_NUM = static_cast<int>(enumInfoOf<mbEntryTable::eZakoGimmickAction>().count()) - 1;
    m_EnemyCount1 = m_EnemyCount2 = 0;
    for (auto& entry : enumInfoOf<GM::eEnemyId>().entries()) {
        if (entry.value < EXTRA_ENEMY_INDEX)
            ++m_EnemyCount1;
        else
            ++m_EnemyCount2;
    }
    // Ordinary enemies come first and the extra ones follow in a block of EXTRA_ENEMY_NUM slots.
    // With 120 ordinary ids there are 220 slots, and GetEnemyIndex relies on this layout.
    size_t enemySlots = static_cast<size_t>(m_EnemyCount1 + EXTRA_ENEMY_NUM);
    m_EnemyOrgs.assign(enemySlots, Ref<GameObject>());
    m_EnemyBounds.assign(enemySlots, Bounds());
    m_EnemyCounts.assign(enemySlots, 0);
    size_t gimmickKinds = enumInfoOf<mbEntryTable::eMapGimmickKind>().count() - 1;
    m_GimmickOrgs.assign(gimmickKinds, Ref<GameObject>());
    m_GimmickBounds.assign(gimmickKinds, Bounds());
    m_BossIds.clear();
    // GetBossId2Idx does a binary search in this list, so the entries must arrive in ascending
    // order.
    for (auto& entry : enumInfoOf<GM::eBossId>().entries())
        m_BossIds.push_back(static_cast<int>(entry.value));
    // The empty check keeps size() - 1 from wrapping round to a huge unsigned count.
    m_BossOrgs.assign(m_BossIds.empty() ? 0 : m_BossIds.size() - 1, Ref<GameObject>());
    m_MonsterGimmickOrgs.assign(enumInfoOf<mbEntryTable::eZakoGimmickKind>().count() - 1, Ref<GameObject>());
    m_StageGimmickOrgs.assign(enumInfoOf<mbEntryTable::eStageGimmickAction>().count() - 1, Ref<GameObject>());
    m_EffectOrgs.assign(EFFECT_KIND, Ref<GameObject>());
    // Without an asset store the slots stay empty, and GetEffectOrg then hands out an empty
    // reference.
    if (AssetStore::exists())
        for (int k = 0; k < EFFECT_KIND; ++k)
            m_EffectOrgs[static_cast<size_t>(k)] = AssetStore::current().loadBuiltIn<GameObject>(
                format("Play/Scene/Effect/Effect{0:D3}", k + EFFECT_TEMPLATE_FIRST));
    m_HitEffectObj.assign(EFFECT_KIND, Ref<GameObject>());
    m_LapCount = 0;
    m_StageGimmickInfo = std::make_shared<cStageGimmickInfo>();
    // Published last, so whoever finds the manager through Instance() also finds its tables sized.
    s_EntryMan = this;
}

void mbEntryMan::onUpdate() {
    // Lap time stands still while the HUD stops time. Without a HUD timeStop() is false and the
    // time runs on.
    if (!links::timeStop()) m_LapCount += gameTime().deltaTime();
}

void mbEntryMan::onDestroy() {
    Sys::cDebug::Log("mbEntryMan destroyed");
    m_SeTbl.clear();
    m_SeCount.clear();
    m_SeTblNum = 0;
    // Clears the pointer only if it is still this manager's, so a late destruction does not unhook
    // a successor that has already started.
    if (s_EntryMan == this) s_EntryMan = nullptr;
}

Ref<GameObject> mbEntryMan::GetSkillOrg(int id) const {
    return id >= 0 && static_cast<size_t>(id) < m_SkillOrgs.size() ? m_SkillOrgs[static_cast<size_t>(id)]
                                                                   : Ref<GameObject>();
}

Ref<GameObject> mbEntryMan::GetBombOrg(int id) const {
    return id >= 0 && static_cast<size_t>(id) < m_BombOrgs.size() ? m_BombOrgs[static_cast<size_t>(id)]
                                                                  : Ref<GameObject>();
}

Ref<GameObject> mbEntryMan::GetEffectOrg(int id) const {
    return id >= 0 && static_cast<size_t>(id) < m_EffectOrgs.size() ? m_EffectOrgs[static_cast<size_t>(id)]
                                                                    : Ref<GameObject>();
}

// Maps an enemy index to its slot in the enemy tables. With 120 ordinary enemies, 9903 becomes
// 9903 + 120 - 9900 = 123. An ordinary index is returned unchanged, and no range check is made
// here.
int mbEntryMan::GetEnemyIndex(int enemyIdx) const {
    return enemyIdx < EXTRA_ENEMY_INDEX ? enemyIdx : enemyIdx + m_EnemyCount1 - EXTRA_ENEMY_INDEX;
}

// Gives the position of the id in the sorted m_BossIds, or -1 for an id that is not listed; check
// for -1 before using it as an index.
int mbEntryMan::GetBossId2Idx(GM::eBossId id) const {
    auto it = std::lower_bound(m_BossIds.begin(), m_BossIds.end(), static_cast<int>(id));
    return it != m_BossIds.end() && *it == static_cast<int>(id) ? static_cast<int>(it - m_BossIds.begin())
                                                                : -1;
}

bool mbEntryMan::EnemyRemain() const {
    if (!m_StageObj) return false;
    auto script = m_StageObj->getComponentInChildren<mbStageEntry>(true);
    return script && script->EnemyRemain();
}

bool mbEntryMan::IsMeshScreenBusy() const {
    // 0x2E has bits 1, 2, 3 and 5 set, so a gimmick flagged in bit 0 or bit 4 does not make the
    // screen busy.
    constexpr int MESH_SCREEN_GIMMICKS = 0x2E;  // heat wave, cold wave, strong acid fog, darkness
    return (m_StageGimmickFlag & MESH_SCREEN_GIMMICKS) != 0;
}

void mbEntryMan::SetStageObj(Ref<GameObject> obj) {
    m_StageObj = obj;
    // The entry table is looked up before LoadAction starts. An empty stage object clears the
    // table, and the routine is started all the same.
    m_EntryTable = obj ? obj->getComponentInChildren<mbEntryTable>(true) : Ref<mbEntryTable>();
    startRoutine(LoadAction());
}

// Measures a template by placing a temporary copy far off at Z_OFFSET and joining the world bounds
// of its renderers. An empty template leaves resultBound untouched.
void mbEntryMan::SetBounds(const Ref<GameObject>& orgObj, Bounds& resultBound) {
    constexpr Vector3 MEASURE_AT{0, 0, Z_OFFSET};
    if (!orgObj) return;
    auto instance = instantiate(*orgObj, MEASURE_AT, Quaternion::identity());
    // Starts as a zero-size box at the object's origin, so the origin always counts as part of the
    // bounds and an object with no usable renderer measures zero.
    Bounds grown(MEASURE_AT, Vector3());
    for (auto& renderer : instance->getComponentsInChildren<Renderer>(true)) {
        GameObject& host = renderer->gameObject();
        // Shadows and particle systems are skipped so that they do not enlarge the measured body.
        if (host.name() == SHADOW_NAME || host.getComponent<ParticleSystem>()) continue;
        Bounds b = renderer->worldBounds();
        grown.encapsulate(b.min());
        grown.encapsulate(b.max());
    }
    // The grown half-size serves as the full size of the result.
    resultBound.center = grown.center - MEASURE_AT;
    resultBound.extents = grown.extents * 0.5f;
    destroyImmediate(Ref<Object>(instance));
}

// Computes how far an object must be shifted to clear the chosen border. Each axis has two bits:
// LEFT_FORWARD is 9, whose low pair is 1 (negative x) and whose high pair is 2 (positive z). With
// a centre of 0 and extents of 2 in x and 3 in z, the result is (-2.5, 0, 3.5). An axis without a
// border stays 0.
Vector3 mbEntryMan::GetBorderPos(const Bounds& bound, int flags) const {
    Vector3 c = bound.center, e = bound.extents;
    Vector3 result;
    float x = e.x * EXTENT_SCALE_X - c.x + EXTENT_ADD_X;
    float z = e.z * EXTENT_SCALE_Z - c.z + EXTENT_ADD_Z;
    switch (flags & 3) {
        case 2:
            result.x = x;
            break;
        case 1:
            result.x = -x;
            break;
        default:
            break;
    }
    switch ((flags >> 2) & 3) {
        case 2:
            result.z = z;
            break;
        case 1:
            result.z = -z;
            break;
        default:
            break;
    }
    return result;
}

// Turns a distance past the screen edge into a floor offset by projecting two viewport points, one
// on the edge and one beyond it. For RIGHT and a size of a quarter of SCREEN_WIDTH, these are u =
// 1 and u = 1.25; for LEFT, 0 and -0.25. An axis without a border keeps 0.5 in both points.
// Without flags or a camera the offset is zero.
Vector3 mbEntryMan::GetBorderOffset(int flags, float size) const {
    if (flags == 0) return Vector3();
    auto camera = links::mainCamera(false);
    if (!camera) return Vector3();
    float anchorU = 0.5f, targetU = 0.5f, anchorV = 0.5f, targetV = 0.5f;
    switch (flags & 3) {
        case 2:
            anchorU = 1;
            targetU = 1 + size / mbStageEntry::SCREEN_WIDTH;
            break;
        case 1:
            anchorU = 0;
            targetU = -size / mbStageEntry::SCREEN_WIDTH;
            break;
        default:
            break;
    }
    switch ((flags >> 2) & 3) {
        case 2:
            anchorV = 1;
            targetV = 1 + size / mbStageEntry::SCREEN_HEIGHT;
            break;
        case 1:
            anchorV = 0;
            targetV = -size / mbStageEntry::SCREEN_HEIGHT;
            break;
        default:
            break;
    }
    return links::viewportFloorPoint(*camera, Vector2(targetU, targetV)) -
           links::viewportFloorPoint(*camera, Vector2(anchorU, anchorV));
}

// Puts a timeline map where it would be at startTime by replaying the direction changes up to then
// and adding up the distance covered. A start time of 0 or less skips the replay and puts the map
// back at its start position.
void mbEntryMan::SetMapTime(float startTime) {
    auto* map = mbMapEntry::Instance();
    if (!map || !map->m_UseTimeLine) return;
    // The replay starts from the map's own start velocity: a looping map may have turned since.
    map->m_Speed = Vector3(map->m_StartSpeed.x, 0, map->m_StartSpeed.y);
    map->SetSpeed();
    Vector3 travelled;
    float lastEnd = 0;
    auto script = m_StageObj ? m_StageObj->getComponentInChildren<mbStageEntry>(true) : Ref<mbStageEntry>();
    if (startTime > 0 && script && m_EntryTable) {
        Vector3 v = map->GetSpeed();
        // The stored size may disagree with the vector's real length, so it is clamped before
        // indexing; the member count below gets the same treatment.
        int32_t blocks = std::clamp(script->m_Size, 0, static_cast<int32_t>(script->m_Data.size()));
        for (int32_t i = 0; i < blocks; ++i) {
            const auto& block = script->m_Data[static_cast<size_t>(i)];
            float s = block.m_StartLine;
            // Stops at the first block that starts later, which requires the blocks to be in
            // ascending order of m_StartLine.
            if (s > startTime) break;
            int32_t members = std::clamp(block.m_Size, 0, static_cast<int32_t>(block.m_One.size()));
            for (int32_t j = 0; j < members; ++j) {
                const auto& eo = block.m_One[static_cast<size_t>(j)];
                if (m_EntryTable->GetCategory(eo.m_Index) != mbEntryTable::eCategory::SpecialCommand ||
                    m_EntryTable->GetKind(eo.m_Index) !=
                        static_cast<int>(mbEntryTable::eSpecialCommandKind::ChangeMoveDirection) ||
                    eo.m_Act != static_cast<int>(mbEntryTable::eSpecialCommandAction::ChangeMoveDirection))
                    continue;
                // The slots hold direction, speed and duration. A missing duration reads 0 and
                // means an immediate change.
                int d = static_cast<int>(links::param(eo.m_Params, 0));
                float sp = links::param(eo.m_Params, 1);
                float T = links::param(eo.m_Params, 2);
                // Adds the stretch at constant velocity since the last change ended. A change that
                // begins before that end adds nothing here.
                if (s - lastEnd > 0) travelled += v * (s - lastEnd);
                // The change is still under way at startTime, so only its first t seconds count.
                // Going from speed 2 to 6 over T = 4 with t = 2 gives a = 1 and a distance of 2 *
                // 2 + 1 * 2 = 6. The map gets T and t to carry on from there, and lastEnd =
                // startTime keeps the final stretch from being added twice.
                if (T > 0 && s + T > startTime) {
                    float t = startTime - s;
                    Vector3 a = (mbMapEntry::MoveDirection(d, sp) - v) / T;
                    travelled += v * t + a * (t * t * 0.5f);
                    map->ChangeMoveDirection(d, sp, T, t);
                    lastEnd = startTime;
                    break;
                }
                // This change is over by startTime, so it is applied with no duration and m_Speed
                // is then read as the new velocity.
                map->ChangeMoveDirection(d, sp, 0, 0);
                if (T > 0) {
                    Vector3 next = map->m_Speed;
                    Vector3 a = (next - v) / T;
                    // Distance over the whole change: from speed 2 to 6 in 4 seconds this is 8 + 8
                    // = 16, the average speed of 4 times 4 seconds.
                    travelled += v * T + a * (T * T * 0.5f);
                    v = next;
                } else {
                    v = map->m_Speed;
                }
                lastEnd = s + T;
            }
        }
        if (startTime - lastEnd > 0) travelled += v * (startTime - lastEnd);
    }
    // The map root moves against the direction of travel, hence the subtraction.
    if (map->m_MapRoot) map->m_MapRoot->transform().setLocalPosition(map->StartPos() - travelled);
    if (auto navi = map->getComponent<mbFloorNavi>()) navi->Setup();
    if (script) script->Rewind();
}

// Does nothing while effects are on. With effects off, the shadow is hidden at once if the HUD
// exists; otherwise a routine waits for the HUD.
void mbEntryMan::CheckEffectOff(const Ref<GameObject>& obj) {
    if (!links::isEffectOff()) return;
    if (auto* hud = mbUIMan::Instance()) {
        hud->SetShadowActive(obj, false);
        return;
    }
    startRoutine(EffectOffAction(obj));
}

// Takes the reference by value because the routine outlives the call that started it; a reference
// parameter could dangle after the wait.
Routine mbEntryMan::EffectOffAction(Ref<GameObject> obj) {
    co_await until([] { return mbUIMan::Instance() != nullptr; });
    mbUIMan::Instance()->SetShadowActive(obj, false);
}

}  // namespace Braxo::Play
