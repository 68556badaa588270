/*
 * Shows the score ranking of the session's stage beside the signed-in user's own rank and score,
 * and draws a banner that waits for its atlas. getScoreRankingParam sends the request and opens
 * the loading cover; the answer comes back through onSuccessGetScoreRanking,
 * onFailedGetScoreRanking or onRequestDropped. A reply is kept in m_scoreList, from which
 * SetRankerParam fills rows by number, below the count CreateRanking left in m_endRankerNum. The
 * title text doubles as the record of which stage is loaded, so changing it decides whether the
 * next opening asks again. The banner polls on update and switches itself off once its atlas is
 * in.
 */
#include "screens/rankings/window_score_ranking.h"

#include <string>

#include "content/icon_classes.h"
#include "content/icon_manager.h"
#include "content/localize.h"
#include "core/debug.h"
#include "core/game_enums.h"
#include "core/sound/se.h"
#include "engine/base/format.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/picture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "framework/back_button_manager.h"
#include "framework/view_base.h"
#include "framework/view_controller.h"
#include "framework/view_direction.h"
#include "framework/window_controller.h"
#include "screens/rankings/ranker_list.h"
#include "screens/rankings/score_ranking.h"
#include "screens/units/unit_simple_info.h"
#include "server/error_code.h"
#include "server/global_value.h"
#include "server/network_listener_manager.h"
#include "server/records/ranking_records.h"
#include "server/user_records.h"

namespace Braxo::View {

namespace {

constexpr size_t kLabelSuffixFrom = 5;  // the "Ranking" label is found from the sixth character

// Searches depth first: a child is tested, then its whole subtree, before the next sibling. With
// duplicate names the first in that order wins. The root's own name is not tested, and null means
// no match.
GameObject* firstNamed(GameObject& root, const std::string& name) {
    for (Transform* child : root.transform().children()) {
        if (child->gameObject().name() == name) return &child->gameObject();
        if (auto* found = firstNamed(child->gameObject(), name)) return found;
    }
    return nullptr;
}

std::string signedInName() {
    const auto& user = Sys::cGlobalValue::instance().userInfo();
    return user ? user->name : std::string();
}

std::vector<int64_t> scoresOf(const std::vector<Network::cRankingUserInfo>& list) {
    std::vector<int64_t> scores;
    for (const auto& e : list) scores.push_back(e.score);
    return scores;
}

// The competition rank of record `index` by score.
int64_t rankAt(const std::vector<Network::cRankingUserInfo>& list, size_t index) {
    // The ranks of the whole list are worked out anew on each call, so filling n rows does this n
    // times. An index past the end gives 0.
    const auto ranks = ::mbRankerScrollControl::CompetitionRanks(scoresOf(list));
    return index < ranks.size() ? ranks[index] : 0;
}

}  // namespace

void mbWindow_ScoreRanking::describe(Type<mbWindow_ScoreRanking>& type) {
    type.link("m_stageNameText", &mbWindow_ScoreRanking::m_stageNameText);
    type.link("m_difficultyText", &mbWindow_ScoreRanking::m_difficultyText);
    type.link("m_userNameText", &mbWindow_ScoreRanking::m_userNameText);
    type.field("m_userRankImages", &mbWindow_ScoreRanking::m_userRankImages);
    type.link("m_rankNoneObj", &mbWindow_ScoreRanking::m_rankNoneObj);
    type.link("m_userScoreText", &mbWindow_ScoreRanking::m_userScoreText);
    type.link("m_userAvatarInfo", &mbWindow_ScoreRanking::m_userAvatarInfo);
    type.field("m_difficultColors", &mbWindow_ScoreRanking::m_difficultColors);
    type.field("m_isNeedUpdateScrollRect", &mbWindow_ScoreRanking::m_isNeedUpdateScrollRect);
    type.link("m_Scroll", &mbWindow_ScoreRanking::m_Scroll).required();
    type.field("m_hightRanker", &mbWindow_ScoreRanking::m_hightRanker);
    type.method("OnClick_Close", &mbWindow_ScoreRanking::OnClick_Close);
    type.method("SetRankerParam", &mbWindow_ScoreRanking::SetRankerParam);
}

// Looked up by name on each call and null when there is no such child, so callers test the result.
// The cast is needed because firstNamed takes and returns non-const objects.
GameObject* mbWindow_ScoreRanking::panel() const {
    return firstNamed(const_cast<GameObject&>(gameObject()), kPanelName);
}

void mbWindow_ScoreRanking::getScoreRankingParam() {
    auto& session = Sys::cGlobalValue::instance();
    const int64_t id = session.getStageId();
    const std::string name = GM::cLocalize::Get(format("StageName_{0}", id));
    // The title still carries this stage's name, so the list from the earlier reply is kept and no
    // request goes out. The back key is turned off here because onSuccessGetScoreRanking, which
    // does it otherwise, will not run.
    if (auto* text = m_stageNameText.get(); text && text->text() == name) {
        Sys::mbBackButtonManager::enableBackButton(false);
        return;
    }
    // Hidden until onSuccessGetScoreRanking turns it on again, so the previous stage's list is not
    // seen while the request runs.
    if (auto* p = panel()) p->setActive(false);
    const int difficulty = static_cast<int>(session.playDifficulty());
    const std::string difficultyName = GM::cLocalize::Get(format("DifficultyName_{0:D4}", difficulty));
    if (auto* text = m_stageNameText.get()) {
        std::string shown = name;
        const std::string suffix = ":" + difficultyName;
        // Takes out every ":difficulty" part, since the difficulty has its own text. The search
        // resumes where the cut was made, so repeats in a row go too: "Cave:Hard:Hard" is cut at 4
        // to "Cave:Hard", then at 4 again to "Cave". The suffix holds at least the colon, so each
        // pass shortens the text and the loop ends.
        for (size_t at = shown.find(suffix); at != std::string::npos; at = shown.find(suffix, at))
            shown.erase(at, suffix.size());
        text->setText(shown);
    }
    if (auto* text = m_difficultyText.get()) {
        text->setText(difficultyName);
        // A difficulty without an entry in m_difficultColors leaves the text in the colour it had.
        if (difficulty >= 0 && static_cast<size_t>(difficulty) < m_difficultColors.size())
            text->setColor(m_difficultColors[static_cast<size_t>(difficulty)]);
    }
    Network::cNetworkListenerManager::GetScoreRanking(this, session.playCategory(), id);
    if (auto* w = mbWindowController::instance()) w->OpenLoading(&gameObject(), {});
    if (auto* list = m_Scroll.get()) list->ScrollEnd();
}

void mbWindow_ScoreRanking::onSuccessGetScoreRanking(Network::cReply<Network::cRankingUserList> scoreList) {
    auto* windows = mbWindowController::instance();
    // An empty reply is shown as an unranked user, and m_scoreList keeps what it held before.
    if (!scoreList) {
        createUserScoreRank(0, 0);
        if (windows) windows->CloseLoading();
        return;
    }
    // Kept beyond this call because SetRankerParam reads its rows from it later.
    m_scoreList = scoreList;
    if (auto* p = panel()) p->setActive(true);
    if (auto direction = getComponent<mbViewDirection>()) direction->startDirection(true, false, true);
    if (auto* list = m_Scroll.get()) {
        // A reply can come without a ranking list; then the list's notice is shown in place of
        // rows, while the user's own avatar, rank and score are still filled in below.
        if (scoreList->ranking)
            list->SetRankingData(*scoreList);
        else
            list->IsNoneRankerText(true, Sys::cGlobalValue::instance().playCategory());
    }
    if (auto* avatar = m_userAvatarInfo.get()) {
        // The unit lives only to the end of this block, so the pointer passed on must not be used
        // after it.
        const Network::cUnitData unit = scoreList->user_info.getAvatarUnitData();
        avatar->setUnitParameter(&unit);
    }
    createUserScoreRank(scoreList->user_info.rank, scoreList->user_info.score);
    if (windows) windows->CloseLoading();
    Sys::mbBackButtonManager::enableBackButton(false);
}

// A ranking that did not come leaves nothing to show: the window closes as its Close button closes
// it, so that its dim no longer covers the sortie window, and the stage's name is forgotten so that
// the next opening asks again rather than show the list that never came.
void mbWindow_ScoreRanking::onFailedGetScoreRanking(int errorCode) {
    Sys::cDebug::LogError(Network::cErrorCode::GetErrorInfo(errorCode));
    closeWithoutList();
}

void mbWindow_ScoreRanking::onRequestDropped(Network::eListenerType type) {
    // Drops of other request types are ignored, so they cannot close a window whose own request is
    // still running.
    if (type == Network::eListenerType::GetScoreRanking) closeWithoutList();
}

void mbWindow_ScoreRanking::closeWithoutList() {
    if (auto* w = mbWindowController::instance()) w->CloseLoading();
    if (auto* text = m_stageNameText.get()) text->setText("");
    closeOverOpener();
}

// The back key, turned off while the ranking shows, comes back with the window closed; otherwise
// the sortie window under it could no longer be left by the back key.
void mbWindow_ScoreRanking::OnClick_Close() {
    Sys::cSe::PlayBack();
    closeOverOpener();
}

// The window it was opened over (the sortie window) is the current window again, so that a dialog
// closing later brings that one back and not this one.
void mbWindow_ScoreRanking::closeOverOpener() {
    Sys::mbBackButtonManager::enableBackButton(true);
    if (auto* views = mbViewController::instance())
        if (auto view = views->GetCurrentViewBase()) view->SetGenericShortcutAsLastSibling();
    ActiveWindow();
    // The current window is changed only when the root found is another object than this window;
    // with none, or with this window itself, it stays as it is.
    GameObject* opener = windowRoot(gameObject());
    if (auto* windows = mbWindowController::instance(); windows && opener && opener != &gameObject())
        windows->setWindowObj(Ref<GameObject>(opener));
}

void mbWindow_ScoreRanking::createUserScoreRank(int64_t userRank, int64_t userScore) {
    if (auto* name = m_userNameText.get())
        name->setText(format(GM::cLocalize::Get("RankingUserName"), signedInName()));
    // Rank 0 stands for "not ranked": the digit images are hidden, the no-rank object is shown,
    // and a localized message takes the place of the score.
    if (userRank == 0) {
        for (auto& image : m_userRankImages)
            if (auto* i = image.get()) i->gameObject().setActive(false);
        if (auto* none = m_rankNoneObj.get()) none->setActive(true);
        if (auto* score = m_userScoreText.get()) score->setText(GM::cLocalize::Get("RankingScoreNotFound"));
        return;
    }
    if (auto* none = m_rankNoneObj.get()) none->setActive(false);
    // Digits come lowest first, so image 0 must be the ones place. Rank 305 on four images gives
    // 5, 0, 3: images 0 to 2 are shown and image 3 is hidden.
    const auto digits = RankDigits(userRank, m_userRankImages.size());
    for (size_t j = 0; j < m_userRankImages.size(); ++j) {
        auto* image = m_userRankImages[j].get();
        if (!image) continue;
        image->gameObject().setActive(j < digits.size());
        if (j < digits.size()) Common::cIconManager::GetUnitLevelIcon(image, digits[j]);
    }
    if (auto* score = m_userScoreText.get()) score->setText(format("{0:#,0}", userScore));
}

std::vector<int> mbWindow_ScoreRanking::RankDigits(int64_t rank, size_t images) {
    // The sign is dropped because each character is turned into a digit below, and a minus would
    // give a wrong icon number.
    std::string text = std::to_string(rank < 0 ? -rank : rank);
    // A rank with more digits than images is shown as all nines: 12345 on four images becomes
    // 9999. With no images the text becomes empty, and so does the result.
    if (text.size() > images) text.assign(images, '9');
    std::vector<int> digits;
    for (auto it = text.rbegin(); it != text.rend(); ++it) digits.push_back(*it - '0');
    return digits;
}

void mbWindow_ScoreRanking::SetRankerParam(Ref<GameObject> row, int number, int) {
    if (!row) return;
    // Numbers outside the list hide the row instead of leaving old contents on it. The count comes
    // from CreateRanking and the records from the last reply, so both must have been set before a
    // row can show.
    if (number < 0 || number >= m_endRankerNum || !m_scoreList || !m_scoreList->ranking) {
        row->setActive(false);
        return;
    }
    const auto& list = *m_scoreList->ranking;
    // m_endRankerNum was counted on the list given to CreateRanking, which need not be the one in
    // m_scoreList, so the index is checked against this list as well.
    if (static_cast<size_t>(number) >= list.size()) {
        row->setActive(false);
        return;
    }
    row->setActive(true);
    if (auto widget = row->getComponent<UI::mbUI_ScoreRanking>())
        widget->setRankingInfo(rankAt(list, static_cast<size_t>(number)), list[static_cast<size_t>(number)]);
}

void mbWindow_ScoreRanking::CreateRanking(const Network::cRankingUserList& source) {
    auto* list = m_Scroll.get();
    if (!list) return;
    list->ScrollEnd();
    list->ScrollReset();
    // Both arms of the choice below are const lvalues, so records refers to the source's own list
    // or to this empty one, and nothing is copied.
    static const std::vector<Network::cRankingUserInfo> kNone;
    const auto& records = source.ranking ? *source.ranking : kNone;
    m_endRankerNum = static_cast<int>(records.size());
    const int c = m_endRankerNum;
    const int hc = list->GetHighRankerCount(scoresOf(records));
    // Below hc plus GetMaxCount the high rankers are taken off the count; from there on the full
    // count is passed. With hc 3 and a GetMaxCount of 10, 8 records give 5, while 13 give 13.
    list->SetCount(c < hc + list->GetMaxCount() ? c - hc : c);
    list->SetScrollStart();
    list->ScrollInit(false);
    if (!list->m_Transform) return;
    size_t i = 0;
    // Rows are paired with records in the order they are found, so row i shows record i. When the
    // records run out the loop stops and the rows left over are not touched here.
    for (auto& row : list->m_Transform->gameObject().getComponentsInChildren<UI::mbUI_ScoreRanking>(true)) {
        if (i >= records.size()) break;
        row->setRankingInfo(rankAt(records, i), records[i]);
        // The first three rows also get an avatar icon, and their label is wrapped in a white
        // colour tag.
        if (i < 3) {
            if (auto icon = row->getComponentInChildren<UI::mbUI_UnitSimpleInfo>(true)) {
                const Network::cUnitData unit = records[i].getAvatarUnitData();
                icon->setUnitParameter(&unit);
            }
            for (auto& text : row->gameObject().getComponentsInChildren<Text>(true)) {
                const std::string& n = text->gameObject().name();
                // The name must be exactly five characters followed by "Ranking": "Top1_Ranking"
                // matches, while "Ranking" alone leaves "ng" and does not. The size test keeps
                // substr from throwing on names shorter than five.
                if (n.size() > kLabelSuffixFrom &&
                    std::string_view(n).substr(kLabelSuffixFrom) == "Ranking") {
                    text->setText(format("<color=#ffffffff>{0}</color>", text->text()));
                    break;
                }
            }
        }
        ++i;
    }
}

void mbWindow_ScoreRanking::setTransformParent(Transform& parent, Transform& child) {
    // The parent is set first because the position, rotation and scale that follow are relative to
    // it.
    child.setParent(&parent, false);
    child.setLocalPosition({0, 0, 0});
    child.setLocalRotation(Quaternion::identity());
    child.setLocalScale({1, 1, 1});
}

void mbWindow_ScoreRanking::onUpdate() {
    if (!m_isNeedUpdateScrollRect) return;
    // Lowered before the lookup, so one request scrolls at most once, even when no ScrollRect is
    // found.
    m_isNeedUpdateScrollRect = false;
    if (auto scroll = getComponentInChildren<ScrollRect>()) scroll->setVerticalNormalizedPosition(1);
}

}  // namespace Braxo::View

namespace Braxo::UI {

void mbUI_QuestBanner::describe(Type<mbUI_QuestBanner>& type) {
    type.field("m_atlasType", &mbUI_QuestBanner::m_atlasType);
    type.link("m_bannerImage", &mbUI_QuestBanner::m_bannerImage);
    type.field("m_bannerName", &mbUI_QuestBanner::m_bannerName);
}

void mbUI_QuestBanner::setBannerImage() {
    check();
}

void mbUI_QuestBanner::onEnable() {
    check();
}

void mbUI_QuestBanner::onStart() {
    // An earlier check may already have set the sprite and switched this component off; then no
    // download is started and the image is not hidden again.
    if (!enabled()) return;
    if (m_atlasType == eAtlasType::Shop)
        Common::cShopBanner::Download(false);
    else if (m_atlasType == eAtlasType::Quest)
        Common::cQuestAtlas::Download(false);
    // Hidden while it has no sprite to draw; check turns it on once the atlas is there.
    if (auto* image = m_bannerImage.get()) image->setEnabled(false);
    check();
}

void mbUI_QuestBanner::onUpdate() {
    check();
}

// Called from every entry point of the banner, so it has to bear repeated calls: with no image, or
// with a sprite already set, it does nothing.
void mbUI_QuestBanner::check() {
    auto* image = m_bannerImage.get();
    if (!image || image->sprite()) return;
    // Starts as true, so an atlas type other than Shop or Quest waits for nothing: its image is
    // turned on as it is and the polling ends.
    bool loaded = true;
    if (m_atlasType == eAtlasType::Shop)
        loaded = Common::cShopBanner::isDownloaded();
    else if (m_atlasType == eAtlasType::Quest)
        loaded = Common::cQuestAtlas::isDownloaded();
    if (!loaded) {
        image->setEnabled(false);
        return;
    }
    image->setEnabled(true);
    if (m_atlasType == eAtlasType::Shop) {
        // Material and sprite are taken from the same atlas under the same name, so the two belong
        // together.
        image->setMaterial(Common::cShopBanner::GetMaterial(std::string_view(m_bannerName)));
        image->setSprite(Common::cShopBanner::GetSprite(std::string_view(m_bannerName)));
    } else if (m_atlasType == eAtlasType::Quest) {
        image->setMaterial(Common::cQuestAtlas::GetMaterial(std::string_view(m_bannerName)));
        image->setSprite(Common::cQuestAtlas::GetSprite(std::string_view(m_bannerName)));
    }
    // Ends the polling, as onUpdate has nothing more to wait for.
    setEnabled(false);
}

}  // namespace Braxo::UI
