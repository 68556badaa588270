/*
 * Fills the accessory panel with name, icon, stars, effect and materials, and lists the stages
 * that drop the accessory or one chosen material. SetDetailDisplay or SetCreateDisplay comes
 * first, since they store the accessory the other steps read. m_IsSelectAcc and m_HistoryCurrent
 * then decide which item is shown and searched for. Each change of that choice restarts the
 * DropStages routine, which sends requests and waits frame by frame until the reply handlers have
 * filled the fields it watches. It then clones one template row for each stage, or for each boss
 * level of a stage.
 */
#include "screens/shop/ui_acc_detail.h"

#include <algorithm>

#include "content/icon_classes.h"
#include "content/icon_manager.h"
#include "content/localize.h"
#include "core/debug.h"
#include "engine/animation/animator.h"
#include "engine/base/format.h"
#include "engine/scene/game_object.h"
#include "engine/ui/picture.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "screens/shop/shop_manager.h"
#include "screens/units/item_info.h"
#include "server/error_code.h"
#include "server/global_value.h"
#include "server/network_listener_manager.h"
#include "server/records/unit_records.h"
#include "server/server_time.h"
#include "server/user_records.h"

namespace Braxo::UI {

using GM::cLocalize;
using GM::eStageCategory;
using Network::cErrorCode;
using Network::cNetworkListenerManager;
using Sys::cGlobalValue;

namespace {

// A stage id packs four numbers: category * 1000000000 + chapter * 1000000 + order * 1000 +
// difficulty. So 1002003004 is category 1, chapter 2, order 3, difficulty 4.
constexpr int64_t kDropStageCategoryDivisor = 1000000000;
// The error whose information a stage-list reply without its list is logged with.
constexpr int kMissingStageListReply = 5;

eStageCategory dropStageCategory(int64_t stageId) {
    return static_cast<eStageCategory>(stageId / kDropStageCategoryDivisor);
}

// An unset link is skipped, so callers need not test the optional parts of the layout.
void putPanelText(const Ref<Text>& text, const std::string& value) {
    if (auto* t = text.get()) t->setText(value);
}

void putPanelSprite(Picture* image, int number) {
    // The number is padded to three digits: 7 asks for the sprite "Unit007".
    if (image) Common::cIconManager::PutUIAtlasSprite(image, format("Unit{0:D3}", number));
}

void setPanelButton(const Ref<Button>& button, bool on) {
    if (auto* b = button.get()) b->setInteractable(on);
}

void logPanelFailure(int code) {
    Sys::cDebug::LogError(cErrorCode::GetErrorInfo(code));
}

}  // namespace

// ---- one material

void mbUI_AccMaterialIcon::describe(Type<mbUI_AccMaterialIcon>& type) {
    type.link("m_Icon", &mbUI_AccMaterialIcon::m_Icon).required();
    type.link("m_Count", &mbUI_AccMaterialIcon::m_Count).required();
    type.link("m_NeedCount", &mbUI_AccMaterialIcon::m_NeedCount).required();
    // The one link here not marked required; putPanelSprite skips it when it is unset.
    type.link("m_Arrow", &mbUI_AccMaterialIcon::m_Arrow);
}

// False until SetDisplay has stored a material. Holding exactly the needed number is enough: 3 of
// 3 is true, 2 of 3 is false.
bool mbUI_AccMaterialIcon::IsEnoughMaterial() const {
    return m_AccMaterial && m_AccMaterial->item_count >= m_AccMaterial->item_need;
}

void mbUI_AccMaterialIcon::SetDisplay(const Network::cAccessoryComposeMaterial& material) {
    // Stored first, because IsEnoughMaterial reads the member and not the argument.
    m_AccMaterial = material;
    const bool enough = IsEnoughMaterial();
    putPanelText(m_Count, std::to_string(material.item_count));
    putPanelText(m_NeedCount, std::to_string(material.item_need));
    putPanelSprite(m_Arrow.get(), enough ? ARROW_ENOUGH : ARROW_SHORT);
    // The plate behind the number is a Picture on the same object as the count text, so it is
    // looked up there and not linked separately.
    if (auto* count = m_Count.get())
        if (auto holder = count->gameObject().getComponent<Picture>())
            putPanelSprite(holder.get(), enough ? COUNT_ENOUGH : COUNT_SHORT);
    // Run as a routine because the icon's atlas or bundle may still have to load; a material in
    // short supply is shown greyed.
    if (m_Icon)
        startRoutine(
            View::cShopManager::setItemIcon(m_Icon, GM::eItemCategory::Material, material.item_id, !enough));
}

// ---- one drop stage

void mbUI_ItemDropStageBtn::describe(Type<mbUI_ItemDropStageBtn>& type) {
    type.link("m_StageName", &mbUI_ItemDropStageBtn::m_StageName).required();
    type.link("m_StageType", &mbUI_ItemDropStageBtn::m_StageType).required();
    type.link("m_Memo", &mbUI_ItemDropStageBtn::m_Memo);
    type.link("m_Difficulty", &mbUI_ItemDropStageBtn::m_Difficulty).required();
    type.link("m_Bg", &mbUI_ItemDropStageBtn::m_Bg);
    type.field("m_DifficultColors", &mbUI_ItemDropStageBtn::m_DifficultColors);
    type.method("SelectStage", &mbUI_ItemDropStageBtn::SelectStage);
}

// Finds the highest check point not above `floor`, whatever the order of the list. With {1, 11,
// 21}, floor 15 gives 11; an empty list, or one whose points all lie above the floor, gives 1.
int64_t mbUI_ItemDropStageBtn::CheckPointFloor(const std::vector<int64_t>& checkPoints, int64_t floor) {
    int64_t best = 0;
    for (int64_t point : checkPoints)
        if (point <= floor) best = std::max(best, point);
    return best > 0 ? best : 1;
}

void mbUI_ItemDropStageBtn::setPlayable(bool on) {
    if (auto button = gameObject().getComponent<Button>()) button->setInteractable(on);
}

// The button's interactable state is the only record of whether the stage can be played, so this
// is meaningful only after SetDisplay. A row without a Button counts as not playable.
bool mbUI_ItemDropStageBtn::IsPlayStage() const {
    auto button = gameObject().getComponent<Button>();
    return button && button->interactable();
}

// Splits the stage id into its parts, then lets the category decide the name, the type line and
// whether the button is open. For a daily stage SetIsDailyStage must have been called before, as
// the result is read here.
void mbUI_ItemDropStageBtn::SetDisplay(const Network::cItemDropStageInfo& stage,
                                       const std::vector<int64_t>& checkPoints, int64_t bossLevel,
                                       int64_t highestBossLevel) {
    const int64_t id = stage.stage_id;
    const auto category = dropStageCategory(id);
    const int64_t chapter = (id / 1000000) % 1000;
    const int64_t order = (id / 1000) % 1000;
    const int64_t difficulty = id % 1000;
    m_StageInfo = stage;
    // SelectStage passes this id to the session. It is the listed stage's id except for
    // InfiniteTry, which replaces it below.
    m_StageId = id;
    m_BossLv = bossLevel;

    if (auto* t = m_Difficulty.get()) {
        t->setText(cLocalize::Get(format("DifficultyName_{0:D4}", difficulty)));
        // A difficulty outside the colour table keeps the text's present colour.
        if (difficulty >= 0 && difficulty < static_cast<int64_t>(m_DifficultColors.size()))
            t->setColor(m_DifficultColors[static_cast<size_t>(difficulty)]);
    }
    if (auto* memo = m_Memo.get()) memo->gameObject().setActive(category == eStageCategory::InfiniteTry);
    const std::string categoryName =
        cLocalize::Get(format("StageCategoryQuestName_{0:D4}", static_cast<int>(category)));
    std::string type = format(cLocalize::Get("StageCategory_Lead"), categoryName);
    std::string name = cLocalize::Get(format("StageName_{0}", id));
    // Used by Ranking and by the categories without a case of their own; Regular, Daily and
    // InfiniteTry ignore the end date.
    const bool timeLeft = Sys::mbServerTimeManager::getRemainSeconds(stage.end_date) > 0;

    switch (category) {
        case eStageCategory::Regular: {
            type += cLocalize::Get(format("StageMapName_{0:D4}", chapter)) + format("-{0}", order);
            bool open = false;
            const auto& list = cGlobalValue::instance().adventureStageList;
            // next_stage_info holds one entry for each difficulty, starting from difficulty 1,
            // hence the shift by one. Without the list or a matching entry the stage stays closed.
            if (list && difficulty >= 1 && difficulty <= static_cast<int64_t>(list->next_stage_info.size())) {
                const auto& next = list->next_stage_info[static_cast<size_t>(difficulty - 1)];
                // Chapter and order are joined into one number so that chapters compare first. If
                // the next stage is 3-2 (3002), then 2-9 (2009) and 3-2 itself are open, while 3-3
                // (3003) is closed.
                open = chapter * 1000 + order <=
                       static_cast<int64_t>(next.next_chapter) * 1000 + next.next_order;
            }
            setPlayable(open);
            break;
        }
        case eStageCategory::Daily:
            // The division drops the difficulty from the id, so all difficulties of a daily stage
            // share one name text. The chapter part selects the day-of-week text.
            name = cLocalize::Get(format("StageName_{0}", id / 1000));
            type += cLocalize::Get(format("DayOfWeekLimitQuest_{0:D4}", chapter));
            setPlayable(m_IsDailyStage);
            break;
        // setPlayable is not called in this case, so the button keeps the state it was cloned
        // with.
        case eStageCategory::InfiniteTry: {
            if (auto* t = m_StageType.get()) t->gameObject().setActive(false);
            if (auto* t = m_Difficulty.get()) {
                // The difficulty's plate goes with it, unless the text sits on the button itself.
                Transform* block = t->transform().parent();
                if (block && &block->gameObject() != &gameObject()) block->gameObject().setActive(false);
                t->gameObject().setActive(false);
            }
            name = format(cLocalize::Get("StageCategory_EndlessFloor"), categoryName, order);
            const int64_t floor = CheckPointFloor(checkPoints, order);
            putPanelText(m_Memo, format(cLocalize::Get("UnitDetail_AccDetailInfinityMemo"), floor));
            // The row names the floor where the item drops, but play starts at the check point
            // below it. For order 15 with check points {1, 11}, the name shows 15 and the stored
            // id carries 11 in its order digits.
            m_StageId = static_cast<int64_t>(category) * kDropStageCategoryDivisor + chapter * 1000000 +
                        floor * 1000 + difficulty;
            break;
        }
        case eStageCategory::Ranking:
            // The stage name text is itself a pattern that takes the boss level.
            name = format(name, bossLevel);
            // Both conditions must hold: the player has reached this boss level and the event
            // still has time left. With a highest level of 20, the row for 20 can open and the row
            // for 30 cannot.
            setPlayable(bossLevel <= highestBossLevel && timeLeft);
            break;
        default:
            setPlayable(timeLeft);
            break;
    }
    putPanelText(m_StageType, type);
    putPanelText(m_StageName, name);
}

// Only records the choice in the session. The boss level is written just for Ranking, so choosing
// another kind of stage leaves the session's earlier value untouched.
void mbUI_ItemDropStageBtn::SelectStage() {
    auto& session = cGlobalValue::instance();
    session.setStageId(m_StageId);
    if (dropStageCategory(m_StageId) == eStageCategory::Ranking) session.pointRankingBossLevel = m_BossLv;
}

// ---- the panel

void mbUI_AccDetail::describe(Type<mbUI_AccDetail>& type) {
    type.field("m_AccName", &mbUI_AccDetail::m_AccName);
    type.field("m_Icon", &mbUI_AccDetail::m_Icon);
    type.link("m_Rare", &mbUI_AccDetail::m_Rare);
    type.link("m_Detail", &mbUI_AccDetail::m_Detail);
    type.link("m_EffValue", &mbUI_AccDetail::m_EffValue);
    type.link("m_Count", &mbUI_AccDetail::m_Count);
    type.field("m_CreateItems", &mbUI_AccDetail::m_CreateItems);
    type.link("m_CreateCost", &mbUI_AccDetail::m_CreateCost);
    type.link("m_GetStage", &mbUI_AccDetail::m_GetStage);
    type.link("m_NoneStageInfo", &mbUI_AccDetail::m_NoneStageInfo);
    type.field("m_HistoryMat", &mbUI_AccDetail::m_HistoryMat);
    type.link("m_MaterialBtnParent", &mbUI_AccDetail::m_MaterialBtnParent);
    type.link("m_CreateMatsBtn", &mbUI_AccDetail::m_CreateMatsBtn);
    type.link("m_CreateGemBtn", &mbUI_AccDetail::m_CreateGemBtn);
    type.link("m_EquipeBtn", &mbUI_AccDetail::m_EquipeBtn);
    type.link("m_PurchaseGem", &mbUI_AccDetail::m_PurchaseGem);
    type.link("m_CreateCoin", &mbUI_AccDetail::m_CreateCoin);
    type.link("m_TargetItemInfo", &mbUI_AccDetail::m_TargetItemInfo);
    type.method("SetSelectHistory", &mbUI_AccDetail::SetSelectHistory);
    type.method("BackToHistory", &mbUI_AccDetail::BackToHistory);
}

// Reads m_Acc without testing it, so callers must store the accessory first, as both display
// methods do.
void mbUI_AccDetail::showNameAndIcon() {
    const int64_t id = m_Acc->accessory_id;
    for (const Ref<Picture>& image : m_Icon)
        if (auto* p = image.get()) {
            p->setSprite(Common::cAccessoryIcon::GetSprite(id));
            p->setMaterial(Common::cAccessoryIcon::GetMaterial(id));
        }
    const std::string name = cLocalize::Get(format("AccessoryName_{0:D4}", id));
    for (const Ref<Text>& text : m_AccName) putPanelText(text, name);
    putPanelText(m_Count, std::to_string(m_Acc->accessory_count));
}

// A null accessory leaves the panel as it was. A null unit leaves only the effect value untouched,
// since that figure comes from the unit's own corrections.
void mbUI_AccDetail::SetDetailDisplay(const Network::cAccessoryStatus* acc, const Network::cUnitData* unit) {
    if (!acc) return;
    m_Acc = *acc;
    showNameAndIcon();
    if (auto* star = m_Rare.get()) {
        if (Transform* parent = star->transform().parent()) {
            // Clears the stars of the previous accessory. Copies are recognised as active siblings
            // bearing the template's name; the template itself is skipped because the next stars
            // are cloned from it.
            for (Transform* child : parent->children())
                if (&child->gameObject() != star && child->gameObject().name() == star->name() &&
                    child->gameObject().activeSelf())
                    destroy(Ref<GameObject>(&child->gameObject()));
            for (int i = 0; i < static_cast<int>(acc->rarity); ++i)
                if (auto copy = instantiate(*star, parent)) {
                    // The copy takes the template's name so that the clean-up above finds it on
                    // the next call.
                    copy->setName(star->name());
                    copy->transform().setAsLastSibling();
                    copy->setActive(true);
                }
        }
    }
    putPanelText(m_Detail, cLocalize::Get(format("AccessoryEffect_{0:D4}", static_cast<int>(acc->effect))));
    // The unit's first correction for the same effect supplies the percentage, and the search
    // stops there. Empty entries in the list are skipped.
    if (unit)
        for (const auto& param : unit->equip_correct)
            if (param && param->effect == acc->effect) {
                putPanelText(m_EffValue, format("{0}%", param->value));
                break;
            }
    putPanelText(m_PurchaseGem, format(cLocalize::Get("AccDetail_PurchaseGem"), acc->purchase_gem));
    int64_t gems = 0;
    // Paid and free gems count together, each widened to 64 bits before the addition so that the
    // sum cannot overflow a narrower type. Without a user record the total stays 0.
    if (const auto& user = cGlobalValue::instance().userInfo())
        gems = static_cast<int64_t>(user->charge_gem) + static_cast<int64_t>(user->free_gem);
    setPanelButton(m_EquipeBtn, !acc->is_equiped && acc->can_equip);
    setPanelButton(m_CreateGemBtn, gems >= static_cast<int64_t>(acc->purchase_gem) && !acc->is_equiped);
    // Materials are not checked in this view; SetCreateDisplay sets the same button again with the
    // material check included.
    setPanelButton(m_CreateMatsBtn, !acc->is_equiped);
}

// The history marks are hidden even for a null accessory; the rest of the panel then stays as it
// was.
void mbUI_AccDetail::SetCreateDisplay(const Network::cAccessoryStatus* acc) {
    for (const Ref<GameObject>& mark : m_HistoryMat)
        if (auto* m = mark.get()) m->setActive(false);
    if (!acc) return;
    m_Acc = *acc;
    showNameAndIcon();
    bool allEnough = true;
    if (auto* parent = m_MaterialBtnParent.get()) {
        size_t i = 0;
        // Children and materials are paired by position. With five widgets and three materials,
        // the first three are filled and shown and the last two hidden; hidden ones have no say in
        // allEnough.
        for (Transform* child : parent->transform().children()) {
            GameObject& widget = child->gameObject();
            const bool shown = i < acc->materials.size();
            widget.setActive(shown);
            if (shown) {
                auto icon = widget.getComponent<mbUI_AccMaterialIcon>();
                if (icon) icon->SetDisplay(acc->materials[i]);
                // A shown widget without the icon component counts as short, which keeps the
                // create button off.
                const bool enough = icon && icon->IsEnoughMaterial();
                allEnough = allEnough && enough;
                if (auto animator = widget.getComponent<Animator>())
                    animator->setTrigger(enough ? "Many" : "Few");
            }
            ++i;
        }
    }
    setPanelButton(m_CreateMatsBtn, !acc->is_equiped && allEnough);
    putPanelText(m_CreateCoin, std::to_string(acc->creating_coin));
    // Set before the two calls below, because both read it to choose between the accessory and a
    // material.
    m_IsSelectAcc = true;
    startDropStages();
    switchItemPanels();
}

// `index` is a position in the current accessory's materials. One out of range, or a call before
// an accessory is set, changes nothing.
void mbUI_AccDetail::SetSelectHistory(int index) {
    if (!m_Acc || index < 0 || index >= static_cast<int>(m_Acc->materials.size())) return;
    const int64_t id = m_Acc->materials[static_cast<size_t>(index)].item_id;
    for (const Ref<GameObject>& mark : m_HistoryMat)
        if (auto* m = mark.get()) {
            m->setActive(true);
            if (auto image = m->getComponent<Picture>())
                startRoutine(View::cShopManager::setItemIcon(image, GM::eItemCategory::Material, id));
        }
    // Both fields must be in place before the panels and the stage search are refreshed, since
    // together they name the chosen material.
    m_HistoryCurrent = index;
    m_IsSelectAcc = false;
    switchItemPanels();
    startDropStages();
}

// True returns to the accessory itself; false returns to the material last chosen, whose index is
// still held in m_HistoryCurrent.
void mbUI_AccDetail::BackToHistory(bool flag) {
    m_IsSelectAcc = flag;
    switchItemPanels();
    startDropStages();
}

void mbUI_AccDetail::switchItemPanels() {
    if (!m_Acc) return;
    // The index outlives a change of accessory. If it was 3 and the new accessory has two
    // materials, the accessory is shown instead of reading past the list.
    if (m_IsSelectAcc || m_HistoryCurrent >= static_cast<int>(m_Acc->materials.size())) {
        for (const Ref<GameObject>& mark : m_HistoryMat)
            if (auto* m = mark.get()) m->setActive(false);
        if (auto* target = m_TargetItemInfo.get())
            target->SetAccData(m_Acc->accessory_id, m_Acc->rarity, m_Acc->accessory_count,
                               mbUI_ItemInfo::COUNT_PLAIN);
        return;
    }
    const auto& material = m_Acc->materials[static_cast<size_t>(m_HistoryCurrent)];
    Network::cItemInfo item;
    item.item_category = GM::eItemCategory::Material;
    item.item_id = material.item_id;
    item.item_count = material.item_count;
    // Starts at 1: the first panel is left as it is, and the others take the chosen material.
    for (size_t i = 1; i < m_CreateItems.size(); ++i)
        if (auto* panel = m_CreateItems[i].get())
            panel->SetItemData(item, nullptr, mbUI_ItemInfo::COUNT_PLAIN);
    if (auto* target = m_TargetItemInfo.get()) target->SetItemData(item, nullptr, mbUI_ItemInfo::COUNT_PLAIN);
}

// Stops the search still running before starting a new one; otherwise two routines would add rows
// for different items to the same list.
void mbUI_AccDetail::startDropStages() {
    if (!m_Acc) return;
    stopRoutine(m_DropRoutine);
    m_DropRoutine = startRoutine(DropStages());
}

// Called every frame by DropStages until it returns true. The first call for a category sends its
// request and sets a flag, so later frames only look for the answer. The answer is kept, so later
// searches on this panel do not ask again.
bool mbUI_AccDetail::categoryReady(eStageCategory category) {
    switch (category) {
        case eStageCategory::Ranking:
            if (!m_IsPointRanking) {
                m_IsPointRanking = true;
                cNetworkListenerManager::getPointRankingEventInfo(this, 0);
            }
            return m_PointRankingInfo != nullptr;
        case eStageCategory::InfiniteTry:
            if (!m_IsInfinite) {
                m_IsInfinite = true;
                cNetworkListenerManager::getInfiniteEventInfo(this, 0);
            }
            return !m_InfinityCheckPointList.empty();
        case eStageCategory::Daily:
            if (!m_IsDaily) {
                m_IsDaily = true;
                cNetworkListenerManager::GetDailyStageList(this);
            }
            return m_DailyStageList != nullptr;
        default:
            return true;
    }
}

Routine mbUI_AccDetail::DropStages() {
    // This reference turns empty if the panel is destroyed while the routine waits, so it is
    // tested after each wait before a member is touched.
    Ref<mbUI_AccDetail> self(this);
    // Lowered before the request goes out; left over from an earlier search, it would end the wait
    // below at once with the old list.
    m_IsGetItemDropStageList = false;
    if (auto* note = m_NoneStageInfo.get()) note->gameObject().setActive(false);
    if (auto* row = m_GetStage.get())
        if (Transform* parent = row->transform().parent())
            for (Transform* child : parent->children()) {
                GameObject& object = child->gameObject();
                // The template row must survive as the source of the clones, and inactive siblings
                // are left alone too.
                if (&object == row || !object.activeSelf()) continue;
                if (m_NoneStageInfo && &object == &m_NoneStageInfo->gameObject()) continue;
                destroy(Ref<GameObject>(&object));
            }

    // A material is searched for only when one is selected and its index fits the current
    // accessory; otherwise the search is for the accessory.
    const bool material = !m_IsSelectAcc && m_HistoryCurrent >= 0 &&
                          m_HistoryCurrent < static_cast<int>(m_Acc->materials.size());
    if (material)
        cNetworkListenerManager::onGetItemDropStageList(
            this, GM::eItemCategory::Material,
            m_Acc->materials[static_cast<size_t>(m_HistoryCurrent)].item_id);
    else
        cNetworkListenerManager::onGetItemDropStageList(this, GM::eItemCategory::Accessory,
                                                        m_Acc->accessory_id);
    // Regular stages need the session's stage list to tell which are open. It is requested only if
    // the session lacks it, and at most once by this panel.
    if (!cGlobalValue::instance().adventureStageList && !m_StageListAsked) {
        m_StageListAsked = true;
        cNetworkListenerManager::GetStageList(this, eStageCategory::Regular);
    }
    while (self && !self->m_IsGetItemDropStageList) co_await nextFrame();
    while (self && !cGlobalValue::instance().adventureStageList) co_await nextFrame();
    if (!self) co_return;

    // A local hold on the list: a later reply may replace m_StageList while the loop below waits.
    auto list = m_StageList;
    if (!list || list->stage_list.empty()) {
        if (auto* note = m_NoneStageInfo.get()) note->gameObject().setActive(true);
        co_return;
    }
    // Sibling position for the next playable row. It starts at 1, so whatever stands at position 0
    // keeps its place, and it carries on across stages.
    int playable = 1;
    for (const auto& stage : list->stage_list) {
        // The event data must be in before the row is built, because SetDisplay runs once for each
        // row and is not repeated when a late reply comes in.
        const auto category = dropStageCategory(stage.stage_id);
        while (self && !self->categoryReady(category)) co_await nextFrame();
        if (!self) co_return;
        addStageButtons(stage, playable);
    }
}

// Adds one row, or one for each boss level: levels {10, 20, 30} make three rows. `playable` is
// shared by the calls of one search, and each row that can be played advances it.
void mbUI_AccDetail::addStageButtons(const Network::cItemDropStageInfo& stage, int& playable) {
    auto* row = m_GetStage.get();
    Transform* parent = row ? row->transform().parent() : nullptr;
    if (!parent) return;
    const auto category = dropStageCategory(stage.stage_id);
    Network::cItemDropStageInfo shown = stage;
    const size_t count = stage.boss_level.empty() ? 1 : stage.boss_level.size();
    // Stages with boss levels take the ranking event's end date, so their remaining time follows
    // the event and not the stage record. The change is made on a copy, leaving the list as
    // received.
    if (!stage.boss_level.empty() && m_PointRankingInfo) shown.end_date = m_PointRankingInfo->end_date;
    for (size_t i = 0; i < count; ++i) {
        auto copy = instantiate(*row, parent);
        if (!copy) continue;
        auto button = copy->getComponent<mbUI_ItemDropStageBtn>();
        if (!button) {
            destroy(copy);
            continue;
        }
        // Must precede SetDisplay, which turns this flag into the button's state.
        if (category == eStageCategory::Daily)
            button->SetIsDailyStage(m_DailyStageList &&
                                    m_DailyStageList->checkOpenDailyStage(stage.stage_id));
        int64_t level = 0;
        int64_t highest = 0;
        if (category == eStageCategory::Ranking) {
            level = i < stage.boss_level.size() ? stage.boss_level[i] : 0;
            highest = m_PointRankingInfo ? m_PointRankingInfo->getBossMaxLevel() : 0;
        }
        button->SetDisplay(shown, m_InfinityCheckPointList, level, highest);
        copy->setActive(true);
        // Playable rows move to the front in list order; the others stay where cloning put them.
        // For open A, closed B and open C, A goes to position 1 and C to 2, with B after them.
        if (button->IsPlayStage()) copy->transform().setSiblingIndex(playable++);
    }
}

// ---- replies

void mbUI_AccDetail::onSuccessGetItemDropStageList(Network::cReply<Network::cItemDropStageList> stageList) {
    // The list is stored before the flag is raised, since the flag is what DropStages waits for. A
    // reply without a list raises it as well, and the routine then shows the "no stage" note.
    m_StageList = std::move(stageList);
    m_IsGetItemDropStageList = true;
}

void mbUI_AccDetail::onFailedGetItemDropStageList(int errorCode) {
    logPanelFailure(errorCode);
}

void mbUI_AccDetail::onSuccessGetStageList(Network::cReply<Network::cStageInfoList> stageList) {
    if (!stageList) {
        logPanelFailure(kMissingStageListReply);
        return;
    }
    // Kept in the session and not in the panel: DropStages watches this field, and a panel opened
    // later finds it filled and sends no request.
    cGlobalValue::instance().adventureStageList = std::move(stageList);
}

void mbUI_AccDetail::onFailedGetStageList(int errorCode) {
    logPanelFailure(errorCode);
}

void mbUI_AccDetail::onSuccessGetInfiniteEventInfo(Network::cReply<Network::cInfiniteEventInfo> info) {
    if (!info) return onFailedGetInfiniteEventInfo(cErrorCode::Error_Unknown);
    m_InfinityCheckPointList = info->check_point_list;
    // categoryReady takes an empty list to mean "not answered yet", so an empty answer is replaced
    // by floor 1 to let the routine go on.
    if (m_InfinityCheckPointList.empty()) m_InfinityCheckPointList = {1};
    cGlobalValue::instance().infiniteTryMaxLoopFloor = info->loop_floor_count;
}

void mbUI_AccDetail::onFailedGetInfiniteEventInfo(int errorCode) {
    logPanelFailure(errorCode);
    // Ends the wait in categoryReady after a failure too; floor 1 is also what CheckPointFloor
    // falls back to.
    m_InfinityCheckPointList = {1};
}

// Only logged: nothing on this panel waits for the reward list.
void mbUI_AccDetail::onFailedGetInfiniteAllRewardList(int errorCode) {
    logPanelFailure(errorCode);
}

void mbUI_AccDetail::onSuccessGetPointRankingEventInfo(
    Network::cReply<Network::cPointRankingEventInfo> info) {
    // A reply without data takes the failure path, which still leaves a record for the waiting
    // routine.
    if (!info) return onFailedGetPointRankingEventInfo(cErrorCode::Error_Unknown);
    m_PointRankingInfo = std::move(info);
}

void mbUI_AccDetail::onFailedGetPointRankingEventInfo(int errorCode) {
    logPanelFailure(errorCode);
    // An empty record, not null, because categoryReady waits for a non-null pointer; the drop list
    // can then go on without the event's data.
    m_PointRankingInfo = std::make_shared<Network::cPointRankingEventInfo>();
}

void mbUI_AccDetail::onFailedGetDailyPointRankingInfo(int errorCode) {
    logPanelFailure(errorCode);
}

void mbUI_AccDetail::onSuccessGetDailyStageList(Network::cReply<Network::cDailyStageList> stageList) {
    // addStageButtons asks this list whether a daily stage is open today, so it has to be held
    // before such a row is built.
    m_DailyStageList = std::move(stageList);
}

void mbUI_AccDetail::onFailedGetDailyStageList(int errorCode) {
    logPanelFailure(errorCode);
}

}  // namespace Braxo::UI
