/*
 * Combines a stored unit row with the master data into a full cUnitData, and writes a unit's
 * growth back to the store. A row is read into Owned, build derives stats, caps and experience
 * thresholds from it, and attach then adds custom skills and accessories; attach must come second
 * because its bonuses are taken from the finished stats. The derived values are computed anew on
 * each read. The growth functions therefore update one column and read the unit again to see the
 * next threshold. previewUnit uses build alone, without touching the store.
 */
#include "units.h"

#include <algorithm>
#include <cmath>

#include "custom_skills.h"
#include "server/error_code.h"

namespace Braxo::Local {
namespace {

using Network::cErrorCode;

// The stored part of a unit, from which build derives the rest. The defaults describe a unit
// without growth, level 1 and skill level 1, and previewUnit starts from them.
struct Owned {
    int64_t id = 0, unitId = 0, level = 1, exp = 0, rarityUp = 0, overLimit = 0, grade = 0, skillLevel = 1,
            skillExp = 0, composeCount = 0;
    bool isNew = false;
};

// The order is tied to the column numbers in readOwned: a column added or moved here must be
// changed there too.
constexpr std::string_view kOwnedColumns =
    "id, unit_id, level, exp, rarityup_count, overlimit_count, grade_up, skill_level, skill_exp, "
    "compose_count, is_new";

// Expects a statement that selected kOwnedColumns and whose last step found a row.
Owned readOwned(const Statement& row) {
    Owned o;
    o.id = row.integer(0);
    o.unitId = row.integer(1);
    o.level = row.integer(2);
    o.exp = row.integer(3);
    o.rarityUp = row.integer(4);
    o.overLimit = row.integer(5);
    o.grade = row.integer(6);
    o.skillLevel = row.integer(7);
    o.skillExp = row.integer(8);
    o.composeCount = row.integer(9);
    o.isNew = row.integer(10) != 0;
    return o;
}

template <class Id>
int64_t number(Id id) {
    // Lets enum values and plain integers from the master data be compared as one type.
    return static_cast<int64_t>(id);
}

// The stats of a level: a level between two steps of the table lies on the line between them.
struct LevelValues {
    double attack = 0, life = 0, criticalRate = 0, criticalDamage = 0, coolDownTime = 0, bombRecovery = 0,
           scorePoint = 0;
    int32_t cost = 0;
    int32_t topLevel = 1;  // the highest step of the table
};

LevelValues levelValues(const Master& master, int64_t unitId, int64_t rarity, int64_t level) {
    // The rows are gathered and sorted by level first, because the search for the two neighbouring
    // steps depends on ascending order.
    std::vector<const GM::cUnitParamData*> steps;
    for (const auto& p : master.units.unitParam)
        if (number(p.unitId) == unitId && number(p.rarity) == rarity) steps.push_back(&p);
    LevelValues v;
    // Without rows for this unit and rarity the stats stay 0 and the top level stays 1.
    if (steps.empty()) return v;
    std::sort(steps.begin(), steps.end(), [](auto* a, auto* b) { return a->level < b->level; });
    const GM::cUnitParamData* low = steps.front();
    const GM::cUnitParamData* high = steps.front();
    // Finds the last step at or below the level and the first at or above it. With steps at 1 and
    // 11, level 6 gives low 1 and high 11. Below the first step or above the last, both end on the
    // same step, so values are held at the edge of the table and not extrapolated.
    for (auto* step : steps) {
        if (step->level <= level) low = step;
        if (step->level >= level) {
            high = step;
            break;
        }
        high = step;
    }
    // With steps at 1 and 11, level 6 gives 5 / 10 = 0.5, so attack 100 and 200 become 150. Equal
    // steps give 0, which also avoids a division by zero.
    double t =
        high->level == low->level ? 0.0 : double(level - low->level) / double(high->level - low->level);
    auto mix = [t](double a, double b) { return a + (b - a) * t; };
    v.attack = mix(double(low->attack), double(high->attack));
    v.life = mix(double(low->life), double(high->life));
    v.criticalRate = mix(low->criticalRate, high->criticalRate);
    v.criticalDamage = mix(low->criticalDamage, high->criticalDamage);
    v.coolDownTime = mix(low->coolDownTime, high->coolDownTime);
    v.bombRecovery = mix(low->bombRecovery, high->bombRecovery);
    v.scorePoint = mix(low->scorePoint, high->scorePoint);
    // Cost is not interpolated: it changes only when a step is reached.
    v.cost = low->cost;
    v.topLevel = steps.back()->level;
    return v;
}

// Each grade reached multiplies attack, life, cool-down, bomb recovery and score point by its
// factors and adds its critical values.
void applyGrades(const Master& master, int64_t unitId, int64_t grade, LevelValues& v) {
    // Grades accumulate: with attack factors 1.1 and 1.2 for grades 1 and 2, a grade 2 unit has
    // 1.32 times its attack. The products are left unrounded here; build rounds attack and life
    // once at the end, so no rounding error builds up between grades.
    for (const auto& g : master.units.unitGrade) {
        if (number(g.unitId) != unitId || g.grade < 1 || g.grade > grade) continue;
        v.attack *= g.attack;
        v.life *= g.life;
        v.coolDownTime *= g.coolDownTime;
        v.bombRecovery *= g.bombRecovery;
        v.scorePoint *= g.scorePoint;
        v.criticalRate += g.criticalRate;
        v.criticalDamage += g.criticalDamage;
    }
}

// Experience at which a level begins: the table's row n holds, for each rarity, the experience
// from level n + 1 to the next; past its end the last row repeats.
int64_t levelStart(const std::vector<int64_t>& steps, int64_t level) {
    // With steps 100 and 200, level 1 begins at 0, level 2 at 100, level 3 at 300 and level 4 at
    // 500, the last step being used again. An empty table gives 0 for every level.
    int64_t total = 0;
    for (int64_t l = 1; l < level; ++l) {
        if (steps.empty()) break;
        total += steps[std::min<size_t>(static_cast<size_t>(l - 1), steps.size() - 1)];
    }
    return total;
}

template <class Rows>
std::vector<int64_t> expSteps(const Rows& rows, int64_t rarity) {
    std::vector<int64_t> steps;
    // Rarity 1 reads the first column; rarities outside 1 to 10 use the nearest end.
    size_t column = static_cast<size_t>(std::clamp<int64_t>(rarity, 1, 10) - 1);
    for (const auto& row : rows)
        if (column < row.exp.size()) steps.push_back(row.exp[column]);
    return steps;
}

// Picks the row with the highest level that does not exceed the one asked for, so a gap in the
// table falls back to the level below it. The result is null when no row is low enough, and the
// caller then leaves the action skill's values as they were.
const GM::cActionSkillData* actionSkillRow(const Master& master, const GM::cUnitBaseData& base,
                                           int64_t level) {
    const GM::cActionSkillData* best = nullptr;
    for (const auto& row : master.actionSkills.data) {
        if (row.skillId != base.actionSkill.skill || row.unitId != base.unitId) continue;
        if (row.level <= level && (!best || row.level > best->level)) best = &row;
    }
    return best;
}

void fillSkills(const Master& master, const GM::cUnitBaseData& base, const Owned& o,
                Network::cUnitData& unit) {
    // The stored skill level counts from 1 on top of the level the unit starts with: a base level
    // of 3 at skill level 2 gives action level 4. Passive skills rise by the same rule below.
    int64_t actionLevel = base.actionSkill.level + o.skillLevel - 1;
    unit.skill.push_back(
        {static_cast<int32_t>(base.actionSkill.skill), static_cast<int32_t>(actionLevel), true});
    unit.action_skill.skill_id = base.actionSkill.skill;
    unit.action_skill.level = static_cast<int32_t>(actionLevel);
    if (const auto* row = actionSkillRow(master, base, actionLevel)) {
        unit.action_skill.restart_shot_time = row->restartShotTime;
        unit.action_skill.cool_down_time = row->coolDownTime;
        unit.action_skill.power = row->power;
        unit.action_skill.param = row->param;
    }
    // The skill level's experience: each level of the action skill says how much the next needs.
    int64_t levels = 0, start = 0, next = 0, total = 0;
    // Adds up the needs of all levels below the current one, including those below the unit's
    // starting level, so the thresholds count from the first row of the table. skillLevelTable
    // sums the same way, and the two must agree.
    for (const auto& row : master.actionSkills.data) {
        if (row.skillId != base.actionSkill.skill || row.unitId != base.unitId) continue;
        ++levels;
        if (row.level < actionLevel) start += row.needToNext;
        if (row.level == actionLevel) next = row.needToNext;
        total += row.needToNext;
    }
    // The number of skill levels is what remains of the table from the starting level on: five
    // rows and a base level of 3 give 5 - 3 + 1 = 3. It is at least 1 even without rows.
    unit.max_skill_level = std::max<int64_t>(1, levels - base.actionSkill.level + 1);
    unit.current_skill_level_exp = start;
    // A zero means that there is no next level; addSkillExperience stops on it and rateOf turns it
    // into a full bar.
    unit.next_skill_level_exp = o.skillLevel >= unit.max_skill_level ? 0 : start + next;
    unit.max_skill_level_exp = total;

    for (const auto& passive : base.passiveSkill) {
        int64_t level = passive.level + o.skillLevel - 1;
        unit.skill.push_back({static_cast<int32_t>(passive.skill), static_cast<int32_t>(level), false});
        Network::cPassiveSkillData data;
        data.skill_id = passive.skill;
        // The skill's own id stands in as the type until a matching master row replaces it;
        // without such a row it remains.
        data.type_id = passive.skill;
        data.level = static_cast<int32_t>(level);
        for (const auto& row : master.passiveSkills.data) {
            if (row.unitId != base.unitId || row.skillId != passive.skill) continue;
            data.type_id = row.typeId;
            data.lv1_param = static_cast<int32_t>(std::lround(row.baseEffect));
            data.lvmax_param = static_cast<int32_t>(std::lround(row.maxEffect));
            data.effect_priority = row.effectPriority;
            break;
        }
        unit.passive_skills.push_back(data);
    }
}

Network::cUnitData build(const Master& master, const Owned& o) {
    const GM::cUnitBaseData* base = master.unit(o.unitId);
    // The lines below dereference base, so they rely on refuse not returning.
    if (!base) refuse(cErrorCode::Error_UnitNotExist);
    Network::cUnitData unit;
    unit.unit_id = o.unitId;
    unit.id = o.id;
    unit.rarity = base->rarity;
    unit.element = base->element;
    unit.class_ = base->class_;
    unit.gender = base->gender;
    unit.family = base->family;
    unit.evolve_id = base->evolveId;
    unit.move_speed = std::lround(base->moveSpeed);
    unit.shot_interval = base->shotInterval;
    unit.shot_type = static_cast<int32_t>(base->shotType);
    unit.bomb = static_cast<int32_t>(base->bomb);
    if (!base->specialSpec.empty()) unit.spec = base->specialSpec.front();
    unit.level = static_cast<int32_t>(o.level);
    unit.exp = o.exp;
    unit.rarityup_count = o.rarityUp;
    unit.overlimit_count = o.overLimit;
    unit.grade_up = o.grade;
    unit.skill_level = o.skillLevel;
    unit.skill_exp = o.skillExp;
    unit.compose_count = o.composeCount;
    unit.is_new = o.isNew;

    // The stat, over-limit and experience tables are looked up with the raised rarity, while
    // unit.rarity keeps the base value. Code that needs the raised one must add rarityup_count, as
    // unitLevelTable does.
    int64_t rarity = number(base->rarity) + o.rarityUp;
    LevelValues v = levelValues(master, o.unitId, rarity, o.level);
    // Must follow levelValues, since grades multiply the stats of the level, and precede the
    // rounding below.
    applyGrades(master, o.unitId, o.grade, v);
    unit.cost = v.cost;
    unit.attack = std::llround(v.attack);
    unit.life = std::llround(v.life);
    unit.critical_rate = static_cast<float>(v.criticalRate);
    unit.critical_damage = static_cast<float>(v.criticalDamage);
    unit.cool_down_time = static_cast<float>(v.coolDownTime);
    unit.bomb_recovery = static_cast<float>(v.bombRecovery);
    unit.score_point = static_cast<float>(v.scorePoint);

    // The level cap: the table's top step, raised by each over-limit reached.
    int32_t maxLevel = v.topLevel, overLimits = 0;
    int64_t shotLevel = 1;
    for (const auto& row : master.units.unitOverlimit) {
        if (number(row.unitId) != o.unitId || number(row.rarity) != rarity) continue;
        // Counts each row of this rarity, reached or not, which gives the maximum; only the rows
        // already reached raise the level cap and the shot level.
        ++overLimits;
        if (row.overlimit <= o.overLimit) {
            maxLevel = std::max(maxLevel, row.maxLevel);
            shotLevel = std::max<int64_t>(shotLevel, row.shotLevel);
        }
    }
    unit.max_level = maxLevel;
    unit.max_over_limit = overLimits;
    unit.shot_level = shotLevel;
    // Starting from the current rarity keeps the maximum from falling below the rarity-ups the
    // unit already has. With base rarity 3 and stat rows up to rarity 5, the maximum is 2.
    int64_t topRarity = rarity;
    for (const auto& p : master.units.unitParam)
        if (number(p.unitId) == o.unitId) topRarity = std::max(topRarity, number(p.rarity));
    unit.max_rarity_up = static_cast<int32_t>(topRarity - number(base->rarity));
    for (const auto& g : master.units.unitGrade)
        if (number(g.unitId) == o.unitId) unit.max_grade_up = std::max(unit.max_grade_up, g.grade);

    std::vector<int64_t> steps = expSteps(master.experience.unit, rarity);
    unit.current_level_exp = levelStart(steps, o.level);
    // Zero marks a unit at its cap, where addExperience stops levelling.
    unit.next_level_exp = o.level >= maxLevel ? 0 : levelStart(steps, o.level + 1);
    // The experience at which the cap level begins, not at which it would end; addExperience
    // limits the total to this value.
    unit.max_level_exp = levelStart(steps, maxLevel);

    for (const auto& bomb : master.bombs.data) {
        if (bomb.unitId != base->unitId) continue;
        unit.bomb_param.bomb_id = bomb.bombId;
        unit.bomb_param.power = bomb.power;
        break;
    }
    fillSkills(master, *base, o, unit);
    return unit;
}

}  // namespace

Network::cUnitData previewUnit(const Master& master, const Network::cUnitData& asked) {
    // An unknown unit is answered with unit_id -1 instead of a refusal, unlike in build.
    if (asked.unit_id < 0 || !master.unit(asked.unit_id)) {
        Network::cUnitData empty;
        empty.unit_id = -1;
        return empty;
    }
    Owned o;
    o.id = -1;
    o.unitId = asked.unit_id;
    // Missing or negative growth is raised to the lowest valid value. There is no upper limit
    // here: a level above the table gets the stats of its last step, though unit.level shows the
    // number asked for.
    o.level = std::max<int64_t>(1, asked.level);
    o.skillLevel = std::max<int64_t>(1, asked.skill_level);
    o.overLimit = std::max<int64_t>(0, asked.overlimit_count);
    Network::cUnitData unit = build(master, o);
    if (asked.spec != GM::eSpecialSpec::None) unit.spec = asked.spec;
    return unit;
}

void addUnit(Call& call, int64_t user, int64_t unitId) {
    if (!call.master.unit(unitId)) refuse(cErrorCode::Error_UnitNotExist);
    // Has to be asked before the insert, because afterwards the row exists in either case and a
    // new unit could not be told from a twin.
    const bool twin = ownsUnit(call, user, unitId);
    // The conflict clause keeps one row per user and unit: a repeated unit raises compose_count
    // and leaves level and experience alone. The skill experience of a twin is a separate write,
    // and no transaction is opened here to join the two.
    call.store.run(
        "INSERT INTO units (user_id, unit_id) VALUES (?1, ?2) "
        "ON CONFLICT (user_id, unit_id) DO UPDATE SET compose_count = compose_count + 1",
        {user, unitId});
    // A twin composed into the unit grows its skill, as its presentation tells the player.
    if (twin) addSkillExperience(call, user, unitId, call.tables.setting("account", "twin_skill_exp"));
}

bool ownsUnit(Call& call, int64_t user, int64_t unitId) {
    return call.store.integer("SELECT 1 FROM units WHERE user_id = ?1 AND unit_id = ?2", {user, unitId})
        .has_value();
}

namespace {

// What the store keeps beside the unit's row: its custom-skill slots and the values of what it wears.
void attach(Call& call, int64_t user, Network::cUnitData& unit) {
    // Reads unit.attack, unit.life and unit.score_point as build left them. The bonuses go into
    // fields of their own and do not change those stats.
    unit.max_custom_skill = kCustomSkillSlots;
    Statement skills = call.store.prepare(
        "SELECT id, slot, skill_id, type, grade, value FROM unit_custom_skills WHERE user_id = ?1 AND "
        "unit_id = ?2 "
        "ORDER BY slot");
    skills.bind({user, unit.unit_id});
    while (skills.step()) {
        Network::cCustomSkill skill;
        skill.id = skills.integer(0);
        skill.slot = static_cast<int32_t>(skills.integer(1));
        skill.skill_id = skills.integer(2);
        skill.type = static_cast<GM::eCustomSkillType>(skills.integer(3));
        skill.grade = static_cast<GM::eCustomSkillGrade>(skills.integer(4));
        skill.value = static_cast<float>(skills.real(5));
        // What the slot's skill gives back when it is replaced, as the replacing pays it out.
        if (skill.type != GM::eCustomSkillType::None)
            skill.unuse_item = customSkillRecord(call, skill.skill_id).unuse_item;
        unit.custom_skills.push_back(skill);
        // What the skill adds to the unit's values, shown beside them; a value is a fraction.
        switch (skill.type) {
            case GM::eCustomSkillType::Attack:
                // Each skill is taken from the plain attack and rounded by itself: two skills of
                // 0.05 on attack 1000 add 50 + 50 = 100 and do not compound.
                unit.custom_skill_correct_attack +=
                    std::llround(static_cast<double>(unit.attack) * skill.value);
                break;
            case GM::eCustomSkillType::Life:
                unit.custom_skill_correct_life += std::llround(static_cast<double>(unit.life) * skill.value);
                break;
            case GM::eCustomSkillType::Score:
                unit.custom_skill_correct_score_point += unit.score_point * skill.value;
                break;
            default:
                break;
        }
    }
    Statement worn =
        call.store.prepare("SELECT accessory_id FROM unit_accessories WHERE user_id = ?1 AND unit_id = ?2");
    worn.bind({user, unit.unit_id});
    while (worn.step()) {
        const GM::cAccessoryBaseData* piece = call.master.accessory(worn.integer(0));
        // An accessory id that the master data does not know adds nothing, and the unit is still
        // returned.
        if (!piece) continue;
        // Accessory values are flat amounts, summed over the pieces worn, while custom skills are
        // fractions. Effects are not summed: each piece that has one gets its own entry.
        unit.equip_correct_attack += piece->attack;
        unit.equip_correct_life += piece->life;
        unit.equip_correct_score_point += piece->scorePoint;
        if (piece->effect != GM::eAccessoryEffect::None)
            unit.equip_correct.push_back(std::make_shared<Network::cEquipEffectParam>(
                Network::cEquipEffectParam{piece->effect, static_cast<float>(piece->effectValue)}));
    }
}

}  // namespace

Network::cUnitData unitData(Call& call, int64_t user, int64_t unitId) {
    Statement row = call.store.prepare("SELECT " + std::string(kOwnedColumns) +
                                       " FROM units WHERE user_id = ?1 AND unit_id = ?2");
    row.bind({user, unitId});
    // The columns may be read only after a step that found a row, so this check also guards
    // readOwned.
    if (!row.step()) refuse(cErrorCode::Error_UnitNotExist);
    Network::cUnitData unit = build(call.master, readOwned(row));
    attach(call, user, unit);
    return unit;
}

std::vector<Network::cUnitData> unitList(Call& call, int64_t user) {
    Statement rows = call.store.prepare("SELECT " + std::string(kOwnedColumns) +
                                        " FROM units WHERE user_id = ?1 ORDER BY unit_id");
    rows.bind({user});
    std::vector<Network::cUnitData> units;
    while (rows.step()) units.push_back(build(call.master, readOwned(rows)));
    // Runs after all unit rows have been read, so the queries for skills and accessories do not
    // interleave with the unit query.
    for (auto& unit : units) attach(call, user, unit);
    return units;
}

std::vector<Network::cPartyInfo> partyList(Call& call, int64_t user) {
    Statement rows = call.store.prepare(
        "SELECT party_no, member01, member02, member03, member04 FROM parties WHERE user_id = ?1 ORDER BY "
        "party_no");
    rows.bind({user});
    std::vector<Network::cPartyInfo> parties;
    while (rows.step()) {
        Network::cPartyInfo party(user, static_cast<int32_t>(rows.integer(0)));
        party.member01 = rows.integer(1);
        party.member02 = rows.integer(2);
        party.member03 = rows.integer(3);
        party.member04 = rows.integer(4);
        parties.push_back(party);
    }
    return parties;
}

// ---- growth

int32_t accessorySlotCount(const Network::cUnitData& unit) {
    // Three slots to begin with and one more for each over-limit, up to SLOT_SIZE: two over-limits
    // give 5 if SLOT_SIZE allows it. A negative count still gives 3.
    return static_cast<int32_t>(
        std::clamp<int64_t>(3 + unit.overlimit_count, 3, GM::cUnitEquipData::SLOT_SIZE));
}

namespace {

// Entries for levels 1 to `last` + 1 from the starts of each level; a level of no span gets the span
// of the one before, so that every entry lies above the one before it.
std::vector<Network::cUnitExpInfo> strictTable(const std::vector<int64_t>& starts) {
    std::vector<Network::cUnitExpInfo> table;
    // The span carries the last distance between entries from one pass to the next. Starts of 0,
    // 100, 100, 100 become 0, 100, 200, 300. If the first level already has no span, the initial 1
    // keeps the entries rising.
    int64_t span = 1;
    for (size_t i = 0; i < starts.size(); ++i) {
        int64_t exp = starts[i];
        if (i > 0) {
            if (exp <= table.back().exp) exp = table.back().exp + span;
            span = exp - table.back().exp;
        }
        table.push_back({static_cast<int64_t>(i + 1), exp});
    }
    return table;
}

float rateOf(int64_t exp, int64_t current, int64_t next) {
    // Experience 150 between 100 and 300 gives 50 / 200 = 0.25. At the cap next is 0, so the span
    // is not positive and the rate is 1.
    const int64_t span = next - current;
    return span > 0 ? std::clamp(static_cast<float>(exp - current) / static_cast<float>(span), 0.0f, 1.0f)
                    : 1.0f;
}

// Takes two snapshots of one unit, before and after the writes. The flag chooses whether level and
// experience come from the skill or the unit; the attack, life and score point comparison is
// filled in either way.
Network::cUnitAddExpInfo change(const Network::cUnitData& before, const Network::cUnitData& after,
                                bool skill) {
    Network::cUnitAddExpInfo info;
    info.unit_id = after.unit_id;
    if (skill) {
        info.before_level = static_cast<int32_t>(before.skill_level);
        info.before_exp = before.skill_exp;
        info.before_exp_rate =
            rateOf(before.skill_exp, before.current_skill_level_exp, before.next_skill_level_exp);
        info.level = static_cast<int32_t>(after.skill_level);
        info.exp = after.skill_exp;
        info.exp_rate = rateOf(after.skill_exp, after.current_skill_level_exp, after.next_skill_level_exp);
    } else {
        info.before_level = before.level;
        info.before_exp = before.exp;
        info.before_exp_rate = rateOf(before.exp, before.current_level_exp, before.next_level_exp);
        info.level = after.level;
        info.exp = after.exp;
        info.exp_rate = rateOf(after.exp, after.current_level_exp, after.next_level_exp);
    }
    info.direction_param.attack_param.base_value = static_cast<float>(before.attack);
    info.direction_param.attack_param.result_value = static_cast<float>(after.attack);
    info.direction_param.life_param.base_value = static_cast<float>(before.life);
    info.direction_param.life_param.result_value = static_cast<float>(after.life);
    info.direction_param.score_point_param.base_value = before.score_point;
    info.direction_param.score_point_param.result_value = after.score_point;
    return info;
}

}  // namespace

std::vector<Network::cUnitExpInfo> unitLevelTable(const Master& master, const Network::cUnitData& unit) {
    std::vector<int64_t> steps = expSteps(master.experience.unit, number(unit.rarity) + unit.rarityup_count);
    std::vector<int64_t> starts;
    // Goes one level past the cap, so that the cap level also has an end: a cap of 10 gives 11
    // entries.
    for (int64_t level = 1; level <= unit.max_level + 1; ++level) starts.push_back(levelStart(steps, level));
    return strictTable(starts);
}

std::vector<Network::cUnitExpInfo> skillLevelTable(const Master& master, const Network::cUnitData& unit) {
    const GM::cUnitBaseData* base = master.unit(unit.unit_id);
    std::vector<int64_t> starts;
    // A unit unknown to the master data gets an empty table, which addSkillExperience has to allow
    // for.
    if (!base) return strictTable(starts);
    for (int64_t s = 1; s <= unit.max_skill_level + 1; ++s) {
        // The same shift as in fillSkills: with a base level of 3, skill level 1 begins after the
        // needs of action levels 1 and 2. Rows are summed by comparing levels, so their order in
        // the master data does not matter.
        const int64_t actionLevel = base->actionSkill.level + s - 1;
        int64_t start = 0;
        for (const auto& row : master.actionSkills.data)
            if (row.skillId == base->actionSkill.skill && row.unitId == base->unitId &&
                row.level < actionLevel)
                start += row.needToNext;
        starts.push_back(start);
    }
    return strictTable(starts);
}

Network::cUnitAddExpInfo addExperience(Call& call, int64_t user, int64_t unitId, int64_t exp) {
    const Network::cUnitData before = unitData(call, user, unitId);
    int64_t total = before.exp + std::max<int64_t>(0, exp);
    // Caps the total at the start of the highest level but never takes experience away: with a
    // maximum of 1000, 900 + 200 becomes 1000, while a unit already at 1200 keeps 1200. A maximum
    // of 0 means no cap. A negative gain counts as 0.
    if (before.max_level_exp > 0) total = std::min(total, std::max(before.exp, before.max_level_exp));
    call.store.run("UPDATE units SET exp = ?1 WHERE user_id = ?2 AND unit_id = ?3", {total, user, unitId});
    Network::cUnitData after = unitData(call, user, unitId);
    // One gain can cross several levels. The level is raised by one and the unit read again each
    // time, because next_level_exp belongs to the level just stored; without the new read the test
    // would use an old threshold.
    while (after.next_level_exp > 0 && after.exp >= after.next_level_exp && after.level < after.max_level) {
        call.store.run("UPDATE units SET level = ?1 WHERE user_id = ?2 AND unit_id = ?3",
                       {static_cast<int64_t>(after.level) + 1, user, unitId});
        after = unitData(call, user, unitId);
    }
    return change(before, after, false);
}

Network::cUnitAddExpInfo addSkillExperience(Call& call, int64_t user, int64_t unitId, int64_t exp) {
    const Network::cUnitData before = unitData(call, user, unitId);
    const std::vector<Network::cUnitExpInfo> table = skillLevelTable(call.master, before);
    // The table runs one entry past the last skill level, so the entry before the end is where
    // that level begins. Needs of 100, 200 and 0 from base level 1 give 0, 100, 300, 500 and a cap
    // of 300. With an empty table the cap is 0 and the experience stays as it is.
    int64_t cap = table.size() >= 2 ? table[table.size() - 2].exp : 0;
    int64_t total = std::min(before.skill_exp + std::max<int64_t>(0, exp), std::max(before.skill_exp, cap));
    call.store.run("UPDATE units SET skill_exp = ?1 WHERE user_id = ?2 AND unit_id = ?3",
                   {total, user, unitId});
    Network::cUnitData after = unitData(call, user, unitId);
    // With needs of 100 and 200, a gain of 250 from 0 passes 100 and reaches skill level 2, then
    // stops because the next threshold is 300.
    while (after.skill_level < after.max_skill_level && after.next_skill_level_exp > 0 &&
           after.skill_exp >= after.next_skill_level_exp) {
        call.store.run("UPDATE units SET skill_level = ?1 WHERE user_id = ?2 AND unit_id = ?3",
                       {after.skill_level + 1, user, unitId});
        after = unitData(call, user, unitId);
    }
    return change(before, after, true);
}

// Shows the unit as it would be after the growth, by changing only the copy in memory; nothing is
// written to the store.
Network::cUnitData grownUnit(Call& call, int64_t user, int64_t unitId, int64_t rarityUps, int64_t grades) {
    Statement row = call.store.prepare("SELECT " + std::string(kOwnedColumns) +
                                       " FROM units WHERE user_id = ?1 AND unit_id = ?2");
    row.bind({user, unitId});
    if (!row.step()) refuse(cErrorCode::Error_UnitNotExist);
    Owned o = readOwned(row);
    if (rarityUps > 0) {
        o.rarityUp += rarityUps;
        // A rarity-up starts the over-limits again from 0, so the level cap and shot level shown
        // are those of the new rarity without over-limits. The level itself is kept.
        o.overLimit = 0;
    }
    o.grade += std::max<int64_t>(0, grades);
    Network::cUnitData unit = build(call.master, o);
    attach(call, user, unit);
    return unit;
}

std::vector<Network::cSlotInfo> accessorySlots(Call& call, int64_t user, const Network::cUnitData& unit) {
    std::vector<Network::cSlotInfo> slots(static_cast<size_t>(accessorySlotCount(unit)));
    // Slots are numbered from 0, and each gets its number even when nothing is worn in it, so the
    // result has one entry for each open slot.
    for (size_t i = 0; i < slots.size(); ++i) slots[i].slot = static_cast<int32_t>(i);
    Statement worn = call.store.prepare(
        "SELECT slot, accessory_id FROM unit_accessories WHERE user_id = ?1 AND unit_id = ?2");
    worn.bind({user, unit.unit_id});
    while (worn.step()) {
        const int64_t slot = worn.integer(0);
        // A stored slot outside the unit's current count is left out of the result, which also
        // keeps the index within the vector.
        if (slot >= 0 && slot < static_cast<int64_t>(slots.size()))
            slots[static_cast<size_t>(slot)].accessory_id = worn.integer(1);
    }
    return slots;
}

}  // namespace Braxo::Local
