/*
 * Lists the stages that drop one recipe material and leads from a row to the sortie preparation.
 * Execute waits for m_Info, then starts two routines side by side: GetDrop fetches the stages into
 * m_List, while SetUpUI shows the material, waits for that list and builds the rows. A tapped row
 * writes its stage into the session before it calls GoToStage, which reads the session to decide
 * whether the adventure's stage list has to be fetched first. The listener methods finish that
 * detour.
 */
#include "screens/shop/window_shop_equip_where.h"

#include <algorithm>

#include "content/localize.h"
#include "core/game_manager.h"
#include "engine/base/format.h"
#include "engine/ui/picture.h"
#include "engine/ui/text.h"
#include "framework/window_controller.h"
#include "screens/shop/equip_manager.h"
#include "screens/shop/modal_steps.h"
#include "screens/shop/shop_manager.h"
#include "server/global_value.h"
#include "server/network_listener_manager.h"
#include "server/records/stage_records.h"

namespace Braxo::UI {

using GM::cLocalize;

namespace {

// Whole division of a stage id by this gives its category.
constexpr int64_t kCategoryDivisor = 1000000000;

void enableText(const Ref<Text>& text, bool on) {
    if (auto* t = text.get()) t->setEnabled(on);
}

}  // namespace

void mbUI_EquipCreateDropStage::describe(Type<mbUI_EquipCreateDropStage>& type) {
    type.link("EventTitle", &mbUI_EquipCreateDropStage::EventTitle).required();
    type.link("StageTitle", &mbUI_EquipCreateDropStage::StageTitle).required();
    type.link("Difficulty", &mbUI_EquipCreateDropStage::Difficulty).required();
    type.link("Stamina", &mbUI_EquipCreateDropStage::Stamina);
    type.link("StaminaBody", &mbUI_EquipCreateDropStage::StaminaBody);
    type.method("OnClick", &mbUI_EquipCreateDropStage::OnClick);
}

// SetInfo may run before onStart, because AddList fills a row while it is still inactive. Only a
// row without a stage is blanked here, so texts already set stay visible.
void mbUI_EquipCreateDropStage::onStart() {
    if (!m_IsOK) SetEnableUI(false);
}

int64_t mbUI_EquipCreateDropStage::BossLevelOf(const Network::cItemDropStageInfo& stage) {
    // An empty list gives 1, a first level of 0 is raised to 1, and the levels 7 and 9 give 7.
    return std::max<int64_t>(1, stage.boss_level.empty() ? 1 : stage.boss_level.front());
}

void mbUI_EquipCreateDropStage::SetInfo(const Network::cItemDropStageInfo& stage,
                                        std::function<void()> callback, int64_t bossLevel) {
    if (auto* body = StaminaBody.get()) body->setActive(false);
    m_StageInfo = stage;
    m_BossLv = bossLevel;
    // Stage 3000012004 gives category 3, so the quest name is looked up under
    // StageCategoryQuestName_0003. The remainder by 1000 is 4, which gives DifficultyName_0004,
    // and the stage name uses the whole id.
    const int64_t category = stage.stage_id / kCategoryDivisor;
    if (auto* t = EventTitle.get())
        t->setText(format(cLocalize::Get("StageCategory_Lead"),
                          cLocalize::Get(format("StageCategoryQuestName_{0:D4}", category))));
    if (auto* t = StageTitle.get()) t->setText(cLocalize::Get(format("StageName_{0}", stage.stage_id)));
    if (auto* t = Difficulty.get())
        t->setText(cLocalize::Get(format("DifficultyName_{0:D4}", stage.stage_id % 1000)));
    SetEnableUI(true);
    CallBack = std::move(callback);
    // From here on the row accepts taps; OnClick ignores them until a stage has been set.
    m_IsOK = true;
}

void mbUI_EquipCreateDropStage::SetEnableUI(bool flag) {
    enableText(EventTitle, flag);
    enableText(StageTitle, flag);
    enableText(Difficulty, flag);
    enableText(Stamina, flag);
}

void mbUI_EquipCreateDropStage::OnClick() {
    if (!m_IsOK) return;
    auto& session = Sys::cGlobalValue::instance();
    // The stage has to be in the session before the callback runs, since GoToStage chooses its
    // path by the session's play category.
    session.setStageId(m_StageInfo.stage_id);
    // Rows of other categories leave the boss level in the session untouched.
    if (m_StageInfo.stage_id / kCategoryDivisor == static_cast<int64_t>(GM::eStageCategory::Ranking))
        session.pointRankingBossLevel = m_BossLv;
    if (CallBack) CallBack();
}

}  // namespace Braxo::UI

namespace Braxo::View {

using GM::cLocalize;
using Network::cEquipManager;

void mbWindow_ShopEquipWhereToGet::describe(Type<mbWindow_ShopEquipWhereToGet>& type) {
    type.link("ItemIcon", &mbWindow_ShopEquipWhereToGet::ItemIcon).required();
    type.link("ItemPossession", &mbWindow_ShopEquipWhereToGet::ItemPossession).required();
    type.link("ItemNeed", &mbWindow_ShopEquipWhereToGet::ItemNeed).required();
    type.link("ItemName", &mbWindow_ShopEquipWhereToGet::ItemName);
    type.link("StagePrefab", &mbWindow_ShopEquipWhereToGet::StagePrefab).required();
    type.link("ListParent", &mbWindow_ShopEquipWhereToGet::ListParent).required();
    type.link("NoList", &mbWindow_ShopEquipWhereToGet::NoList).required();
    type.method("OnClickClose", &mbWindow_ShopEquipWhereToGet::OnClickClose);
    type.method("Close", &mbWindow_ShopEquipWhereToGet::Close);
}

void mbWindow_ShopEquipWhereToGet::onStart() {
    startOnGameManager(Execute(), this);
    Init();
}

void mbWindow_ShopEquipWhereToGet::OnClickClose() {
    m_Condition = eCondition::Over;
    // Routines still under way may find m_Info empty after this, which is why GetDrop and
    // SetEquipInfo test it before use.
    m_Info.reset();
}

Routine mbWindow_ShopEquipWhereToGet::Execute() {
    Ref<mbWindow_ShopEquipWhereToGet> self(this);
    EnableUI(false);
    m_Condition = eCondition::Execute;
    while (self && !self->m_Info) co_await nextFrame();
    if (!self) co_return;
    // The two routines meet in m_List: GetDrop fills it and SetUpUI waits for it.
    startRoutine(GetDrop());
    startRoutine(SetUpUI());
    while (self && self->m_Condition == eCondition::Execute) co_await nextFrame();
    if (!self) co_return;
    co_await closeAndDestroy(Ref<mbWindow_Base>(self.get()), false);
}

Routine mbWindow_ShopEquipWhereToGet::GetDrop() {
    // Dropped first, so that SetUpUI cannot take the stages of an earlier fetch for the new ones.
    // If the manager has no list afterwards, m_List stays null.
    m_List.reset();
    if (!m_Info) co_return;
    co_await startRoutine(
        cEquipManager::DownloadAccessoryDropStage(GM::eItemCategory::Material, m_Info->item_id));
    if (auto list = cEquipManager::AccessoryDropStageList())
        m_List = std::make_shared<std::vector<Network::cItemDropStageInfo>>(list->stage_list);
}

// Keeps the contents hidden while they are put together: the material's details, then the old rows
// cleared, then the wait for the stages, then the new rows. The last call shows everything in one
// go.
Routine mbWindow_ShopEquipWhereToGet::SetUpUI() {
    EnableUI(false);
    co_await nextFrame();
    SetEquipInfo();
    CleaList();
    while (cEquipManager::IsBusy()) co_await nextFrame();
    // The manager can be quiet before GetDrop has stored the list, so up to 30 more frames are
    // allowed for it. After that a null list is treated as no stages, so a failed fetch does not
    // leave the window waiting.
    for (int frame = 0; !m_List && frame < LIST_WAIT_FRAMES; ++frame) co_await nextFrame();
    AddList();
    EnableUI(true);
}

void mbWindow_ShopEquipWhereToGet::SetEquipInfo() {
    if (!m_Info) return;
    if (ItemIcon) startRoutine(cShopManager::setItemIcon(ItemIcon, m_Info->item_category, m_Info->item_id));
    // The same test and text keys as in the recipe row, so both windows agree on what is short: 2
    // held of 3 takes the shortage text, 3 of 3 the normal one.
    const bool enough = m_Info->has_count >= m_Info->item_count;
    if (auto* t = ItemNeed.get())
        t->setText(format(cLocalize::Get(enough ? "ShopUIEquipCreateNeed" : "ShopUIEquipCreateNeedShotage"),
                          m_Info->item_count));
    if (auto* t = ItemPossession.get())
        t->setText(format(cLocalize::Get("ShopUIEquipCreateHave"), m_Info->has_count));
    if (auto* t = ItemName.get())
        t->setText(cLocalize::GetItemName(m_Info->item_category, m_Info->item_id, false));
}

void mbWindow_ShopEquipWhereToGet::CleaList() {
    if (auto* note = NoList.get()) note->setActive(false);
    auto* parent = ListParent.get();
    if (!parent) return;
    // The row template may itself sit under the list parent. It is spared because AddList copies
    // its rows from it.
    for (Transform* child : parent->transform().children())
        if (&child->gameObject() != StagePrefab.get()) destroy(Ref<GameObject>(&child->gameObject()));
}

void mbWindow_ShopEquipWhereToGet::AddList() {
    // A list that never came and an empty one look the same to the player: the note is shown and
    // no row is made.
    if (!m_List || m_List->empty()) {
        if (auto* note = NoList.get()) note->setActive(true);
        return;
    }
    auto* row = StagePrefab.get();
    auto* parent = ListParent.get();
    if (!row || !parent) return;
    Ref<mbWindow_ShopEquipWhereToGet> self(this);
    for (const auto& stage : *m_List) {
        auto copy = instantiate(*row, &parent->transform());
        if (!copy) continue;
        // Rows start hidden; the EnableUI(true) that ends SetUpUI turns them on together.
        copy->setActive(false);
        if (auto widget = copy->getComponent<UI::mbUI_EquipCreateDropStage>())
            widget->SetInfo(
                stage,
                [self] {
                    if (auto* window = self.get()) window->GoToStage();
                },
                UI::mbUI_EquipCreateDropStage::BossLevelOf(stage));
    }
}

void mbWindow_ShopEquipWhereToGet::EnableUI(bool flag) {
    for (const Ref<Picture>& p : {ItemIcon})
        if (auto* picture = p.get()) picture->setEnabled(flag);
    for (const Ref<Text>& t : {ItemNeed, ItemPossession, ItemName})
        if (auto* text = t.get()) text->setEnabled(flag);
    auto* parent = ListParent.get();
    if (!parent) return;
    // Works on whatever rows exist at the time of the call, so it has to be called again after
    // AddList. The template is skipped and so is never shown as a row.
    for (Transform* child : parent->transform().children())
        if (&child->gameObject() != StagePrefab.get()) child->gameObject().setActive(flag);
}

// The sortie preparation finds an adventure stage in the adventure's stage list, which only the
// adventure map has fetched: without it an open stage would read as closed. So the list is asked
// for first when the session has none, and the preparation opens once it is in.
void mbWindow_ShopEquipWhereToGet::GoToStage() {
    auto& session = Sys::cGlobalValue::instance();
    if (session.playCategory() != GM::eStageCategory::Regular || session.adventureStageList) {
        openSortie();
        return;
    }
    // A tap while the request is still out is dropped, so only one request runs at a time. Both
    // listener methods clear the flag.
    if (m_AskingStages) return;
    m_AskingStages = true;
    if (auto* windows = mbWindowController::instance()) windows->OpenLoading(&gameObject(), {});
    Network::cNetworkListenerManager::GetStageList(this, GM::eStageCategory::Regular);
}

void mbWindow_ShopEquipWhereToGet::openSortie() {
    OpenWindow(QSP, object());
}

void mbWindow_ShopEquipWhereToGet::onSuccessGetStageList(Network::cReply<Network::cStageInfoList> stageList) {
    m_AskingStages = false;
    if (auto* windows = mbWindowController::instance()) windows->CloseLoading();
    // With an empty reply the session still has no list, so the next tap on an adventure row asks
    // again.
    if (!stageList) return;
    // Stored before the preparation opens, because that window reads the stage from it. Later taps
    // find the list and open the preparation directly.
    Sys::cGlobalValue::instance().adventureStageList = std::move(stageList);
    openSortie();
}

// The server client has told the player; the list stays where it was.
void mbWindow_ShopEquipWhereToGet::onFailedGetStageList(int) {
    // With the flag cleared, another tap on a row can repeat the request.
    m_AskingStages = false;
    if (auto* windows = mbWindowController::instance()) windows->CloseLoading();
}

}  // namespace Braxo::View
