/*
 * Builds the localized shot and bomb texts of the unit detail windows and picks the next voice in
 * their cycle. It keeps no state: each result comes from the unit and, for the descriptions, from
 * the battle record passed with it. ShotRateRange reduces the rates of the unit's shot level to a
 * smallest and a largest value. Both shot descriptions put that pair into a text chosen by
 * shot_type, and ShotDescription adds the cases of particular shots.
 */
#include "screens/units/unit_skill_texts.h"

#include <algorithm>
#include <cmath>

#include "battle/party/player_information.h"
#include "content/localize.h"
#include "engine/base/format.h"
#include "screens/units/skill_util.h"
#include "screens/units/unit_detail_common.h"
#include "server/records/unit_records.h"

namespace Braxo::UI {

using Sys::eVoiceKind;

int cUnitSkillTexts::ShownShotLevel(const Network::cUnitData& unit) {
    // With a correction of 10, a stored shot_level of 12 is shown as 12 - 10 + 1 = 3.
    return static_cast<int>(unit.shot_level) - GetCorrectionShotLevel(unit.getRarity()) + 1;
}

std::string cUnitSkillTexts::ShotName(int shot) {
    return shot != 0 ? GM::cLocalize::GetPlayerShotName(shot, -1) : GM::cLocalize::Get(NONE_TEXT);
}

std::string cUnitSkillTexts::BombName(int bomb) {
    // D4 pads the number to four digits, so bomb 7 looks up BombName_0007.
    return bomb != 0 ? GM::cLocalize::Get(format("BombName_{0:D4}", bomb)) : GM::cLocalize::Get(NONE_TEXT);
}

namespace {

void replaceText(std::string& text, const std::string& from, const std::string& to) {
    // The search resumes behind the inserted text, so a `to` that itself contains `from` is not
    // replaced again. `from` must not be empty, because an empty string matches at every position
    // and the loop would not end.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

const Play::cBulletFloats* optionParams(const Play::cPlayerInformation& info, int64_t index) {
    // A missing table or an index outside it gives null, which param reads as 0. The returned
    // pointer leads into the record's own table and is valid only as long as that table.
    if (!info.shotOptionParam || index < 0 || static_cast<size_t>(index) >= info.shotOptionParam->size())
        return nullptr;
    return &(*info.shotOptionParam)[static_cast<size_t>(index)];
}

float param(const Play::cBulletFloats* row, size_t i) {
    return row && i < row->m_Params.size() ? row->m_Params[i] : 0;
}

}  // namespace

std::pair<float, float> cUnitSkillTexts::ShotRateRange(const Network::cUnitData& unit,
                                                       const Play::cPlayerInformation& info) {
    float lo = 0, hi = 0;
    // Tells "no rate found" apart from a genuine rate of 0, which lo and hi alone could not.
    bool first = true;
    const int64_t level = unit.shot_level;
    // The stored level indexes the table directly; the corrected level of ShownShotLevel is for
    // display only.
    if (info.m_LevelShot && level >= 0 && static_cast<size_t>(level) < info.m_LevelShot->size()) {
        for (const auto& option : (*info.m_LevelShot)[static_cast<size_t>(level)].m_Shot)
            for (const auto& rate : option.m_Rate) {
                // lo has to be seeded with the first rate, since its starting 0 would win against
                // every positive one. Rates of 0.5, 1.2 and 0.8 give {0.5, 1.2}.
                if (first) {
                    lo = rate.y;
                    first = false;
                }
                hi = std::max(hi, rate.y);
                lo = std::min(lo, rate.y);
            }
    }
    // Without a rate of its own a shot flies at rate (1, 1), so the page must not read 0%.
    if (first) return {1, 1};
    return {lo, hi};
}

std::string cUnitSkillTexts::ShotPercentDescription(const Network::cUnitData& unit,
                                                    const Play::cPlayerInformation& info) {
    const auto [lo, hi] = ShotRateRange(unit, info);
    // Rates of 0.5 and 1.2 are shown as 50 and 120, and a rate of 12 as 1200; there is no switch
    // to multiples here.
    return format(GM::cLocalize::Get(format("PlayerShotDescription_{0:D4}", unit.shot_type)),
                  cSkillUtil::RoundingNum(lo * 100, 0), cSkillUtil::RoundingNum(hi * 100, 0));
}

std::string cUnitSkillTexts::ShotDescription(const Network::cUnitData& unit,
                                             const Play::cPlayerInformation& info) {
    const auto [lo, hi] = ShotRateRange(unit, info);
    std::string text = GM::cLocalize::Get(format("PlayerShotDescription_{0:D4}", unit.shot_type));
    // Rates above 10 are multiples already; the others are fractions shown as percentages.
    auto whole = [&text](float v, const char* percent, const std::string& times) {
        // The comparison is strict: a rate of 12 gives 12 and swaps the percent pattern in the
        // text for the times wording, while a rate of exactly 10 still gives 1000 percent. The
        // text is changed here, so both calls must come before the final format.
        if (v > 10) {
            replaceText(text, percent, times);
            return cSkillUtil::RoundingNum(v, 0);
        }
        return cSkillUtil::RoundingNum(v * 100, 0);
    };
    const std::string times = GM::cLocalize::Get("Skill_Times");
    // The times wording is formatted with the placeholder itself as its argument, so the final
    // format still finds a {0} or {1} to fill.
    const float minText = whole(lo, "{0}%", format(times, "{0}"));
    const float maxText = whole(hi, "{1}%", format(times, "{1}"));
    const int shot = unit.shot_type;
    if (shot >= 48 && shot <= 50) {
        // Each of these three shots reads its own row, counted from the over-limit count: shot 49
        // at overlimit_count 2 reads row 3. A missing row shows 0.
        const float third = 100 * param(optionParams(info, unit.overlimit_count + (shot - 48)), 1);
        return format(text, minText, maxText, third);
    }
    if (shot == 64) {
        const auto* row = optionParams(info, info.shotClassLevel);
        // The factors apply to the numbers already scaled for display, the smallest taking column
        // 3 and the largest column 2. A rate of 0.5 with a factor of 1.5 becomes 50 * 1.5 = 75;
        // without the row both read 0.
        return format(text, cSkillUtil::RoundingNum(minText * param(row, 3), 0),
                      cSkillUtil::RoundingNum(maxText * param(row, 2), 0));
    }
    return format(text, minText, maxText);
}

std::string cUnitSkillTexts::BombDescription(const Network::cUnitData& unit,
                                             const Play::cPlayerInformation& info) {
    // A powerOfBomb of 1.5 is shown as 150.
    return cSkillUtil::GetSkillValueText(GM::cLocalize::Get(format("BombDescription_{0:D4}", unit.bomb)),
                                         cSkillUtil::RoundingNum(info.powerOfBomb * 100, 0), -1, -1, -1);
}

eVoiceKind cUnitSkillTexts::NextVoice(eVoiceKind current, const Network::cUnitData& unit) {
    // None only leads into the cycle at Intro. From there it runs Gacha, Levelup, Overlimit, Bomb,
    // Action, Damage, Change and back to Intro.
    switch (current) {
        case eVoiceKind::None:
            return eVoiceKind::Intro;
        case eVoiceKind::Gacha:
            return eVoiceKind::Levelup;
        case eVoiceKind::Levelup:
            return eVoiceKind::Overlimit;
        case eVoiceKind::Overlimit:
            return eVoiceKind::Bomb;
        case eVoiceKind::Bomb:
            return eVoiceKind::Action;
        case eVoiceKind::Action: {
            const int64_t skill = static_cast<int64_t>(unit.action_skill.skill_id);
            // Only these two skills take the extra stop at Action2, which then rejoins the cycle
            // at Damage.
            return skill == 13 || skill == 48 ? eVoiceKind::Action2 : eVoiceKind::Damage;
        }
        case eVoiceKind::Damage:
            return eVoiceKind::Change;
        case eVoiceKind::Change:
            return eVoiceKind::Intro;
        case eVoiceKind::Intro:
            return eVoiceKind::Gacha;
        case eVoiceKind::Action2:
            return eVoiceKind::Damage;
        // A kind outside the cycle is returned unchanged, so repeated presses stay on it.
        default:
            return current;
    }
}

}  // namespace Braxo::UI
