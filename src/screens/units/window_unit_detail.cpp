// The unit detail window: its description, its opening and the switch between units, the display
// of the unit, its picture and model, its voices and its leaving. The tabs and pages are in
// window_unit_detail_pages.cpp, the growth by sprites and its replies in _growth, the over limit,
// rarity up and grade up in _steps.
#include "screens/units/window_unit_detail_shared.h"

namespace Braxo::View {

// One copy shared by every instance of the window, since it is static. chooseUnit fills it from
// the owned list and leaves it null when the id is not in that list, so methods must test it
// before use. Because it is a copy, a change made here does not touch the list's record: showUnit
// clears the new mark in both, and OnClick_Return hands the copy to updateUnitInfo on leaving.
std::shared_ptr<cUnitData> mbWindow_UnitDetail::m_Unit;

namespace {

// The experience still missing to the next level; a text of the tables.
constexpr const char* REST = "UnitDetail_RestExp";
// Takes the place of the number in REST once a level has reached its maximum, where there is no
// next level to count towards.
constexpr const char* REST_NONE = "---";

void putAll(const std::vector<Ref<Text>>& texts, const std::string& value) {
    for (const auto& text : texts) UnitDetailShared::put(text, value);
}

// Share of the way from one level's threshold to the next, for a gauge's fill. With value 150,
// from 100 and to 300 it is 50 / 200 = 0.25. An empty or reversed range gives a full gauge, which
// also keeps the division away from zero, and values outside the range are clamped to 0 or 1.
float gaugeRate(int64_t value, int64_t from, int64_t to) {
    if (to <= from) return 1;
    return std::clamp(static_cast<float>(value - from) / static_cast<float>(to - from), 0.0f, 1.0f);
}

}  // namespace

// Registers the members and click handlers under the string names by which they are bound. The
// compiler checks the member pointers but not the strings, so a name changed on one side has to be
// changed on the other by hand.
void mbWindow_UnitDetail::describe(Type<mbWindow_UnitDetail>& type) {
    type.link("m_UnitName", &mbWindow_UnitDetail::m_UnitName);
    type.link("m_CostText", &mbWindow_UnitDetail::m_CostText);
    type.link("m_Element", &mbWindow_UnitDetail::m_Element);
    type.link("m_ElemIcon", &mbWindow_UnitDetail::m_ElemIcon);
    type.link("m_ElementBG", &mbWindow_UnitDetail::m_ElementBG);
    type.link("m_ClassIcon", &mbWindow_UnitDetail::m_ClassIcon);
    type.link("m_Class_", &mbWindow_UnitDetail::m_Class_);
    type.link("m_LargeIcon", &mbWindow_UnitDetail::m_LargeIcon);
    type.link("m_AvatarImg", &mbWindow_UnitDetail::m_AvatarImg);
    type.link("m_AvatarTxt", &mbWindow_UnitDetail::m_AvatarTxt);
    type.field("m_Info", &mbWindow_UnitDetail::m_Info);
    type.field("m_TopInfoBtn", &mbWindow_UnitDetail::m_TopInfoBtn);
    type.field("m_SkillInfos", &mbWindow_UnitDetail::m_SkillInfos);
    type.field("m_SkillType", &mbWindow_UnitDetail::m_SkillType);
    type.field("m_ShotTypeTexts", &mbWindow_UnitDetail::m_ShotTypeTexts);
    type.field("m_ShotButtonImg", &mbWindow_UnitDetail::m_ShotButtonImg);
    type.field("m_ActionSkillButtonImg", &mbWindow_UnitDetail::m_ActionSkillButtonImg);
    type.field("m_PartySkillIconImg", &mbWindow_UnitDetail::m_PartySkillIconImg);
    type.link("m_PartySkillIconParent", &mbWindow_UnitDetail::m_PartySkillIconParent);
    type.field("m_ConfirmTxt", &mbWindow_UnitDetail::m_ConfirmTxt);
    type.link("m_ShotImg", &mbWindow_UnitDetail::m_ShotImg);
    type.link("m_SkillImg", &mbWindow_UnitDetail::m_SkillImg);
    type.link("m_BlackObj", &mbWindow_UnitDetail::m_BlackObj);
    type.link("m_StoryButtonObj", &mbWindow_UnitDetail::m_StoryButtonObj);
    type.link("m_SocialShareButton", &mbWindow_UnitDetail::m_SocialShareButton);
    type.field("m_unitOffsetPos", &mbWindow_UnitDetail::m_unitOffsetPos);
    type.method("OnClick_Info", &mbWindow_UnitDetail::OnClick_Info);
    type.method("OnClick_ZoomUnitIcon", &mbWindow_UnitDetail::OnClick_ZoomUnitIcon);
    type.method("OnClick_ZoomOutUnitIcon", &mbWindow_UnitDetail::OnClick_ZoomOutUnitIcon);
    type.method("OnClick_Detail", &mbWindow_UnitDetail::OnClick_Detail);
    type.method("OnClick_SkillDetail", &mbWindow_UnitDetail::OnClick_SkillDetail);
    type.method("OnClick_Avatar", &mbWindow_UnitDetail::OnClick_Avatar);
    type.method("OnClick_AvatarSet", &mbWindow_UnitDetail::OnClick_AvatarSet);
    type.method("OnClick_PlayStory", &mbWindow_UnitDetail::OnClick_PlayStory);
    type.method("OnClick_TestRoom", &mbWindow_UnitDetail::OnClick_TestRoom);
    type.method("OpenSocialShare", &mbWindow_UnitDetail::OpenSocialShare);
    type.method("OnClick_ShopSellItem", &mbWindow_UnitDetail::OnClick_ShopSellItem);
    type.field("m_LifeText", &mbWindow_UnitDetail::m_LifeText);
    type.field("m_ATKText", &mbWindow_UnitDetail::m_ATKText);
    type.field("m_ScoreText", &mbWindow_UnitDetail::m_ScoreText);
    type.field("m_LevelTxts", &mbWindow_UnitDetail::m_LevelTxts);
    type.field("m_LevelMaxTxts", &mbWindow_UnitDetail::m_LevelMaxTxts);
    type.link("m_DefaultExpGauge", &mbWindow_UnitDetail::m_DefaultExpGauge);
    type.link("m_DefaultSkillExpGauge", &mbWindow_UnitDetail::m_DefaultSkillExpGauge);
    type.link("m_RestExpTxt", &mbWindow_UnitDetail::m_RestExpTxt);
    type.link("m_RestSkillExpTxt", &mbWindow_UnitDetail::m_RestSkillExpTxt);
    type.link("m_SkillLvTxt", &mbWindow_UnitDetail::m_SkillLvTxt);
    type.link("m_CustomSkillCorrectAtk", &mbWindow_UnitDetail::m_CustomSkillCorrectAtk);
    type.link("m_CustomSkillCorrectLife", &mbWindow_UnitDetail::m_CustomSkillCorrectLife);
    type.link("m_CustomSkillCorrectScore", &mbWindow_UnitDetail::m_CustomSkillCorrectScore);
    type.field("m_OverLimit", &mbWindow_UnitDetail::m_OverLimit);
    type.link("m_OverLimitBtn", &mbWindow_UnitDetail::m_OverLimitBtn);
    type.link("m_CompleteObj", &mbWindow_UnitDetail::m_CompleteObj);
    type.field("m_UnitParams", &mbWindow_UnitDetail::m_UnitParams);
    type.link("m_SuppleInfoText", &mbWindow_UnitDetail::m_SuppleInfoText);
    type.link("m_UnitDetailMain", &mbWindow_UnitDetail::m_UnitDetailMain);
    type.link("m_FilterObj", &mbWindow_UnitDetail::m_FilterObj);
    type.link("m_WindowBgFilterObj", &mbWindow_UnitDetail::m_WindowBgFilterObj);
    type.link("m_SpriteExpBtn", &mbWindow_UnitDetail::m_SpriteExpBtn);
    type.link("m_SpriteSkillBtn", &mbWindow_UnitDetail::m_SpriteSkillBtn);
    type.link("m_LvUpGauge", &mbWindow_UnitDetail::m_LvUpGauge);
    type.link("m_SkillLvUpGauge", &mbWindow_UnitDetail::m_SkillLvUpGauge);
    type.link("m_LvUpCutInObj", &mbWindow_UnitDetail::m_LvUpCutInObj);
    type.field("m_SpriteSignObj", &mbWindow_UnitDetail::m_SpriteSignObj);
    type.link("m_SlotSignObj", &mbWindow_UnitDetail::m_SlotSignObj);
    type.field("m_CustomSkillButtons", &mbWindow_UnitDetail::m_CustomSkillButtons);
    type.method("OnClick_CustomSkillSlot", &mbWindow_UnitDetail::OnClick_CustomSkillSlot);
    type.link("m_PrevButton", &mbWindow_UnitDetail::m_PrevButton);
    type.link("m_NextButton", &mbWindow_UnitDetail::m_NextButton);
    type.link("m_SwitchDetailInfo", &mbWindow_UnitDetail::m_SwitchDetailInfo);
    type.link("m_VoiceBtn", &mbWindow_UnitDetail::m_VoiceBtn);
    type.link("m_RarityUpBtn", &mbWindow_UnitDetail::m_RarityUpBtn);
    type.link("m_RareStar", &mbWindow_UnitDetail::m_RareStar);
    type.link("m_RareUpStar", &mbWindow_UnitDetail::m_RareUpStar);
    type.link("m_CenterBGObj", &mbWindow_UnitDetail::m_CenterBGObj);
    type.link("m_BGModelParent", &mbWindow_UnitDetail::m_BGModelParent);
    type.link("m_3DCharaParent", &mbWindow_UnitDetail::m_3DCharaParent);
    type.field("m_FadeTime", &mbWindow_UnitDetail::m_FadeTime);
    type.method("OnClick_BackAction", &mbWindow_UnitDetail::OnClick_BackAction);
    type.method("OnClick_RarityUp", &mbWindow_UnitDetail::OnClick_RarityUp);
    type.method("OnClick_ActionRarityUp", &mbWindow_UnitDetail::OnClick_ActionRarityUp);
    type.method("OnClick_BackActionRarityUp", &mbWindow_UnitDetail::OnClick_BackActionRarityUp);
    type.method("OnClick_Voice", &mbWindow_UnitDetail::OnClick_Voice);
    type.method("OnClick_OverLimitConfirm", &mbWindow_UnitDetail::OnClick_OverLimitConfirm);
    type.method("OnClick_OverLimit", &mbWindow_UnitDetail::OnClick_OverLimit);
    type.method("OnClick_GradeUp", &mbWindow_UnitDetail::OnClick_GradeUp);
    type.method("OnClick_DecideGradeUp", &mbWindow_UnitDetail::OnClick_DecideGradeUp);
    type.method("OnClick_Return", &mbWindow_UnitDetail::OnClick_Return);
    type.method("OnClick_Switch", &mbWindow_UnitDetail::OnClick_Switch);
    type.method("OnClick_Back", &mbWindow_UnitDetail::OnClick_Back);
    type.method("OnClick_OpenSpriteWindow", &mbWindow_UnitDetail::OnClick_OpenSpriteWindow);
    type.method("OnClick_OpenSpriteComposeWindow", &mbWindow_UnitDetail::OnClick_OpenSpriteComposeWindow);
    type.method("OnClick_DecideUseSprite", &mbWindow_UnitDetail::OnClick_DecideUseSprite);
    type.field("m_EquipSlots", &mbWindow_UnitDetail::m_EquipSlots);
    type.method("OnClick_EquipSlot", &mbWindow_UnitDetail::OnClick_EquipSlot);
    type.method("OnClick_Equip", &mbWindow_UnitDetail::OnClick_Equip);
    type.method("OnClick_TakeOffEquip", &mbWindow_UnitDetail::OnClick_TakeOffEquip);
    type.method("OnClick_OpenEquipSort", &mbWindow_UnitDetail::OnClick_OpenEquipSort);
    type.method("OnClick_ChangeEquipSort", &mbWindow_UnitDetail::OnClick_ChangeEquipSort);
    type.method("OnClick_ChangeEquipUnit", &mbWindow_UnitDetail::OnClick_ChangeEquipUnit);
}

// ---------------------------------------------------------------- opening

void mbWindow_UnitDetail::SetUnit(int64_t unitId) {
    // The unit is chosen before the window opens, and onStart then picks up m_Unit from there. The
    // renderer switched off here is switched on again by CloseUnitDetail or OnClick_Return, so one
    // of them has to run on the way out.
    chooseUnit(unitId);
    if (auto* views = mbViewController::instance()) views->SetRendererEnable(false);
}

// Makes a unit the current one for the window, the session and the skill texts, and starts the
// downloads it needs. It draws nothing: the caller has to see to the display.
void mbWindow_UnitDetail::chooseUnit(int64_t unitId) {
    UnitDetailShared::session().testUnitId = static_cast<int>(unitId);
    const auto& units = UnitDetailShared::session().unitList;
    const cUnitData* unit = units ? units->getUnitInfo(unitId) : nullptr;
    // A copy, so that m_Unit stays valid whatever happens to the list's own record. An unknown id,
    // or a list not yet there, gives null.
    m_Unit = unit ? std::make_shared<cUnitData>(*unit) : nullptr;
    // Has to follow the assignment above, as the skill texts are built for the unit passed here.
    // opening waits for them with IsOK, and SetBasicInfo reads the skill names from them.
    UI::cSkillUtil::setUnit(m_Unit);
    Common::cAccessoryIcon::Download();
    Common::cMaterialIcon::Download();
    // onStart passes 0 when there is no unit to show, and there is nothing to download for that.
    if (unitId > 0) {
        Sys::cAssetNameManager::DownloadUnitAssetBundle(static_cast<int>(unitId), false);
        Common::cCutinUnitIcon::Download(static_cast<int>(unitId));
    }
}

// The coins and gems on the current view's shortcut bar, which a growth step may have spent.
void mbWindow_UnitDetail::refreshShortcutNumbers() {
    auto* views = mbViewController::instance();
    if (!views) return;
    if (auto view = views->GetViewBase(views->GetCurrentView()); view && view->GetShortcut())
        view->UpdateUserInfo(true);
}

// The ids stand in party slot order, with values of zero or less for empty slots. setUpSwipe and
// SwitchDetailFromParty read both members, and IsPSkillEffectPriority takes a unit's place in the
// vector as its slot number, so gaps must be kept.
void mbWindow_UnitDetail::SetShowPartyList(const std::vector<int64_t>& unitIds, bool isOpenList) {
    m_ShowUnitIds = unitIds;
    m_IsOpenList = isOpenList;
    // The arrows need at least two units to page between. onStart makes the same test again once
    // the window's unit is settled.
    const bool paging = pageList().size() > 1;
    for (const Ref<GameObject>& arrow : {m_PrevButton, m_NextButton})
        if (auto* a = arrow.get()) a->setActive(paging);
}

// Undoes the two global switches of the opening: the renderer turned off in SetUnit and the back
// button manager turned off in onStart.
void mbWindow_UnitDetail::CloseUnitDetail() {
    if (auto* views = mbViewController::instance()) views->SetRendererEnable(true);
    Sys::mbBackButtonManager::enableBackButton(true);
}

// True once all four icon sets are there. onStart asks once, and onUpdate keeps asking each frame
// until the card has been drawn with them.
bool mbWindow_UnitDetail::iconsReady() {
    return Common::cShotIcon::IsDownloaded() && Common::cBombIcon::IsDownloaded() &&
           Common::cActionSkillIcon::IsDownloaded() && Common::cUnitIcon::Arrived();
}

// Resets the window's state, settles which unit is shown and starts opening, which does the
// drawing over the following frames. The unit has to be settled before that routine starts,
// because its first step already reads m_Unit.
void mbWindow_UnitDetail::onStart() {
    mbWindow_Base::onStart();
    if (auto* black = m_BlackObj.get()) black->setActive(false);
    Common::cShotIcon::Download();
    Common::cBombIcon::Download();
    Common::cActionSkillIcon::Download();
    Common::cUnitIcon::Download();
    // When the icons are already there, the first drawing is enough. Otherwise this stays false,
    // and onUpdate draws the card again as soon as they arrive.
    m_IconsShown = iconsReady();
    // The window answers the back key itself in onUpdate, so the common manager is held off until
    // CloseUnitDetail or onDestroy.
    Sys::mbBackButtonManager::enableBackButton(false);
    m_StackCount = 0;
    m_IsOpenCommon = false;
    m_KeepWindow = {};
    m_SelectSlot = -1;
    m_ChangeUnitId = -1;
    m_ParentWin = windowObj();
    UnitDetailShared::put(m_RestExpTxt, "");
    UnitDetailShared::put(m_RestSkillExpTxt, "");
    if (auto* filter = m_WindowBgFilterObj.get()) filter->setActive(false);
    Init();
    // Opened without a unit chosen (or one no longer owned), the window starts on the first unit
    // it pages through.
    int64_t shown = m_Unit ? m_Unit->unit_id : 0;
    // The test goes to the owned list and not just to m_Unit, because the static copy can outlast
    // both an earlier window and the ownership of the unit.
    if (!UnitDetailShared::session().unitList || !UnitDetailShared::session().unitList->getUnitInfo(shown)) {
        std::vector<int64_t> ids = pageList();
        shown = ids.empty() ? 0 : ids.front();
    }
    // Runs even when the id has not changed, so that the copy is taken afresh from the list. An id
    // of 0 leaves m_Unit null, and the steps after it cope with that.
    chooseUnit(shown);
    showUnit(m_Unit ? m_Unit->unit_id : 0);
    const bool paging = pageList().size() > 1;
    for (const Ref<GameObject>& arrow : {m_PrevButton, m_NextButton})
        if (auto* a = arrow.get()) a->setActive(paging);
    startRoutine(opening());
}

// Expects unitId to be the id of m_Unit, as onStart passes it: the request goes out for m_Unit,
// while the list's record is looked up by the argument.
void mbWindow_UnitDetail::showUnit(int64_t unitId) {
    if (m_Unit && m_Unit->is_new) {
        // Seen now: the server hears of it and the unit loses its new mark.
        cNetworkListenerManager::lookNewUnit(this, m_Unit->unit_id);
        // Both the copy and the list's record lose the mark. If only the copy did, the next
        // chooseUnit would copy the mark back and the server would be told a second time.
        m_Unit->is_new = false;
        if (auto& units = UnitDetailShared::session().unitList)
            if (auto* owned = units->getUnitInfo(unitId)) owned->is_new = false;
    }
}

// Opens the page in stages over several frames: the large picture first, then the sprite requests,
// the whole display, the end of any running presentation, and last the skill names and the swipe.
// The back key and OnClick_Return do nothing until the presentation is over.
Routine mbWindow_UnitDetail::opening() {
    if (auto* picture = m_LargeIcon.get()) {
        // The member is tested again on every frame of the wait instead of keeping the raw
        // pointer, since the picture may be destroyed while the routine is suspended.
        picture->setUnit(m_Unit ? m_Unit->unit_id : 0, true);
        while (m_LargeIcon && m_LargeIcon->IsLoading()) co_await nextFrame();
    }
    if (m_Unit) {
        // Both requests are only sent here. Their replies come to this window as the listener, and
        // the routine goes on without waiting for them.
        cNetworkListenerManager::getSlotSpriteComposeInfo(this, m_Unit->unit_id);
        cNetworkListenerManager::getSkillSpriteComposeInfo(this, m_Unit->unit_id);
    }
    co_await nextFrame();
    SetInitDisplay();
    while (directionRunning()) co_await nextFrame();
    // From here on the window may be left. While the flag is false, OnClick_Return returns at once
    // and onUpdate ignores the back key.
    m_BackButton = true;
    while (!UI::cSkillUtil::IsOK()) co_await nextFrame();
    // Display has already filled these texts, but perhaps before the skill record was built, which
    // leaves the skill names empty. This second call puts them in. SetBasicInfo dereferences
    // m_Unit, hence the test.
    if (m_Unit) SetBasicInfo();
    setUpSwipe();
}

// The unit ids of the current party, always four entries. Slots stay at -1 when the party list is
// missing or the party index lies outside it.
std::vector<int64_t> mbWindow_UnitDetail::currentPartySlots() const {
    std::vector<int64_t> slots(4, -1);
    const auto& parties = UnitDetailShared::session().partyList;
    const int index = UnitDetailShared::session().PartyId();
    if (parties && index >= 0 && index < static_cast<int>(parties->party_list.size()))
        for (int slot = 0; slot < 4; ++slot)
            slots[static_cast<size_t>(slot)] =
                parties->party_list[static_cast<size_t>(index)].GetUnitId(slot);
    return slots;
}

// Chooses where a swipe leads by the view the window was opened over, and counts the units of that
// same source to decide whether swiping is on at all.
void mbWindow_UnitDetail::setUpSwipe() {
    UI::mbUI_SwitchUnitDetail* swipe = m_SwitchDetailInfo.get();
    auto* views = mbViewController::instance();
    if (!swipe || !views) return;
    // A list that has not been loaded counts as empty, which turns the swipe off below.
    auto count = [](const std::shared_ptr<Network::cUserUnitList>& list) {
        return list ? list->unit_list.size() : size_t{0};
    };
    // The handlers stay with the swipe component, so they hold a Ref and check it on each call
    // instead of keeping a bare this.
    Ref<mbWindow_UnitDetail> self(this);
    size_t units = 0;
    switch (views->GetCurrentView()) {
        case eView::Unit: {
            // Only filled slots count: {12, -1, 7, -1} gives 2 and allows swiping, while {12, -1,
            // -1, -1} gives 1 and does not.
            const auto slots = currentPartySlots();
            units = static_cast<size_t>(
                std::count_if(slots.begin(), slots.end(), [](int64_t id) { return id > 0; }));
            // A swipe to the left asks for the neighbour on the right, hence true for isRight, and
            // the other way round below. The other views keep the same crossing.
            swipe->SetLeftEvent([self] {
                if (auto* w = self.get()) w->SwitchDetailFromUnit(true);
            });
            swipe->SetRightEvent([self] {
                if (auto* w = self.get()) w->SwitchDetailFromUnit(false);
            });
            break;
        }
        case eView::UnitList:
            units = count(UnitDetailShared::session().unitListSort);
            swipe->SetLeftEvent([self] {
                if (auto* w = self.get()) w->SwitchDetailFromUnitList(true);
            });
            swipe->SetRightEvent([self] {
                if (auto* w = self.get()) w->SwitchDetailFromUnitList(false);
            });
            break;
        case eView::PartyFormation:
            // The count must follow the same choice as SwitchDetailFromParty: the sorted list
            // while the list is open, else the filled slots of m_ShowUnitIds.
            units = m_IsOpenList
                        ? count(UnitDetailShared::session().unitListPartySort)
                        : static_cast<size_t>(std::count_if(m_ShowUnitIds.begin(), m_ShowUnitIds.end(),
                                                            [](int64_t id) { return id > 0; }));
            // m_IsOpenList is read when the swipe happens, not when the handler is set, so a later
            // SetShowPartyList still decides which units are paged through.
            swipe->SetLeftEvent([self] {
                if (auto* w = self.get()) w->SwitchDetailFromParty(true, w->m_IsOpenList);
            });
            swipe->SetRightEvent([self] {
                if (auto* w = self.get()) w->SwitchDetailFromParty(false, w->m_IsOpenList);
            });
            break;
        // Over any other view the swipe component is left as it was, without handlers from here
        // and without being switched on or off.
        default:
            return;
    }
    swipe->setIsInstantiated(units > 1);
}

// Pages within the current party. The slots are read anew on each swipe, and getting the same unit
// back means that there is no other to go to, so the page is not rebuilt.
void mbWindow_UnitDetail::SwitchDetailFromUnit(bool isRight) {
    if (!m_Unit) return;
    const int64_t next = UI::cUnitNeighbour::InParty(currentPartySlots(), m_Unit->unit_id, isRight);
    if (next != m_Unit->unit_id) SwitchDetail(next);
}

// Pages in the order of the sorted list, which is read at the moment of the swipe, so a new
// sorting takes effect at once.
void mbWindow_UnitDetail::SwitchDetailFromUnitList(bool isRight) {
    if (!m_Unit || !UnitDetailShared::session().unitListSort) return;
    std::vector<int64_t> ids;
    for (const auto& unit : UnitDetailShared::session().unitListSort->unit_list) ids.push_back(unit.unit_id);
    const int64_t next = UI::cUnitNeighbour::InList(ids, m_Unit->unit_id, isRight);
    if (next != m_Unit->unit_id) SwitchDetail(next);
}

// The open list has no gaps and goes through InList, while m_ShowUnitIds may hold empty slots and
// goes through InSlots. The result starts as the current unit, and as long as it stays so nothing
// is switched.
void mbWindow_UnitDetail::SwitchDetailFromParty(bool isRight, bool isOpenList) {
    if (!m_Unit) return;
    int64_t next = m_Unit->unit_id;
    if (isOpenList) {
        std::vector<int64_t> ids;
        if (UnitDetailShared::session().unitListPartySort)
            for (const auto& unit : UnitDetailShared::session().unitListPartySort->unit_list)
                ids.push_back(unit.unit_id);
        next = UI::cUnitNeighbour::InList(ids, m_Unit->unit_id, isRight);
    } else {
        next = UI::cUnitNeighbour::InSlots(m_ShowUnitIds, m_Unit->unit_id, isRight);
    }
    if (next != m_Unit->unit_id) SwitchDetail(next);
}

// The first full drawing of a chosen unit. It works out the party skill state and the fixed parts,
// asks for the items if none are held, and then hands over to Display.
void mbWindow_UnitDetail::SetInitDisplay() {
    // This call may also fill m_ShowUnitIds from the current party, which setUpSwipe reads later.
    m_IsEffectPriority = IsPSkillEffectPriority();
    SetInitDisplayParts();
    // Remembered before the request, because the flag set after Display depends on whether the
    // items were there at the start.
    const bool hadItems = m_ItemList != nullptr;
    if (!hadItems) cNetworkListenerManager::GetUserItemList(this);
    if (auto* voice = m_VoiceBtn.get()) voice->setActive(!Sys::cDebugSetting::isNoVoice());
    if (m_Unit && m_Unit->spec == GM::eSpecialSpec::None) {
        // The second entry of the skill list is the one shown by the icon. A unit with fewer than
        // two entries passes 0.
        const int s = m_Unit->skill.size() > 1 ? m_Unit->skill[1].skill : 0;
        UI::cPartySkillIcon::Set(m_PartySkillIconImg, m_PartySkillIconParent, s);
    } else if (auto* group = m_PartySkillIconParent.get()) {
        group->setActive(false);
    }
    Display();
    // Display has just set this flag to true, so it has to be written after that call. Without
    // items it becomes false, and the next Display then leaves out its OnClick_Info(0) once before
    // setting the flag again.
    m_isInitUnitInfo = hadItems;
    if (auto* filter = m_FilterObj.get()) filter->setActive(false);
}

// True when the shown unit stands in the party and IsOnSkill holds between it and every other
// filled slot. With slots {5, 8, -1, 9} and unit 8 shown, x is 1, and the pairs tested are 8 with
// 5 at slot 0 and 8 with 9 at slot 3.
bool mbWindow_UnitDetail::IsPSkillEffectPriority() {
    if (!m_Unit) return false;
    // When no party was passed in, the current one is written into the member and stays there.
    // Missing party data leaves four empty slots, and the search below then finds nothing.
    if (m_ShowUnitIds.empty()) {
        m_ShowUnitIds.assign(4, -1);
        const auto& parties = UnitDetailShared::session().partyList;
        const int index = UnitDetailShared::session().PartyId();
        if (parties && index >= 0 && index < static_cast<int>(parties->party_list.size()))
            for (int slot = 0; slot < 4; ++slot)
                m_ShowUnitIds[static_cast<size_t>(slot)] =
                    parties->party_list[static_cast<size_t>(index)].GetUnitId(slot);
    }
    auto at = std::find(m_ShowUnitIds.begin(), m_ShowUnitIds.end(), m_Unit->unit_id);
    if (at == m_ShowUnitIds.end()) return false;
    const int x = static_cast<int>(at - m_ShowUnitIds.begin());
    for (size_t y = 0; y < m_ShowUnitIds.size(); ++y) {
        const int64_t id = m_ShowUnitIds[y];
        // Empty slots and the unit itself are passed over, so a unit alone in its party ends in
        // true.
        if (id <= 0 || id == m_Unit->unit_id) continue;
        const cUnitData* other = UnitDetailShared::session().unitList
                                     ? UnitDetailShared::session().unitList->getUnitInfo(id)
                                     : nullptr;
        // An id that is not in the owned list counts as a failed pair, as there is no data to test
        // it with.
        if (!other || !mbWindow_ConfirmPartySkill::IsOnSkill(*m_Unit, *other, x, static_cast<int>(y)))
            return false;
    }
    return true;
}

// ---------------------------------------------------------------- display

void mbWindow_UnitDetail::Display() {
    // Draws the whole card from m_Unit. It runs from SetInitDisplay and again from onUpdate when
    // the icons arrive, so its parts must bear repeating: Load3DChara stops if a model already
    // stands, and SetUnitRarityStar stops if the row already has its full count.
    if (!m_Unit) return;
    for (const auto& bar : m_UnitParams) {
        UI::mbUI_UnitParamBar* b = bar.get();
        if (!b) continue;
        switch (b->GetParamGauge()) {
            case UI::eParamGauge::Life:
                b->SetGaugeValue(static_cast<float>(m_Unit->life), 1);
                break;
            case UI::eParamGauge::Atk:
                b->SetGaugeValue(static_cast<float>(m_Unit->attack), 1);
                break;
            case UI::eParamGauge::Score:
                b->SetGaugeValue(m_Unit->score_point, 1);
                break;
            default:
                break;
        }
    }
    UnitDetailShared::put(m_UnitName, GM::cLocalize::GetLongName(static_cast<GM::eUnitId>(m_Unit->unit_id)));
    // Runs on beside the rest of the drawing, so the texts and icons below do not wait for the
    // model.
    startRoutine(Load3DChara(m_Unit->unit_id));
    // A button's images come as background first and icon second, and a missing one is skipped.
    // The background uses the action skill material on the shot button as well, because its sprite
    // comes from the action skill icons in both cases.
    auto iconPair = [](const std::vector<Ref<Picture>>& images, Ref<Sprite> bg, Ref<Sprite> icon,
                       Ref<Material> material) {
        if (auto* back = images.size() > 0 ? images[0].get() : nullptr) {
            back->setSprite(std::move(bg));
            back->setMaterial(Common::cActionSkillIcon::GetMaterial(Common::cIconAtlas::INVALID_ID));
        }
        if (auto* front = images.size() > 1 ? images[1].get() : nullptr) {
            front->setSprite(std::move(icon));
            front->setMaterial(std::move(material));
        }
    };
    const Ref<Sprite> bg = Common::cActionSkillIcon::GetBgSprite(m_Unit->element);
    iconPair(m_ShotButtonImg, bg, Common::cShotIcon::GetSprite(m_Unit->shot_type),
             Common::cShotIcon::GetMaterial(Common::cIconAtlas::INVALID_ID));
    iconPair(m_ActionSkillButtonImg, bg,
             Common::cActionSkillIcon::GetSprite(static_cast<int>(m_Unit->action_skill.skill_id)),
             Common::cActionSkillIcon::GetMaterial(Common::cIconAtlas::INVALID_ID));
    SetAvatarIcon();
    SetBasicInfo();
    // Skipped on the one drawing that follows a SetInitDisplay without items, and done on those
    // after it.
    if (m_isInitUnitInfo) OnClick_Info(0);
    m_isInitUnitInfo = true;
    SetLimitBreakInfo();
    m_isUpdateEnd = true;
    SetUnitRarityStar();
    startRoutine(Story::mbUI_Tutorial::CoCreate(GM::eTutorialType::UnitDetailFirst, 1, {}, -1, false));
}

// Lays out one star for each point of rarity, followed by one of the other kind for each rarity
// up. With rarity 4 and one rarity up, the stars stand at 0 to 3 widths from the template and the
// last at 4 widths, and the row ends with 4 + 1 + 2 = 7 children.
void mbWindow_UnitDetail::SetUnitRarityStar() {
    GameObject* star = m_RareStar.get();
    GameObject* upStar = m_RareUpStar.get();
    Transform* row = star ? star->transform().parent() : nullptr;
    if (!m_Unit || !star || !upStar || !row) return;
    const int64_t rarity = static_cast<int64_t>(m_Unit->rarity);
    const int64_t ups = m_Unit->rarityup_count;
    const size_t count = row->childCount();
    // The row holds the two templates and, once drawn, one star a shown rarity before them.
    if (count > 2 && static_cast<int64_t>(count) == rarity + ups + 2) return;
    if (count > 2) {
        const std::vector<Transform*> children = row->children();
        // Clears the old stars but spares the last two children, which are the templates. This
        // relies on CreateCloneObj putting each clone at the front of the row.
        for (size_t i = 0; i + 2 < children.size(); ++i) destroy(Ref<GameObject>(&children[i]->gameObject()));
    }
    // Position and spacing are taken from the star template, for both kinds of star. Without a
    // RectTransform both fall back to zero.
    auto rect = star->getComponent<RectTransform>();
    const Vector2 base = rect ? rect->anchoredPosition() : Vector2{};
    const float width = rect ? rect->rect().width : 0.0f;
    auto place = [](const Ref<GameObject>& clone, Vector2 at) {
        if (auto r = clone ? clone->getComponent<RectTransform>() : Ref<RectTransform>())
            r->setAnchoredPosition(at);
    };
    for (int64_t i = 0; i < rarity; ++i)
        place(CreateCloneObj(*star, *row), {base.x + static_cast<float>(i) * width, base.y});
    for (int64_t i = 0; i < ups; ++i)
        place(CreateCloneObj(*upStar, *row), {base.x + static_cast<float>(rarity + i) * width, base.y});
}

// Copies a template beside itself with the same local scale, position and rotation. The clone
// becomes the first sibling, which keeps the templates at the end of the row, where
// SetUnitRarityStar expects them. It is activated explicitly because the template may be hidden. A
// failed copy gives an empty Ref.
Ref<GameObject> mbWindow_UnitDetail::CreateCloneObj(GameObject& baseObj, Transform& parent) {
    Ref<GameObject> clone = instantiate(baseObj, &parent, false);
    if (!clone) return {};
    clone->transform().setLocalScale(baseObj.transform().localScale());
    clone->transform().setLocalPosition(baseObj.transform().localPosition());
    clone->transform().setLocalRotation(baseObj.transform().localRotation());
    clone->transform().setAsFirstSibling();
    clone->setActive(true);
    return clone;
}

// Fills the texts and gauges that follow from the unit's values. It dereferences m_Unit without a
// test, so callers make sure of a unit first, as Display and opening do.
void mbWindow_UnitDetail::SetBasicInfo() {
    const cUnitData& u = *m_Unit;
    putAll(m_LifeText, format("{0}", u.life));
    putAll(m_ATKText, format("{0}", u.attack));
    putAll(m_ScoreText, format("{0:F2}", u.score_point));
    putAll(m_LevelTxts, format("{0}", u.level));
    putAll(m_LevelMaxTxts, format("/{0}", u.max_level));
    SetCustomSkillCorrectValue();
    // The experience values are running totals, not amounts within the level. With exp 1250, a
    // current level at 1000 and the next at 1500, the gauge stands at 0.5 and the rest shown below
    // is 250.
    if (auto* gauge = m_DefaultExpGauge.get())
        gauge->setFillAmount(gaugeRate(u.exp, u.current_level_exp, u.next_level_exp));
    UnitDetailShared::put(m_RestExpTxt, u.level < u.max_level
                                            ? format(GM::cLocalize::Get(REST), u.next_level_exp - u.exp)
                                            : format(GM::cLocalize::Get(REST), REST_NONE));
    if (auto* gauge = m_DefaultSkillExpGauge.get())
        gauge->setFillAmount(gaugeRate(u.skill_exp, u.current_skill_level_exp, u.next_skill_level_exp));
    UnitDetailShared::put(m_RestSkillExpTxt,
                          u.skill_level < u.max_skill_level
                              ? format(GM::cLocalize::Get(REST), u.next_skill_level_exp - u.skill_exp)
                              : format(GM::cLocalize::Get(REST), REST_NONE));
    UnitDetailShared::put(m_SkillLvTxt, format(LV_TEXT, u.skill_level));
    UnitDetailShared::put(m_CostText, format("{0}", u.cost));
    // For an element without an image of its own, the picture keeps what it showed before.
    if (UI::HasElementImage(u.element))
        if (auto* image = m_Element.get())
            Common::cIconManager::GetIconRelatedUnit(image, UI::ElementImageIcon(u.element));
    if (auto* icon = m_ElemIcon.get()) Common::cIconManager::GetElementIcon(icon, u.element);
    SetClassInfo(u.class_, m_ClassIcon.get(), m_Class_.get());
    UnitDetailShared::put(m_SuppleInfoText, GM::cLocalize::GetUnitFlavorText(static_cast<int>(u.unit_id)));
    // Rarity ups count as rarity here, so the level correction below is taken for the raised
    // value.
    const int shownRarity = static_cast<int>(u.rarity) + static_cast<int>(u.rarityup_count);
    // Turns the stored shot level into one counted from 1 within the shown rarity. With a shot
    // level of 6 and a correction of 4 the name is looked up for level 6 - 4 + 1 = 3.
    const int shotLevel = static_cast<int>(u.shot_level) - UI::GetCorrectionShotLevel(shownRarity) + 1;
    // The entries are shot name, action skill and party skill, in that order. A shorter list in
    // the template is allowed, and the surplus texts are dropped.
    auto skillText = [this](size_t i, const std::string& text) {
        if (i < m_SkillInfos.size()) UnitDetailShared::put(m_SkillInfos[i], text);
    };
    skillText(0, GM::cLocalize::GetPlayerShotName(u.shot_type, shotLevel));
    // The type number is padded to four digits to form the key: type 7 asks for
    // "PlayerShotType_0007".
    putAll(m_ShotTypeTexts, GM::cLocalize::Get(format("PlayerShotType_{0:D4}", u.shot_type)));
    // The skill names come from the unit's battle record: until it is built they stay empty, and
    // the page is drawn again once it is.
    const bool built = UI::cSkillUtil::IsOK() && UI::cSkillUtil::Unit();
    skillText(1, built ? UI::cSkillUtil::GetActionSkillName() : std::string());
    skillText(2, built ? UI::cSkillUtil::GetPartySkillName() : std::string());
    putAll(m_SkillType, built ? UI::cSkillUtil::GetPartySkillType() : std::string());
    SetSkillLevelTexts(u.skill_level);
}

// Writes the same skill level beneath every skill name. The search goes through the children one
// by one, because a search from the name itself could return the name's own text and overwrite it,
// and it ends at the first text found.
void mbWindow_UnitDetail::SetSkillLevelTexts(int64_t level) {
    for (const Ref<Text>& skill : m_SkillInfos) {
        Text* name = skill.get();
        if (!name) continue;
        // The first text below the name, its own not counted; hidden ones are written too.
        for (Transform* child : name->transform().children()) {
            if (auto below = child->gameObject().getComponentInChildren<Text>(true)) {
                below->setText(format(LV_TEXT, level));
                break;
            }
        }
    }
}

void mbWindow_UnitDetail::SetClassInfo(GM::eUnitClass class_, Picture* classIconImg, Picture* classImg) {
    if (classIconImg) Common::cIconManager::GetUnitClassIcon(classIconImg, class_);
    UI::SetClassLabel(classImg, class_);
}

// Icon and caption change together, according to whether the user's avatar is the shown unit.
// Without user data or a unit it is shown as not chosen.
void mbWindow_UnitDetail::SetAvatarIcon() {
    const auto& user = UnitDetailShared::session().userInfo();
    const bool chosen = user && m_Unit && user->avatar_id == m_Unit->unit_id;
    if (auto* image = m_AvatarImg.get()) Common::cIconManager::GetIconRelatedUnit(image, chosen ? 36 : 37);
    UnitDetailShared::put(m_AvatarTxt,
                          GM::cLocalize::Get(chosen ? "UnitDetail_SelectAvatar" : "UnitDetail_Avatar"));
}

// Needs a unit, like SetBasicInfo, which calls it.
void mbWindow_UnitDetail::SetCustomSkillCorrectValue() {
    UI::ShowCustomSkillCorrection(*m_Unit, m_CustomSkillCorrectAtk, m_CustomSkillCorrectLife,
                                  m_CustomSkillCorrectScore);
}

// Shows the over limit as a row of marks. With a maximum of 4 and a count of 2, marks 0 to 3 are
// visible, marks 0 and 1 have their inner part lit, and any further marks are hidden. At a count
// of 4 all of them change to the finished look. It needs a unit.
void mbWindow_UnitDetail::SetLimitBreakInfo() {
    const cUnitData& u = *m_Unit;
    if (auto* button = m_OverLimitBtn.get()) button->setInteractable(u.overlimit_count < u.max_over_limit);
    // A unit whose maximum is 0 counts as complete from the start: its button is off and the
    // complete sign is on, though no mark is visible.
    const bool complete = u.overlimit_count == u.max_over_limit;
    for (size_t i = 0; i < m_OverLimit.size(); ++i) {
        GameObject* mark = m_OverLimit[i].get();
        if (!mark) continue;
        mark->setActive(static_cast<int64_t>(i) < u.max_over_limit);
        Transform& t = mark->transform();
        // A mark is expected to hold the plain look as its first child and the finished look as
        // its second. One built otherwise is only shown or hidden.
        if (t.childCount() < 2) continue;
        GameObject& plain = t.child(0).gameObject();
        GameObject& done = t.child(1).gameObject();
        if (complete) {
            plain.setActive(false);
            done.setActive(true);
        } else {
            plain.setActive(true);
            // The plain look stays on for steps not yet taken, and only its first child tells a
            // taken step from an open one.
            if (plain.transform().childCount() > 0)
                plain.transform().child(0).gameObject().setActive(static_cast<int64_t>(i) <
                                                                  u.overlimit_count);
            done.setActive(false);
        }
    }
    if (auto* done = m_CompleteObj.get()) done->setActive(complete);
    SetBtnState(m_RarityUpBtn.get(), u.rarityup_count < u.max_rarity_up);
}

// ---------------------------------------------------------------- picture and model

void mbWindow_UnitDetail::SetInitDisplayParts() {
    if (auto* story = m_StoryButtonObj.get()) story->setActive(false);
    if (auto* share = m_SocialShareButton.get(); share && Sys::cGameConfig::shouldRedirectServer)
        share->setActive(false);
    if (m_Unit)
        if (auto* bg = m_ElementBG.get())
            Common::cIconManager::GetIconRelatedUnit(bg, UI::ElementBgIcon(m_Unit->element));
    // The picture and the model stand behind the page, outside it, so that the page can be hidden
    // over them (the zoomed picture, the presentations).
    if (GameObject* models = m_BGModelParent.get();
        models && m_UnitDetailMain && models->transform().parent() != &transform()) {
        models->transform().setParent(&transform(), true);
        // Taking over the page's own sibling index puts the models directly before it, so the page
        // is drawn on top.
        models->transform().setSiblingIndex(m_UnitDetailMain->transform().siblingIndex());
    }
}

// Loads the model in the background and stands it under m_3DCharaParent. It returns at once if
// something already stands there, whatever unitId says, so showing another unit's model needs the
// old one taken away first.
Routine mbWindow_UnitDetail::Load3DChara(int64_t unitId) {
    GameObject* parent = m_3DCharaParent.get();
    if (!parent || parent->transform().childCount() > 0) co_return;
    m_ModelLoadEnded = false;
    // Shared with the loader, which fills it while this routine is suspended.
    auto made = std::make_shared<Ref<GameObject>>();
    co_await cUnitModelLoader::Load(unitId, made);
    // The load may have brought nothing, and the parent may have gone during the wait, so the
    // member is tested anew and the pointer taken at the top is not used again.
    if (GameObject* model = made->get(); model && m_3DCharaParent) {
        model->setName(cUnitModelLoader::MODEL_NAME);
        model->transform().setParent(&m_3DCharaParent->transform(), false);
        model->transform().setLocalPosition(m_unitOffsetPos);
        model->transform().setLocalEulerAngles({0, 180, 0});
        model->transform().setLocalScale({49.5f, 49.5f, 49.5f});
        cUnitModelLoader::SetLayer(*model, Sys::eLayer::Player, true);
        // Two loads can overlap, since the parent is still empty while the first one runs and a
        // second Display passes the test above. The model that arrives later replaces the earlier
        // one.
        if (m_3DChara && m_3DChara.get() != model) destroy(m_3DChara);
        m_3DChara = *made;
    }
    // Set whether or not a model came, so that it marks the end of the load and not its success.
    m_ModelLoadEnded = true;
    Init3DCharaMotion();
    // The page's presentation gets the model only now, as there was none to give it before the
    // load ended.
    if (m_UnitDetailMain && m_3DChara)
        if (auto direction = m_UnitDetailMain->getComponent<mbViewDirection>())
            direction->setModelList(m_3DChara.get());
}

void mbWindow_UnitDetail::Init3DCharaMotion() {
    if (auto* model = m_3DChara.get()) cUnitModelLoader::Pose(*model);
}

void mbWindow_UnitDetail::Set3DCharaEnabled(bool enable) {
    if (auto* model = m_3DChara.get()) model->setActive(enable);
}

// Switches off only the drawing of the picture, leaving its object active. The picture is looked
// for among hidden objects too, and before one has been created under the holder the call does
// nothing.
void mbWindow_UnitDetail::setLargePictureEnabled(bool enable) {
    mbUI_HomeUnitImage* picture = m_LargeIcon.get();
    GameObject* holder = picture ? picture->m_PosObj.get() : nullptr;
    if (!holder || holder->transform().childCount() == 0) return;
    if (auto image = holder->transform().child(0).gameObject().getComponentInChildren<Picture>(true))
        image->setEnabled(enable);
}

// ---------------------------------------------------------------- voices

bool mbWindow_UnitDetail::IsPlayVoiceAction2() const {
    if (!m_Unit) return false;
    const auto skill = static_cast<int>(m_Unit->action_skill.skill_id);
    return skill == 13 || skill == 48;
}

void mbWindow_UnitDetail::SetVoiceType() {
    // The next voice is worked out from the last one, so m_PlayVoice carries the place in the
    // cycle from one call to the next.
    if (m_Unit) m_PlayVoice = UI::cUnitSkillTexts::NextVoice(m_PlayVoice, *m_Unit);
}

void mbWindow_UnitDetail::OnClick_Voice() {
    // A press while the current voice is still playing starts no second routine. It raises the
    // flag whose address PlayVoiceAction gave to the running cycle.
    if (!m_Unit) return;
    if (!cVoice::IsPlaying(static_cast<int>(m_Unit->unit_id), m_PlayVoice))
        startRoutine(PlayVoiceAction());
    else
        m_IsClickVoice = true;
}

Routine mbWindow_UnitDetail::PlayVoiceAction() {
    // The first function needs no capture because m_Unit is static, and it reads the unit anew on
    // each call, giving 0 when there is none. The second one moves on to the next voice each time
    // it is asked. The cycle keeps pointers into this window, so the window has to outlive it.
    return UI::PlayVoiceCycle([] { return m_Unit ? static_cast<int>(m_Unit->unit_id) : 0; },
                              [this] {
                                  SetVoiceType();
                                  return m_PlayVoice;
                              },
                              &m_IsClickVoice);
}

// ---------------------------------------------------------------- leaving

void mbWindow_UnitDetail::OnClick_Return() {
    // The flag is taken down before anything else, so a second press during the closing does
    // nothing.
    if (!m_BackButton) return;
    m_BackButton = false;
    // Hands the window's copy back to the owned list, so that the list learns of changes made to
    // it here.
    if (m_Unit)
        if (auto& units = UnitDetailShared::session().unitList) units->updateUnitInfo(m_Unit.get());
    // The skill texts let go of the unit, but m_Unit itself stays set, as the unloading below
    // still needs its id.
    UI::cSkillUtil::setUnit(nullptr);
    if (auto* views = mbViewController::instance()) views->SetRendererEnable(true);
    refreshShortcutNumbers();
    if (m_Unit) {
        Common::cUnitScreenShot::Unload(static_cast<int>(m_Unit->unit_id));
        Common::cCutinUnitIcon::Unload(static_cast<int>(m_Unit->unit_id));
    }
    // None means that no voice was chosen in this window, so there is nothing to release.
    // Otherwise a voice still playing is stopped before the voices are unloaded.
    if (m_PlayVoice != eVoiceKind::None && m_Unit) {
        if (cVoice::IsPlaying(static_cast<int>(m_Unit->unit_id), m_PlayVoice))
            cVoice::Stop(static_cast<int>(m_Unit->unit_id), m_PlayVoice);
        cVoice::Unload();
        Sys::cResources::UnloadUnusedAssets(false);
    }
    // The function passed to Return may run when the window is already gone, so it goes through a
    // Ref and checks it.
    Ref<mbWindow_UnitDetail> self(this);
    Return([self] {
        if (auto* window = self.get()) window->returnEnterDelegate();
    });
}

// Each frame brings back missing icons, updates the time limits of the open list and handles the
// back key. A press first closes an open common window, then steps back within the page, and
// leaves the window only when neither applies.
void mbWindow_UnitDetail::onUpdate() {
    // Back from the unit try-out, whose battle let the unit icons go as it was left: they come
    // again, and the card is filled anew once they are there.
    if (auto* views = mbViewController::instance();
        views && views->nextView() == eView::TestPlay && m_IconsShown && !Common::cUnitIcon::IsDownloaded()) {
        Common::cUnitIcon::Download();
        // Makes the test below wait for the icons and redraw the card, and also keeps the download
        // from being asked for again on every frame.
        m_IconsShown = false;
    }
    if (!m_IconsShown && iconsReady()) {
        m_IconsShown = true;
        Display();
    }
    if (auto* list = currentList()) list->UpdateUseLimitTime();
    // The window keeps the back key to itself.
    if (Sys::mbBackButtonManager::isEnable()) Sys::mbBackButtonManager::enableBackButton(false);
    // The key is ignored until opening has set m_BackButton, and also while a presentation or the
    // tutorial is running.
    if (!m_BackButton || directionRunning() || Story::mbUI_Tutorial::IsEnableTutorial() || !Input::backDown())
        return;
    // The back key waits while the loading window is up: the try-out's download, for one, enters
    // the try-out when it ends, and a window closed meanwhile would show its screen beneath it.
    if (auto* windows = mbWindowController::instance(); windows && windows->IsOpenLoading()) return;
    // One press closes just the common window: its state and its place in the stack count are
    // taken back, and the return keeps the same press from going on to backWindow.
    if (m_IsOpenCommon) {
        m_IsOpenCommon = false;
        m_IsOverLimit = false;
        --m_StackCount;
        startRoutine(WaitDirection());
        return;
    }
    // backWindow returning false means that there was no inner step to go back from.
    if (!backWindow()) OnClick_Return();
}

void mbWindow_UnitDetail::onEnable() {
    // Back from the unit try-out: the black cover that led into it fades out.
    auto* views = mbViewController::instance();
    // Only the return from the try-out is handled. When the window is enabled over another view,
    // nothing here runs, and opening sets the back flag.
    if (!views || views->nextView() != eView::TestPlay) return;
    m_BackButton = true;
    // The model is put into its pose again after the window was inactive. Without a model this
    // does nothing.
    Init3DCharaMotion();
    if (auto* black = m_BlackObj.get())
        if (auto direction = black->getComponent<mbViewDirection>())
            direction->startDirection(false, true, false);
}

void mbWindow_UnitDetail::onDestroy() {
    // The picture and the model were lent to the background canvas; they go with the window.
    if (GameObject* models = m_BGModelParent.get(); models && m_UnitDetailMain) {
        // Must come before the page is destroyed: once back under it, the picture and the model
        // are destroyed along with it, and otherwise they would not belong to what is removed
        // here.
        models->transform().setParent(&m_UnitDetailMain->transform(), false);
        models->transform().setAsFirstSibling();
    }
    if (auto* main = m_UnitDetailMain.get()) {
        main->setActive(false);
        destroy(m_UnitDetailMain);
    }
    // Gives the back key back even when the window goes without CloseUnitDetail. OnClick_Return
    // does not do it itself.
    Sys::mbBackButtonManager::enableBackButton(true);
}

}  // namespace Braxo::View
