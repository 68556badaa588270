/*
 * Fills the rows and the tab of a challenge list. setChallengeParameter is a row's entry: from one
 * cChallengeInfo it sets the title, progress, reward, claim button and deadline line together, and
 * leaves m_recieveLimitTimeStamp and m_isClear behind. The row's onUpdate reads those two to keep
 * the remaining time current and to swap the backgrounds once a cleared row's time has passed; an
 * empty timestamp stops that work. The tab follows the same split: setParameter stores a deadline
 * and onUpdate turns it into text.
 */
#include "screens/rankings/challenge_row.h"

#include <algorithm>
#include <cmath>

#include "content/icon_classes.h"
#include "content/localize.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "engine/scene/game_object.h"
#include "engine/ui/picture.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "screens/screen_kit.h"
#include "server/server_time.h"

namespace Braxo::UI {

namespace {

using GM::cLocalize;
using Network::cChallengeInfo;
using State = cChallengeInfo::eClearState;
using TextType = Network::eChallengeTextType;

constexpr int64_t kGroupStep = 1'000'000;  // the millions digit of an id names its group
// Ids in this range, both ends included, take the first background instead of the one their
// millions digit would give.
constexpr int64_t kEndlessFirst = 3'004'001, kEndlessLast = 3'004'999;
constexpr Color kEnabledText{1, 1, 1, 1};
constexpr Color kDisabledText{0.6f, 0.6f, 0.6f, 1};

using ScreenKit::setText;
using ScreenKit::show;

// Builds a text key from the pattern and looks it up. The padding comes from the pattern itself,
// so value 7 with "RarityName_{0:D4}" asks for "RarityName_0007", and a D3 pattern works as well.
std::string key4(std::string_view pattern, int64_t value) {
    return cLocalize::Get(format(pattern, value));
}

// The three characters after the first of the id's decimal text: the chapter of an event id.
std::string eventNumber(int64_t eventId) {
    // For example 5012000003 gives "012". The leading zero stays because this is cut from text,
    // and it has to, since the result becomes part of a text key.
    std::string digits = std::to_string(eventId);
    return digits.size() > 1 ? digits.substr(1, 3) : std::string();
}

// Chooses between two families of difficulty names. The listed categories use the plain one; for
// the rest the event id decides, where a ten-digit id starting with 5, such as 5012000003, also
// uses the plain one and other ids use the event names.
std::string stageClearDifficulty(const cChallengeInfo& info) {
    switch (info.stage_category) {
        case 1:
        case 2:
        case 3:
        case 5:
        case 10:
            return key4("DifficultyName_{0:D4}", info.difficulty);
        default:
            break;
    }
    if (info.event_id / 1'000'000'000 == 5) return key4("DifficultyName_{0:D4}", info.difficulty);
    return key4("EventDifficultyName_{0:D4}", info.difficulty);
}

// The endless challenges speak of the floors of one set: the first and the last.
int64_t firstFloor(const cChallengeInfo& info) {
    // With count 30 and a set of 10 floors this is 30 - 10 + 1 = 21, so the title speaks of floors
    // 21 to 30. If the set size does not parse as a number it counts as 0 and the result is count
    // + 1.
    return info.count - parseInt(cLocalize::Get("InfiniteTry_BattleCount")).value_or(0) + 1;
}

std::string rankedEventTitle(const cChallengeInfo& info) {
    // Category 7 selects the time ranking title; every other category falls to the score ranking.
    const char* pattern =
        info.stage_category == 7 ? "EventTitle-TimeRanking{0}" : "EventTitle-ScoreRanking{0}";
    return cLocalize::Get(format(pattern, eventNumber(info.event_id)));
}

}  // namespace

// ---- progress

void mbUI_ChallengeInfo::cAchievementRatio::describe(Type<cAchievementRatio>& type) {
    type.link("m_percent", &cAchievementRatio::m_percent);
    type.link("m_manyAfter", &cAchievementRatio::m_manyAfter);
    type.link("m_gauge", &cAchievementRatio::m_gauge);
    type.link("m_clearImage", &cAchievementRatio::m_clearImage);
}

// Keeps the rounded figure honest at both ends: 100 is meant for a reached target and 0 for no
// progress at all. 996 of 1000 is floored to 99 rather than rounded to 100, and 3 of 1000, which
// rounds to 0, is shown as 1. Values between are rounded to the nearest whole, with ties going to
// the even one.
int mbUI_ChallengeInfo::cAchievementRatio::calculatePercent(int64_t current, int64_t target, float rate) {
    if (current >= target) return 100;
    if (rate >= 0.99f) return static_cast<int>(std::floor(rate * 100.f));
    int percent = roundEvenToInt(rate * 100.f);
    if (percent == 0) return current != 0 ? 1 : 0;
    return percent;
}

void mbUI_ChallengeInfo::cAchievementRatio::setValue(int64_t current, int64_t target) {
    // Avoids a division by zero; 0 of 0 then reads as 0% with 1 left to go.
    if (target == 0) target = 1;
    const float rate = static_cast<float>(current) / static_cast<float>(target);
    // Progress may exceed the target, so the fill is clamped. For 30 of 120 the gauge stands at
    // 0.25, the text says 25% and the remainder is 90.
    if (auto* gauge = m_gauge.get()) gauge->setFillAmount(std::clamp(rate, 0.f, 1.f));
    setText(m_percent, format("{0}%", calculatePercent(current, target, rate)));
    if (auto* remain = m_manyAfter.get()) {
        // The remainder is hidden once the target is reached, so it never shows zero or a negative
        // number.
        remain->gameObject().setActive(rate < 1.f);
        if (rate < 1.f) remain->setText(format(cLocalize::Get("ChallengeManyAfter"), target - current));
    }
}

void mbUI_ChallengeInfo::cAchievementRatio::complete(bool enable) {
    if (auto* mark = m_clearImage.get()) mark->gameObject().setActive(enable);
}

// ---- the row

void mbUI_ChallengeInfo::describe(Type<mbUI_ChallengeInfo>& type) {
    type.link("m_challengeInfo", &mbUI_ChallengeInfo::m_challengeInfo);
    type.field("m_achievementRatio", &mbUI_ChallengeInfo::m_achievementRatio);
    type.link("m_rewardItemName", &mbUI_ChallengeInfo::m_rewardItemName);
    type.link("m_rewardCount", &mbUI_ChallengeInfo::m_rewardCount);
    type.link("m_rewardIcon", &mbUI_ChallengeInfo::m_rewardIcon);
    type.link("m_unitIcon", &mbUI_ChallengeInfo::m_unitIcon);
    type.link("m_slateIcon", &mbUI_ChallengeInfo::m_slateIcon);
    type.link("m_recieveText", &mbUI_ChallengeInfo::m_recieveText);
    type.link("m_recieveLimit", &mbUI_ChallengeInfo::m_recieveLimit);
    type.field("m_bgList", &mbUI_ChallengeInfo::m_bgList);
    type.link("m_bgCanNotReceive", &mbUI_ChallengeInfo::m_bgCanNotReceive);
    type.method("OnClick_AcquireReward", &mbUI_ChallengeInfo::OnClick_AcquireReward);
}

// Flame, Aqua and Breeze form a ring, here Flame to Aqua to Breeze and back to Flame, while Light
// and Dark point at each other. An element outside these five gives None.
GM::eElement mbUI_ChallengeInfo::getWeakElement(GM::eElement element) {
    using enum GM::eElement;
    switch (element) {
        case Flame:
            return Aqua;
        case Aqua:
            return Breeze;
        case Breeze:
            return Flame;
        case Light:
            return Dark;
        case Dark:
            return Light;
        default:
            return None;
    }
}

// Walks the same ring the other way, so for the three ring elements it undoes getWeakElement.
// Light and Dark give the same answer in both.
GM::eElement mbUI_ChallengeInfo::getRegistElement(GM::eElement element) {
    using enum GM::eElement;
    switch (element) {
        case Flame:
            return Breeze;
        case Aqua:
            return Flame;
        case Breeze:
            return Aqua;
        case Light:
            return Dark;
        case Dark:
            return Light;
        default:
            return None;
    }
}

// The challenge type picks the sentence and the text type picks the arguments that fill it, so the
// order of arguments in each case must match the placeholders of the localized sentences. A new
// text type needs its own case here, otherwise the title is empty.
std::string mbUI_ChallengeInfo::getRewardTitle(const cChallengeInfo& info) {
    const std::string pattern = key4("ChallengeType_{0:D4}", static_cast<int64_t>(info.challenge_type));
    const int64_t count = info.count;
    switch (info.challenge_text_type) {
        case TextType::Count:
            return format(pattern, count);
        case TextType::BossName:
        case TextType::Punitive3:
            return format(pattern, count, key4("BossName_{0:D4}", info.boss_id));
        case TextType::StageClear1:
            return format(pattern, count, key4("StageCategoryName_{0:D4}", info.stage_category),
                          stageClearDifficulty(info));
        case TextType::Rarity:
            return format(pattern, count, key4("RarityName_{0:D4}", static_cast<int64_t>(info.rarity)));
        case TextType::StageName:
            return format(pattern, count, cLocalize::Get(format("StageName_{0}", info.stage_id)));
        case TextType::StageCategory:
            return format(pattern, count, key4("StageCategoryName_{0:D4}", info.stage_category));
        case TextType::WeakElement:
            return format(pattern, count, key4("ElementName_{0:D4}", static_cast<int64_t>(info.element)),
                          key4("ElementName_{0:D4}", static_cast<int64_t>(getWeakElement(info.element))));
        case TextType::InfiniteTry:
            // The endless types pass the first floor ahead of the count, so count is argument {1}
            // here, not {0} as in the other cases.
            return format(pattern, firstFloor(info), count);
        case TextType::InfiniteRarity:
            return format(pattern, firstFloor(info), count,
                          key4("RarityName_{0:D4}", static_cast<int64_t>(info.rarity)));
        case TextType::Punitive1:
            return format(pattern, count,
                          cLocalize::Get(format("EventTitle-Punitive{0}", eventNumber(info.event_id))),
                          key4("DifficultyName_{0:D4}", info.difficulty));
        case TextType::Punitive2:
            return format(
                pattern, count, cLocalize::Get(static_cast<GM::eBossId>(info.boss_id)),
                key4(info.stage_category == 5 ? "DifficultyName_{0:D4}" : "EventDifficultyName_{0:D4}",
                     info.difficulty));
        case TextType::Unit:
            return format(pattern, count, key4("UnitName_{0:D4}", info.unit_id));
        case TextType::Accessory:
            return format(pattern, count,
                          cLocalize::GetItemShortName(GM::eItemCategory::Accessory, info.accessory_id));
        case TextType::PunitiveResist:
            return format(pattern, count, key4("BossName_{0:D4}", info.boss_id),
                          cLocalize::Get(info.element));
        case TextType::ClearTime:
        case TextType::MonoParty:
            return format(pattern, count, rankedEventTitle(info),
                          key4("EventDifficultyName_{0:D4}", info.difficulty));
        case TextType::RarityParty:
            return format(pattern, count, rankedEventTitle(info),
                          key4("EventDifficultyName_{0:D4}", info.difficulty),
                          key4("RarityName_{0:D4}", static_cast<int64_t>(info.rarity)));
        case TextType::Score:
            return format(pattern, count,
                          cLocalize::Get(format("EventTitle-ScoreRanking{0}", eventNumber(info.event_id))),
                          key4("EventDifficultyName_{0:D4}", info.difficulty));
        case TextType::Guerrilla:
            // Drops the billions digit and the last six digits: 5012000003 becomes 12000003, then
            // 12, which D3 pads to "012".
            return format(pattern, count,
                          key4("EventTitle-Hours{0:D3}", info.event_id % 1'000'000'000 / 1'000'000),
                          key4("DifficultyName_{0:D4}", info.difficulty));
        default:
            return {};
    }
}

// The text colour follows enable alone, while the button can be pressed only when both enable and
// active are true. The label's parent object is the button's holder, so active hides or shows the
// label along with it.
void mbUI_ChallengeInfo::setReceiveText(const std::string& text, bool enable, bool active,
                                        ClickAction action) {
    auto* label = m_recieveText.get();
    if (!label) return;
    label->setText(text);
    label->setColor(enable ? kEnabledText : kDisabledText);
    GameObject* holder = label->transform().parent() ? &label->transform().parent()->gameObject() : nullptr;
    // A label without a parent still gets its text and colour; there is just no button to set up.
    if (!holder) return;
    holder->setActive(active);
    if (auto button = holder->getComponent<Button>()) {
        button->setInteractable(enable && active);
        // A row can be set more than once. Without this, each call would add another listener and
        // one press would run several claims, possibly for a challenge shown earlier.
        button->onClick().removeAllListeners();
        if (enable && active && action) button->onClick().addListener(std::move(action));
    }
}

void mbUI_ChallengeInfo::writeLimit(const std::string& key) {
    // The server's mark of a deadline that never comes reads as none, not as millions of days.
    std::string line = m_recieveLimitTimeStamp == Network::kChallengeNoLimit
                           ? cLocalize::Get("ChallengeLimitAchivementNone")
                           : format(cLocalize::Get(key),
                                    Sys::mbServerTimeManager::getRemainTermText(m_recieveLimitTimeStamp));
    // onUpdate calls this over and over, but the line changes rarely, so the label is touched only
    // when the text differs from the last one written.
    if (line == m_lastLimitText) return;
    m_lastLimitText = line;
    setText(m_recieveLimit, line);
}

void mbUI_ChallengeInfo::setChallengeParameter(const cChallengeInfo& info, ClickAction action) {
    setText(m_challengeInfo, getRewardTitle(info));
    // A cleared challenge is shown as 1 of 1, full whatever its counts say. An uncleared one that
    // countsPerPlay accepts is shown as 0 of 1, so current_count is not used for it.
    if (info.is_cleared != State::NotClear)
        m_achievementRatio.setValue(1, 1);
    else if (Network::countsPerPlay(info.challenge_type))
        m_achievementRatio.setValue(0, 1);
    else
        m_achievementRatio.setValue(info.current_count, info.count);

    if (!info.item_list.empty()) {
        // The row has room for one reward, so only the first item of the list is shown.
        const Network::cItemInfo& item = info.item_list.front();
        const bool slate = item.item_category == GM::eItemCategory::Slate;
        if (auto* p = m_unitIcon.get()) p->gameObject().setActive(slate);
        if (auto* p = m_slateIcon.get()) p->gameObject().setActive(slate);
        // A slate is drawn with three pictures together. Other items use the reward icon alone,
        // which is why the unit and slate pictures were switched off just above.
        if (slate) {
            Common::cSlateIcon::SetSlateIcons(item.item_id, item.rarity, m_rewardIcon.get(), m_unitIcon.get(),
                                              m_slateIcon.get());
        } else if (auto* icon = m_rewardIcon.get()) {
            icon->setMaterial(Common::cItemIcon::GetMaterial(item.item_category, item.item_id));
            icon->setSprite(Common::cItemIcon::GetSprite(item.item_category, item.item_id));
        }
        setText(m_rewardItemName, format(cLocalize::Get("ChallengeRewardItem"),
                                         cLocalize::GetItemName(item.item_category, item.item_id)));
        setText(m_rewardCount, format(cLocalize::Get("ItemInfo_Count"), item.item_count));
    }

    // Two of the cases below write the limit label directly, past this cache. If an old line
    // stayed here and the new one happened to equal it, writeLimit would skip the write and leave
    // the wrong text on the label.
    m_lastLimitText.clear();
    switch (info.is_cleared) {
        case State::Clear_All_Not_Receive:
            setReceiveText(cLocalize::Get("ChallengeAllRewardReceived"), false, false, nullptr);
            m_recieveLimitTimeStamp = info.start_date;
            m_isClear = true;
            writeLimit("ChallengeLimitTerm");
            break;
        case State::Clear_All:
            setReceiveText(cLocalize::Get("ChallengeAllRewardReceived"), false, true, nullptr);
            // With no timestamp onUpdate returns at once, so the fixed text set below stays in
            // place.
            m_recieveLimitTimeStamp.clear();
            m_isClear = true;
            setText(m_recieveLimit, cLocalize::Get("ChallengeLimitTermNone"));
            break;
        case State::NotClear:
            setReceiveText(cLocalize::Get("ChallengeNotCleared"), false, true, nullptr);
            m_recieveLimitTimeStamp = info.end_date;
            m_isClear = false;
            // The empty end date was stored as the timestamp too, which keeps onUpdate from
            // replacing this line.
            if (info.end_date.empty())
                setText(m_recieveLimit, cLocalize::Get("ChallengeLimitAchivementNone"));
            else
                writeLimit("ChallengeLimitAchivement");
            break;
        case State::Clear:
            // The one state that hands the action on, so a claim can start only from here.
            setReceiveText(cLocalize::Get("ChallengeCanReceiveReward"), true, true, std::move(action));
            m_recieveLimitTimeStamp = info.limit_date;
            m_isClear = true;
            writeLimit("ChallengeLimitTerm");
            break;
    }

    const int64_t id = static_cast<int64_t>(info.challenge_id);
    // Id 2000015 gives 2 - 1 = 1, the second background. Id 3004005 would give 2 but is in the
    // endless range, so it gets 0.
    int64_t group = id >= kEndlessFirst && id <= kEndlessLast ? 0 : id / kGroupStep - 1;
    // Ids below one million give -1 and are raised to 0; groups past the end of the list share the
    // last background. The inner max keeps the upper bound from going below 0 when the list is
    // empty, which std::clamp does not allow.
    group = std::clamp<int64_t>(group, 0, std::max<int64_t>(0, static_cast<int64_t>(m_bgList.size()) - 1));
    for (size_t i = 0; i < m_bgList.size(); ++i) show(m_bgList[i], static_cast<int64_t>(i) == group);
    // Undoes the swap onUpdate may have made for the challenge this row showed before.
    show(m_bgCanNotReceive, false);
    // The mark needs Clear_All; a challenge that is cleared but still has its reward waiting does
    // not get it.
    m_achievementRatio.complete(info.is_cleared == State::Clear_All);
}

void mbUI_ChallengeInfo::onUpdate() {
    if (m_recieveLimitTimeStamp.empty()) return;
    // Applies to cleared rows only: an uncleared one keeps its background even after its end date.
    if (m_isClear && Sys::mbServerTimeManager::checkPassedTime(m_recieveLimitTimeStamp)) {
        show(m_bgCanNotReceive, true);
        for (const auto& bg : m_bgList) show(bg, false);
        // Makes the swap happen once, as later calls stop at the empty check above.
        m_recieveLimitTimeStamp.clear();
    }
    writeLimit(m_isClear ? "ChallengeLimitTerm" : "ChallengeLimitAchivement");
}

// ---- the tab

void mbUI_ChallengeTab::describe(Type<mbUI_ChallengeTab>& type) {
    type.link("m_tabOffImage", &mbUI_ChallengeTab::m_tabOffImage);
    type.link("m_remainTime", &mbUI_ChallengeTab::m_remainTime);
    type.link("m_rewardCount", &mbUI_ChallengeTab::m_rewardCount);
}

void mbUI_ChallengeTab::setParameter(int64_t openCount, int64_t rewardCount,
                                     const std::string& limitTimeStamp) {
    if (auto* count = m_rewardCount.get()) {
        // The badge is the parent of the count text, so number and backing disappear together when
        // no reward is waiting.
        if (auto* badge = count->transform().parent()) badge->gameObject().setActive(rewardCount != 0);
        // Counts above 99 are cut to two digits, so 100 reads as 99.
        count->setText(rewardCount > 99 ? std::string("99") : std::to_string(rewardCount));
    }
    m_limitTimeStamp = limitTimeStamp;
    // A tab with no open challenges is hidden entirely.
    gameObject().setActive(openCount != 0);
}

void mbUI_ChallengeTab::setEnable(bool enable) {
    // The picture stands for the unselected look, hence the inverted flag.
    if (auto* off = m_tabOffImage.get()) off->setEnabled(!enable);
}

void mbUI_ChallengeTab::onUpdate() {
    auto* remain = m_remainTime.get();
    if (!remain) return;
    // No deadline means no remaining time, so the text is hidden rather than left with an old
    // value.
    if (m_limitTimeStamp.empty()) {
        remain->gameObject().setActive(false);
        return;
    }
    remain->gameObject().setActive(true);
    std::string text = Sys::mbServerTimeManager::getRemainTermText(m_limitTimeStamp);
    // Compares with the label's own text, so unlike the row the tab needs no separate cache to
    // avoid needless writes.
    if (remain->text() != text) remain->setText(text);
}

}  // namespace Braxo::UI
