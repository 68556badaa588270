/*
 * Fills and animates the smaller parts of the result screen, along with a notice panel and a
 * background fader shared through one static instance. The drop panel builds its icon rows in
 * setParameter, applies the loaded icons later from onUpdate, and keeps flags that startDirection
 * hands to the animator, so setParameter has to come first. The level-up cut-in turns before and
 * after values into rounded texts. The last two components connect objects in the scene to the
 * result view, one to keep level-up animations in step and one to play the rank sound.
 */
#include "screens/quests/ui_widgets.h"

#include <cmath>

#include "content/icon_classes.h"
#include "content/icon_manager.h"
#include "content/localize.h"
#include "content/resources.h"
#include "core/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/base/format.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/layers.h"
#include "engine/ui/canvas.h"
#include "engine/ui/picture.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/bg_scroll.h"
#include "framework/item_simple_info.h"
#include "framework/scroll_helpers.h"
#include "screens/quests/ui_gauge.h"
#include "screens/quests/view_result.h"
#include "server/global_value.h"
#include "server/records/stage_play_records.h"
#include "server/records/stage_records.h"
#include "server/records/unit_records.h"

namespace Braxo::View {

// ---------------------------------------------------------------- notice panel

void mbUI_Notice::describe(Type<mbUI_Notice>& type) {
    type.field("m_title", &mbUI_Notice::m_title);
    type.field("m_text", &mbUI_Notice::m_text);
    type.method("OnClick_Close", &mbUI_Notice::OnClick_Close);
}
void mbUI_Notice::setTitle(const std::string& text) {
    if (m_title) m_title->setText(text);
}
void mbUI_Notice::setText(const std::string& text) {
    if (m_text) m_text->setText(text);
}
void mbUI_Notice::OnClick_Close() {
    // Hides the panel without destroying it, so it can be filled and shown again.
    gameObject().setActive(false);
}

// ---------------------------------------------------------------- background fader

void mbBgFade::onStart() {
    // The static FadeIn, FadeOut and ResetFade act on the fader that started last; before any has
    // started they do nothing.
    m_instance = this;
    m_Group = gameObject().getComponent<CanvasGroup>();
}

void mbBgFade::onDestroy() {
    // A newer fader may have registered already, and its entry must survive the end of this one.
    if (m_instance == this) m_instance = nullptr;
}

void mbBgFade::FadeIn(float fadetime) {
    if (m_instance) m_instance->fadeinout(1, fadetime);
}
void mbBgFade::FadeOut(float fadetime) {
    if (m_instance) m_instance->fadeinout(-1, fadetime);
}
bool mbBgFade::IsFading() {
    // Judged by the alpha alone: exactly 0 or 1 means at rest, even if a routine has just been
    // queued.
    return m_instance && m_instance->m_alp > 0 && m_instance->m_alp < 1;
}
void mbBgFade::ResetFade() {
    if (!m_instance) return;
    // Jumps to full alpha without a routine, after which IsFading is false. The object's active
    // state is not touched.
    m_instance->m_alp = 1;
    if (m_instance->m_Group) m_instance->m_Group->setAlpha(1);
}

void mbBgFade::fadeinout(float sgn, float fadetime) {
    // Repeating the direction of a fade in progress changes nothing, not even its time. The
    // opposite direction goes through and turns the running fade around, because cofade reads
    // m_sgn every frame.
    if (IsFading() && m_sgn == sgn) return;
    m_sgn = sgn;
    if (!m_Group) return;
    // A finished fade-out switches the object off, so it is switched on again here. If a parent is
    // inactive the fade is dropped.
    gameObject().setActive(true);
    if (!gameObject().activeInHierarchy()) return;
    // The fade outlives the screen that asked for it.
    if (auto* host = Sys::mbGameManager::instance())
        host->startRoutine(cofade(fadetime));
    else
        startRoutine(cofade(fadetime));
}

Routine mbBgFade::cofade(float fadetime) {
    // One fade at a time: a later one waits for the running one. If that one was turned around, it
    // ends at the new goal, and the waiting routine then finds the alpha already at its limit.
    co_await asLongAs([this] { return m_running; });
    m_running = true;
    if (fadetime > 0) {
        while (true) {
            if (m_Group) m_Group->setAlpha(std::clamp(m_alp, 0.f, 1.f));
            // The share of the whole range covered in a frame: with a fade time of 0.5 and a frame
            // of 1/60 second the alpha moves by about 0.033, so a full fade takes about 30 frames.
            m_alp += Engine::current().time().deltaTime() * m_sgn / fadetime;
            if (m_alp >= 1 || m_alp <= 0) break;
            co_await nextFrame();
        }
    }
    // Sets the exact end value, removing an overshoot such as 1.02. A fade time of 0 or less comes
    // straight here and so acts as an instant switch.
    if (m_sgn < 0) {
        m_alp = 0;
        if (m_Group) m_Group->setAlpha(0);
        gameObject().setActive(false);
    } else {
        m_alp = 1;
        if (m_Group) m_Group->setAlpha(1);
    }
    m_running = false;
}

// ---------------------------------------------------------------- drop and ranking panel

void mbUI_DropRankingResult::describe(Type<mbUI_DropRankingResult>& type) {
    type.field("m_dropScrollRect", &mbUI_DropRankingResult::m_dropScrollRect);
    type.field("m_dropItemParent", &mbUI_DropRankingResult::m_dropItemParent);
    type.field("m_firstClearRewardScrollRect", &mbUI_DropRankingResult::m_firstClearRewardScrollRect);
    type.field("m_firstClearRewardItemParent", &mbUI_DropRankingResult::m_firstClearRewardItemParent);
    type.field("m_firstClearRewardObj", &mbUI_DropRankingResult::m_firstClearRewardObj);
    type.field("m_activePointText", &mbUI_DropRankingResult::m_activePointText);
    type.field("m_weeklyRankingTotalPointText", &mbUI_DropRankingResult::m_weeklyRankingTotalPointText);
    type.field("m_weeklyRankingRankText", &mbUI_DropRankingResult::m_weeklyRankingRankText);
    type.field("m_weeklyRankingRankUpCountText", &mbUI_DropRankingResult::m_weeklyRankingRankUpCountText);
    type.field("m_weeklyRankingRankUpImage", &mbUI_DropRankingResult::m_weeklyRankingRankUpImage);
    type.field("m_higherScoreText", &mbUI_DropRankingResult::m_higherScoreText);
    type.field("m_scoreRankingRankText", &mbUI_DropRankingResult::m_scoreRankingRankText);
    type.field("m_scoreRankingRankUpCountText", &mbUI_DropRankingResult::m_scoreRankingRankUpCountText);
    type.field("m_scoreRankingRankUpImage", &mbUI_DropRankingResult::m_scoreRankingRankUpImage);
    type.field("m_rareItemInfo", &mbUI_DropRankingResult::m_rareItemInfo);
    type.field("m_scoreRankingObjs", &mbUI_DropRankingResult::m_scoreRankingObjs);
    type.field("m_scoreRankingNotReflectedText", &mbUI_DropRankingResult::m_scoreRankingNotReflectedText);
    type.field("m_scoreRankingParentObj", &mbUI_DropRankingResult::m_scoreRankingParentObj);
    type.method("OnClick_LeftSlide", &mbUI_DropRankingResult::OnClick_LeftSlide);
    type.method("OnClick_RightSlide", &mbUI_DropRankingResult::OnClick_RightSlide);
}

void mbUI_DropRankingResult::setText(const Ref<Text>& text, const std::string& content) {
    if (text) text->setText(content);
}

std::string mbUI_DropRankingResult::rankDeltaText(int64_t rankDelta) {
    // A fall keeps its minus sign, so -3 gives "-3"; no change gives an empty text.
    return rankDelta == 0 ? std::string() : std::to_string(rankDelta);
}

void mbUI_DropRankingResult::setRankUpImage(const std::vector<Ref<Picture>>& images, int64_t rankDelta) {
    // Slot 0 is the picture for a rise and slot 1 the one for a fall. With no change both are
    // hidden, and a list with fewer pictures is accepted.
    if (images.size() > 0 && images[0]) images[0]->gameObject().setActive(rankDelta > 0);
    if (images.size() > 1 && images[1]) images[1]->gameObject().setActive(rankDelta < 0);
}

void mbUI_DropRankingResult::setPointParameter(int64_t addPoint, int64_t totalPoint, int64_t rank,
                                               int64_t rankDelta) {
    // Digits are grouped in threes and the gain carries a plus: 12345 becomes +12,345.
    setText(m_activePointText, Braxo::format("+{0:#,0}", addPoint));
    setText(m_weeklyRankingTotalPointText, Braxo::format("{0:#,0}", totalPoint));
    setText(m_weeklyRankingRankText, std::to_string(rank));
    setRankUpImage(m_weeklyRankingRankUpImage, rankDelta);
    if (m_weeklyRankingRankUpCountText) {
        m_weeklyRankingRankUpCountText->gameObject().setActive(rankDelta != 0);
        if (rankDelta != 0) m_weeklyRankingRankUpCountText->setText(rankDeltaText(rankDelta));
    }
}

void mbUI_DropRankingResult::setScoreParameter(int64_t higerScore, int64_t rank, int64_t rankDelta) {
    // Rank 0 stands for no ranking: the ranking objects give way to the "not reflected" text, and
    // the score texts below are left as they were.
    bool ranked = rank != 0;
    for (auto& o : m_scoreRankingObjs)
        if (o) o->setActive(ranked);
    if (m_scoreRankingNotReflectedText) m_scoreRankingNotReflectedText->setActive(!ranked);
    if (!ranked) return;
    setText(m_higherScoreText, Braxo::format("{0:#,0}", higerScore));
    setText(m_scoreRankingRankText, std::to_string(rank));
    setRankUpImage(m_scoreRankingRankUpImage, rankDelta);
    // A fall is written as a rise is, so no stale change stays on the panel.
    if (m_scoreRankingRankUpCountText) {
        m_scoreRankingRankUpCountText->gameObject().setActive(rankDelta != 0);
        if (rankDelta != 0) m_scoreRankingRankUpCountText->setText(rankDeltaText(rankDelta));
    }
}

void mbUI_DropRankingResult::setParent(const Ref<GameObject>& child, const Ref<GameObject>& parent) {
    if (!child || !parent) return;
    // Attaches first and resets afterwards, so position, scale and rotation are relative to the
    // new parent and any offset of the template is dropped.
    child->transform().setParent(&parent->transform(), false);
    child->transform().setLocalPosition({0, 0, 0});
    child->transform().setLocalScale({1, 1, 1});
    child->transform().setLocalRotation(Quaternion());
}

void mbUI_DropRankingResult::destroyInstanceObj() {
    for (const Ref<GameObject>& row : {m_dropItemParent, m_firstClearRewardItemParent})
        if (row)
            for (Transform* c : row->transform().children())
                destroyImmediate(Ref<Object>(Ref<GameObject>(&c->gameObject())));
    m_icons.clear();
}

bool mbUI_DropRankingResult::GetIsDropItemRare(const Network::cItemInfo& item) {
    auto& data = Sys::cGlobalValue::instance().stageData;
    if (!data) return false;
    for (const auto& drop : data->drop_list)
        if (drop.item_id == item.item_id && drop.item_category == item.item_category)
            return static_cast<int>(drop.rarity) > 3;
    for (const auto* list :
         {&data->treasure_list.large_box, &data->treasure_list.small_box, &data->treasure_list.chest})
        for (const auto& t : *list)
            if (t.item_id == item.item_id && t.item_category == item.item_category)
                return static_cast<int>(t.rarity) > 3;
    return false;
}

Ref<GameObject> mbUI_DropRankingResult::addIcon(const Ref<GameObject>& itemTemplate,
                                                const Ref<GameObject>& parent,
                                                const Network::cItemInfo& item) {
    if (!itemTemplate || !parent) return {};
    Ref<GameObject> icon = instantiate(*itemTemplate);
    setParent(icon, parent);
    if (auto info = icon->getComponent<UI::mbUI_ItemSimpleInfo>()) info->setItemParameter(item);
    const GM::eItemCategory category = item.item_category;
    const int64_t id = item.item_id;
    // Asks for the icon to be loaded; onUpdate puts it into the row once loading is over.
    Common::cIconManager::LoadItemIcon(category, id);
    m_icons.push_back({icon, category, id});
    // The result view that shows the item's balloon: the panel's parent, or above it.
    Ref<mbView_Result> view;
    // Climbs from the panel's parent and stops at the first result view. If there is none, the
    // button still gets its listener, but a click does nothing.
    for (Transform* up = gameObject().transform().parent(); up && !view; up = up->parent())
        view = up->gameObject().getComponent<mbView_Result>();
    if (auto button = icon->getComponent<Button>()) {
        Ref<GameObject> self = icon;
        // The listener keeps its own copies of the references and values, since it runs long after
        // this call has returned, and it checks the view again at each click.
        button->onClick().addListener([view, self, category, id] {
            if (auto* v = view.get()) v->OnClick_ItemIcon(self.get(), category, id);
        });
    }
    return icon;
}

void mbUI_DropRankingResult::setParameter(const Network::cStageResultInfo& info) {
    destroyInstanceObj();
    // Lowered for each new result, so that onUpdate applies icons again for the rows built below.
    m_isLoadedIcon = false;
    setPointParameter(info.add_point, info.total_point, info.point_rank, info.point_rank_delta);
    setScoreParameter(info.higher_score, info.score_rank, info.score_rank_delta);
    Ref<GameObject> itemTemplate = Sys::cResources::Load<GameObject>(ITEM_TEMPLATE_PATH);
    size_t drops = 0;
    if (info.drop_list)
        for (const auto& entry : *info.drop_list) {
            Ref<GameObject> icon = addIcon(itemTemplate, m_dropItemParent, entry);
            // Counts entries of the result, not icons made, so the flag and the scrolling follow
            // the data even if the template did not load.
            ++drops;
            if (!icon || !GetIsDropItemRare(entry) || !m_rareItemInfo) continue;
            Ref<GameObject> eff = instantiate(*m_rareItemInfo, &icon->transform());
            // The effect becomes the icon's first child. HideRareEff relies on this place to find
            // it again.
            eff->transform().setSiblingIndex(0);
            if (eff->transform().childCount() > 0) {
                Transform& inner = eff->transform().child(0);
                inner.gameObject().setLayer(Layers::fromName("UI"));
                inner.setLocalScale({15, 15, 15});
                inner.setLocalPosition({0, 0, -100});
            }
        }
    m_isEnableDropItems = drops > 0;
    if (m_dropScrollRect) {
        // A row with few enough icons is fixed in place. Either way it starts at its left end.
        m_dropScrollRect->setHorizontal(drops > RowScrollsAbove);
        m_dropScrollRect->setHorizontalNormalizedPosition(0);
    }
    auto& data = Sys::cGlobalValue::instance().stageData;
    // Without stage data the category is None, which hides the score ranking block.
    GM::eStageCategory category = data ? data->category : GM::eStageCategory::None;
    if (m_scoreRankingParentObj)
        m_scoreRankingParentObj->setActive(category == GM::eStageCategory::Regular ||
                                           category == GM::eStageCategory::Daily);
    size_t rewards = 0;
    // Rewards of other types in the same list are passed over, and on a repeated clear the whole
    // block is hidden.
    if (info.is_first_clear)
        for (const auto& reward : info.reward_list)
            if (reward.type == GM::eRewardType::FirstClear) {
                addIcon(itemTemplate, m_firstClearRewardItemParent, reward);
                ++rewards;
            }
    m_isEnableFirstRewards = rewards > 0;
    if (m_firstClearRewardObj) m_firstClearRewardObj->setActive(rewards > 0);
    if (m_firstClearRewardScrollRect && rewards > 0) {
        m_firstClearRewardScrollRect->setHorizontal(rewards > RowScrollsAbove);
        m_firstClearRewardScrollRect->setHorizontalNormalizedPosition(0);
    }
}

void mbUI_DropRankingResult::onUpdate() {
    // Waits until nothing is loading, then does the work once per setParameter; the flag keeps
    // later frames cheap.
    if (m_isLoadedIcon || Sys::cResources::IsLoading()) return;
    for (const Ref<GameObject>& row : {m_dropItemParent, m_firstClearRewardItemParent})
        if (auto* parent = row.get())
            for (auto& info : parent->getComponentsInChildren<UI::mbUI_ItemSimpleInfo>(true)) info->setIcon();
    m_isLoadedIcon = true;
}

void mbUI_DropRankingResult::startDirection() {
    if (auto anim = gameObject().getComponentInChildren<Animator>(true)) {
        // These flags come from the last setParameter and tell the animator which of the two rows
        // have content.
        anim->setBool("FirstReward", m_isEnableFirstRewards);
        anim->setBool("DropItem", m_isEnableDropItems);
    }
    if (m_dropScrollRect) m_dropScrollRect->setHorizontalNormalizedPosition(0);
}

void mbUI_DropRankingResult::HideRareEff(const Network::cStageResultInfo& info) {
    if (!info.drop_list || !m_dropItemParent) return;
    for (size_t i = 0; i < info.drop_list->size(); ++i) {
        // Entry i of the drop list belongs to child i of the row, because setParameter adds one
        // icon per entry in the same order. The bounds check covers rows with fewer icons than
        // entries.
        if (!GetIsDropItemRare((*info.drop_list)[i]) || i >= m_dropItemParent->transform().childCount())
            continue;
        Transform& icon = m_dropItemParent->transform().child(i);
        if (icon.childCount() == 0 || icon.child(0).childCount() == 0) continue;
        // Moves the inner effect object from the depth of -100 set in setParameter to 100. Nothing
        // is switched off or destroyed.
        icon.child(0).child(0).setLocalPosition({0, 0, 100});
    }
}

void mbUI_DropRankingResult::slide(int type, bool isRight) {
    // Type 0 moves the drop row and type 1 the first-clear row; other values are ignored.
    if (type != 0 && type != 1) return;
    Ref<ScrollRect> scroll = type == 0 ? m_dropScrollRect : m_firstClearRewardScrollRect;
    Ref<GameObject> row = type == 0 ? m_dropItemParent : m_firstClearRewardItemParent;
    if (!scroll || !row) return;
    // A slider still attached to the scroll rect means a slide is in progress, so another press is
    // dropped.
    if (scroll->gameObject().getComponent<mbUI_ScrollRectHorizontalDirection>()) return;
    float count = static_cast<float>(row->transform().childCount());
    // Five icons make one page, and the first page needs no scrolling. Fifteen icons leave 2
    // pages, so a press moves the normalized position by 0.5; five or fewer leave none and nothing
    // moves.
    float pages = count * 0.2f - 1;
    if (pages <= 0) return;
    auto slider = scroll->gameObject().addComponent<mbUI_ScrollRectHorizontalDirection>();
    slider->setParameter(scroll, (isRight ? 1.f : -1.f) / pages);
}

// ---------------------------------------------------------------- level-up cut-in

void mbUI_ResultLevelUpCutIn::describe(Type<mbUI_ResultLevelUpCutIn>& type) {
    type.field("m_UnitImg", &mbUI_ResultLevelUpCutIn::m_UnitImg);
    type.field("m_BgImg", &mbUI_ResultLevelUpCutIn::m_BgImg);
    type.field("m_UnitName", &mbUI_ResultLevelUpCutIn::m_UnitName);
    type.field("m_Level", &mbUI_ResultLevelUpCutIn::m_Level);
    type.field("m_Life", &mbUI_ResultLevelUpCutIn::m_Life);
    type.field("m_Atk", &mbUI_ResultLevelUpCutIn::m_Atk);
    type.field("m_Score", &mbUI_ResultLevelUpCutIn::m_Score);
    type.field("m_BeforeLevel", &mbUI_ResultLevelUpCutIn::m_BeforeLevel);
    type.field("m_BeforeLife", &mbUI_ResultLevelUpCutIn::m_BeforeLife);
    type.field("m_BeforeAtk", &mbUI_ResultLevelUpCutIn::m_BeforeAtk);
    type.field("m_BeforeScore", &mbUI_ResultLevelUpCutIn::m_BeforeScore);
    type.field("m_LifeAddValue", &mbUI_ResultLevelUpCutIn::m_LifeAddValue);
    type.field("m_AtkAddValue", &mbUI_ResultLevelUpCutIn::m_AtkAddValue);
    type.field("m_ScoreAddValue", &mbUI_ResultLevelUpCutIn::m_ScoreAddValue);
    type.field("m_CutInBgMat", &mbUI_ResultLevelUpCutIn::m_CutInBgMat);
    type.field("m_CutInBgSprite", &mbUI_ResultLevelUpCutIn::m_CutInBgSprite);
}

void mbUI_ResultLevelUpCutIn::SetText(const Ref<Text>& text, const std::string& content) {
    if (text) text->setText(content);
}

float mbUI_ResultLevelUpCutIn::RoundingNum(float num, int digits) {
    double scale = std::pow(10.0, digits);
    // In the default rounding mode halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives
    // 4. The scaling is done in double to lose less than float would.
    return static_cast<float>(std::nearbyint(static_cast<double>(num) * scale) / scale);
}

std::array<std::string, 3> mbUI_ResultLevelUpCutIn::wholeRow(float before, float after) {
    float b = RoundingNum(before, 0), a = RoundingNum(after, 0);
    // The gain is the difference of the rounded numbers, so the three texts agree with each other:
    // 100.4 to 102.6 shows 100, 103 and +3, though the raw difference is 2.2. The order is after,
    // before, gain, and no change gives an empty gain.
    float gain = a - b;
    return {Braxo::format("{0}", static_cast<int64_t>(a)), Braxo::format("{0}", static_cast<int64_t>(b)),
            gain == 0 ? std::string() : Braxo::format("+{0}", static_cast<int64_t>(gain))};
}

std::array<std::string, 3> mbUI_ResultLevelUpCutIn::rateRow(float before, float after) {
    float b = RoundingNum(before, 2), a = RoundingNum(after, 2);
    // Rounded a second time because a float difference carries noise: 1.30 minus 1.25 is not
    // exactly 0.05. It also lets the test for 0 below work.
    float gain = RoundingNum(a - b, 2);
    return {Braxo::format("{0:F2}", a), Braxo::format("{0:F2}", b),
            gain == 0 ? std::string() : Braxo::format("+{0:F2}", gain)};
}

// The result entry is taken by value because its element may be replaced below without touching
// the caller's data.
void mbUI_ResultLevelUpCutIn::SetUnitParameter(Network::cStageResultExpInfo info) {
    int id = static_cast<int>(info.unit_id);
    if (m_UnitImg) {
        m_UnitImg->setMaterial(Common::cCutinUnitIcon::GetMaterial(id));
        m_UnitImg->setSprite(Common::cCutinUnitIcon::GetSprite(id));
    }
    SetText(m_UnitName, GM::cLocalize::GetUnitName(id));
    if (auto& units = Sys::cGlobalValue::instance().unitList)
        if (const auto* unit = units->getUnitInfo(info.unit_id)) info.element = unit->element;
    auto e = static_cast<size_t>(info.element);
    if (m_BgImg) {
        // The element is the index into both lists. A list too short for it leaves that part of
        // the background unchanged.
        if (e < m_CutInBgSprite.size()) m_BgImg->setSprite(m_CutInBgSprite[e]);
        if (e < m_CutInBgMat.size()) m_BgImg->setMaterial(m_CutInBgMat[e]);
        if (auto scroll = m_BgImg->gameObject().getComponent<mbBgScroll_ResultLvUpCutIn>()) scroll->Reset();
    }
    SetText(m_Level, Braxo::format("LV.{0}", info.level));
    SetText(m_BeforeLevel, Braxo::format("LV.{0}", info.before_level));
    // Names and levels are set by now; without direction values the life, attack and score texts
    // keep their content.
    if (!info.direction_param) return;
    const auto& d = *info.direction_param;
    auto life = wholeRow(d.life_param.base_value, d.life_param.result_value);
    SetText(m_Life, life[0]);
    SetText(m_BeforeLife, life[1]);
    SetText(m_LifeAddValue, life[2]);
    auto atk = wholeRow(d.attack_param.base_value, d.attack_param.result_value);
    SetText(m_Atk, atk[0]);
    SetText(m_BeforeAtk, atk[1]);
    SetText(m_AtkAddValue, atk[2]);
    auto rate = rateRow(d.score_point_param.base_value, d.score_point_param.result_value);
    SetText(m_Score, rate[0]);
    SetText(m_BeforeScore, rate[1]);
    SetText(m_ScoreAddValue, rate[2]);
}

void mbUI_ResultLvUpArrangeAnim::describe(Type<mbUI_ResultLvUpArrangeAnim>& type) {
    type.field("m_result", &mbUI_ResultLvUpArrangeAnim::m_result);
}

void mbUI_ResultLvUpArrangeAnim::onEnable() {
    Transform* up = gameObject().transform().parent();
    mbUI_Gauge* gauge = nullptr;
    // Looks for the nearest gauge above this object, starting at its parent.
    for (; up && !gauge; up = up->parent()) gauge = up->gameObject().getComponent<mbUI_Gauge>().get();
    // Being enabled while the gauge is at rest starts nothing. The last level-up of a run still
    // counts, as the gauge lowers its running flag after it.
    if (gauge && gauge->IsRunGauge()) LvUpArrangeAnim();
}

void mbUI_ResultLvUpArrangeAnim::LvUpArrangeAnim() {
    m_Anim = gameObject().getComponent<Animator>();
    auto* view = m_result.get();
    if (!view || !m_Anim) return;
    // The first animator to arrive becomes the base that the view remembers, and it goes on
    // playing as it is.
    if (!view->baseLvUpAnim()) {
        view->setBaseLvUpAnim(m_Anim);
        return;
    }
    // Later ones start at the point the base has reached: if that is at 0.4 of its clip, this one
    // begins at 0.4 too, and they move together.
    m_Anim->play("UI-UnitExpLevelUp", view->baseLvUpAnim()->normalizedTime());
}

void mbUI_ResultRankSePlayer::describe(Type<mbUI_ResultRankSePlayer>& type) {
    type.field("m_result", &mbUI_ResultRankSePlayer::m_result);
    // Registered by name so that it can be called from outside the code; the sound itself is
    // chosen by the result view.
    type.method("playResultRankSe", &mbUI_ResultRankSePlayer::playResultRankSe);
}

void mbUI_ResultRankSePlayer::playResultRankSe() {
    if (auto* view = m_result.get()) view->playRankSe();
}

}  // namespace Braxo::View
