/*
 * Shows a ranking of any length with only as many row objects as the viewport needs. The
 * SetRankingData overloads turn a reply into row records and pass them to bindRows, whose
 * InitRanking clears the old rows, sizes the content, creates the new rows and fills them. While
 * scrolling, onUpdate moves rows that left at one end to the other and refills them.
 * m_TotalVerticalAddObject is the index of the first record that has a row, and the layout's top
 * padding stands in for the rows before it; the two must change together.
 */
#include "screens/rankings/ranker_list.h"

#include <algorithm>
#include <cmath>

#include "content/localize.h"
#include "core/game_enums.h"
#include "engine/base/format.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "screens/rankings/score_ranking.h"
#include "screens/units/unit_simple_info.h"
#include "server/records/ranking_records.h"
#include "server/records/unit_records.h"

using namespace Braxo;
using Braxo::Network::cRankingUserInfo;
using Braxo::UI::mbUI_ScoreRanking;

namespace {

// More records than this make the list scroll.
constexpr size_t kFixedRows = 4;

// Counts 0 without a content, whereas childAt needs a content and an index in range; callers check
// the count first.
int childCount(const Ref<RectTransform>& content) {
    return content ? static_cast<int>(content->transform().childCount()) : 0;
}

Ref<GameObject> childAt(const Ref<RectTransform>& content, int index) {
    return Ref<GameObject>(&content->transform().child(static_cast<size_t>(index)).gameObject());
}

// A row without a layout element is left as it is.
void setMinHeight(GameObject& row, float height) {
    if (auto element = row.getComponent<LayoutElement>()) element->setMinHeight(height);
}

std::shared_ptr<Network::cUnitData> avatarOf(const cRankingUserInfo& info) {
    return std::make_shared<Network::cUnitData>(info.getAvatarUnitData());
}

std::shared_ptr<Network::cUnitData> placeholderAvatar() {
    // The id must be above 0, or SetRankerParam would hide the icon.
    auto unit = std::make_shared<Network::cUnitData>();
    unit->unit_id = 1;
    unit->level = 1;
    unit->element = GM::eElement::Flame;
    unit->class_ = GM::eUnitClass::Knight;
    unit->rarity = static_cast<GM::eRarity>(1);
    return unit;
}

// The competition ranks of a list by one key, written back into the records.
template <class Key>
void rerank(std::vector<cRankingUserInfo>& list, Key key) {
    // The type is taken from an expression that is not evaluated, so an empty list is fine here.
    std::vector<decltype(key(list.front()))> keys;
    keys.reserve(list.size());
    for (const auto& entry : list) keys.push_back(key(entry));
    const auto ranks = mbRankerScrollControl::CompetitionRanks(keys);
    // This changes the caller's records, and rowsOf copies the rank from them, so the ranks must
    // be written before the rows are built.
    for (size_t i = 0; i < list.size(); ++i) list[i].rank = ranks[i];
}

std::vector<mbRankerScrollControl::cRankingInfo> rowsOf(const std::vector<cRankingUserInfo>& list) {
    std::vector<mbRankerScrollControl::cRankingInfo> rows;
    rows.reserve(list.size());
    for (const auto& entry : list) rows.emplace_back(&entry);
    return rows;
}

// A reply without a ranking gets an empty one, so that it binds as a list of no rows.
std::vector<cRankingUserInfo>& recordsOf(Network::cRankingUserList& list) {
    if (!list.ranking) list.ranking.emplace();
    return *list.ranking;
}

}  // namespace

// ---------------------------------------------------------------- row records

mbRankerScrollControl::cRankingInfo::cRankingInfo(const cRankingUserInfo* info) {
    // Without a record only the placeholder avatar is set; name, rank and values keep their
    // defaults.
    if (!info) {
        m_Avatar = placeholderAvatar();
        return;
    }
    m_Avatar = avatarOf(*info);
    m_UserName = info->Name();
    m_Rank = info->rank;
    m_Point = info->point;
    m_Score = info->score;
    m_Time = info->clear_time;
    m_IsMe = info->is_current_user;
}

mbRankerScrollControl::cRankingInfo::cRankingInfo(std::shared_ptr<Network::cUnitData> avatar,
                                                  std::string userName, int64_t rank, int64_t point,
                                                  int64_t score, float time, bool isMe)
    : m_Avatar(std::move(avatar)),
      m_UserName(std::move(userName)),
      m_Rank(rank),
      m_Time(time),
      m_Point(point),
      m_Score(score),
      m_IsMe(isMe) {}

// Replaces the whole avatar rather than changing the old one, which may be shared with another
// copy of this row record.
void mbRankerScrollControl::cRankingInfo::SetAvatarInfo(int64_t unitId, int level, int64_t attack,
                                                        int64_t life, int64_t score, int class_, int rarity,
                                                        int element, bool isMe) {
    auto unit = std::make_shared<Network::cUnitData>();
    unit->unit_id = unitId;
    unit->level = level;
    unit->attack = attack;
    unit->life = life;
    unit->score_point = static_cast<float>(score);
    unit->class_ = static_cast<GM::eUnitClass>(class_);
    unit->rarity = static_cast<GM::eRarity>(rarity);
    unit->element = static_cast<GM::eElement>(element);
    m_Avatar = std::move(unit);
    m_IsMe = isMe;
}

// ---------------------------------------------------------------- binding

void mbRankerScrollControl::describe(Type<mbRankerScrollControl>& type) {
    // Only the layout group and the content are required. The prefabs and the text for an empty
    // ranking may be missing, so ScrollInit and IsNoneRankerText test them before use.
    type.field("m_ViewObjectNumber", &mbRankerScrollControl::m_ViewObjectNumber);
    type.field("m_RowMax", &mbRankerScrollControl::m_RowMax);
    type.field("m_RowChild", &mbRankerScrollControl::m_RowChild);
    type.link("m_VerticalLayoutGroup", &mbRankerScrollControl::m_VerticalLayoutGroup).required();
    type.link("m_HighRankerPrefab", &mbRankerScrollControl::m_HighRankerPrefab);
    type.link("m_NormalRankerPrefab", &mbRankerScrollControl::m_NormalRankerPrefab);
    type.link("m_RankerPrefab", &mbRankerScrollControl::m_RankerPrefab);
    type.link("m_Transform", &mbRankerScrollControl::m_Transform).required();
    type.field("m_TotalVerticalAddObject", &mbRankerScrollControl::m_TotalVerticalAddObject);
    type.field("OnScroll", &mbRankerScrollControl::OnScroll);
    type.field("m_StartScrollFlag", &mbRankerScrollControl::m_StartScrollFlag);
    type.field("m_HighRankerLayoutElementHeight", &mbRankerScrollControl::m_HighRankerLayoutElementHeight);
    type.field("m_VerticalLayoutGroupTop", &mbRankerScrollControl::m_VerticalLayoutGroupTop);
    type.field("m_VerticalLayoutGroupBottom", &mbRankerScrollControl::m_VerticalLayoutGroupBottom);
    type.link("m_NoneRankingTextObj", &mbRankerScrollControl::m_NoneRankingTextObj);
    type.field("m_NormalRankerMaxCount", &mbRankerScrollControl::m_NormalRankerMaxCount);
    type.field("m_IsAdv", &mbRankerScrollControl::m_IsAdv);
}

// The fields must be in place before InitRanking, which reads them all but the user's rank: the
// avatar count for the content's height, the kind of value and m_IsAdv for each row. The former
// records are let go here.
void mbRankerScrollControl::bindRows(std::vector<cRankingInfo> rows, int avatarCount, bool isAdv,
                                     int64_t userRank, eUIType uiType) {
    m_NormalRankerMaxCount = avatarCount;
    m_IsAdv = isAdv;
    m_UserRank = userRank;
    m_RankingList = std::make_shared<std::vector<cRankingInfo>>(std::move(rows));
    m_UIType = uiType;
    InitRanking();
}

void mbRankerScrollControl::SetRankingData(Network::cPointRankingInfo& list) {
    auto& records = recordsOf(list);
    // Ranks are worked out again from the points shown, and the ranks in the caller's reply are
    // overwritten with them.
    rerank(records, [](const cRankingUserInfo& e) { return e.point; });
    bindRows(rowsOf(records), list.avatarLength(), false, list.user_info.rank, eUIType::Score);
}

void mbRankerScrollControl::SetRankingData(Network::cRankingUserList& list) {
    auto& records = recordsOf(list);
    rerank(records, [](const cRankingUserInfo& e) { return e.score; });
    bindRows(rowsOf(records), list.avatarLength(), true, list.user_info.rank, eUIType::Score);
}

void mbRankerScrollControl::SetRankingData(Network::cWeeklyRankingDetail& list) {
    auto& records = recordsOf(list);
    rerank(records, [](const cRankingUserInfo& e) { return e.point; });
    bindRows(rowsOf(records), list.avatarLength(), false, list.user_info.rank, eUIType::Score);
}

void mbRankerScrollControl::SetRankingData(std::vector<cRankingUserInfo>& list, GM::eStageCategory category,
                                           int64_t userRank) {
    std::vector<cRankingInfo> rows;
    rows.reserve(list.size());
    for (const auto& e : list) {
        // The value of ScorePoint goes into the score and the points stay 0. The rank is taken as
        // it came, without a rerank.
        cRankingInfo row(nullptr, e.Name(), e.rank, 0, e.ScorePoint(), e.clear_time, e.is_current_user);
        row.SetAvatarInfo(e.avatar_id, e.level, 0, 0, 0, static_cast<int>(e.class_),
                          static_cast<int>(e.rarity), static_cast<int>(e.element), e.is_current_user);
        rows.push_back(std::move(row));
    }
    const eUIType uiType = category == GM::eStageCategory::TimeAttack ? eUIType::Time : eUIType::Score;
    // This list brings no avatar count of its own, so the one from the last binding or from the
    // authored data stays in force.
    bindRows(std::move(rows), m_NormalRankerMaxCount, false, userRank, uiType);
}

void mbRankerScrollControl::SetRankingData(Network::cTimeAttackRankingInfo& list) {
    // Ranks are kept as the reply gives them; only the lists bound by points or score are ranked
    // again.
    bindRows(rowsOf(recordsOf(list)), list.avatarLength(), false, list.user_info.rank, eUIType::Time);
}

void mbRankerScrollControl::SetRankingData(Network::cScoreRankingInfo& list) {
    auto& records = recordsOf(list);
    rerank(records, [](const cRankingUserInfo& e) { return e.score; });
    bindRows(rowsOf(records), list.avatarLength(), false, list.user_info.rank, eUIType::Score);
}

// The order matters: the old rows go first, SetCount then fixes how many rows are needed, and
// ScrollInit creates that many and decides whether recycling runs. An empty list passes through
// the same steps and ends with no rows.
void mbRankerScrollControl::InitRanking() {
    ScrollEnd();
    ScrollReset();
    IsNoneRankerText(false, GM::eStageCategory::Regular);
    const int length = m_RankingList ? static_cast<int>(m_RankingList->size()) : 0;
    SetCount(length);
    m_StartScrollFlag = true;
    ScrollInit(false);
    if (m_Transform) {
        int i = 0;
        // Inactive rows are included, so a widget that is hidden still gets the right setting for
        // its kind of value.
        for (auto& row : m_Transform->gameObject().getComponentsInChildren<mbUI_ScoreRanking>(true)) {
            if (i < length) SetRankerParam(Ref<GameObject>(&row->gameObject()), i, i);
            row->IsPtstext(m_UIType != eUIType::Time);
            ++i;
        }
    }
    if (auto scroll = getComponent<ScrollRect>()) {
        // Four records or fewer stay fixed; from the fifth on the list can be dragged. The
        // position is set once more because the content has changed its height since ScrollReset.
        scroll->setVertical(static_cast<size_t>(length) > kFixedRows);
        scroll->setVerticalNormalizedPosition(1);
    }
}

void mbRankerScrollControl::ScrollEnd() {
    // Stops onUpdate from recycling rows that are about to go.
    m_StartScrollFlag = false;
    m_enableHightRankerCount = 0;
    if (!m_Transform) return;
    // Taken out of the content at once, so that a list bound in the same frame lays out alone.
    for (Transform* row : m_Transform->transform().children()) {
        // The reference is taken before the row leaves its parent, as destroy needs it afterwards.
        Ref<GameObject> object(&row->gameObject());
        row->setParent(nullptr, false);
        destroy(object);
    }
}

void mbRankerScrollControl::ScrollReset() {
    if (auto scroll = getComponent<ScrollRect>()) scroll->setVerticalNormalizedPosition(1);
}

void mbRankerScrollControl::IsNoneRankerText(bool enable, GM::eStageCategory category) {
    auto* text = m_NoneRankingTextObj.get();
    if (!text) return;
    // The key ends in the category's number with three digits, so a category of 7 would use
    // "RankingNotFound007". The text is set even when it is being hidden.
    text->setText(GM::cLocalize::Get(format("RankingNotFound{0:D3}", static_cast<int>(category))));
    text->gameObject().setActive(enable);
}

void mbRankerScrollControl::SetObject(Ref<GameObject> objH, Ref<GameObject> objN) {
    m_HighRankerPrefab = std::move(objH);
    m_NormalRankerPrefab = std::move(objN);
}

void mbRankerScrollControl::SetRankerPrefab(Ref<GameObject> objH, Ref<GameObject> objN) {
    SetObject(std::move(objH), std::move(objN));
}

// ---------------------------------------------------------------- layout

float mbRankerScrollControl::pitch() const {
    // Compact rows have a minimum height of 0, so the layout's spacing alone is the distance from
    // one to the next. Tall rows add m_HighRankerLayoutElementHeight to it.
    return m_VerticalLayoutGroup ? m_VerticalLayoutGroup->spacing() : 0;
}

float mbRankerScrollControl::viewportHeight() const {
    auto rect = RectTransform::of(gameObject());
    return rect ? rect->size().y : 0;
}

float mbRankerScrollControl::contentY() const {
    return m_Transform ? m_Transform->anchoredPosition().y : 0;
}

// The index is clamped, so a scroll past either end is measured with the first or last record.
// Without records each row counts as compact.
float mbRankerScrollControl::rowPitch(int index) const {
    if (!m_RankingList || m_RankingList->empty()) return pitch();
    index = std::clamp(index, 0, static_cast<int>(m_RankingList->size()) - 1);
    return isCompact((*m_RankingList)[static_cast<size_t>(index)].m_Rank)
               ? pitch()
               : pitch() + m_HighRankerLayoutElementHeight;
}

int mbRankerScrollControl::GetMaxCount() {
    const float p = pitch();
    // The whole rows that fit, plus two so that partly visible rows at the edges are covered: a
    // viewport of 450 with a pitch of 100 gives 4 + 2 = 6. A pitch of 0 gives no rows instead of a
    // division by zero.
    return p > 0 ? static_cast<int>(std::floor(viewportHeight() / p)) + 2 : 0;
}

int mbRankerScrollControl::SetCount(int count) {
    count = std::max(count, 0);
    m_ViewObjectNumber = m_RowMax = count;
    if (m_Transform) {
        // The height covers all records, not just the rows created. With a pitch of 100, an extra
        // height of 40, 10 records, 3 avatars and margins of 20 and 10 it is 1000 + 120 + 5 + 10 =
        // 1135.
        const float height =
            pitch() * static_cast<float>(count) +
            m_HighRankerLayoutElementHeight * static_cast<float>(std::min(count, m_NormalRankerMaxCount)) +
            static_cast<float>(m_VerticalLayoutGroupBottom / 2 + m_VerticalLayoutGroupTop / 2);
        m_Transform->setSizeWithCurrentAnchors(1, height);
    }
    // The first index and the top padding go back to their start together; padding left over from
    // an earlier scroll would push the new rows down.
    m_TotalVerticalAddObject = 0;
    if (auto* layout = m_VerticalLayoutGroup.get()) {
        RectOffset padding = layout->padding();
        padding.top = m_VerticalLayoutGroupTop;
        padding.left = 0;
        layout->setPadding(padding);
    }
    m_RowChild = std::min(m_RowMax, GetMaxCount());
    return std::min(count, m_RowChild);
}

int mbRankerScrollControl::ScrollInit(bool initOnly) {
    const int n = std::max(std::min(m_RowChild, m_ViewObjectNumber), 0);
    if (!initOnly && m_Transform) {
        // The single row prefab goes before the normal one. With neither set no row is created,
        // and the count taken below keeps the filling within the rows that exist.
        const Ref<GameObject>& prefab = m_RankerPrefab ? m_RankerPrefab : m_NormalRankerPrefab;
        if (auto* source = prefab.get()) {
            while (childCount(m_Transform) < n) {
                Ref<GameObject> row = instantiate(*source, &m_Transform->transform(), false);
                if (m_RankerPrefab) setMinHeight(*row, m_HighRankerLayoutElementHeight);
            }
        }
        // Runs from the end, so the indexes still to come stay valid even if a row leaves the
        // content at once.
        for (int i = childCount(m_Transform) - 1; i >= n; --i) destroy(childAt(m_Transform, i));
    }
    const int bound = std::min(n, childCount(m_Transform));
    for (int i = 0; i < bound; ++i) {
        // Without records, listeners of OnScroll fill the rows themselves.
        if (m_RankingList)
            SetRankerParam(childAt(m_Transform, i), i, i);
        else
            OnScroll.invoke(childAt(m_Transform, i), i, i);
    }
    // With room for 6 rows and m_HighRankerCount at 0, 6 records need no recycling and 7 do.
    const bool over = m_ViewObjectNumber - m_HighRankerCount > GetMaxCount();
    if (m_Transform)
        if (auto fitter = m_Transform->gameObject().getComponent<ContentSizeFitter>())
            fitter->setVerticalFit(over ? FitMode::Unconstrained : FitMode::PreferredSize);
    m_StartScrollFlag = over;
    if (!over)
        if (auto* layout = m_VerticalLayoutGroup.get()) {
            RectOffset padding = layout->padding();
            padding.bottom = m_VerticalLayoutGroupBottom;
            padding.top = m_VerticalLayoutGroupTop;
            layout->setPadding(padding);
        }
    return std::min(n, m_ViewObjectNumber);
}

// Fills one row object with the record at `number`. Rows are reused, so whatever may differ
// between records has to be written each time, including what is hidden.
void mbRankerScrollControl::SetRankerParam(Ref<GameObject> row, int number, int) {
    if (!m_RankingList || !row) return;
    // No record belongs here, so the row is hidden but stays a child and can be used again; the
    // activation below brings it back.
    if (number < 0 || static_cast<size_t>(number) >= m_RankingList->size()) {
        row->setActive(false);
        return;
    }
    const cRankingInfo& r = (*m_RankingList)[static_cast<size_t>(number)];
    const bool compact = isCompact(r.m_Rank);
    row->setActive(true);
    if (auto widget = row->getComponent<mbUI_ScoreRanking>()) {
        widget->SetNormalRankerMax(m_NormalRankerMaxCount);
        const auto value = m_UIType == eUIType::Score  ? mbUI_ScoreRanking::eValue::Score
                           : m_UIType == eUIType::Time ? mbUI_ScoreRanking::eValue::Time
                                                       : mbUI_ScoreRanking::eValue::Default;
        widget->SetRankerInfo(r.m_Rank, r.m_UserName, r.m_Point, r.m_Score, r.m_Time, compact, r.m_IsMe,
                              m_IsAdv, value);
    }
    // Keeps the row's real height in step with rowPitch, on which the scroll thresholds and the
    // padding depend.
    setMinHeight(*row, compact ? 0 : m_HighRankerLayoutElementHeight);
    if (auto icon = row->getComponentInChildren<UI::mbUI_UnitSimpleInfo>(true)) {
        // A record without a usable avatar hides the icon, or the row would go on showing the unit
        // of the record it held before.
        const bool shown = r.m_Avatar && r.m_Avatar->unit_id > 0;
        if (shown) icon->setUnitParameter(r.m_Avatar.get());
        icon->gameObject().setActive(shown);
    }
}

// With isLow, the number of compact records. Otherwise the index of the last tall row before the
// first compact one, but at most `num`: with three tall rows, 1 gives 1 and 5 gives 2. It is -1
// when the first record is compact, and 0 when the list ends before either bound is met.
int mbRankerScrollControl::GetRankerCount(int num, bool isLow) const {
    if (!m_RankingList) return 0;
    const auto& list = *m_RankingList;
    if (isLow)
        return static_cast<int>(std::count_if(list.begin(), list.end(),
                                              [this](const cRankingInfo& r) { return isCompact(r.m_Rank); }));
    for (int j = 0;; ++j) {
        if (static_cast<size_t>(j) == list.size()) return 0;
        if (j > num) return num;
        if (isCompact(list[static_cast<size_t>(j)].m_Rank)) return j - 1;
    }
}

namespace {

// Counts from the front and stops at the first rank past the limit. With a limit of 3, ranks of 1,
// 2, 2, 4 would count 3, so a tie can make the count differ from the limit.
template <class Value>
int leadingHighRankers(const std::vector<Value>& values) {
    const auto ranks = mbRankerScrollControl::CompetitionRanks(values);
    int count = 0;
    while (static_cast<size_t>(count) < ranks.size() &&
           ranks[static_cast<size_t>(count)] <= mbRankerScrollControl::HIGH_RANKER_MAX_COUNT)
        ++count;
    return count;
}

}  // namespace

int mbRankerScrollControl::GetHighRankerCount(const std::vector<int64_t>& values) {
    m_HighRankerCount = 0;
    return leadingHighRankers(values);
}

int mbRankerScrollControl::GetHighRankerCount(const std::vector<float>& values) {
    m_HighRankerCount = 0;
    return leadingHighRankers(values);
}

// ---------------------------------------------------------------- recycling

void mbRankerScrollControl::onUpdate() {
    if (m_StartScrollFlag) ScrollExecVertical();
}

// The padding takes the place of rows moved away, so the remaining rows keep their position under
// the player's finger.
void mbRankerScrollControl::addTopInset(int delta) {
    RectOffset padding = m_VerticalLayoutGroup->padding();
    padding.top += delta;
    m_VerticalLayoutGroup->setPadding(padding);
}

// Hands the topmost row to the next record below. The caller makes sure that
// m_TotalVerticalAddObject is still under m_RowMax - m_RowChild, so that this record exists.
void mbRankerScrollControl::moveDown() {
    int& f = m_TotalVerticalAddObject;
    ++f;
    Ref<GameObject> row = childAt(m_Transform, 0);
    auto widget = row->getComponent<mbUI_ScoreRanking>();
    // Must be read before the row is refilled: the padding needs the height of the record that
    // leaves, not of the one that arrives.
    const bool compact = widget && isCompact(widget->GetRank());
    const int p = static_cast<int>(pitch()), e = static_cast<int>(m_HighRankerLayoutElementHeight);
    addTopInset(compact ? p : e + p);
    // The index is already raised: going from 0 to 1 with 6 rows, the row takes record 6, the
    // first one after 0 to 5.
    SetRankerParam(row, f + m_RowChild - 1, 0);
    row->transform().setAsLastSibling();
}

// The reverse of moveDown: the bottom row goes to the top and shows the record before the first
// one. It needs m_TotalVerticalAddObject to be at least 1 beforehand.
void mbRankerScrollControl::moveUp() {
    int& f = m_TotalVerticalAddObject;
    --f;
    Ref<GameObject> row = childAt(m_Transform, childCount(m_Transform) - 1);
    SetRankerParam(row, f, 0);
    const bool compact = isCompact((*m_RankingList)[static_cast<size_t>(f)].m_Rank);
    // Both values are cut to whole numbers just as in moveDown, so what is taken off equals what
    // was added and no drift builds up.
    const int p = static_cast<int>(pitch()), e = static_cast<int>(m_HighRankerLayoutElementHeight);
    addTopInset(-(compact ? p : e + p));
    row->transform().setAsFirstSibling();
}

void mbRankerScrollControl::ScrollExecVertical() {
    if (!m_Transform || !m_VerticalLayoutGroup || !m_RankingList || pitch() <= 0) return;
    // moveDown and moveUp take the first or last child unchecked, and the index arithmetic assumes
    // m_RowChild rows, so nothing moves until they are there.
    if (childCount(m_Transform) < m_RowChild || m_RowChild <= 0) return;
    const float p = pitch(), e = m_HighRankerLayoutElementHeight;
    // The content offset past which the first row goes to the bottom. With a pitch of 100, an
    // extra height of 40 and three tall rows at the front, it is 200 for the first index 0 and 340
    // for 1.
    const auto tDown = [&](int n) {
        return p * static_cast<float>(n + 2) + e * static_cast<float>(GetRankerCount(n, false));
    };
    // The offset below which a row comes back to the top, in the same example 190 for the first
    // index 1. A row sent down at 201 is thus not fetched back at once; the gap between the
    // thresholds stops rows from flickering to and fro.
    const auto tUp = [&](int n) {
        return p * (static_cast<float>(n) + 0.5f) + e * static_cast<float>(GetRankerCount(n, false));
    };
    const int R = m_RowMax, C = m_RowChild, last = static_cast<int>(m_RankingList->size()) - 1;
    int& f = m_TotalVerticalAddObject;
    const int f0 = f;
    const float y = contentY();
    bool movedDown = false;

    if (f < R - C && y > tDown(f)) {
        // One frame can scroll past several rows, so the excess is used up by the pitch of each
        // leaving row. With an extra height of 0, a pitch of 100 and an offset of 450, the excess
        // of 250 takes three moves.
        float d = y - tDown(f);
        int k = 0;
        do {
            d -= rowPitch(std::min(f + k, last));
            ++k;
        } while (d > 0 && f + k <= last);
        // The bound is tested before each move, as the estimate may ask for more rows than there
        // are records left below.
        for (int i = 0; i < k && f < R - C; ++i) moveDown();
        movedDown = true;
    }
    if (f >= 1 && y < tUp(f)) {
        // The same count in the other direction, using the pitch of the rows from the first index
        // upward.
        float d = tUp(f) - y;
        int k2 = 0;
        do {
            d -= rowPitch(std::max(f - k2, 0));
            ++k2;
        } while (d > 0 && f - k2 >= 0);
        if (movedDown && f - f0 < k2) {
            float down = y - tDown(f);
            int i3 = 0;
            const float step = rowPitch(std::min(f + k2, last));
            while (down > 0) {
                down -= step;
                if (down > 0) ++i3;
            }
            const int again = f0 + i3 + 1 - f;
            for (int i = 0; i < again; ++i)
                if (f < R - C) moveDown();
        }
        // Stops at the first record even if the count asks for more, which keeps the index from
        // falling below 0.
        for (int i = 0; i < k2 && f > 0; ++i) moveUp();
    }
}
