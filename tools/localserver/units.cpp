#include "units.h"

#include <algorithm>
#include <cmath>

#include "server/error_code.h"

namespace Braxo::Local {
namespace {

using Network::cErrorCode;

struct Owned {
    int64_t id = 0, unitId = 0, level = 1, exp = 0, rarityUp = 0, overLimit = 0, grade = 0, skillLevel = 1,
            skillExp = 0, composeCount = 0;
    bool isNew = false;
};

constexpr std::string_view kOwnedColumns =
    "id, unit_id, level, exp, rarityup_count, overlimit_count, grade_up, skill_level, skill_exp, "
    "compose_count, is_new";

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
    std::vector<const GM::cUnitParamData*> steps;
    for (const auto& p : master.units.unitParam)
        if (number(p.unitId) == unitId && number(p.rarity) == rarity) steps.push_back(&p);
    LevelValues v;
    if (steps.empty()) return v;
    std::sort(steps.begin(), steps.end(), [](auto* a, auto* b) { return a->level < b->level; });
    const GM::cUnitParamData* low = steps.front();
    const GM::cUnitParamData* high = steps.front();
    for (auto* step : steps) {
        if (step->level <= level) low = step;
        if (step->level >= level) {
            high = step;
            break;
        }
        high = step;
    }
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
    v.cost = low->cost;
    v.topLevel = steps.back()->level;
    return v;
}

// Each grade reached multiplies attack, life, cool-down, bomb recovery and score point by its
// factors and adds its critical values.
void applyGrades(const Master& master, int64_t unitId, int64_t grade, LevelValues& v) {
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
    size_t column = static_cast<size_t>(std::clamp<int64_t>(rarity, 1, 10) - 1);
    for (const auto& row : rows)
        if (column < row.exp.size()) steps.push_back(row.exp[column]);
    return steps;
}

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
    for (const auto& row : master.actionSkills.data) {
        if (row.skillId != base.actionSkill.skill || row.unitId != base.unitId) continue;
        ++levels;
        if (row.level < actionLevel) start += row.needToNext;
        if (row.level == actionLevel) next = row.needToNext;
        total += row.needToNext;
    }
    unit.max_skill_level = std::max<int64_t>(1, levels - base.actionSkill.level + 1);
    unit.current_skill_level_exp = start;
    unit.next_skill_level_exp = o.skillLevel >= unit.max_skill_level ? 0 : start + next;
    unit.max_skill_level_exp = total;

    for (const auto& passive : base.passiveSkill) {
        int64_t level = passive.level + o.skillLevel - 1;
        unit.skill.push_back({static_cast<int32_t>(passive.skill), static_cast<int32_t>(level), false});
        Network::cPassiveSkillData data;
        data.skill_id = passive.skill;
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

    int64_t rarity = number(base->rarity) + o.rarityUp;
    LevelValues v = levelValues(master, o.unitId, rarity, o.level);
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
        ++overLimits;
        if (row.overlimit <= o.overLimit) {
            maxLevel = std::max(maxLevel, row.maxLevel);
            shotLevel = std::max<int64_t>(shotLevel, row.shotLevel);
        }
    }
    unit.max_level = maxLevel;
    unit.max_over_limit = overLimits;
    unit.shot_level = shotLevel;
    int64_t topRarity = rarity;
    for (const auto& p : master.units.unitParam)
        if (number(p.unitId) == o.unitId) topRarity = std::max(topRarity, number(p.rarity));
    unit.max_rarity_up = static_cast<int32_t>(topRarity - number(base->rarity));
    for (const auto& g : master.units.unitGrade)
        if (number(g.unitId) == o.unitId) unit.max_grade_up = std::max(unit.max_grade_up, g.grade);

    std::vector<int64_t> steps = expSteps(master.experience.unit, rarity);
    unit.current_level_exp = levelStart(steps, o.level);
    unit.next_level_exp = o.level >= maxLevel ? 0 : levelStart(steps, o.level + 1);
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
    if (asked.unit_id < 0 || !master.unit(asked.unit_id)) {
        Network::cUnitData empty;
        empty.unit_id = -1;
        return empty;
    }
    Owned o;
    o.id = -1;
    o.unitId = asked.unit_id;
    o.level = std::max<int64_t>(1, asked.level);
    o.skillLevel = std::max<int64_t>(1, asked.skill_level);
    o.overLimit = std::max<int64_t>(0, asked.overlimit_count);
    Network::cUnitData unit = build(master, o);
    if (asked.spec != GM::eSpecialSpec::None) unit.spec = asked.spec;
    return unit;
}

void addUnit(Call& call, int64_t user, int64_t unitId) {
    if (!call.master.unit(unitId)) refuse(cErrorCode::Error_UnitNotExist);
    call.store.run(
        "INSERT INTO units (user_id, unit_id) VALUES (?1, ?2) "
        "ON CONFLICT (user_id, unit_id) DO UPDATE SET compose_count = compose_count + 1",
        {user, unitId});
}

bool ownsUnit(Call& call, int64_t user, int64_t unitId) {
    return call.store.integer("SELECT 1 FROM units WHERE user_id = ?1 AND unit_id = ?2", {user, unitId})
        .has_value();
}

Network::cUnitData unitData(Call& call, int64_t user, int64_t unitId) {
    Statement row = call.store.prepare("SELECT " + std::string(kOwnedColumns) +
                                       " FROM units WHERE user_id = ?1 AND unit_id = ?2");
    row.bind({user, unitId});
    if (!row.step()) refuse(cErrorCode::Error_UnitNotExist);
    return build(call.master, readOwned(row));
}

std::vector<Network::cUnitData> unitList(Call& call, int64_t user) {
    Statement rows = call.store.prepare("SELECT " + std::string(kOwnedColumns) +
                                        " FROM units WHERE user_id = ?1 ORDER BY unit_id");
    rows.bind({user});
    std::vector<Network::cUnitData> units;
    while (rows.step()) units.push_back(build(call.master, readOwned(rows)));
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

}  // namespace Braxo::Local
