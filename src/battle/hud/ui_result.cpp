/*
 * Fills the stage result screen and builds its reward rows from one result record. setResultInfo
 * is the entry point: it writes the texts, rank and high-score badge, then sorts the rewards of
 * each rank into a newly earned or an already received row. Ranks are compared as numbers, and a
 * lower number is the better rank. Item icons are requested while the rows are built and put in
 * place by onUpdate once loading has finished. The slide buttons then move whichever of the two
 * rows holds items.
 */
#include "battle/hud/ui_result.h"

#include <cmath>
#include <limits>

#include "battle/hud/hud_util.h"
#include "battle/runtime/battle_screens.h"
#include "content/icon_manager.h"
#include "content/localize.h"
#include "content/resources.h"
#include "core/game_enums.h"
#include "core/sound/se.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "engine/ui/layout.h"
#include "engine/ui/picture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "framework/item_simple_info.h"
#include "framework/scroll_helpers.h"
#include "server/global_value.h"
#include "server/records/stage_play_records.h"

namespace Braxo::Play {

using GM::eStageCategory;
using eAcquiredState = mbUIResult::cAcquiredImages::eAcquiredState;

namespace {

constexpr int kRowScrollsAbove = 4;  // items a row shows without scrolling
constexpr int kLitRanksBelow = 4;    // S, A and B show the rank light

}  // namespace

Ref<GameObject> mbUIResult::resultHolder() const {
    Transform* up = transform().parent();
    return up ? Ref<GameObject>(&up->gameObject()) : Ref<GameObject>();
}

// Time attack shows minutes and hundredths, so 83.456 reads 1:23.46. Other categories show seconds
// with one decimal that is cut, not rounded: 12.39 reads 12.3.
std::string resultTimeText(float sec, bool timeAttack) {
    if (timeAttack) {
        // Rounded to hundredths before the minutes are split off, so that 59.996 s reads 1:00.00.
        const double shown = std::round(static_cast<double>(sec) * 100.0) / 100.0;
        const int minutes = static_cast<int>(std::floor(shown)) / 60;
        // Rounded again because subtracting the minutes can leave a small binary remainder.
        const double rest = std::round((shown - minutes * 60.0) * 100.0) / 100.0;
        return format("{0}:{1:00.00}", minutes, rest);
    }
    const float whole = std::floor(sec);
    const int tenths = floorToInt((sec - whole) * 10);
    return format("{0}.{1}", toInt(whole), tenths);
}

void mbUIResult::cAcquiredImages::describe(Type<cAcquiredImages>& type) {
    type.field("m_Nonattainment", &cAcquiredImages::m_Nonattainment);
    type.field("m_Get", &cAcquiredImages::m_Get);
    type.field("m_Acquired", &cAcquiredImages::m_Acquired);
}

void mbUIResult::cAcquiredImages::setActive(const Ref<GameObject>& obj, bool on) {
    if (obj) obj->setActive(on);
}

// Tests every marker against the same state, so showing one also hides the other two.
void mbUIResult::cAcquiredImages::setDispImage(eAcquiredState state) {
    if (m_Nonattainment) setActive(m_Nonattainment->object(), state == eAcquiredState::Nonattainment);
    setActive(m_Get, state == eAcquiredState::Get);
    if (m_Acquired) setActive(m_Acquired->object(), state == eAcquiredState::Acquired);
}

void mbUIResult::describe(Type<mbUIResult>& type) {
    type.field("m_leftTimeText", &mbUIResult::m_leftTimeText);
    type.field("m_leftTime", &mbUIResult::m_leftTime);
    type.field("m_getCoin", &mbUIResult::m_getCoin);
    type.field("m_comboTitle", &mbUIResult::m_comboTitle);
    type.field("m_comboCount", &mbUIResult::m_comboCount);
    type.field("m_rank", &mbUIResult::m_rank);
    type.field("m_score", &mbUIResult::m_score);
    type.field("m_rankEffAnim", &mbUIResult::m_rankEffAnim);
    type.field("m_rewardScrollRects", &mbUIResult::m_rewardScrollRects);
    type.field("m_rewardObjs", &mbUIResult::m_rewardObjs);
    type.field("m_rewardParents", &mbUIResult::m_rewardParents);
    type.field("m_acquiredTexts", &mbUIResult::m_acquiredTexts);
    type.field("m_receivedRewardScrollRects", &mbUIResult::m_receivedRewardScrollRects);
    type.field("m_receivedRewardObjs", &mbUIResult::m_receivedRewardObjs);
    type.field("m_receivedRewardParents", &mbUIResult::m_receivedRewardParents);
    type.field("m_rewardRankColorObjs", &mbUIResult::m_rewardRankColorObjs);
    type.field("m_rankLightImg", &mbUIResult::m_rankLightImg);
    type.field("m_newRecodePrefab", &mbUIResult::m_newRecodePrefab);
    type.field("m_newRecodeObjPos", &mbUIResult::m_newRecodeObjPos);
    type.field("m_newRecodeStarPos", &mbUIResult::m_newRecodeStarPos);
    type.method("PlayRankSe", &mbUIResult::PlayRankSe);
    type.method("OnClick_LeftSlide", &mbUIResult::OnClick_LeftSlide);
    type.method("OnClick_RightSlide", &mbUIResult::OnClick_RightSlide);
}

void mbUIResult::SetLeftTime(float sec) {
    const eStageCategory category = Sys::cGlobalValue::instance().playCategory();
    if (m_leftTime) m_leftTime->setText(resultTimeText(sec, category == eStageCategory::TimeAttack));
    if (m_leftTimeText)
        m_leftTimeText->setText(
            GM::cLocalize::Get(format("Result_LeftTime{0:D3}", static_cast<int>(category))));
}

void mbUIResult::SetGetCoin(int coin) {
    if (m_getCoin) m_getCoin->setText(format("{0}", coin));
}

void mbUIResult::SetComboCount(int count) {
    const eStageCategory category = Sys::cGlobalValue::instance().playCategory();
    if (m_comboCount) m_comboCount->setText(format("{0}", count));
    if (m_comboTitle)
        m_comboTitle->setText(
            GM::cLocalize::Get(format("Result_ComboTitle{0:D3}", static_cast<int>(category))));
}

void mbUIResult::SetScore(int64_t score) {
    if (m_score) m_score->setText(format("{0}", score));
}

void mbUIResult::SetRank(int rank) {
    if (m_rank)
        Common::cIconManager::GetResultClearRankIcon(m_rank.get(), static_cast<GM::eResultRank>(rank));
    // Only stored here; PlayRankSe plays it, and is registered by name so that it can be triggered
    // separately from filling the screen.
    m_rankSe = getRankSe(rank);
}

Sys::eSeId mbUIResult::getRankSe(int rank) {
    switch (static_cast<GM::eResultRank>(rank)) {
        case GM::eResultRank::S:
            return Sys::eSeId::UI_RESULT_grade_s;
        case GM::eResultRank::A:
            return Sys::eSeId::UI_RESULT_grade_a;
        case GM::eResultRank::B:
            return Sys::eSeId::UI_RESULT_grade_b;
        case GM::eResultRank::C:
            return Sys::eSeId::UI_RESULT_grade_c;
        default:
            return Sys::eSeId::UI_RESULT_grade_d;
    }
}

void mbUIResult::PlayRankSe() {
    Sys::cSe::PlayOneShot(m_rankSe);
}

// Separate from SetRank and not started by setResultInfo. Ranks 1 to 3 have their own trigger and
// show the light; every other rank shares RankC, with the light off.
void mbUIResult::startRankAnim(int rank) {
    if (m_rankLightImg) {
        Common::cIconManager::GetRankLight(m_rankLightImg.get(), static_cast<GM::eResultRank>(rank));
        m_rankLightImg->gameObject().setActive(rank < kLitRanksBelow);
    }
    std::string_view trigger = rank == 1 ? "RankS" : rank == 2 ? "RankA" : rank == 3 ? "RankB" : "RankC";
    hud::trigger(m_rankEffAnim, trigger);
}

// The earlier rank is tested first, so a reward earned before does not count as new. Going from
// rank 4 to rank 2, the reward for rank 4 is Acquired, those for 3 and 2 are Get, and that for 1
// is Nonattainment.
eAcquiredState mbUIResult::getAcquiredState(int currentRank, int beforeRank, int selectRank) {
    if (beforeRank <= selectRank) return eAcquiredState::Acquired;
    if (currentRank <= selectRank) return eAcquiredState::Get;
    return eAcquiredState::Nonattainment;
}

void mbUIResult::setAcquiredText(cAcquiredImages& images, int currentRank, int beforeRank, int selectRank) {
    images.setDispImage(getAcquiredState(currentRank, beforeRank, selectRank));
}

void mbUIResult::setParent(const Ref<GameObject>& child, const Ref<GameObject>& parent) {
    if (!child || !parent) return;
    child->transform().setParent(&parent->transform(), true);
    hud::placeLocal(*child);
}

// Sizes a reward row to its number of children and returns whether it became wider. The row's
// scroll view is set to scroll only in that case and is moved back to its start.
bool mbUIResult::setRectTransformWidth(const Ref<GameObject>& parent) {
    if (!parent) return false;
    auto rect = parent->getComponent<RectTransform>();
    if (!rect) return false;
    float cell = 0;
    if (auto grid = parent->getComponent<GridLayoutGroup>()) cell = grid->cellSize().x;
    const float current = rect->sizeDelta().x;
    // The larger of the row's present width and the grid cell is used per item. With a width of
    // 100, a cell of 120.5 and three items, the result is 120 * 3 = 360; an empty row gets 0.
    const float width =
        std::floor(std::max(current, cell)) * static_cast<float>(parent->transform().childCount());
    const bool grew = width > current;
    rect->setSizeDelta({width, rect->sizeDelta().y});
    Transform* holder = parent->transform().parent();
    if (holder)
        if (auto scroll = holder->gameObject().getComponentInChildren<ScrollRect>(true)) {
            scroll->setHorizontal(grew);
            scroll->setHorizontalNormalizedPosition(0);
        }
    return grew;
}

void mbUIResult::setResultInfo(const Network::cStageResultInfo& info) {
    // Lets onUpdate run once more for the items built below.
    m_isLoadedIcon = false;
    SetLeftTime(info.boss_clear_time);
    SetGetCoin(info.get_coin);
    SetComboCount(info.combo_count);
    SetRank(static_cast<int>(info.result_rank));
    SetScore(info.score);

    // The badge is created on the first call and kept; later calls only switch it on or off.
    if (!m_newRecodeObj && m_newRecodePrefab && transform().childCount() > 0) {
        m_newRecodeObj = instantiate(*m_newRecodePrefab, &transform().child(0), true);
        if (m_newRecodeObj) {
            hud::placeLocal(*m_newRecodeObj, m_newRecodeObjPos);
            m_newRecodeObj->transform().setAsLastSibling();
            if (m_newRecodeObj->transform().childCount() > 0)
                m_newRecodeObj->transform().child(0).setLocalPosition(m_newRecodeStarPos);
        }
    }
    if (m_newRecodeObj) m_newRecodeObj->setActive(info.is_high_score);

    const int now = static_cast<int>(info.result_rank);
    const int before = static_cast<int>(info.before_result_rank);
    // The list is indexed by rank number, so entry 0 is left alone. With rank 3 now and 5 before,
    // entries 3 and up are switched on.
    for (size_t i = 1; i < m_rewardRankColorObjs.size(); ++i)
        cAcquiredImages::setActive(m_rewardRankColorObjs[i],
                                   now <= static_cast<int>(i) || before <= static_cast<int>(i));

    Ref<GameObject> itemTemplate =
        Sys::cResources::Load<GameObject>(std::string(ITEM_TEMPLATE_PATH) + ".prefab");
    for (size_t i = 0; i < m_rewardParents.size(); ++i) {
        const Ref<GameObject>& parent = m_rewardParents[i];
        if (!parent) continue;
        const Ref<GameObject> received =
            i < m_receivedRewardParents.size() ? m_receivedRewardParents[i] : Ref<GameObject>();
        for (const Ref<GameObject>& row : {parent, received})
            if (row)
                for (Transform* c : row->transform().children())
                    destroyImmediate(Ref<Object>(Ref<GameObject>(&c->gameObject())));
        // The row index doubles as the rank that its rewards require, and reward.type is matched
        // against the same number below.
        const eAcquiredState state = getAcquiredState(now, before, static_cast<int>(i));
        bool first = true;
        for (const auto& reward : info.reward_list) {
            if (static_cast<size_t>(reward.type) != i) continue;
            // Done once per rank, at its first reward. It comes before the Nonattainment exit, so
            // an unreached rank has both of its row objects switched off.
            if (first) {
                if (i < m_rewardObjs.size())
                    cAcquiredImages::setActive(m_rewardObjs[i], state == eAcquiredState::Get);
                if (i < m_receivedRewardObjs.size())
                    cAcquiredImages::setActive(m_receivedRewardObjs[i], state == eAcquiredState::Acquired);
                first = false;
            }
            if (state == eAcquiredState::Nonattainment) break;
            const Ref<GameObject> holder = state == eAcquiredState::Get ? parent : received;
            if (!holder || !itemTemplate) continue;
            // A copy, since the acquired flag is set for display and the result record must stay
            // as it is.
            Network::cStageRewardItemInfo shown = reward;
            shown.is_acquired = state == eAcquiredState::Acquired;
            Ref<GameObject> item = instantiate(*itemTemplate);
            setParent(item, holder);
            auto widget =
                item ? item->getComponent<UI::mbUI_ItemSimpleInfo>() : Ref<UI::mbUI_ItemSimpleInfo>();
            if (widget) widget->setRewardItemParameter(shown);
            Common::cIconManager::LoadItemIcon(shown.item_category, shown.item_id);
            // A tap on the item opens the result view's balloon about it.
            if (auto button = item ? item->getComponent<Button>() : Ref<Button>()) {
                const GM::eItemCategory category = shown.item_category;
                const int64_t id = shown.item_id;
                button->onClick().addListener([holder = resultHolder(), item, category, id] {
                    // The handler is looked up at the moment of the tap, so one installed after
                    // the rows were built is still used.
                    const auto& tapped = cBattleScreens::itemTapped();
                    if (holder && tapped) tapped(holder, item.get(), category, id);
                });
            }
        }
        if (i < m_acquiredTexts.size()) setAcquiredText(m_acquiredTexts[i], now, before, static_cast<int>(i));
        setRectTransformWidth(parent);
        if (Transform* holder = parent->transform().parent())
            if (auto scroll = holder->gameObject().getComponent<ScrollRect>())
                scroll->setHorizontal(parent->transform().childCount() > kRowScrollsAbove);
    }
}

void mbUIResult::slide(int index, bool isRight) {
    if (index < 0) return;
    const size_t i = static_cast<size_t>(index);
    Ref<ScrollRect> scroll = i < m_rewardScrollRects.size() ? m_rewardScrollRects[i] : Ref<ScrollRect>();
    size_t n =
        i < m_rewardParents.size() && m_rewardParents[i] ? m_rewardParents[i]->transform().childCount() : 0;
    // A rank's rewards sit in one row or the other, so an empty new-reward row means the received
    // row is the one to move.
    if (n == 0) {
        scroll = i < m_receivedRewardScrollRects.size() ? m_receivedRewardScrollRects[i] : Ref<ScrollRect>();
        n = i < m_receivedRewardParents.size() && m_receivedRewardParents[i]
                ? m_receivedRewardParents[i]->transform().childCount()
                : 0;
    }
    if (n == 0 || !scroll) return;
    // One glide at a time per row; the glide clamps its target to the row's ends.
    if (scroll->getComponent<View::mbUI_ScrollRectHorizontalDirection>()) return;
    // Five items make a page, and one page less than the total is the distance left to scroll. Ten
    // items give 1 and a full step of 1; fifteen give 2 and a step of 0.5. Exactly five would
    // divide by zero, so the step is infinite and the glide's clamp limits it.
    const float pages = static_cast<float>(n) / 5.0f - 1;
    const float amount = pages != 0 ? 1 / pages : std::numeric_limits<float>::infinity();
    scroll->gameObject().addComponent<View::mbUI_ScrollRectHorizontalDirection>()->setParameter(
        scroll, isRight ? amount : -amount);
}

void mbUIResult::OnClick_LeftSlide(int type) {
    slide(type, false);
}

void mbUIResult::OnClick_RightSlide(int type) {
    slide(type, true);
}

void mbUIResult::onUpdate() {
    // Waits until no resources are loading, then gives every item its icon in a single pass;
    // inactive rows are meant to be covered too. The flag stops this from repeating each frame
    // until setResultInfo clears it.
    if (m_isLoadedIcon || Sys::cResources::IsLoading()) return;
    for (auto& item : gameObject().getComponentsInChildren<UI::mbUI_ItemSimpleInfo>(true)) item->setIcon();
    m_isLoadedIcon = true;
}

}  // namespace Braxo::Play
