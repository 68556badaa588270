// Creating map, monster and stage gimmicks; the treasure draws of chests and mimics.
#include "battle/collision/info.h"
#include "battle/enemies/boss_action_main.h"
#include "battle/enemies/enemy_action_base.h"
#include "battle/enemies/monster_gimmick_action_base.h"
#include "battle/gimmicks/gimmick_action_base.h"
#include "battle/gimmicks/stage_gimmick_action_base.h"
#include "battle/party/gimmick_eigenvalue.h"
#include "battle/party/tuning_tables.h"
#include "battle/runtime/battle_links.h"
#include "battle/runtime/entry_man.h"
#include "battle/runtime/entry_table.h"
#include "core/debug.h"
#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/scene/engine.h"
#include "server/global_value.h"
#include "server/records/stage_play_records.h"
#include "server/records/stage_records.h"

namespace Braxo::Play {

using eMapGimmickAction = mbEntryTable::eMapGimmickAction;

namespace {

// Multiplies the border offset from GetBorderPos only; the position passed to EntryGimmick is not
// scaled.
constexpr float BORDER_GIMMICK_SCALE = 1.3f;  // gimmicks stand further out beyond a border
constexpr int BREAKABLE_DEFAULT_SCORE = 100;
// Each ice wall parameter packs two rows of eight columns into 16 bits, so its four parameters
// describe eight rows.
constexpr int ICE_WALL_ROWS_PER_SLOT = 2;
constexpr int ICE_WALL_BITS = 16;
constexpr int ICE_WALL_COLUMNS = 8;
constexpr int ICE_WALL_TOP = 6;  // grid row r lies (6 - r) spaces up
// Stage gimmicks with action ids 1 to this value exclude one another; see EntryStageGimmick.
constexpr int GIMMICK_SCREEN_LAST = 5;
// Both ends of each range are inclusive. The small and large ranges adjoin, so a draw over both
// can run from the first small kind to the last large one.
constexpr int MIMIC_SMALL_FIRST = 71, MIMIC_SMALL_LAST = 75, MIMIC_LARGE_FIRST = 76, MIMIC_LARGE_LAST = 80;

// Tries the namespaced type name first and the bare name second, and returns an empty reference
// when neither is registered. behaviourExists must accept the same names, because the callers use
// it to decide whether to go on before they come here.
Ref<Component> addGimmickBehaviour(GameObject& obj, const std::string& name) {
    if (TypeInfo::find("Braxo.Play." + name)) return obj.addComponent("Braxo.Play." + name);
    if (TypeInfo::find(name)) return obj.addComponent(name);
    return {};
}

bool behaviourExists(const std::string& name) {
    return TypeInfo::find("Braxo.Play." + name) || TypeInfo::find(name);
}

// Picks the layer whose container will hold the object. Actions without a case of their own,
// including ids outside the enum, go to the common map gimmick layer.
int gimmickLayerOf(int act) {
    switch (static_cast<eMapGimmickAction>(act)) {
        case eMapGimmickAction::DamageObstacle:
            return static_cast<int>(eCollisionLayer::DAMAGE_OBSTACLE);
        case eMapGimmickAction::DamageFloor:
            return static_cast<int>(eCollisionLayer::DAMAGE_FLOOR);
        case eMapGimmickAction::Mine:
            return static_cast<int>(eCollisionLayer::ENERGY_EXPLOSION);
        case eMapGimmickAction::ArrowLauncher:
        case eMapGimmickAction::ChainedChest:
            return static_cast<int>(eCollisionLayer::MONSTER_GIMMICK);
        case eMapGimmickAction::LaserLauncher:
            return static_cast<int>(eCollisionLayer::ENEMY_LASER);
        case eMapGimmickAction::BurningBonfire:
            return static_cast<int>(eCollisionLayer::BURNING_FIRE);
        default:
            return static_cast<int>(eCollisionLayer::MAP_GIMMICK);
    }
}

}  // namespace

// The table row decides which template is copied and act decides which behaviour drives it, so the
// two numbers are independent. Kind k uses template k - 1. A missing table or an unknown row gives
// kind 0, hence t = -1, and nothing is created. The result holds one entry for each part placed,
// which for walls can be several.
std::vector<Ref<GameObject>> mbEntryMan::EntryGimmick(int act, int tableIndex, Vector3 pos, Quaternion rot,
                                                      Ref<GameObject> stageObj,
                                                      const std::vector<float>& vals, eBorder flags, int idx,
                                                      int subIdx) {
    int t = (m_EntryTable ? m_EntryTable->GetKind(tableIndex) : 0) - 1;
    bool badTemplate = t < 0 || static_cast<size_t>(t) >= m_GimmickOrgs.size();
    // A bad act is only logged. The object is still placed, and EntryGimmickSub leaves it without
    // a new behaviour if no class exists for that number. Only a bad template index ends the call.
    if (act < 1 || act > GIMMICK_ACT_NUM || badTemplate)
        Sys::cLog::info("INDEX Out ACT:{0} ID:{1}/{2}", act, t, static_cast<int>(m_GimmickOrgs.size()));
    if (badTemplate) return {};
    Vector3 position =
        pos + GetBorderPos(m_GimmickBounds[static_cast<size_t>(t)], flags) * BORDER_GIMMICK_SCALE;
    // The index is valid but the slot is empty, as it is for a kind that LoadAction has not
    // loaded.
    if (!m_GimmickOrgs[static_cast<size_t>(t)]) {
        Sys::cLog::info("EntryGimmick: {0}", t);
        return {};
    }
    // Parts of one gimmick differ only in position and layer; everything else is shared, so all of
    // them get the same parameters and block indices.
    auto part = [&](Vector3 at, int layer) {
        return EntryGimmickSub(act, tableIndex, at, rot, stageObj, vals, idx, layer, t, subIdx);
    };
    constexpr int wallLayer = static_cast<int>(eCollisionLayer::MAP_GIMMICK);
    auto action = static_cast<eMapGimmickAction>(act);
    if (action == eMapGimmickAction::RotatingSawWall || action == eMapGimmickAction::ClosingWall) {
        bool saw = action == eMapGimmickAction::RotatingSawWall;
        // The two wall types keep their count and direction at different places in the parameter
        // list: 2 and 8 for the saw wall, 0 and 6 for the closing wall.
        int n = static_cast<int>(links::param(vals, saw ? 2 : 0));
        int d = static_cast<int>(links::param(vals, saw ? 8 : 6));
        if (n < 2) return {part(position, wallLayer)};
        float pillar = GimmickTable().ROTATING_SAW_PILLAR_X;
        // Directions 0 and 1 line the parts up along x, 2 and 3 along z. With n = 3 and direction
        // 0 the parts stand at x offsets 0, pillar and 2 * pillar from the position. Closing walls
        // use the saw pillar spacing too.
        Vector3 step = d == 0 || d == 1   ? Vector3(pillar, 0, 0)
                       : d == 2 || d == 3 ? Vector3(0, 0, pillar)
                                          : Vector3(1, 1, 1);
        std::vector<Ref<GameObject>> parts;
        for (int i = 0; i < n; ++i) parts.push_back(part(position + step * static_cast<float>(i), wallLayer));
        return parts;
    }
    if (action == eMapGimmickAction::IceWall) {
        Vector2 space = GimmickTable().ICE_WALL_SPACE;
        std::vector<Ref<GameObject>> parts;
        // Parameters 1 to 4 are bit masks. Bit k of slot j stands for column k & 7 and row 2 * j +
        // (k >> 3). For example, 512 in parameter 2 sets bit 9 of slot 1, which gives column 1 and
        // row 3, so the block lies one space.x to the side and 6 - 3 = 3 space.y up. Row 7 lands
        // one space below the position. If all masks are zero the result is empty.
        for (int j = 0; j < 4; ++j) {
            int pattern = static_cast<int>(links::param(vals, static_cast<size_t>(j + 1)));
            if (pattern == 0) continue;
            for (int k = 0; k < ICE_WALL_BITS; ++k) {
                if (!(pattern >> k & 1)) continue;
                int row = ICE_WALL_ROWS_PER_SLOT * j + (k >> 3);
                Vector3 at = position + Vector3(static_cast<float>(k & (ICE_WALL_COLUMNS - 1)) * space.x, 0,
                                                static_cast<float>(ICE_WALL_TOP - row) * space.y);
                parts.push_back(part(at, wallLayer));
            }
        }
        return parts;
    }
    return {part(position, gimmickLayerOf(act))};
}

// Here id is the zero-based template index, not the kind of the row. An empty result means that no
// object was made; an object without a configured behaviour is still returned, so callers can't
// take a valid result as proof that the action runs.
Ref<GameObject> mbEntryMan::EntryGimmickSub(int act, int tableIndex, Vector3 pos, Quaternion rot,
                                            Ref<GameObject> stageObj, const std::vector<float>& vals, int idx,
                                            int layerIdx, int id, int subIdx) {
    if (id < 0 || static_cast<size_t>(id) >= m_GimmickOrgs.size() || !m_GimmickOrgs[static_cast<size_t>(id)])
        return {};
    const GameObject& org = *m_GimmickOrgs[static_cast<size_t>(id)];
    auto obj = instantiate(org, pos, rot);
    if (!obj) return {};
    obj->setName(org.name());
    CheckEffectOff(obj);
    if (Transform* container = links::layerContainer(layerIdx)) obj->transform().setParent(container, true);
    // The number is padded to three digits, so act 7 looks for mbGimmickAction007. Renaming such a
    // class breaks the link without a compile error.
    std::string name = format("mbGimmickAction{0:D3}", act);
    if (!behaviourExists(name)) return obj;
    auto existing = obj->getComponent<mbGimmickActionBase>();
    Ref<mbGimmickActionBase> behaviour;
    // A breakable obstacle always gets a fresh behaviour of the class named by act, even if its
    // template carries one. The score set on the template has to be read before that component is
    // destroyed, and is then handed to the new one; without a component the default of 100
    // applies.
    if (act == static_cast<int>(eMapGimmickAction::BreakableObstacle)) {
        int64_t score = existing ? existing->m_Score : BREAKABLE_DEFAULT_SCORE;
        if (existing) destroyImmediate(Ref<Object>(existing));
        behaviour = addGimmickBehaviour(*obj, name).as<mbGimmickActionBase>();
        if (behaviour) behaviour->m_Score = score;
    } else {
        // Other gimmicks keep the behaviour their template brings, with its settings, and only get
        // a new one when there is none. The class of an existing one is not compared with the
        // name.
        behaviour = existing ? existing : addGimmickBehaviour(*obj, name).as<mbGimmickActionBase>();
    }
    if (!behaviour) return obj;
    behaviour->m_ActionTypeId = act;
    behaviour->m_StageObj = stageObj;
    behaviour->m_BlockIndex = idx;
    behaviour->m_SubIndex = subIdx;
    behaviour->m_TableIndex = tableIndex;
    // Can be null, for instance when the row's kind has no gimmick id in the entry table.
    behaviour->m_Param = m_EntryTable ? m_EntryTable->GetGimmickParam(tableIndex) : nullptr;
    // Comes last so that the ids, the stage object and the record are already in place when the
    // parameters are applied. An empty list leaves the behaviour's own values alone.
    if (!vals.empty()) behaviour->SetParams(vals);
    return obj;
}

// Attaches a gimmick to a monster by making a separate object in the monster gimmick container, at
// the monster's position. The new object is not a child of the monster; the behaviour knows it
// through m_TargetObj. The return value is the monster, not the new object.
Ref<GameObject> mbEntryMan::EntryMonsterGimmick(int act, int tableIndex, Ref<GameObject> parent,
                                                Ref<GameObject> stageObj, const std::vector<float>& vals,
                                                eBorder /*flags*/, int idx) {
    if (!parent) {
        Sys::cLog::info("parent not found");
        return {};
    }
    if (act < 1 || act > MONSTER_GIMMICK_ACT_NUM) Sys::cLog::info("INDEX Out ACT:{0}", act);
    std::string name = format("mbMonsterGimmickAction{0:D3}", act);
    if (!behaviourExists(name)) return {};
    auto obj = GameObject::create(parent->name() + "_" + name,
                                  links::layerContainer(static_cast<int>(eCollisionLayer::MONSTER_GIMMICK)));
    obj->transform().setPosition(parent->transform().position());
    auto behaviour = addGimmickBehaviour(*obj, name).as<mbMonsterGimmickActionBase>();
    if (!behaviour) return parent;
    behaviour->m_ActionTypeId = act;
    behaviour->m_StageObj = stageObj;
    behaviour->m_BlockIndex = idx;
    behaviour->m_TargetObj = parent;
    behaviour->m_TableIndex = tableIndex;
    behaviour->m_Param = m_EntryTable ? m_EntryTable->GetGimmickParam(tableIndex) : nullptr;
    // Marks the action on its owner as one bit, so act 3 sets the value 8. Ids from 31 up would
    // not fit a signed int as a positive bit and give 0, which leaves the flag unchanged.
    int bit = act >= 0 && act < 31 ? 1 << act : 0;
    if (auto enemy = parent->getComponentInChildren<mbEnemyActionBase>(true))
        enemy->m_MonsterGimmickFlag |= bit;
    else if (auto boss = parent->getComponentInChildren<mbBossActionMain>(true))
        boss->m_MonsterGimmickFlag |= bit;
    if (!vals.empty()) behaviour->SetParams(vals);
    return parent;
}

// Stage gimmicks start as empty objects that carry only a behaviour; no template is copied. If no
// class exists for the id, the method returns before it touches the flag or the gimmicks already
// present.
void mbEntryMan::EntryStageGimmick(int actId, Ref<GameObject> stageObj, const std::vector<float>& vals) {
    std::string name = format("mbStageGimmickAction{0:D3}", actId);
    if (!behaviourExists(name)) return;
    Transform* container = links::layerContainer(static_cast<int>(eCollisionLayer::STAGE_GIMMICK));
    auto obj = GameObject::create(name);
    if (actId >= 0 && actId < 31) m_StageGimmickFlag |= 1 << actId;
    // A new screen gimmick replaces the current one: entering id 3 destroys those present with ids
    // 1 to 5. Gimmicks with higher ids survive but are pointed at the new stage object. The new
    // object joins the container only after this scan.
    if (actId >= 1 && actId <= GIMMICK_SCREEN_LAST && container) {
        for (size_t i = 0; i < container->childCount(); ++i) {
            GameObject& child = container->child(i).gameObject();
            auto other = child.getComponentInChildren<mbStageGimmickActionBase>(true);
            if (!other) continue;
            other->m_StageObj = stageObj;
            if (other->m_ActionTypeId >= 1 && other->m_ActionTypeId <= GIMMICK_SCREEN_LAST)
                destroy(Ref<GameObject>(&child));
        }
    }
    if (container) obj->transform().setParent(container, false);
    auto behaviour = addGimmickBehaviour(*obj, name).as<mbStageGimmickActionBase>();
    if (!behaviour) return;
    behaviour->m_ActionTypeId = actId;
    if (!vals.empty()) behaviour->SetParams(vals);
}

// The pointer leads into the stored server reply, so use it at once and don't keep it beyond the
// life of that reply. It is null when there is no reply or the chest type has no list.
const std::vector<Network::cTreasureInfo>* mbEntryMan::GetTreasureInfo(eChestType type) const {
    auto& reply = Sys::cGlobalValue::instance().stageData;
    if (!reply) return nullptr;
    switch (type) {
        case eChestType::Small:
            return &reply->treasure_list.small_box;
        case eChestType::Large:
            return &reply->treasure_list.large_box;
        case eChestType::Coin:
            return &reply->treasure_list.chest;
        default:
            return nullptr;
    }
}

// Weighted draw that returns an index into the list from GetTreasureInfo, or -1 when nothing can
// be drawn. With drop counts 10, 30 and 60 the sum is 100; r = 25 misses 0 to 9 and falls in 10 to
// 39, so the result is 1.
int mbEntryMan::LotteryChest(eChestType type) const {
    const auto* list = GetTreasureInfo(type);
    if (!list || list->empty()) return -1;
    // Summed in 64 bits so that large counts can't wrap around; a sum too big for the 32-bit
    // random range is then refused.
    int64_t sum = 0;
    for (auto& entry : *list) sum += static_cast<int32_t>(entry.drop_count);
    if (sum <= 0 || sum > INT32_MAX) return -1;
    int32_t r = Engine::current().random().range(0, static_cast<int32_t>(sum));
    int64_t bound = 0;
    for (size_t i = 0; i < list->size(); ++i) {
        int64_t weight = static_cast<int32_t>((*list)[i].drop_count);
        // The upper end is exclusive, so an entry with weight 0 covers no number and can't be
        // drawn.
        if (bound <= r && r < bound + weight) return static_cast<int>(i);
        bound += weight;
    }
    return -1;
}

// Returns the index of a table row, not a monster kind. Type 0 draws from both sizes, 1 from small
// and 2 from large; any other type keeps the empty range 0 to -1 and ends in -1.
int mbEntryMan::LotteryMimic(int type) const {
    int first = 0, last = -1;
    if (type == 0) first = MIMIC_SMALL_FIRST, last = MIMIC_LARGE_LAST;
    if (type == 1) first = MIMIC_SMALL_FIRST, last = MIMIC_SMALL_LAST;
    if (type == 2) first = MIMIC_LARGE_FIRST, last = MIMIC_LARGE_LAST;
    std::vector<int> candidates;
    // Candidates are rows, so a kind listed twice is twice as likely: kinds 71, 71 and 76 give 71
    // in two draws out of three.
    if (m_EntryTable)
        for (size_t i = 0; i < m_EntryTable->m_Table.size(); ++i) {
            const auto& row = m_EntryTable->m_Table[i];
            if (row.m_Category == mbEntryTable::eCategory::Enemy && row.m_Kind >= first && row.m_Kind <= last)
                candidates.push_back(static_cast<int>(i));
        }
    if (candidates.empty()) return -1;
    // A single candidate needs no draw, and the random sequence does not advance.
    if (candidates.size() == 1) return candidates.front();
    return candidates[static_cast<size_t>(
        Engine::current().random().range(0, static_cast<int32_t>(candidates.size())))];
}

}  // namespace Braxo::Play
