/*
 * Holds the rows that say what a stage can spawn and turns them into parameter objects that the
 * rest of the battle looks up by row index. At startup the rows may be replaced by those of a test
 * map; then enemies, bosses and gimmicks each get a compact table, and m_Index records where each
 * row's entry lies in the table of its category. That position means nothing without the category,
 * so the lookups check the category first. Before _Start has run they find no parameters, while
 * the plain row values can already be read. The element and attack queries build on the same
 * lookups.
 */
#include "battle/runtime/entry_table.h"

#include "battle/runtime/battle_links.h"
#include "battle/runtime/rudu_test_map_params.h"
#include "content/master/enemy_data.h"

namespace Braxo::Play {

using GM::eGimmickId;

void mbEntryTable::cEntryOne::describe(Type<cEntryOne>& type) {
    type.field("m_Category", &cEntryOne::m_Category);
    type.field("m_Kind", &cEntryOne::m_Kind);
    type.field("m_Level", &cEntryOne::m_Level);
    type.field("m_ReflectPattern", &cEntryOne::m_ReflectPattern);
    type.field("m_ReflectInterval", &cEntryOne::m_ReflectInterval);
    type.field("m_DontPopWhenBossAlive", &cEntryOne::m_DontPopWhenBossAlive);
}

// Only the rows and their number are registered; the index and the parameter tables are derived
// from them in _Start.
void mbEntryTable::describe(Type<mbEntryTable>& type) {
    type.field("m_Size", &mbEntryTable::m_Size);
    type.field("m_Table", &mbEntryTable::m_Table);
}

// Takes over the rows of a test map if one was handed over. They are copied before the holder is
// destroyed, and destroying it keeps the same hand-over from being applied a second time.
void mbEntryTable::loadTestMap() {
    auto* handOver = Debug::cRuduTestMapParams::Instance();
    if (!handOver) return;
    m_Table = handOver->EntryTable();
    m_Size = static_cast<int32_t>(m_Table.size());
    handOver->Destroy();
}

// Works in two passes: the first counts the rows of each group to size the tables, the second
// creates the parameters and notes their positions. Both must group the categories alike, or the
// second pass would write past the end of a table. With no rows nothing is built.
void mbEntryTable::_Start() {
    loadTestMap();
    if (m_Table.empty()) return;
    // Rows of categories without parameters keep the 0 set here. It is not a valid position for
    // them; the category checks in the getters keep it from being used.
    m_Index.assign(m_Table.size(), 0);
    m_EnemyCount = m_BossCount = m_GimmickCount = 0;
    for (const auto& row : m_Table) {
        switch (row.m_Category) {
            case eCategory::Enemy:
                ++m_EnemyCount;
                break;
            case eCategory::Boss:
            case eCategory::UnitBoss:
                ++m_BossCount;
                break;
            case eCategory::MapGimmick:
            case eCategory::MonsterGimmick:
                ++m_GimmickCount;
                break;
            default:
                break;
        }
    }
    if (m_EnemyCount > 0) m_EnemyTable.assign(static_cast<size_t>(m_EnemyCount), nullptr);
    if (m_BossCount > 0) m_BossTable.assign(static_cast<size_t>(m_BossCount), nullptr);
    // Counts every gimmick row, even those whose kind turns out to have no id, so the tables can
    // be longer than needed. Map gimmick kinds 11, 5 and 25 reserve three entries but get the
    // positions 0, -1 and 1, and the last entry stays None and null.
    if (m_GimmickCount > 0) {
        m_GimmickId.assign(static_cast<size_t>(m_GimmickCount), eGimmickId::None);
        m_GimmickTable.assign(static_cast<size_t>(m_GimmickCount), nullptr);
    }
    size_t e = 0, b = 0, g = 0;
    for (size_t i = 0; i < m_Table.size(); ++i) {
        const auto& row = m_Table[i];
        // Levels of 0 or less count as level 1.
        int level = row.m_Level < 1 ? 1 : row.m_Level;
        switch (row.m_Category) {
            case eCategory::Enemy:
                m_EnemyTable[e] =
                    std::make_shared<GM::cEnemyParam>(static_cast<GM::eEnemyId>(row.m_Kind), level);
                m_Index[i] = static_cast<int32_t>(e++);
                break;
            case eCategory::Boss:
            case eCategory::UnitBoss:
                m_BossTable[b] =
                    std::make_shared<GM::cBossParam>(static_cast<GM::eBossId>(row.m_Kind), level);
                m_Index[i] = static_cast<int32_t>(b++);
                break;
            case eCategory::MapGimmick:
            case eCategory::MonsterGimmick: {
                eGimmickId id = row.m_Category == eCategory::MapGimmick ? ConvMapGimmick(row.m_Kind)
                                                                        : ConvMonsterGimmick(row.m_Kind);
                // A kind without a gimmick id uses up no entry. The -1 makes later lookups return
                // null, None or 0 for this row.
                if (id == eGimmickId::None) {
                    m_Index[i] = -1;
                    break;
                }
                // The id and the record share position g, so one index serves both tables.
                m_GimmickId[g] = id;
                m_GimmickTable[g] = GM::cGimmickData::GetData(id, level);
                m_Index[i] = static_cast<int32_t>(g++);
                break;
            }
            default:
                break;
        }
    }
}

namespace {

// Covers negative indices too, so each getter can answer any index with its own fallback instead
// of failing.
bool inRange(const std::vector<mbEntryTable::cEntryOne>& table, int32_t index) {
    return index >= 0 && static_cast<size_t>(index) < table.size();
}

}  // namespace

mbEntryTable::eCategory mbEntryTable::GetCategory(int32_t index) const {
    return inRange(m_Table, index) ? m_Table[static_cast<size_t>(index)].m_Category : eCategory::None;
}

// The fallback 0 means no kind: EntryGimmick subtracts 1 and rejects the negative template index
// that results.
int32_t mbEntryTable::GetKind(int32_t index) const {
    return inRange(m_Table, index) ? m_Table[static_cast<size_t>(index)].m_Kind : 0;
}

int32_t mbEntryTable::GetReflectPattern(int32_t index) const {
    return inRange(m_Table, index) ? m_Table[static_cast<size_t>(index)].m_ReflectPattern : -1;
}

// Unlike the other numeric fallbacks this one is positive, so an unknown row still yields a usable
// interval.
float mbEntryTable::GetReflectInterval(int32_t index) const {
    return inRange(m_Table, index) ? m_Table[static_cast<size_t>(index)].m_ReflectInterval : 1.0f;
}

bool mbEntryTable::GetDontPopWhenBossAlive(int32_t index) const {
    return inRange(m_Table, index) && m_Table[static_cast<size_t>(index)].m_DontPopWhenBossAlive;
}

namespace {

// The entry of a row in one of the parameter tables, or none when the index there is out of range.
template <class T>
std::shared_ptr<T> entryOf(const std::vector<std::shared_ptr<T>>& table, const std::vector<int32_t>& index,
                           size_t row) {
    if (row >= index.size()) return nullptr;
    // Either a position in the table or -1 for a gimmick row without an id.
    int32_t at = index[row];
    return at >= 0 && static_cast<size_t>(at) < table.size() ? table[static_cast<size_t>(at)] : nullptr;
}

}  // namespace

// The category test is essential, because each group numbers its entries from 0: with an enemy in
// row 0 and a boss in row 1, both rows have position 0. It also rejects negative indices, whose
// category is None, before the cast to an unsigned type.
std::shared_ptr<GM::cEnemyParam> mbEntryTable::GetEnemyParam(int32_t index) const {
    if (GetCategory(index) != eCategory::Enemy) return nullptr;
    return entryOf(m_EnemyTable, m_Index, static_cast<size_t>(index));
}

std::shared_ptr<GM::cBossParam> mbEntryTable::GetBossParam(int32_t index) const {
    auto category = GetCategory(index);
    if (category != eCategory::Boss && category != eCategory::UnitBoss) return nullptr;
    return entryOf(m_BossTable, m_Index, static_cast<size_t>(index));
}

// Gives null as well for gimmick rows whose kind has no id, so callers must expect a null record
// even for a valid row.
std::shared_ptr<GM::cGimmickRecord> mbEntryTable::GetGimmickParam(int32_t index) const {
    auto category = GetCategory(index);
    if (category != eCategory::MapGimmick && category != eCategory::MonsterGimmick) return nullptr;
    return entryOf(m_GimmickTable, m_Index, static_cast<size_t>(index));
}

namespace {

// Element and attack of the records that carry them; Shield has an element and no attack.
template <class R>
bool readRecord(const GM::cGimmickRecord* record, GM::eElement& element, int64_t& attack) {
    // A null record or one of another type fails the cast and leaves both outputs as the caller
    // set them.
    auto* typed = dynamic_cast<const R*>(record);
    if (!typed) return false;
    element = typed->element;
    // Decided at compile time for each record type; where the type has no attack member the line
    // drops out and the caller's value stays.
    if constexpr (requires { typed->attack; }) attack = typed->attack;
    return true;
}

// The id selects the record type to read. Ids without a case, such as Treasure or Generator, leave
// element and attack untouched, so callers must set their defaults beforehand.
void gimmickElementAndAttack(GM::eGimmickId id, const GM::cGimmickRecord* record, GM::eElement& element,
                             int64_t& attack) {
    using namespace GM;
    switch (id) {
        case eGimmickId::DamageBarrier:
            readRecord<cGimmickData_DamageBarrier>(record, element, attack);
            break;
        case eGimmickId::DamageFloor:
            readRecord<cGimmickData_DamageFloor>(record, element, attack);
            break;
        case eGimmickId::ShootingArrow:
            readRecord<cGimmickData_ShootingArrow>(record, element, attack);
            break;
        case eGimmickId::Mine:
            readRecord<cGimmickData_Mine>(record, element, attack);
            break;
        case eGimmickId::ShootingLaser:
            readRecord<cGimmickData_ShootingLaser>(record, element, attack);
            break;
        case eGimmickId::Shield:
            readRecord<cGimmickData_Shield>(record, element, attack);
            break;
        case eGimmickId::ReflectBarrier:
            readRecord<cGimmickData_ReflectBarrier>(record, element, attack);
            break;
        case eGimmickId::PainTrail:
            readRecord<cGimmickData_PainTrail>(record, element, attack);
            break;
        case eGimmickId::EnergyExplode:
            readRecord<cGimmickData_EnergyExplode>(record, element, attack);
            break;
        case eGimmickId::MineMake:
            readRecord<cGimmickData_MineMake>(record, element, attack);
            break;
        default:
            break;
    }
}

}  // namespace

// Falls back to None whenever the row, its parameters or an element is lacking, so a caller can't
// tell these cases apart.
GM::eElement mbEntryTable::GetElement(int32_t index) const {
    switch (GetCategory(index)) {
        case eCategory::Enemy: {
            auto param = GetEnemyParam(index);
            return param ? param->element : GM::eElement::None;
        }
        case eCategory::Boss:
        case eCategory::UnitBoss: {
            auto param = GetBossParam(index);
            return param ? param->element : GM::eElement::None;
        }
        case eCategory::MapGimmick:
        case eCategory::MonsterGimmick: {
            // The category check has already ruled out negative indices, so the cast is sound. An
            // index list that is still too short, as before _Start, counts as no entry.
            int32_t at =
                m_Index.size() > static_cast<size_t>(index) ? m_Index[static_cast<size_t>(index)] : -1;
            // One bounds check is enough for both tables, as _Start gives them the same length.
            if (at < 0 || static_cast<size_t>(at) >= m_GimmickId.size()) return GM::eElement::None;
            GM::eElement element = GM::eElement::None;
            int64_t attack = 0;
            gimmickElementAndAttack(m_GimmickId[static_cast<size_t>(at)],
                                    m_GimmickTable[static_cast<size_t>(at)].get(), element, attack);
            return element;
        }
        default:
            return GM::eElement::None;
    }
}

int64_t mbEntryTable::GetAttack(int32_t index) const {
    switch (GetCategory(index)) {
        case eCategory::Enemy: {
            auto param = GetEnemyParam(index);
            return param ? param->attack : 0;
        }
        case eCategory::Boss:
        case eCategory::UnitBoss: {
            // A value supplied by the battle links takes precedence over the table for any boss
            // row, whichever boss the row describes.
            if (auto attack = links::bossMainAttack()) return *attack;
            auto param = GetBossParam(index);
            // A boss has attacks per part; the first part stands for the whole, and a boss without
            // parts gives 0.
            return param && !param->part.empty() ? param->part.front().attack : 0;
        }
        case eCategory::MapGimmick:
        case eCategory::MonsterGimmick: {
            int32_t at =
                m_Index.size() > static_cast<size_t>(index) ? m_Index[static_cast<size_t>(index)] : -1;
            if (at < 0 || static_cast<size_t>(at) >= m_GimmickId.size()) return 0;
            GM::eElement element = GM::eElement::None;
            int64_t attack = 0;
            gimmickElementAndAttack(m_GimmickId[static_cast<size_t>(at)],
                                    m_GimmickTable[static_cast<size_t>(at)].get(), element, attack);
            return attack;
        }
        default:
            return 0;
    }
}

// Maps several kinds of map gimmick to one parameter set: kind 14, for example, lies in 12 to 17
// and is a DamageBarrier. Kinds below 11 and above 28 have none. They can still be placed by
// EntryGimmick, but their behaviour then gets a null record.
GM::eGimmickId mbEntryTable::ConvMapGimmick(int32_t id) {
    if (id == 11) return eGimmickId::Generator;
    if (id >= 12 && id <= 17) return eGimmickId::DamageBarrier;
    if (id >= 18 && id <= 21) return eGimmickId::DamageFloor;
    if (id == 22) return eGimmickId::SlowMagicCircle;
    if (id == 23) return eGimmickId::ShootingArrow;
    if (id == 24) return eGimmickId::Mine;
    if (id == 25) return eGimmickId::Treasure;
    if (id == 26) return eGimmickId::Mimic;
    if (id == 27 || id == 28) return eGimmickId::ShootingLaser;
    return eGimmickId::None;
}

// The numbering of monster gimmicks is separate from that of map gimmicks: 11 is MineMake here but
// Generator there, so the row's category must decide which conversion is called.
GM::eGimmickId mbEntryTable::ConvMonsterGimmick(int32_t id) {
    switch (id) {
        case 1:
            return eGimmickId::Shield;
        case 2:
            return eGimmickId::ReflectBarrier;
        case 3:
            return eGimmickId::SlowField;
        case 4:
        case 24:
        case 25:
        case 26:
        case 27:
            return eGimmickId::PainTrail;
        case 5:
            return eGimmickId::Drainage;
        case 6:
            return eGimmickId::Knockback;
        case 7:
            return eGimmickId::EnergyExplode;
        case 9:
            return eGimmickId::CloneMake;
        default:
            break;
    }
    // The remaining kinds come in runs: 12 to 18 join 10, and 19 to 23 join 11. Kind 8 and
    // anything outside 1 to 27 end as None.
    if (id == 10 || (id >= 12 && id <= 18)) return eGimmickId::TombStoneMake;
    if (id == 11 || (id >= 19 && id <= 23)) return eGimmickId::MineMake;
    return eGimmickId::None;
}

}  // namespace Braxo::Play
