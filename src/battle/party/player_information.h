// The battle record of one unit: what the battle needs to know of it. A record is made from the unit's
// authored parameter asset and then overwritten with the values the server keeps for the owned unit;
// the party manager holds one per roster slot and a working copy of the unit on the field.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "battle/party/bullet_floats.h"
#include "battle/party/bullet_options.h"
#include "battle/party/passive_skill_infomation.h"
#include "content/gm_enums.h"
#include "engine/reflect/type.h"
#include "server/records/unit_records.h"

namespace Braxo::Play {

// The custom-skill and accessory entries are the ones the server conversion of an owned unit fills.
using cCustomSkillInfomation = Network::cCustomSkillInfomation;
using cAccessoryEffectInfomation = Network::cAccessoryEffectInfomation;

class cPlayerInformation {
  public:
    // Indices of `dmgPlusRate` and `dmgMinusRate` beyond the five elements.
    static constexpr int DPR_ID_TOMB = 7;
    static constexpr int DPR_ID_GATE = 8;
    static constexpr int DPR_ID_BOMB = 9;
    static constexpr int DPR_ID_NUM = 10;
    static constexpr int DMR_ID_DAMAGE_PREVENT = 7;
    static constexpr int DMR_ID_NUM = 8;

    int entryID = 0;  // the unit kind; the server's unit_id
    GM::eElement element = GM::eElement::None;
    GM::eUnitClass playerClass = GM::eUnitClass::None;
    GM::eFamily family = GM::eFamily::None;
    GM::eRarity rarity = GM::eRarity::None;
    GM::eRarity baseRarity = GM::eRarity::None;
    int level = 0;
    float moveSpeed = 0;
    int64_t attack = 0;
    float shotInterval = 0;  // seconds between volleys of the normal shot
    float criticalRate = 0;  // a fraction
    int64_t life = 0;
    int64_t boostLife = 0;  // maximum life in this battle
    GM::ePlayerShot shotKind = GM::ePlayerShot::None;
    float shotSpeed = 20;
    int shotNumLimit = 3;
    float range1 = 30;
    float shotInterval2 = 1;
    float shotSpeed2 = 20;
    float range2 = 10;
    float range3 = 10;
    float substantiationTime = 0;
    std::vector<cPassiveSkillInfomation> passiveSkills = {cPassiveSkillInfomation()};
    GM::eSpecialSpec specialSpec = GM::eSpecialSpec::None;
    GM::eActionSkill actionSkill = GM::eActionSkill::None;
    std::vector<float> actionParam = std::vector<float>(4, 0.0f);
    std::vector<cCustomSkillInfomation> customSkills = {cCustomSkillInfomation()};
    std::vector<cAccessoryEffectInfomation> accessoryEffects = {cAccessoryEffectInfomation()};
    GM::eBombId bomb = GM::eBombId::None;
    std::vector<float> bombParam = std::vector<float>(4, 0.0f);
    int64_t hP = 0;  // stored life; the unit on the field keeps its live life in the party manager
    float powerOfSkill1 = 1;
    float powerOfBomb = 1;
    float powerOfCritical = 0;
    float addCritical = 0;
    float subDamage = 0;
    float chargeOfSkill1 = 1;  // skill gauge fill, 0 to 1
    float coolSpeed1 = 0.1f;
    float SP = 1;            // score points, a multiplier of the unit's scores
    float chargeOfBomb = 1;  // bomb gauge fill, 0 to 1
    float coolSpeedOfBomb = 0.1f;
    // Spoken lines by situation; entry 6 is the win line.
    std::vector<std::string> lines = {"ここはまかせろ", "ここはまかせろ", "ここはまかせろ", "ここはまかせろ",
                                      "ここはまかせろ", "ぐぬぬ",         "icon001"};
    GM::ePartySkill m_PartySkill = GM::ePartySkill::None;
    double m_PartySkillParam = 0;
    int64_t atkPlus = 0;  // flat attack bonus worked out at battle start
    std::vector<float> dmgPlusRate = std::vector<float>(DPR_ID_NUM + 1, 0.0f);
    std::vector<float> dmgMinusRate = std::vector<float>(DMR_ID_NUM, 0.0f);
    float WaitShotTimeOfSkill1 = -1;  // -1: the class table's value stays
    float CoolDownTimeOfSkill1 = -1;
    std::optional<std::vector<cBulletOptions>> m_LevelShot;
    float comboTimerBase = 2;
    int shotClassLevel = 1;
    GM::eUnitGender gender = GM::eUnitGender::None;
    std::optional<std::vector<cBulletFloats>> shotOptionParam;
    std::optional<std::vector<GM::eStageCondition>> m_ScoreSituation;
    std::optional<std::vector<float>> m_ScoreScale;
    bool m_ComboSealed = false;
    int m_OverlimitCount = 0;
    // Row r, column = class level: rows 0 to 2 give range1 to range3, rows 3 to 8 the shot loop's
    // intervals and limits.
    std::optional<std::vector<cBulletFloats>> shotOptionParam2;

    static void describe(Type<cPlayerInformation>& type);
};

}  // namespace Braxo::Play
