/*
 * Turns one unit's skills into display text. The state is static and belongs to that unit: setUnit
 * stores it and starts a routine, which first takes the skill ids from the unit's record and then
 * waits for its parameter asset to build the battle record. Names and types need only the ids and
 * can be read at once, while the two descriptions need the battle record and give none until it is
 * there. The descriptions round their numbers with RoundingNum and mostly pass them through
 * GetSkillValueText, which fills the localized pattern.
 */
#include "screens/units/skill_util.h"

#include <cmath>

#include "battle/party/calc.h"
#include "battle/party/player_info.h"
#include "battle/party/player_information.h"
#include "content/asset_names.h"
#include "content/localize.h"
#include "content/resources.h"
#include "core/game_manager.h"
#include "engine/assets/asset_types.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "server/records/unit_records.h"

namespace Braxo::UI {

GM::eActionSkill cSkillUtil::m_Action = GM::eActionSkill::None;
GM::ePassiveSkill cSkillUtil::m_Passive = GM::ePassiveSkill::None;
GM::eSpecialSpec cSkillUtil::m_Special = GM::eSpecialSpec::None;
std::shared_ptr<Network::cUnitData> cSkillUtil::m_Unit;
GM::eEffectPriority cSkillUtil::m_Priority = GM::eEffectPriority::Small;
std::shared_ptr<Play::cPlayerInformation> cSkillUtil::m_PlayerInfo;

namespace {

// The search goes on behind the inserted text, so a replacement that contains the searched text
// cannot loop forever.
void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

int passiveOfSecondEntry(const Network::cUnitData& unit) {
    return unit.skill.size() > 1 ? unit.skill[1].skill : 0;
}

}  // namespace

void cSkillUtil::setUnit(std::shared_ptr<Network::cUnitData> unit) {
    // Compared by pointer: the same record with changed contents starts nothing, so a refresh
    // needs a new record object.
    if (unit == m_Unit) return;
    m_Unit = std::move(unit);
    if (auto* host = Sys::mbGameManager::instance()) host->startRoutine(setup(m_Unit));
}

// A set-up for a unit that is no longer the described one writes nothing.
Routine cSkillUtil::setup(std::shared_ptr<Network::cUnitData> unit) {
    // Cleared before the first wait, so IsOK is false for a unit until its own battle record is
    // built.
    m_PlayerInfo = nullptr;
    m_Action = GM::eActionSkill::None;
    m_Passive = GM::ePassiveSkill::None;
    m_Special = GM::eSpecialSpec::None;
    m_Priority = GM::eEffectPriority::Small;
    if (!unit) co_return;
    // This writes to the shared record, so its other holders see level 1 too; it comes before the
    // conversion that fills the battle record.
    if (unit->skill_level == 0) unit->skill_level = 1;
    for (const auto& entry : unit->skill) {
        // The first non-zero action entry and the first non-zero passive entry win; the None test
        // passes over later ones.
        if (entry.is_action && entry.skill != 0 && m_Action == GM::eActionSkill::None)
            m_Action = static_cast<GM::eActionSkill>(entry.skill);
        if (!entry.is_action && entry.skill != 0 && m_Passive == GM::ePassiveSkill::None)
            m_Passive = static_cast<GM::ePassiveSkill>(entry.skill);
    }
    m_Special = unit->spec;
    m_Priority = unit->passive_skills.empty() ? GM::eEffectPriority::Small
                                              : unit->passive_skills.front().effect_priority;
    std::shared_ptr<Play::soPlayerInfo> params;
    // Tries again each frame until the asset yields a record, and gives up when another unit has
    // been set meanwhile.
    while (!params) {
        if (unit != m_Unit) co_return;
        Ref<Object> asset =
            Sys::cResources::Load(Sys::cAssetNameManager::GetUnitParamPath(static_cast<int>(unit->unit_id)));
        if (auto data = asset.as<DataAsset>()) params = data->record<Play::soPlayerInfo>();
        if (!params) co_await nextFrame();
    }
    while (Sys::cResources::IsLoading()) co_await nextFrame();
    if (unit != m_Unit || !params->m_PlayerInfo) co_return;
    // A copy, so that filling in the unit's values leaves the asset's shared record as loaded.
    auto info = std::make_shared<Play::cPlayerInformation>(*params->m_PlayerInfo);
    unit->convert2PlayerInformation(*info);
    m_PlayerInfo = std::move(info);
}

std::string cSkillUtil::GetActionSkillName() {
    if (m_Action == GM::eActionSkill::None) return GM::cLocalize::Get("Skill_None");
    return GM::cLocalize::Get(format("ActionSkillName_{0:D4}", static_cast<int>(m_Action)));
}

std::string cSkillUtil::GetPartySkillName() {
    if (m_Passive != GM::ePassiveSkill::None)
        return GM::cLocalize::Get(format("PassiveSkillName_{0:D4}_{1:D2}", static_cast<int>(m_Passive),
                                         static_cast<int>(m_Priority)));
    return GM::cLocalize::Get(format("SpecialSpecName_{0:D4}", static_cast<int>(m_Special)));
}

std::string cSkillUtil::GetPartySkillType() {
    if (m_Passive != GM::ePassiveSkill::None && m_Unit)
        return GM::cLocalize::Get(format("PassiveSkillType_{0:D4}_{1:D2}", passiveOfSecondEntry(*m_Unit),
                                         static_cast<int>(m_Priority)));
    return GM::cLocalize::Get(format("SpecialSpecType_{0:D4}", m_Unit ? static_cast<int>(m_Unit->spec) : 0));
}

std::optional<std::string> cSkillUtil::GetActionSkillInfo() {
    if (!m_PlayerInfo || !m_Unit) return std::nullopt;
    int id = static_cast<int>(m_Unit->action_skill.skill_id);
    std::string d = GM::cLocalize::Get(format("ActionSkillDescription_{0:D4}", id));
    float first = m_PlayerInfo->actionParam.empty() ? 0 : m_PlayerInfo->actionParam.front();
    // For these ids the first parameter is written straight into the text, without the change to
    // multiples.
    if (id == 6 || id == 7 || id == 8 || id == 31) return format(d, RoundingNum(first, 2));
    if (id >= 40 && id <= 43) return GetSkillValueText(d, RoundingNum(first, 0), -1, -1, -1);
    // Power is a factor: 1.5 becomes 150, and 12.5 becomes 1250, which GetSkillValueText turns
    // back into 12.5 as a multiple.
    return GetSkillValueText(d, RoundingNum(m_PlayerInfo->powerOfSkill1 * 100, 0), -1, -1, -1);
}

std::optional<std::string> cSkillUtil::GetPartySkillInfo() {
    if (!m_PlayerInfo || !m_Unit) return std::nullopt;
    if (m_Special != GM::eSpecialSpec::None)
        return GM::cLocalize::Get(format("SpecialSpecDescription_{0:D4}", static_cast<int>(m_Unit->spec)));
    const auto& passive = m_PlayerInfo->passiveSkills.empty() ? Play::cPassiveSkillInfomation()
                                                              : m_PlayerInfo->passiveSkills.front();
    float v = RoundingNum(Play::cCalc::GetSkillEffect(passive.befv, passive.mefv, passive.pslv), 2);
    int id = passiveOfSecondEntry(*m_Unit);
    std::string d = GM::cLocalize::Get(format("PassiveSkillDescription_{0:D4}", id));
    switch (id) {
        case 62:
            // The extra values are fixed multiples of the first: for id 62 a value of 4 fills in
            // 4, 8, 12 and 20.
            return GetSkillValueText(d, v, RoundingNum(v * 2, 2), RoundingNum(v * 3, 2),
                                     RoundingNum(v * 5, 2));
        case 65:
            return GetSkillValueText(d, v, RoundingNum(v * 2.5f, 2), -1, -1);
        case 81:
            return GetSkillValueText(d, v, v * 3, -1, -1);
        case 82:
            return GetSkillValueText(d, v, v * 5, -1, -1);
        default:
            return GetSkillValueText(d, v, -1, -1, -1);
    }
}

std::string cSkillUtil::GetSkillValueText(std::string t, float v1, float v2, float v3, float v4) {
    if (v1 >= 1000) {
        // The number and its sign change together: 1500 with a percent sign becomes 15 in the
        // pattern of Skill_Times. The other values in use are divided by 100 as well, whatever
        // their size.
        v1 = RoundingNum(v1 / 100, 2);
        // A multiple in the table's form of one ("{0}x"), the placeholder kept.
        const std::string times = GM::cLocalize::Get("Skill_Times");
        replaceAll(t, "{0}%", format(times, "{0}"));
        float* rest[] = {&v2, &v3, &v4};
        for (int i = 0; i < 3; ++i) {
            if (*rest[i] == -1) continue;
            *rest[i] = RoundingNum(*rest[i] / 100, 2);
            // Doubled braces are escapes: for i = 0 this searches for {1}%, the placeholder of v2.
            replaceAll(t, format("{{{0}}}%", i + 1), format(times, format("{{{0}}}", i + 1)));
        }
    }
    if (v2 == -1 && v3 == -1 && v4 == -1) return format(t, v1);
    if (v3 == -1 && v4 == -1) return format(t, v1, v2);
    if (v4 == -1) return format(t, v1, v2, v3);
    return format(t, v1, v2, v3, v4);
}

// Halves away from zero.
float cSkillUtil::RoundingNum(float num, int digits) {
    // Worked in double: 12.346 to 2 digits goes through 1234.6 and 1235 to 12.35.
    double scale = std::pow(10.0, digits);
    return static_cast<float>(roundAway(static_cast<double>(num) * scale) / scale);
}

int cSkillUtil::GetSkillValueRate(GM::eActionSkill aSkill) {
    int id = static_cast<int>(aSkill);
    // Has to name the same ids as GetActionSkillInfo, where these take a parameter unscaled and
    // the others a factor times 100.
    return (id == 6 || id == 7 || id == 8 || id == 31 || (id >= 40 && id <= 43)) ? 1 : 100;
}

std::string cSkillUtil::getName(bool chk, const std::string& txt) {
    return chk ? txt : GM::cLocalize::Get("Skill_None");
}

}  // namespace Braxo::UI
