// The working record of the unit on the field, the party-skill totals worked out at the first
// placement, and the special specs with the flag words built from them.
#include <algorithm>

#include "battle/bullets/bullet_man.h"
#include "battle/bullets/launch_collider.h"
#include "battle/collision/collider_event.h"
#include "battle/controller/player_action_base.h"
#include "battle/hud/ui_man.h"
#include "battle/party/bard_eigenvalue.h"
#include "battle/party/etc_eigenvalue.h"
#include "battle/party/gimmick_eigenvalue.h"
#include "battle/party/healer_eigenvalue.h"
#include "battle/party/hunter_eigenvalue.h"
#include "battle/party/knight_eigenvalue.h"
#include "battle/party/nightwalker_eigenvalue.h"
#include "battle/party/ninja_eigenvalue.h"
#include "battle/party/player_man.h"
#include "battle/party/samurai_eigenvalue.h"
#include "battle/party/skill_time_pairs.h"
#include "battle/party/wizard_eigenvalue.h"
#include "engine/physics/collider.h"
#include "server/global_value.h"

namespace Braxo::Play {

namespace {

using Spec = GM::eSpecialSpec;

// Tells buildSpecialSpecFlags which flag words receive a row's bits. Rows left at None set no
// bits.
enum class eFlagGroup { None, MapGimmick, MonsterGimmick, StageGimmick, Buster, Slayer };

// The bits and the two lists serve different readers: buildSpecialSpecFlags uses the bits,
// HaveSpecialSpec the lists. A combined spec therefore needs both its own bits here and an entry
// in the lists of the specs it stands for.
struct SpecRow {
    eFlagGroup group = eFlagGroup::None;
    // The same bit means different things in different groups: 0x8 belongs to spec 5 under
    // MapGimmick and to spec 13 under MonsterGimmick.
    int bits = 0;
    std::vector<int> party;  // specs whose holders anywhere in the party also count
    std::vector<int> self;   // specs that count only on the unit asked about
};

// Ids 0 to 72 of the special specs: the flag bits that start-up sets and the specs that also count.
const std::vector<SpecRow>& specTable() {
    static const std::vector<SpecRow> table = [] {
        using G = eFlagGroup;
        // The id is the position, so the size must grow before an id of 73 or more is set. Ids 0,
        // 3, 12 and 72 keep the empty default row.
        std::vector<SpecRow> rows(73);
        // Replaces the whole row. Combined specs carry the joined bits of their parts: spec 49 has
        // 0x206, which is 0x6 of spec 1 and 0x200 of spec 18, and both of those list 49 as a party
        // spec.
        auto set = [&](int id, G group, int bits, std::vector<int> party = {}, std::vector<int> self = {}) {
            rows[static_cast<size_t>(id)] = {group, bits, std::move(party), std::move(self)};
        };
        set(1, G::MonsterGimmick, 0x6, {49, 50});
        set(2, G::MapGimmick, 0x800);
        set(4, G::MapGimmick, 0x4, {48}, {47});
        set(5, G::MapGimmick, 0x8);
        set(6, G::MapGimmick, 0x200);
        set(7, G::MapGimmick, 0x400);
        set(8, G::MapGimmick, 0x20, {48}, {47});
        set(9, G::MapGimmick, 0x10);
        set(10, G::MapGimmick, 0x80);
        set(11, G::MapGimmick, 0x100);
        set(13, G::MonsterGimmick, 0x8, {52, 54});
        set(14, G::MonsterGimmick, 0x20, {53, 57});
        set(15, G::MonsterGimmick, 0x40, {52, 57});
        set(16, G::MonsterGimmick, 0x80, {53, 54, 55});
        set(17, G::MonsterGimmick, 0x100, {51, 55});
        set(18, G::MonsterGimmick, 0x200, {49, 51, 56});
        set(19, G::MonsterGimmick, 0x400, {50, 56});
        // Stage gimmicks 1 to 11, and their IR forms 58 to 68; heat wave alone sets no party bit.
        for (int i = 0; i <= 10; ++i) {
            // Bit 0 stays unused: i = 0 gives 0x2 for specs 20 and 58, and i = 10 gives 0x800 for
            // specs 30 and 68.
            const int bit = 1 << (i + 1);
            set(20 + i, G::StageGimmick, bit, {}, {58 + i});
            set(58 + i, G::StageGimmick, bit);
        }
        // Race 3 gives bit 0x8 to buster spec 33 and slayer spec 40. The two groups can share bits
        // because they fill separate words.
        for (int race = 1; race <= 7; ++race) {
            set(30 + race, G::Buster, 1 << race);
            set(37 + race, G::Slayer, 1 << race);
        }
        set(45, G::StageGimmick, 0x1000, {}, {69});
        set(46, G::StageGimmick, 0x2000, {}, {70});
        set(47, G::MapGimmick, 0x24);
        set(48, G::MapGimmick, 0x24);
        set(49, G::MonsterGimmick, 0x206);
        set(50, G::MonsterGimmick, 0x406);
        set(51, G::MonsterGimmick, 0x300);
        set(52, G::MonsterGimmick, 0x48);
        set(53, G::MonsterGimmick, 0xA0);
        set(54, G::MonsterGimmick, 0x88);
        set(55, G::MonsterGimmick, 0x180);
        set(56, G::MonsterGimmick, 0x600);
        set(57, G::MonsterGimmick, 0x60);
        set(69, G::StageGimmick, 0x1000);
        set(70, G::StageGimmick, 0x2000);
        set(71, G::MonsterGimmick, 0x6);
        return rows;
    }();
    return table;
}

// Returns null for an id outside the table, so callers must test the result before reading the
// row.
const SpecRow* specRow(Spec spec) {
    const int id = static_cast<int>(spec);
    return id >= 0 && id < static_cast<int>(specTable().size()) ? &specTable()[static_cast<size_t>(id)]
                                                                : nullptr;
}

// Finds the first enabled sphere whose object carries neither a collider event nor a launch
// collider, and returns an empty reference if there is none. It dereferences obj at once, so obj
// must not be null.
Ref<Collider> firstShotSphere(const Ref<GameObject>& obj) {
    for (auto& sphere : obj->getComponentsInChildren<SphereCollider>(true)) {
        if (!sphere->enabled()) continue;
        const auto& host = sphere->gameObject();
        if (host.getComponent<mbColliderEvent>() || host.getComponent<mbLaunchCollider>()) continue;
        return sphere;
    }
    return {};
}

}  // namespace

// Copies the record at index into the shared working record and the quick-access members. It also
// writes back to the party record: ranges, HP and, at the first placement, the charges. An index
// out of range changes nothing.
void mbPlayerMan::SetParam(int index, bool first) {
    if (index < 0 || index >= static_cast<int>(m_PlayerInfo.size())) return;
    cPlayerInformation& pi = *m_PlayerInfo[static_cast<size_t>(index)];
    // Made once and then overwritten, so whoever holds this pointer sees the values of the next
    // unit placed.
    if (!m_Param) m_Param = std::make_shared<cPlayerInformation>();
    cPlayerInformation& param = *m_Param;

    if (pi.shotOptionParam2) {
        int level = pi.shotClassLevel;
        const bool testRoom = Sys::cGlobalValue::exists() && Sys::cGlobalValue::instance().isTestPlay();
        // Turns the test room's choice, counted from 1, into a level. With level 5 and an
        // overlimit count of 2, choice 1 gives 1 + 5 - 2 - 1 = 3 and choice 3 gives 5, the same
        // levels that SetUseShot loads in a test play.
        if (testRoom && !first && mbUIMan::Instance())
            level = mbUIMan::Instance()->TestroomShot() + pi.shotClassLevel - pi.m_OverlimitCount - 1;
        // Changes the ranges in the party record itself, so this must come before they are copied
        // below. A level without an entry leaves the old range in place.
        SetParam2(pi, pi.range1, SOP2_RANGE1, level);
        SetParam2(pi, pi.range2, SOP2_RANGE2, level);
        SetParam2(pi, pi.range3, SOP2_RANGE3, level);
    }

    param.entryID = pi.entryID;
    param.element = pi.element;
    param.playerClass = pi.playerClass;
    param.family = pi.family;
    param.moveSpeed = pi.moveSpeed;
    param.attack = pi.attack;
    param.shotInterval = pi.shotInterval;
    param.criticalRate = pi.criticalRate;
    param.life = pi.life;
    param.boostLife = pi.boostLife;

    // The first placement starts with full life and charges of 1. This is settled before the
    // copying below, so the working record receives the same values.
    if (first) {
        pi.hP = pi.boostLife;
        pi.chargeOfSkill1 = 1;
        pi.chargeOfBomb = 1;
    } else {
        // A returning unit keeps its HP, cut down if its maximum is now lower: 900 HP with a
        // boosted life of 800 becomes 800.
        pi.hP = std::min(pi.hP, pi.boostLife);
    }

    param.shotKind = pi.shotKind;
    param.shotSpeed = pi.shotSpeed;
    param.shotNumLimit = pi.shotNumLimit;
    param.range1 = pi.range1;
    param.shotInterval2 = pi.shotInterval2;
    param.shotSpeed2 = pi.shotSpeed2;
    param.range2 = pi.range2;
    param.range3 = pi.range3;
    param.substantiationTime = pi.substantiationTime;

    // The working record is reused, so without this the passive skills of earlier units would pile
    // up.
    param.passiveSkills.clear();
    for (const auto& entry : pi.passiveSkills)
        param.passiveSkills.push_back(cPassiveSkillInfomation::FromOrg(entry));
    if (!param.passiveSkills.empty()) m_PassiveSkill = param.passiveSkills.front().passiveSkill;

    param.actionSkill = pi.actionSkill;
    param.specialSpec = pi.specialSpec;
    param.bomb = pi.bomb;
    param.bombParam = pi.bombParam;
    param.hP = pi.hP;
    param.powerOfSkill1 = pi.powerOfSkill1;
    param.powerOfBomb = pi.powerOfBomb;
    param.powerOfCritical = pi.powerOfCritical;
    param.atkPlus = pi.atkPlus;
    param.addCritical = pi.addCritical;
    param.subDamage = pi.subDamage;
    param.chargeOfSkill1 = pi.chargeOfSkill1;
    param.coolSpeed1 = pi.coolSpeed1;
    param.chargeOfBomb = pi.chargeOfBomb;
    param.coolSpeedOfBomb = pi.coolSpeedOfBomb;
    // Gives a record without action parameters four zeros, so that the first four can be read by
    // index.
    param.actionParam = pi.actionParam.empty() ? std::vector<float>(4, 0.0f) : pi.actionParam;

    // These members answer GetSpecialSpec, GetActionSkill and GetBomb when they are called with a
    // negative index.
    m_SpecialSpec = pi.specialSpec;
    m_ActionSkill = pi.actionSkill;
    m_Bomb = pi.bomb;
    m_ShotKind = pi.shotKind;
    m_HP = pi.hP;
    param.m_LevelShot = pi.m_LevelShot;
    param.comboTimerBase = pi.comboTimerBase;
    param.shotClassLevel = pi.shotClassLevel;
    param.shotOptionParam = pi.shotOptionParam;
    param.shotOptionParam2 = pi.shotOptionParam2;
    param.customSkills = pi.customSkills;

    // The combo routine and the slot tables are set up once here. Later placements just send the
    // HUD the new timer base multiplied by the current ComboChain.
    if (first) {
        startRoutine(SetComboTimerAction(pi.comboTimerBase));
        prepareSlotTables();
    } else if (auto* hud = mbUIMan::Instance()) {
        hud->SetComboTimer(pi.comboTimerBase * ComboChain);
    }
    // The times go into tables shared by class, not into the working record, so they are written
    // again at each placement.
    setActionSkillValue(pi.actionSkill, pi.WaitShotTimeOfSkill1, pi.CoolDownTimeOfSkill1);
}

// Shot sounds, skill-count limits and the per-slot counters, made at the first placement.
void mbPlayerMan::prepareSlotTables() {
    // Both sounds start as None, which is what a unit keeps when no sound row matches its shot
    // kind.
    m_SeIds =
        std::vector<std::array<Sys::eSeId, 2>>(m_PlayerInfo.size(), {Sys::eSeId::None, Sys::eSeId::None});
    // Falls back to a limit of 1 when the Nightwalker table is not loaded.
    const int gems = NIGHTWALKER ? NIGHTWALKER->BLOOD_BLOOD_GEM_NUM : 1;
    m_SkillCountInfo = {cSkillCountInfomation(GM::eActionSkill::SearchDrone, 2),
                        cSkillCountInfomation(GM::eActionSkill::BloodOfBlood, gems),
                        cSkillCountInfomation(GM::eActionSkill::HealerAS001, 1)};
    // A name that does not parse becomes None, just like the literal name, so a bad entry does not
    // stop the setup.
    auto soundId = [](const std::string& name) {
        if (name == "None") return Sys::eSeId::None;
        return parseEnum<Sys::eSeId>(name).value_or(Sys::eSeId::None);
    };
    for (size_t i = 0; i < m_PlayerInfo.size() && i < PARTY_MAX_NUM; ++i) {
        const cPlayerInformation& record = *m_PlayerInfo[i];
        if (const cShotSe* row = ETC ? FindShotSe(*ETC, record.shotKind) : nullptr)
            (*m_SeIds)[i] = {soundId(row->m_SeName1), soundId(row->m_SeName2)};
        // The first matching row wins. A skill without a row leaves the slot's maximum as it was.
        for (const auto& row : m_SkillCountInfo) {
            if (row.skillType != record.actionSkill) continue;
            m_SkillCountMax[i] = row.maxCount;
            break;
        }
        m_ReviveLifeUse[i] = false;
        m_AttackUpAtFirstCount[i] = 0;
        m_ScoreUpAtFirstCount[i] = 0;
    }
}

// Writes target on success alone; a missing table, an idx or level out of range, or an empty row
// returns false and leaves it as it was. With three entries, level 2 works and level 3 fails.
// Target may be a field of the same record, as in SetParam.
bool mbPlayerMan::SetParam2(const cPlayerInformation& pi, float& target, int idx, int level) const {
    if (!pi.shotOptionParam2 || idx < 0 || idx >= static_cast<int>(pi.shotOptionParam2->size())) return false;
    const auto& row = (*pi.shotOptionParam2)[static_cast<size_t>(idx)].m_Params;
    if (row.empty() || level < 0 || level >= static_cast<int>(row.size())) return false;
    target = row[static_cast<size_t>(level)];
    return true;
}

// Ignores a negative wait, a cooldown of zero or less, and ids outside 1 to 119, leaving the
// values in the tables as they are. A wait of exactly zero is accepted.
void mbPlayerMan::setActionSkillValue(GM::eActionSkill skillId, float waitShotTime, float coolDownTime) {
    const int id = static_cast<int>(skillId);
    if (waitShotTime < 0 || coolDownTime <= 0 || id < 1 || id > 119) return;
    const sSkillTimePairRow* row = FindSkillTimePair(id);
    if (!row) return;
    // Generic because the class tables have different types; the row's prefix tells the writer
    // which pair of times to set. The table pointer is dereferenced here, so that class table must
    // be loaded.
    auto write = [&](auto& table) { WriteSkillTimePair(*table, row->prefix, waitShotTime, coolDownTime); };
    // The class comes from the skill's row, not from the unit that carries the skill.
    switch (row->table) {
        case GM::eUnitClass::Knight:
            write(KNIGHT);
            break;
        case GM::eUnitClass::Hunter:
            write(HUNTER);
            break;
        case GM::eUnitClass::Wizard:
            write(WIZARD);
            break;
        case GM::eUnitClass::Healer:
            write(HEALER);
            break;
        case GM::eUnitClass::Samurai:
            write(SAMURAI);
            break;
        case GM::eUnitClass::Nightwalker:
            write(NIGHTWALKER);
            break;
        case GM::eUnitClass::Bard:
            write(BARD);
            break;
        case GM::eUnitClass::Ninja:
            write(NINJA);
            break;
        default:
            break;
    }
}

// Passes false to SetParam, so changing the test level keeps HP and charges. The record is
// refreshed before the launch restarts, and without a bullet manager or player object the restart
// is skipped.
void mbPlayerMan::SetParamForTestroom() {
    SetParam(m_PlayIndex, false);
    auto* bullets = mbBulletMan::Instance();
    if (!bullets || !bullets->m_PlayerObj) return;
    if (auto controller = bullets->m_PlayerObj->getComponentInChildren<mbPlayerActionBase>())
        controller->RestartLaunch();
}

// Picks the holder with the highest unit level, not the largest parameter: a level 40 unit with 5
// beats a level 20 unit with 9. Without a holder it returns 0 and sets owner to -1.
double mbPlayerMan::GetMaxPartySkillParam(GM::ePartySkill partySkill, int& owner) const {
    owner = -1;
    int bestLevel = 0;
    for (size_t i = 0; i < m_PlayerInfo.size(); ++i) {
        const cPlayerInformation& record = *m_PlayerInfo[i];
        if (record.m_PartySkill != partySkill) continue;
        // The strict comparison lets the earlier slot win a tie, so levels 10, 30, 30 choose slot
        // 1. Testing owner first accepts a holder even at level 0.
        if (owner < 0 || record.level > bestLevel) {
            owner = static_cast<int>(i);
            bestLevel = record.level;
        }
    }
    return owner < 0 ? 0.0 : m_PlayerInfo[static_cast<size_t>(owner)]->m_PartySkillParam;
}

// Works out party skills in two ways. Some use one holder, chosen by GetMaxPartySkillParam and
// often multiplied by a family count; others add up over the holders. The last loop turns the
// results and each unit's accessories into attack and damage rates on the records.
void mbPlayerMan::CheckSkills() {
    using PS = GM::ePartySkill;
    // Indexed by family number; a number outside 0 to 7 is not counted.
    std::array<int64_t, 8> families{};
    for (const auto& record : m_PlayerInfo) {
        const int f = static_cast<int>(record->family);
        if (f >= 0 && f < static_cast<int>(families.size())) ++families[static_cast<size_t>(f)];
    }
    auto count = [&](GM::eFamily f) { return static_cast<double>(families[static_cast<size_t>(f)]); };
    int owner = -1;
    // Each call overwrites owner, so a caller that needs the holder must read it before the next
    // call.
    auto p = [&](PS skill) { return GetMaxPartySkillParam(skill, owner); };

    // The fraction is cut after the multiplication: 12.5 with three Human units gives 37, not 36.
    HumanLifeAdd = static_cast<int64_t>(p(PS::HumanLifeAdd) * count(GM::eFamily::Human));
    BeastHealAdd = static_cast<int64_t>(p(PS::BeastHealAdd) * count(GM::eFamily::Beast));
    MachineDamagePrevent = static_cast<int64_t>(p(PS::MachineDamagePrevent) * count(GM::eFamily::Machine));
    SpiritMoveSpeedUp = static_cast<int>(p(PS::SpiritMoveSpeedUp) * count(GM::eFamily::Spirit));
    // Kept local because its one use is the attack bonus given to each unit below.
    const int64_t demon = static_cast<int64_t>(p(PS::DemonAttackAdd) * count(GM::eFamily::Demon));
    // Cut to a whole number although the member is a float: 0.5 with three God units gives 1.
    GodCoolDownReduce =
        static_cast<float>(static_cast<int64_t>(p(PS::GodCoolDownReduce) * count(GM::eFamily::God)));
    InsectScorePointAdd =
        static_cast<float>(static_cast<int64_t>(p(PS::InsectScorePointAdd) * count(GM::eFamily::Insect)));
    OtherHeal = static_cast<int64_t>(p(PS::OtherHeal));
    OtherHealOwner = owner;
    const int64_t trade = static_cast<int64_t>(p(PS::TradeAttack));
    // Saved at once, since the TradeLife lookup on the next line replaces owner.
    const int tradeOwner = owner;
    TradeLife = static_cast<int64_t>(p(PS::TradeLife));
    TradeLifeOwner = owner;
    BombChargeTimeReduce = static_cast<float>(p(PS::BombChargeTimeReduce));

    // These totals restart at zero because the loop below adds to them; without it a second call
    // would count the same skills again.
    DamageInvincibleExtend = 0;
    NoWizardBombPowerAdd = 0;
    NotHunterGetCoinAdd = 0;
    NotKnightWeakDamagePrevent = 0;
    std::fill(dmgPlusElem.begin(), dmgPlusElem.end(), 0);
    std::fill(dmgMinusElem.begin(), dmgMinusElem.end(), 0);
    std::fill(dmgPlusRace.begin(), dmgPlusRace.end(), 0);
    std::array<int64_t, 6> elementAttack{};  // by element, Flame 1 to Dark 5
    DamageComboTimeExtend = 0;
    NotFlyingDamageAdd = 0;
    FlyingDamagaAdd = 0;
    ActionSkillEffectAdd = 0;
    ComboTimeExtend = 0;
    DamageScoreAdd = 0;

    // An index the list is too short for is dropped, so the length of the list decides which
    // elements or races count.
    auto addAt = [](std::vector<int64_t>& list, int i, int64_t v) {
        if (i >= 0 && i < static_cast<int>(list.size())) list[static_cast<size_t>(i)] += v;
    };
    // Here each holder counts: two units with 5 and 7 give 12, where the lookups above would take
    // one of them.
    for (const auto& record : m_PlayerInfo) {
        const double value = record->m_PartySkillParam;
        // Cut per unit before adding, so two holders of 2.5 add 4 to a whole-number total but 5 to
        // a float one.
        const int64_t flat = static_cast<int64_t>(value);
        const float rate = static_cast<float>(value);
        const int id = static_cast<int>(record->m_PartySkill);
        switch (record->m_PartySkill) {
            case PS::NotKnightWeakDamagePrevent:
                NotKnightWeakDamagePrevent += flat;
                break;
            case PS::NotHunterGetCoinAdd:
                NotHunterGetCoinAdd += flat;
                break;
            case PS::NoWizardBombPowerAdd:
                NoWizardBombPowerAdd += rate;
                break;
            case PS::DamageInvincibleExtend:
                DamageInvincibleExtend += rate;
                break;
            case PS::CriticalRateAdd:
                CriticalRateAdd += rate;
                break;
            case PS::FlyingDamagaAdd:
                FlyingDamagaAdd += flat;
                break;
            case PS::NotFlyingDamageAdd:
                NotFlyingDamageAdd += flat;
                break;
            case PS::DamageScoreAdd:
                DamageScoreAdd += flat;
                break;
            case PS::ActionSkillEffectAdd:
                ActionSkillEffectAdd += rate;
                break;
            case PS::ComboTimeExtend:
                ComboTimeExtend += rate;
                break;
            case PS::DamageComboTimeExtend:
                DamageComboTimeExtend += rate;
                break;
            default:
                // Skill numbers in a run map to positions from 1: 17 to 21 become elements 1 to 5,
                // so 19 adds to element 3, and 44 to 52 become races 1 to 9. The enum values must
                // stay consecutive for this to hold.
                if (id >= 17 && id <= 21)
                    elementAttack[static_cast<size_t>(id - 16)] += flat;
                else if (id >= 26 && id <= 30)
                    addAt(dmgMinusElem, id - 25, flat);
                else if (id >= 31 && id <= 35)
                    addAt(dmgPlusElem, id - 30, flat);
                else if (id >= 44 && id <= 52)
                    addAt(dmgPlusRace, id - 43, flat);
                break;
        }
    }

    using AE = GM::eAccessoryEffect;
    for (size_t i = 0; i < m_PlayerInfo.size(); ++i) {
        cPlayerInformation& u = *m_PlayerInfo[i];
        // The bonus is built from the Demon total, the unit's own accessories, its element's total
        // and the trade bonus. With 30, 20, 10 and 50 a unit gets 110, and the trade owner 60.
        int64_t plus = demon;
        for (const auto& effect : u.accessoryEffects)
            if (effect.effect == AE::AttackAdd) plus += static_cast<int64_t>(effect.param);
        const int element = static_cast<int>(u.element);
        if (element >= 1 && element <= 5) plus += elementAttack[static_cast<size_t>(element)];
        // The holder of the trade skill gets no share. Without a holder the owner is -1 and trade
        // is 0, so adding it changes nothing.
        if (static_cast<int>(i) != tradeOwner) plus += trade;
        // Assigned rather than added, so a repeated call does not raise it further.
        u.atkPlus = plus;

        // The writes below index by fixed positions without a check, so both lists must have their
        // full length first.
        if (u.dmgPlusRate.size() < static_cast<size_t>(cPlayerInformation::DPR_ID_NUM))
            u.dmgPlusRate.assign(cPlayerInformation::DPR_ID_NUM, 0.0f);
        if (u.dmgMinusRate.size() < static_cast<size_t>(cPlayerInformation::DMR_ID_NUM))
            u.dmgMinusRate.assign(cPlayerInformation::DMR_ID_NUM, 0.0f);
        // Clears what an earlier call left behind, because the accessory loop adds to these
        // entries.
        std::fill(u.dmgPlusRate.begin(), u.dmgPlusRate.end(), 0.0f);
        std::fill(u.dmgMinusRate.begin(), u.dmgMinusRate.end(), 0.0f);
        for (const auto& effect : u.accessoryEffects) {
            // Accessory values are percentages and the rates are fractions: 15 becomes 0.15.
            const float v = effect.param * 0.01f;
            const int e = static_cast<int>(effect.effect);
            // Effects 35 to 39 become damage-dealt positions 1 to 5, and 40 to 44 become
            // damage-taken positions 1 to 5. Several accessories with the same effect add up.
            if (e >= 35 && e <= 39)
                u.dmgPlusRate[static_cast<size_t>(e - 34)] += v;
            else if (e >= 40 && e <= 44)
                u.dmgMinusRate[static_cast<size_t>(e - 39)] += v;
            else if (effect.effect == AE::DamageToTombStoneAdd)
                u.dmgPlusRate[cPlayerInformation::DPR_ID_TOMB] += v;
            else if (effect.effect == AE::DamageToGateAdd)
                u.dmgPlusRate[cPlayerInformation::DPR_ID_GATE] += v;
            else if (effect.effect == AE::BombDamageAdd)
                u.dmgPlusRate[cPlayerInformation::DPR_ID_BOMB] += v;
            else if (effect.effect == AE::DamagePrevent)
                u.dmgMinusRate[cPlayerInformation::DMR_ID_DAMAGE_PREVENT] += v;
        }
    }
}

// Asks three things in turn: whether someone in the party holds the spec itself, whether someone
// holds one of its party specs, and whether the unit at index holds one of its self specs. Spec 4
// is met by 4 or 48 on some member, or by 47 on the unit asked about. A negative index means the
// unit on the field.
bool mbPlayerMan::HaveSpecialSpec(GM::eSpecialSpec spec, int index) const {
    if (index < 0) index = m_PlayIndex;
    auto anyHolds = [&](int id) {
        for (const auto& record : m_PlayerInfo)
            if (static_cast<int>(record->specialSpec) == id) return true;
        return false;
    };
    // Tested before the table lookup, so a spec without a row is still found when a member holds
    // it.
    if (anyHolds(static_cast<int>(spec))) return true;
    const SpecRow* row = specRow(spec);
    if (!row) return false;
    for (int id : row->party)
        if (anyHolds(id)) return true;
    // An index still out of range skips the self specs, while the party answers above remain
    // valid.
    if (index >= 0 && index < static_cast<int>(m_PlayerInfo.size())) {
        const int own = static_cast<int>(m_PlayerInfo[static_cast<size_t>(index)]->specialSpec);
        for (int id : row->self)
            if (own == id) return true;
    }
    return false;
}

// Starts from zero and reads the records, so it can be called again after the party changes. Party
// words gather the bits of the units together, and the slot words keep them apart by holder. The
// party and self lists are not consulted.
void mbPlayerMan::buildSpecialSpecFlags() {
    m_MapGimmickFlag = m_MonsterGimmickFlag = m_BusterFlag = m_SlayerFlag = 0;
    m_MapGimmickFlags = {};
    m_MonsterGimmickFlags = {};
    m_StageGimmickFlags = {};
    m_BusterFlags = {};
    m_SlayerFlags = {};
    for (size_t i = 0; i < m_PlayerInfo.size() && i < PARTY_MAX_NUM; ++i) {
        // The index is not negative here, so this reads each slot's record and not the unit on the
        // field.
        const SpecRow* row = specRow(GetSpecialSpec(static_cast<int>(i)));
        if (!row) continue;
        switch (row->group) {
            case eFlagGroup::MapGimmick:
                m_MapGimmickFlag |= row->bits;
                m_MapGimmickFlags[i] |= row->bits;
                break;
            case eFlagGroup::MonsterGimmick:
                m_MonsterGimmickFlag |= row->bits;
                m_MonsterGimmickFlags[i] |= row->bits;
                break;
            // Sets the holder's slot word alone, as stage gimmicks have no party word here. This
            // matches their rows, which name self specs but no party specs.
            case eFlagGroup::StageGimmick:
                m_StageGimmickFlags[i] |= row->bits;
                break;
            case eFlagGroup::Buster:
                m_BusterFlag |= row->bits;
                m_BusterFlags[i] |= row->bits;
                break;
            case eFlagGroup::Slayer:
                m_SlayerFlag |= row->bits;
                m_SlayerFlags[i] |= row->bits;
                break;
            case eFlagGroup::None:
                break;
        }
    }
}

// A negative index means the unit that SetParam placed last, and one past the party gives None.
// GetActionSkill and GetBomb follow the same rule.
GM::eSpecialSpec mbPlayerMan::GetSpecialSpec(int idx) const {
    if (idx < 0) return m_SpecialSpec;
    return idx < static_cast<int>(m_PlayerInfo.size()) ? m_PlayerInfo[static_cast<size_t>(idx)]->specialSpec
                                                       : GM::eSpecialSpec::None;
}

GM::eActionSkill mbPlayerMan::GetActionSkill(int idx) const {
    if (idx < 0) return m_ActionSkill;
    return idx < static_cast<int>(m_PlayerInfo.size()) ? m_PlayerInfo[static_cast<size_t>(idx)]->actionSkill
                                                       : GM::eActionSkill::None;
}

GM::eBombId mbPlayerMan::GetBomb(int idx) const {
    if (idx < 0) return m_Bomb;
    return idx < static_cast<int>(m_PlayerInfo.size()) ? m_PlayerInfo[static_cast<size_t>(idx)]->bomb
                                                       : GM::eBombId::None;
}

// Unlike the getters above, a negative index is not short for the unit on the field; it gives
// None.
GM::eElement mbPlayerMan::GetElement(int index) const {
    return index >= 0 && index < static_cast<int>(m_PlayerInfo.size())
               ? m_PlayerInfo[static_cast<size_t>(index)]->element
               : GM::eElement::None;
}

// Hands back obj itself when it is null, has no player action component in it, or has no suitable
// sphere. The null test must come first, as firstShotSphere does not make one.
Ref<GameObject> mbPlayerMan::GetShotCollider(const Ref<GameObject>& obj) const {
    if (!obj || !obj->getComponentInChildren<mbPlayerActionBase>()) return obj;
    auto sphere = firstShotSphere(obj);
    return sphere ? sphere->object() : obj;
}

// Gives the sphere's own centre, which can lie away from its object's position, and falls back to
// that object's position when no sphere qualifies. The object must not be null.
Vector3 mbPlayerMan::shotColliderCentre(const Ref<GameObject>& colliderObject) const {
    auto sphere = firstShotSphere(colliderObject);
    if (!sphere) return colliderObject->transform().position();
    return sphere->worldCenter();
}

}  // namespace Braxo::Play
