/*
 * Runs the reward screens that follow a stage: a common base handles entering, leaving, retry and
 * the detail windows, and three derived views add their own way out. Entering starts a virtual
 * reward step unless a flag says it has run; leaving clears that flag. Of the three, only the
 * adventure view holds a result. setStageResult copies it, and the difficulty notice, the detail
 * windows and the return to the map read that copy, so it has to be set before rewardStep looks at
 * it.
 */
#include "screens/quests/view_get_reward.h"

#include "content/icon_manager.h"
#include "content/localize.h"
#include "content/resources.h"
#include "engine/scene/game_object.h"
#include "engine/ui/scroll_rect.h"
#include "framework/item_simple_info.h"
#include "framework/view_controller.h"
#include "framework/window_controller.h"
#include "screens/quests/reward_item.h"
#include "screens/quests/view_select_adv.h"
#include "screens/units/window_unit_simple_detail.h"
#include "server/global_value.h"
#include "server/records/stage_play_records.h"
#include "server/records/stage_records.h"

namespace Braxo::View {

namespace {

// setStageResult casts 0 to 7 straight to eRewardType, so a reward kind with a value of 8 or more
// gets no block unless this count grows.
constexpr int kRewardTypeCount = 8;  // None to RankingDaily are grouped

// Ids of 0 or below are refused before the list is asked, and a session without a unit list counts
// as owning nothing.
bool ownsUnit(int64_t unitId) {
    auto& session = Sys::cGlobalValue::instance();
    return unitId > 0 && session.unitList && session.unitList->getUnitInfo(unitId);
}

}  // namespace

// ---------------------------------------------------------------- the shared steps

void mbView_GetRewardBase::describe(Type<mbView_GetRewardBase>& type) {
    type.method("OnClick_Retry", &mbView_GetRewardBase::OnClick_Retry);
    type.method("OnClick_ItemIcon", &mbView_GetRewardBase::OnClick_ItemIcon);
    type.method("OnClick_UnitIcon", &mbView_GetRewardBase::OnClick_UnitIcon);
}

void mbView_GetRewardBase::OnEnter(OnEnterHandler handler) {
    mbView_Base::OnEnter(std::move(handler));
    // The call is virtual, so the adventure view runs its own step with the difficulty notice
    // here.
    if (!m_GetReward) startRoutine(rewardStep());
}

void mbView_GetRewardBase::OnLeave(OnLeaveHandler handler) {
    m_GetReward = false;
    mbView_Base::OnLeave(std::move(handler));
}

Routine mbView_GetRewardBase::rewardStep() {
    setEnableView(false);
    m_GetReward = true;
    setEnableView(true);
    co_await nextFrame();
}

void mbView_GetRewardBase::OnClick_Retry() {
    OpenWin(WINDOW_QUEST_SORTIE_PREPARATIONS, {});
}

// The item detail tells what becomes of a battle's items; with an item of the reward at hand, it
// shows that item with its name above the text.
void mbView_GetRewardBase::OnClick_ItemIcon() {
    OpenWin(WINDOW_ITEM_DETAIL, {});
    Ref<GameObject> window = windowObj();
    auto* shown = window.get();
    // Going on only when the current window is the item detail keeps the lookups below from
    // changing some other window, or none at all.
    if (!shown || mbWindowController::windowName(*shown) != WINDOW_ITEM_DETAIL) return;
    const Network::cItemInfo* item = shownItem();
    auto panel = shown->getComponentInChildren<UI::mbUI_ItemSimpleInfo>(true);
    // Both parts are switched off as well as on, so without an item only the window's text
    // remains.
    if (panel) panel->gameObject().setActive(item != nullptr);
    Transform* name = shown->transform().find("Panel/ItemName");
    if (name) name->gameObject().setActive(item != nullptr);
    if (!item) return;
    if (panel) {
        panel->setItemParameter(*item);
        panel->setIcon();
    }
    if (name)
        if (auto text = name->gameObject().getComponent<Text>())
            text->setText(GM::cLocalize::GetItemName(item->item_category, item->item_id));
}

void mbView_GetRewardBase::OnClick_UnitIcon() {
    // The unit is handed over through a static call before the window opens, so that it is already
    // set when the window starts up. The id is 0 when there is neither a unit to show nor a party.
    mbWindow_UnitSimpleDetail::SetUnit(shownUnitId());
    OpenWin(WINDOW_UNIT_SIMPLE_DETAIL, {});
}

int64_t mbView_GetRewardBase::shownUnitId() const {
    return leaderUnitId();
}

int64_t mbView_GetRewardBase::leaderUnitId() {
    auto party = Sys::cGlobalValue::instance().GetCurrentPartyUnitId();
    return party && !party->empty() ? party->front() : 0;
}

// ---------------------------------------------------------------- adventure

void mbView_GetRewardAdv::describe(Type<mbView_GetRewardAdv>& type) {
    type.link("m_itemParentTransform", &mbView_GetRewardAdv::m_itemParentTransform);
    type.link("m_dropRewardItemListPrefab", &mbView_GetRewardAdv::m_dropRewardItemListPrefab);
    type.method("OnClick_Ok", &mbView_GetRewardAdv::OnClick_Ok);
    type.method("OnClick_Close", &mbView_GetRewardAdv::OnClick_Close);
}

// Keeps the view disabled until the difficulty notice is gone, and only then marks the step as
// done.
Routine mbView_GetRewardAdv::rewardStep() {
    setEnableView(false);
    const auto& released = m_resultInfo ? m_resultInfo->adventure_release_state : Network::cFlagList{};
    // The size test comes first because the list may be short or, without a result, empty. Index 2
    // stands for difficulty 3, so at least three elements are needed; an element with no value
    // counts as not released.
    if (released.size() > kHardReleaseIndex && released[kHardReleaseIndex].value_or(false))
        OpenWin(WINDOW_RELEASE_DIFFICULT, {});
    co_await until([this] { return !windowObj(); });
    m_GetReward = true;
    setEnableView(true);
}

// Returns an empty reference when the template or the parent isn't linked; callers test for that
// and skip the block.
Ref<GameObject> mbView_GetRewardAdv::placeBlock() {
    auto* base = m_dropRewardItemListPrefab.get();
    auto* parent = m_itemParentTransform.get();
    if (!base || !parent) return {};
    Ref<GameObject> made = instantiate(*base, &parent->transform());
    UI::placeEntry(made->transform(), parent->transform());
    made->setActive(true);
    return made;
}

void mbView_GetRewardAdv::setStageResult(const Network::cStageResultInfo& info) {
    // Stored before the early exit below, since OnClick_Ok reads the stage's result from here.
    m_resultInfo = std::make_shared<Network::cStageResultInfo>(info);
    const bool noDrops = !info.drop_list || info.drop_list->empty();
    if (noDrops && info.reward_list.empty()) {
        OnClick_Ok();
        return;
    }
    // Opened only past the early exit; waitIcons closes it again.
    if (auto* w = windows()) w->OpenLoading(&gameObject(), {});
    if (!noDrops) {
        // The drops come first, one entry for each item the play reports.
        if (Ref<GameObject> block = placeBlock())
            if (auto list = block->getComponent<UI::mbUI_DropRewardItemList>())
                list->SetDropItems(*info.drop_list, GM::cLocalize::Get("RewardDropTitle"));
    }
    if (!info.reward_list.empty()) {
        // Makes a block for each kind and removes it when the list reports false. If it accepts
        // only kinds 2 and 5, eight blocks are made and six destroyed.
        for (int type = 0; type < kRewardTypeCount; ++type) {
            Ref<GameObject> block = placeBlock();
            auto list = block ? block->getComponent<UI::mbUI_DropRewardItemList>()
                              : Ref<UI::mbUI_DropRewardItemList>();
            if (!list) continue;
            if (!list->SetRewardParameter(info.reward_list, static_cast<GM::eRewardType>(type)))
                destroy(Ref<GameObject>(block));
        }
    }
    if (auto scroll = gameObject().getComponentInChildren<ScrollRect>(true))
        scroll->setVerticalNormalizedPosition(1);
    startRoutine(waitIcons());
}

// Icons are set only after resource loading ends, on inactive entries too. The loading display is
// closed even when the parent is missing.
Routine mbView_GetRewardAdv::waitIcons() {
    co_await asLongAs([] { return Sys::cResources::IsLoading(); });
    if (auto* parent = m_itemParentTransform.get())
        for (auto& found : parent->getComponentsInChildren(typeOf<UI::mbUI_ItemSimpleInfo>(), true))
            found.as<UI::mbUI_ItemSimpleInfo>()->setIcon();
    if (auto* w = windows()) w->CloseLoading();
}

void mbView_GetRewardAdv::OnClick_Ok() {
    auto& session = Sys::cGlobalValue::instance();
    // The clear is recorded before the view changes, and its outcome is kept to decide whether the
    // map opens the next stage.
    const bool opened = m_resultInfo && session.adventureStageList &&
                        session.adventureStageList->setStageClearInfo(*m_resultInfo);
    changeView(eView::SelectAdv, nullptr, true);
    auto* views = mbViewController::instance();
    if (opened && views && m_resultInfo)
        if (auto* map = dynamic_cast<mbView_SelectAdv*>(views->GetCurrentViewBase().get()))
            map->openNextStage(*m_resultInfo);
}

// The first item of the result: a drop, else a reward.
const Network::cItemInfo* mbView_GetRewardAdv::shownItem() const {
    if (!m_resultInfo) return nullptr;
    if (m_resultInfo->drop_list && !m_resultInfo->drop_list->empty())
        return &m_resultInfo->drop_list->front();
    if (!m_resultInfo->reward_list.empty()) return &m_resultInfo->reward_list.front();
    return nullptr;
}

// A unit the stage gave, once it is the player's; else the leader of the party that played.
int64_t mbView_GetRewardAdv::shownUnitId() const {
    if (m_resultInfo) {
        if (m_resultInfo->drop_list)
            for (const auto& drop : *m_resultInfo->drop_list)
                if (drop.item_category == GM::eItemCategory::Unit && ownsUnit(drop.item_id))
                    return drop.item_id;
        for (const auto& reward : m_resultInfo->reward_list)
            if (reward.item_category == GM::eItemCategory::Unit && ownsUnit(reward.item_id))
                return reward.item_id;
    }
    return leaderUnitId();
}

void mbView_GetRewardAdv::OnClick_Close() {
    if (auto* w = windows()) {
        w->ActiveWindow(false);
        // rewardStep waits until windowObj() is empty, so the reference is cleared here besides
        // hiding the window.
        w->setWindowObj({});
    }
}

// ---------------------------------------------------------------- daily and boss event

void mbView_GetRewardDaily::describe(Type<mbView_GetRewardDaily>& type) {
    type.method("OnClick_Ok", &mbView_GetRewardDaily::OnClick_Ok);
}

// No result is kept for this view, so leaving is a plain change of view with nothing to record.
void mbView_GetRewardDaily::OnClick_Ok() {
    changeView(eView::SelectDaily, nullptr, true);
}

void mbView_GetRewardDaily::OnClick_Close() {
    if (auto* w = windows()) {
        w->ActiveWindow(false);
        w->setWindowObj({});
    }
}

void mbView_GetRewardEvent2::describe(Type<mbView_GetRewardEvent2>& type) {
    type.method("OnClick_Ok", &mbView_GetRewardEvent2::OnClick_Ok);
}

void mbView_GetRewardEvent2::OnClick_Ok() {
    changeView(eView::SelectEvent2, nullptr, true);
}

void mbView_GetRewardEvent2::OnClick_Close() {
    if (auto* w = windows()) w->ActiveWindow(false);
}

}  // namespace Braxo::View
