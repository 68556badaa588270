#include "screens/units/window_unit_detail.h"

#include <algorithm>

#include "battle/party/player_information.h"
#include "content/asset_names.h"
#include "content/icon_classes.h"
#include "content/icon_manager.h"
#include "content/localize.h"
#include "content/resources.h"
#include "core/debug.h"
#include "core/debug_setting.h"
#include "core/game_config.h"
#include "core/game_manager.h"
#include "core/global_value.h"
#include "core/sound/se.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/picture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "screens/framework/back_button_manager.h"
#include "screens/framework/common_dialog.h"
#include "screens/framework/view_controller.h"
#include "screens/framework/view_direction.h"
#include "screens/framework/window_controller.h"
#include "screens/quests/ui_widgets.h"
#include "screens/shop/shop_manager.h"
#include "screens/shop/window_shop_sell.h"
#include "screens/title_home/home_unit_image.h"
#include "screens/units/confirm_party_skill.h"
#include "screens/units/equip_list.h"
#include "screens/units/grade_up_info.h"
#include "screens/units/item_icon.h"
#include "screens/units/over_limit_info.h"
#include "screens/units/party_skill_icon.h"
#include "screens/units/rarity_up_panels.h"
#include "screens/units/skill_util.h"
#include "screens/units/sprite_list.h"
#include "screens/units/switch_unit_detail.h"
#include "screens/units/unit_detail_common.h"
#include "screens/units/unit_detail_gauge.h"
#include "screens/units/unit_info.h"
#include "screens/units/unit_model_loader.h"
#include "screens/units/unit_param_bar.h"
#include "screens/units/unit_skill_texts.h"
#include "screens/units/window_slot_compose.h"
#include "server/error_code.h"
#include "server/network_listener_manager.h"
#include "server/records/growth_records.h"
#include "server/records/item_records.h"
#include "server/records/sprite_records.h"
#include "server/records/stage_play_records.h"
#include "server/records/unit_records.h"
#include "server/user_records.h"
#include "story/ui_tutorial.h"
#include "story/window_stage_story.h"

namespace Braxo::View {

using Network::cNetworkListenerManager;
using Network::cUnitData;
using Sys::cVoice;
using Sys::eVoiceKind;

std::shared_ptr<cUnitData> mbWindow_UnitDetail::m_Unit;

namespace {

// The experience still missing to the next level; a text of the tables.
constexpr const char* REST = "UnitDetail_RestExp";
constexpr const char* REST_NONE = "---";

void put(const Ref<Text>& text, const std::string& value) {
    if (auto* t = text.get()) t->setText(value);
}

void putAll(const std::vector<Ref<Text>>& texts, const std::string& value) {
    for (const auto& text : texts) put(text, value);
}

// The zoom-out button under the model parent.
Button* zoomButton(GameObject* holder) {
    if (!holder) return nullptr;
    for (const Ref<Button>& button : holder->getComponentsInChildren<Button>(true))
        if (button->gameObject().name() == "ZoomOut") return button.get();
    return nullptr;
}

float gaugeRate(int64_t value, int64_t from, int64_t to) {
    if (to <= from) return 1;
    return std::clamp(static_cast<float>(value - from) / static_cast<float>(to - from), 0.0f, 1.0f);
}

Sys::cGlobalValue& session() {
    return Sys::cGlobalValue::instance();
}

void logError(int errorCode) {
    Sys::cDebug::LogError(Network::cErrorCode::GetErrorInfo(errorCode));
}

bool clipIs(const Animator& animator, std::string_view name) {
    auto clip = animator.currentClip();
    return clip && equalsIgnoreCase(clip->name(), name);
}

}  // namespace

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
    chooseUnit(unitId);
    if (auto* views = mbViewController::instance()) views->SetRendererEnable(false);
}

void mbWindow_UnitDetail::chooseUnit(int64_t unitId) {
    session().testUnitId = static_cast<int>(unitId);
    const auto& units = session().unitList;
    const cUnitData* unit = units ? units->getUnitInfo(unitId) : nullptr;
    m_Unit = unit ? std::make_shared<cUnitData>(*unit) : nullptr;
    UI::cSkillUtil::setUnit(m_Unit);
    Common::cAccessoryIcon::Download();
    Common::cMaterialIcon::Download();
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

void mbWindow_UnitDetail::SetShowPartyList(const std::vector<int64_t>& unitIds, bool isOpenList) {
    m_ShowUnitIds = unitIds;
    m_IsOpenList = isOpenList;
    const bool paging = pageList().size() > 1;
    for (const Ref<GameObject>& arrow : {m_PrevButton, m_NextButton})
        if (auto* a = arrow.get()) a->setActive(paging);
}

void mbWindow_UnitDetail::CloseUnitDetail() {
    if (auto* views = mbViewController::instance()) views->SetRendererEnable(true);
    Sys::mbBackButtonManager::enableBackButton(true);
}

bool mbWindow_UnitDetail::iconsReady() {
    return Common::cShotIcon::IsDownloaded() && Common::cBombIcon::IsDownloaded() &&
           Common::cActionSkillIcon::IsDownloaded() && Common::cUnitIcon::IsDownloaded();
}

void mbWindow_UnitDetail::onStart() {
    mbWindow_Base::onStart();
    if (auto* black = m_BlackObj.get()) black->setActive(false);
    Common::cShotIcon::Download();
    Common::cBombIcon::Download();
    Common::cActionSkillIcon::Download();
    Common::cUnitIcon::Download();
    m_IconsShown = iconsReady();
    Sys::mbBackButtonManager::enableBackButton(false);
    m_StackCount = 0;
    m_IsOpenCommon = false;
    m_KeepWindow = {};
    m_SelectSlot = -1;
    m_ChangeUnitId = -1;
    m_ParentWin = windowObj();
    put(m_RestExpTxt, "");
    put(m_RestSkillExpTxt, "");
    if (auto* filter = m_WindowBgFilterObj.get()) filter->setActive(false);
    Init();
    // Opened without a unit chosen (or one no longer owned), the window starts on the first unit
    // it pages through.
    int64_t shown = m_Unit ? m_Unit->unit_id : 0;
    if (!session().unitList || !session().unitList->getUnitInfo(shown)) {
        std::vector<int64_t> ids = pageList();
        shown = ids.empty() ? 0 : ids.front();
    }
    chooseUnit(shown);
    showUnit(m_Unit ? m_Unit->unit_id : 0);
    const bool paging = pageList().size() > 1;
    for (const Ref<GameObject>& arrow : {m_PrevButton, m_NextButton})
        if (auto* a = arrow.get()) a->setActive(paging);
    startRoutine(opening());
}

void mbWindow_UnitDetail::showUnit(int64_t unitId) {
    if (m_Unit && m_Unit->is_new) {
        // Seen now: the server hears of it and the unit loses its new mark.
        cNetworkListenerManager::lookNewUnit(this, m_Unit->unit_id);
        m_Unit->is_new = false;
        if (auto& units = session().unitList)
            if (auto* owned = units->getUnitInfo(unitId)) owned->is_new = false;
    }
}

Routine mbWindow_UnitDetail::opening() {
    if (auto* picture = m_LargeIcon.get()) {
        picture->setUnit(m_Unit ? m_Unit->unit_id : 0, true);
        while (m_LargeIcon && m_LargeIcon->IsLoading()) co_await nextFrame();
    }
    if (m_Unit) {
        cNetworkListenerManager::getSlotSpriteComposeInfo(this, m_Unit->unit_id);
        cNetworkListenerManager::getSkillSpriteComposeInfo(this, m_Unit->unit_id);
    }
    co_await nextFrame();
    SetInitDisplay();
    while (directionRunning()) co_await nextFrame();
    m_BackButton = true;
    while (!UI::cSkillUtil::IsOK()) co_await nextFrame();
    if (m_Unit) SetBasicInfo();
    setUpSwipe();
}

std::vector<int64_t> mbWindow_UnitDetail::currentPartySlots() const {
    std::vector<int64_t> slots(4, -1);
    const auto& parties = session().partyList;
    const int index = session().PartyId();
    if (parties && index >= 0 && index < static_cast<int>(parties->party_list.size()))
        for (int slot = 0; slot < 4; ++slot)
            slots[static_cast<size_t>(slot)] =
                parties->party_list[static_cast<size_t>(index)].GetUnitId(slot);
    return slots;
}

void mbWindow_UnitDetail::setUpSwipe() {
    UI::mbUI_SwitchUnitDetail* swipe = m_SwitchDetailInfo.get();
    auto* views = mbViewController::instance();
    if (!swipe || !views) return;
    auto count = [](const std::shared_ptr<Network::cUserUnitList>& list) {
        return list ? list->unit_list.size() : size_t{0};
    };
    Ref<mbWindow_UnitDetail> self(this);
    size_t units = 0;
    switch (views->GetCurrentView()) {
        case eView::Unit: {
            const auto slots = currentPartySlots();
            units = static_cast<size_t>(
                std::count_if(slots.begin(), slots.end(), [](int64_t id) { return id > 0; }));
            swipe->SetLeftEvent([self] {
                if (auto* w = self.get()) w->SwitchDetailFromUnit(true);
            });
            swipe->SetRightEvent([self] {
                if (auto* w = self.get()) w->SwitchDetailFromUnit(false);
            });
            break;
        }
        case eView::UnitList:
            units = count(session().unitListSort);
            swipe->SetLeftEvent([self] {
                if (auto* w = self.get()) w->SwitchDetailFromUnitList(true);
            });
            swipe->SetRightEvent([self] {
                if (auto* w = self.get()) w->SwitchDetailFromUnitList(false);
            });
            break;
        case eView::PartyFormation:
            units = m_IsOpenList
                        ? count(session().unitListPartySort)
                        : static_cast<size_t>(std::count_if(m_ShowUnitIds.begin(), m_ShowUnitIds.end(),
                                                            [](int64_t id) { return id > 0; }));
            swipe->SetLeftEvent([self] {
                if (auto* w = self.get()) w->SwitchDetailFromParty(true, w->m_IsOpenList);
            });
            swipe->SetRightEvent([self] {
                if (auto* w = self.get()) w->SwitchDetailFromParty(false, w->m_IsOpenList);
            });
            break;
        default:
            return;
    }
    swipe->setIsInstantiated(units > 1);
}

void mbWindow_UnitDetail::SwitchDetailFromUnit(bool isRight) {
    if (!m_Unit) return;
    const int64_t next = UI::cUnitNeighbour::InParty(currentPartySlots(), m_Unit->unit_id, isRight);
    if (next != m_Unit->unit_id) SwitchDetail(next);
}

void mbWindow_UnitDetail::SwitchDetailFromUnitList(bool isRight) {
    if (!m_Unit || !session().unitListSort) return;
    std::vector<int64_t> ids;
    for (const auto& unit : session().unitListSort->unit_list) ids.push_back(unit.unit_id);
    const int64_t next = UI::cUnitNeighbour::InList(ids, m_Unit->unit_id, isRight);
    if (next != m_Unit->unit_id) SwitchDetail(next);
}

void mbWindow_UnitDetail::SwitchDetailFromParty(bool isRight, bool isOpenList) {
    if (!m_Unit) return;
    int64_t next = m_Unit->unit_id;
    if (isOpenList) {
        std::vector<int64_t> ids;
        if (session().unitListPartySort)
            for (const auto& unit : session().unitListPartySort->unit_list) ids.push_back(unit.unit_id);
        next = UI::cUnitNeighbour::InList(ids, m_Unit->unit_id, isRight);
    } else {
        next = UI::cUnitNeighbour::InSlots(m_ShowUnitIds, m_Unit->unit_id, isRight);
    }
    if (next != m_Unit->unit_id) SwitchDetail(next);
}

void mbWindow_UnitDetail::SetInitDisplay() {
    m_IsEffectPriority = IsPSkillEffectPriority();
    SetInitDisplayParts();
    const bool hadItems = m_ItemList != nullptr;
    if (!hadItems) cNetworkListenerManager::GetUserItemList(this);
    if (auto* voice = m_VoiceBtn.get()) voice->setActive(!Sys::cDebugSetting::isNoVoice());
    if (m_Unit && m_Unit->spec == GM::eSpecialSpec::None) {
        const int s = m_Unit->skill.size() > 1 ? m_Unit->skill[1].skill : 0;
        UI::cPartySkillIcon::Set(m_PartySkillIconImg, m_PartySkillIconParent, s);
    } else if (auto* group = m_PartySkillIconParent.get()) {
        group->setActive(false);
    }
    Display();
    m_isInitUnitInfo = hadItems;
    if (auto* filter = m_FilterObj.get()) filter->setActive(false);
}

bool mbWindow_UnitDetail::IsPSkillEffectPriority() {
    if (!m_Unit) return false;
    if (m_ShowUnitIds.empty()) {
        m_ShowUnitIds.assign(4, -1);
        const auto& parties = session().partyList;
        const int index = session().PartyId();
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
        if (id <= 0 || id == m_Unit->unit_id) continue;
        const cUnitData* other = session().unitList ? session().unitList->getUnitInfo(id) : nullptr;
        if (!other || !mbWindow_ConfirmPartySkill::IsOnSkill(*m_Unit, *other, x, static_cast<int>(y)))
            return false;
    }
    return true;
}

// ---------------------------------------------------------------- display

void mbWindow_UnitDetail::Display() {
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
    put(m_UnitName, GM::cLocalize::GetLongName(static_cast<GM::eUnitId>(m_Unit->unit_id)));
    startRoutine(Load3DChara(m_Unit->unit_id));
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
    if (m_isInitUnitInfo) OnClick_Info(0);
    m_isInitUnitInfo = true;
    SetLimitBreakInfo();
    m_isUpdateEnd = true;
    SetUnitRarityStar();
    startRoutine(Story::mbUI_Tutorial::CoCreate(GM::eTutorialType::UnitDetailFirst, 1, {}, -1, false));
}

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
        for (size_t i = 0; i + 2 < children.size(); ++i) destroy(Ref<GameObject>(&children[i]->gameObject()));
    }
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

void mbWindow_UnitDetail::SetBasicInfo() {
    const cUnitData& u = *m_Unit;
    putAll(m_LifeText, format("{0}", u.life));
    putAll(m_ATKText, format("{0}", u.attack));
    putAll(m_ScoreText, format("{0:F2}", u.score_point));
    putAll(m_LevelTxts, format("{0}", u.level));
    putAll(m_LevelMaxTxts, format("/{0}", u.max_level));
    SetCustomSkillCorrectValue();
    if (auto* gauge = m_DefaultExpGauge.get())
        gauge->setFillAmount(gaugeRate(u.exp, u.current_level_exp, u.next_level_exp));
    put(m_RestExpTxt, u.level < u.max_level ? format(GM::cLocalize::Get(REST), u.next_level_exp - u.exp)
                                            : format(GM::cLocalize::Get(REST), REST_NONE));
    if (auto* gauge = m_DefaultSkillExpGauge.get())
        gauge->setFillAmount(gaugeRate(u.skill_exp, u.current_skill_level_exp, u.next_skill_level_exp));
    put(m_RestSkillExpTxt, u.skill_level < u.max_skill_level
                               ? format(GM::cLocalize::Get(REST), u.next_skill_level_exp - u.skill_exp)
                               : format(GM::cLocalize::Get(REST), REST_NONE));
    put(m_SkillLvTxt, format(LV_TEXT, u.skill_level));
    put(m_CostText, format("{0}", u.cost));
    if (UI::HasElementImage(u.element))
        if (auto* image = m_Element.get())
            Common::cIconManager::GetIconRelatedUnit(image, UI::ElementImageIcon(u.element));
    if (auto* icon = m_ElemIcon.get()) Common::cIconManager::GetElementIcon(icon, u.element);
    SetClassInfo(u.class_, m_ClassIcon.get(), m_Class_.get());
    put(m_SuppleInfoText, GM::cLocalize::GetUnitFlavorText(static_cast<int>(u.unit_id)));
    const int shownRarity = static_cast<int>(u.rarity) + static_cast<int>(u.rarityup_count);
    const int shotLevel = static_cast<int>(u.shot_level) - UI::GetCorrectionShotLevel(shownRarity) + 1;
    auto skillText = [this](size_t i, const std::string& text) {
        if (i < m_SkillInfos.size()) put(m_SkillInfos[i], text);
    };
    skillText(0, GM::cLocalize::GetPlayerShotName(u.shot_type, shotLevel));
    putAll(m_ShotTypeTexts, GM::cLocalize::Get(format("PlayerShotType_{0:D4}", u.shot_type)));
    // The skill names come from the unit's battle record: until it is built they stay empty, and
    // the page is drawn again once it is.
    const bool built = UI::cSkillUtil::IsOK() && UI::cSkillUtil::Unit();
    skillText(1, built ? UI::cSkillUtil::GetActionSkillName() : std::string());
    skillText(2, built ? UI::cSkillUtil::GetPartySkillName() : std::string());
    putAll(m_SkillType, built ? UI::cSkillUtil::GetPartySkillType() : std::string());
}

void mbWindow_UnitDetail::SetClassInfo(GM::eUnitClass class_, Picture* classIconImg, Picture* classImg) {
    if (classIconImg) Common::cIconManager::GetUnitClassIcon(classIconImg, class_);
    UI::SetClassLabel(classImg, class_);
}

void mbWindow_UnitDetail::SetAvatarIcon() {
    const auto& user = session().userInfo();
    const bool chosen = user && m_Unit && user->avatar_id == m_Unit->unit_id;
    if (auto* image = m_AvatarImg.get()) Common::cIconManager::GetIconRelatedUnit(image, chosen ? 36 : 37);
    put(m_AvatarTxt, GM::cLocalize::Get(chosen ? "UnitDetail_SelectAvatar" : "UnitDetail_Avatar"));
}

void mbWindow_UnitDetail::SetCustomSkillCorrectValue() {
    const cUnitData& u = *m_Unit;
    auto show = [](const Ref<Text>& text, bool on, const std::string& value) {
        if (auto* t = text.get()) {
            t->gameObject().setActive(on);
            if (on) t->setText(value);
        }
    };
    show(m_CustomSkillCorrectAtk, u.custom_skill_correct_attack > 0,
         format("+{0}", u.custom_skill_correct_attack));
    show(m_CustomSkillCorrectLife, u.custom_skill_correct_life > 0,
         format("+{0}", u.custom_skill_correct_life));
    show(m_CustomSkillCorrectScore, u.custom_skill_correct_score_point > 0,
         format("+{0:F2}", u.custom_skill_correct_score_point));
}

void mbWindow_UnitDetail::SetLimitBreakInfo() {
    const cUnitData& u = *m_Unit;
    if (auto* button = m_OverLimitBtn.get()) button->setInteractable(u.overlimit_count < u.max_over_limit);
    const bool complete = u.overlimit_count == u.max_over_limit;
    for (size_t i = 0; i < m_OverLimit.size(); ++i) {
        GameObject* mark = m_OverLimit[i].get();
        if (!mark) continue;
        mark->setActive(static_cast<int64_t>(i) < u.max_over_limit);
        Transform& t = mark->transform();
        if (t.childCount() < 2) continue;
        GameObject& plain = t.child(0).gameObject();
        GameObject& done = t.child(1).gameObject();
        if (complete) {
            plain.setActive(false);
            done.setActive(true);
        } else {
            plain.setActive(true);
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
        models->transform().setSiblingIndex(m_UnitDetailMain->transform().siblingIndex());
    }
}

Routine mbWindow_UnitDetail::Load3DChara(int64_t unitId) {
    GameObject* parent = m_3DCharaParent.get();
    if (!parent || parent->transform().childCount() > 0) co_return;
    m_ModelLoadEnded = false;
    auto made = std::make_shared<Ref<GameObject>>();
    co_await cUnitModelLoader::Load(unitId, made);
    if (GameObject* model = made->get(); model && m_3DCharaParent) {
        model->setName(cUnitModelLoader::MODEL_NAME);
        model->transform().setParent(&m_3DCharaParent->transform(), false);
        model->transform().setLocalPosition(m_unitOffsetPos);
        model->transform().setLocalEulerAngles({0, 180, 0});
        model->transform().setLocalScale({49.5f, 49.5f, 49.5f});
        cUnitModelLoader::SetLayer(*model, Sys::eLayer::Player, true);
        if (m_3DChara && m_3DChara.get() != model) destroy(m_3DChara);
        m_3DChara = *made;
    }
    m_ModelLoadEnded = true;
    Init3DCharaMotion();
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

void mbWindow_UnitDetail::setLargePictureEnabled(bool enable) {
    mbUI_HomeUnitImage* picture = m_LargeIcon.get();
    GameObject* holder = picture ? picture->m_PosObj.get() : nullptr;
    if (!holder || holder->transform().childCount() == 0) return;
    if (auto image = holder->transform().child(0).gameObject().getComponentInChildren<Picture>(true))
        image->setEnabled(enable);
}

// ---------------------------------------------------------------- info tabs and the zoomed picture

void mbWindow_UnitDetail::SetInfo(int i) {
    for (size_t j = 0; j < m_Info.size(); ++j) {
        GameObject* page = m_Info[j].get();
        if (!page) continue;
        const int n = static_cast<int>(j);
        page->setActive(n == 0 ? i != 3 : (n == i || (n == 1 && i == 0)));
    }
    for (size_t j = 0; j < m_TopInfoBtn.size(); ++j) {
        Button* button = m_TopInfoBtn[j].get();
        if (!button) continue;
        const int n = static_cast<int>(j);
        button->setInteractable(n != i);
        if (auto image = button->gameObject().getComponentInChildren<Picture>(true))
            Common::cIconManager::GetOnOFFButtonBg(image.get(), n == i || (i == 0 && n == 1));
    }
    if (m_TopInfoBtn.size() > 3)
        if (Button* custom = m_TopInfoBtn[3].get()) {
            const bool hidden = Sys::cDebugSetting::isNoCustomSkill();
            custom->gameObject().setActive(!hidden);
            if (hidden) {
                const float xs[] = {-89.2f, 81.0f};
                for (size_t k = 1; k <= 2; ++k) {
                    Button* tab = m_TopInfoBtn[k].get();
                    Transform* parent = tab ? tab->transform().parent() : nullptr;
                    if (!parent) continue;
                    Vector3 at = parent->localPosition();
                    at.x = xs[k - 1];
                    parent->setLocalPosition(at);
                }
            }
        }
    if (!m_3DChara) m_3DChara = cUnitModelLoader::Find(m_3DCharaParent.get());
    if (i != 3)
        if (GameObject* model = m_3DChara.get(); model && !model->activeSelf()) {
            model->setActive(true);
            Init3DCharaMotion();
        }
}

void mbWindow_UnitDetail::OnClick_Info(int i) {
    if (i == 3) {
        // The custom-skill page shows once the unit's slots are known.
        startRoutine(WaitCustomSkillInfo(3));
        return;
    }
    SetInfo(i);
    GameObject* page = m_Info.size() > 2 ? m_Info[2].get() : nullptr;
    auto scroll = page ? page->getComponentInChildren<ScrollRect>(true) : Ref<ScrollRect>();
    if (!scroll) return;
    if (i == 0 || i == 1) scroll->setVerticalNormalizedPosition(1);
    if (i == 2) scroll->setVertical(true);
}

void mbWindow_UnitDetail::SetBtnState(Button* btn, bool enable) {
    if (!btn) return;
    btn->setInteractable(enable);
    const float alpha = enable ? btn->colors().normalColor.a : 0.78f;
    for (const Ref<Text>& text : btn->gameObject().getComponentsInChildren<Text>(true)) {
        Color c = text->color();
        c.a = alpha;
        text->setColor(c);
    }
}

void mbWindow_UnitDetail::OnClick_ZoomUnitIcon() {
    if (auto* main = m_UnitDetailMain.get()) main->setActive(false);
    if (auto* center = m_CenterBGObj.get()) center->setActive(false);
    if (Button* button = zoomButton(m_BGModelParent.get())) {
        // The zoom-out button covers the screen: it takes touches only while the picture is zoomed.
        button->gameObject().setActive(true);
        button->setEnabled(true);
    }
}

void mbWindow_UnitDetail::OnClick_ZoomOutUnitIcon() {
    if (auto* main = m_UnitDetailMain.get()) main->setActive(true);
    if (auto* center = m_CenterBGObj.get()) center->setActive(true);
    if (auto* parent = m_3DCharaParent.get())
        if (auto animator = parent->getComponent<Animator>()) animator->setTrigger("Ingauge");
    if (Button* button = zoomButton(m_BGModelParent.get())) {
        button->setEnabled(false);
        button->gameObject().setActive(false);
    }
    Init3DCharaMotion();
}

// ---------------------------------------------------------------- detail pages

void mbWindow_UnitDetail::OnClick_Detail() {
    if (Ref<GameObject> current = windowObj(); current && current.get() != &gameObject()) {
        m_KeepWindow = current;
        if (auto* w = mbWindowController::instance()) w->setWindowObj({});
    }
    startRoutine(LoadWaitScreenShot(WINDOW_CONFIRM_SHOOT));
}

void mbWindow_UnitDetail::OnClick_SkillDetail() {
    startRoutine(LoadWaitScreenShot(WINDOW_SKILL_Detail));
}

Routine mbWindow_UnitDetail::LoadWaitScreenShot(std::string name) {
    if (!m_Unit) co_return;
    auto* w = mbWindowController::instance();
    if (w) w->OpenLoading(&gameObject(), nullptr);
    const int id = static_cast<int>(m_Unit->unit_id);
    Common::cUnitScreenShot::Download(id);
    const std::string bundle = Sys::cAssetNameManager::GetUnitScreenShotAssetBundleName(id);
    // A screenshot that cannot be fetched leaves the page without its picture.
    while (!Common::cUnitScreenShot::IsDownloaded(id) && !Sys::cResources::IsFailedAssetBundle(bundle))
        co_await nextFrame();
    while (!UI::cSkillUtil::IsOK()) co_await nextFrame();
    if (auto* windows = mbWindowController::instance()) windows->CloseLoading();
    SetDisplaySkillAndShotDetail();
    OpenWindow(name, {});
    if (name == WINDOW_SKILL_Detail) {
        SetWindowBgFilter(true);
    } else if (Ref<GameObject> page = windowObj()) {
        page->transform().setAsLastSibling();
    }
}

void mbWindow_UnitDetail::SetDisplaySkillAndShotDetail() {
    if (!m_Unit) return;
    const cUnitData& u = *m_Unit;
    const int id = static_cast<int>(u.unit_id);
    if (Common::cUnitScreenShot::IsDownloaded(id)) {
        const Ref<Material> material = Common::cUnitScreenShot::GetMaterial(id);
        if (auto* img = m_SkillImg.get()) {
            img->setSprite(Common::cUnitScreenShot::GetSkillSprite(id));
            img->setMaterial(material);
        }
        if (auto* img = m_ShotImg.get()) {
            img->setSprite(Common::cUnitScreenShot::GetShotSprite(id));
            img->setMaterial(material);
        }
    }
    auto text = [this](size_t i, const std::string& value) {
        if (i < m_ConfirmTxt.size()) put(m_ConfirmTxt[i], value);
    };
    const int shownRarity = static_cast<int>(u.rarity) + static_cast<int>(u.rarityup_count);
    text(0, GM::cLocalize::GetPlayerShotName(
                u.shot_type, static_cast<int>(u.shot_level) - UI::GetCorrectionShotLevel(shownRarity) + 1));
    text(2, GM::cLocalize::GetBombName(u.bomb));
    text(4, UI::cSkillUtil::GetActionSkillName());
    text(6, format("{0} {1}", UI::cSkillUtil::GetPartySkillName(), format(LV_TEXT, u.skill_level)));
    SetSkillDetailText();
}

void mbWindow_UnitDetail::SetSkillDetailText() {
    if (!m_Unit || !UI::cSkillUtil::IsOK()) return;
    const std::shared_ptr<Play::cPlayerInformation> info = UI::cSkillUtil::PlayerInfo();
    if (!info) return;
    auto text = [this](size_t i, const std::string& value) {
        if (i < m_ConfirmTxt.size()) put(m_ConfirmTxt[i], value);
    };
    text(1, UI::cUnitSkillTexts::ShotDescription(*m_Unit, *info));
    text(3, UI::cUnitSkillTexts::BombDescription(*m_Unit, *info));
    if (auto skill = UI::cSkillUtil::GetActionSkillInfo()) text(5, *skill);
    if (auto party = UI::cSkillUtil::GetPartySkillInfo()) text(7, *party);
}

std::vector<float> mbWindow_UnitDetail::SetUpParamList(int count, float baseV, float addV, int disits) {
    std::vector<float> list;
    for (int i = 0; i < count; ++i)
        list.push_back(UI::cSkillUtil::RoundingNum(baseV + static_cast<float>(i) * addV, disits));
    return list;
}

// ---------------------------------------------------------------- avatar, story, try-out, share

void mbWindow_UnitDetail::OnClick_Avatar() {
    if (auto* center = m_CenterBGObj.get()) center->setActive(false);
    if (auto* main = m_UnitDetailMain.get()) main->setActive(false);
    OpenWindow(WINDOW_CONFIRM_AVATAR, {});
}

void mbWindow_UnitDetail::OnClick_AvatarSet(bool isSet) {
    OnClick_Back();
    if (auto* main = m_UnitDetailMain.get()) main->setActive(true);
    if (auto* parent = m_3DCharaParent.get())
        if (auto animator = parent->getComponent<Animator>()) animator->setTrigger("Ingauge");
    if (isSet && m_Unit) {
        openLoading();
        cNetworkListenerManager::SetUserAvatarId(this, m_Unit->unit_id);
    }
    if (auto* center = m_CenterBGObj.get()) center->setActive(true);
    Init3DCharaMotion();
}

void mbWindow_UnitDetail::onSuccessSetUserAvatar() {
    cNetworkListenerManager::getUserInfo(this);
}

void mbWindow_UnitDetail::onFailedSetuserAvatar(int errorCode) {
    closeLoading();
    logError(errorCode);
}

void mbWindow_UnitDetail::onSuccessGetUserInfo(Network::cReply<Network::cUserInfo> response) {
    if (response) session().setUserInfo(response);
    if (!m_UnitDetailMain || !UI::cSkillUtil::Unit()) return;
    closeLoading();
    SetAvatarIcon();
}

void mbWindow_UnitDetail::onFailedGetUserInfo(int errorCode) {
    closeLoading();
    logError(errorCode);
}

void mbWindow_UnitDetail::OnClick_PlayStory() {
    if (m_Unit && m_PlayVoice != eVoiceKind::None &&
        cVoice::IsPlaying(static_cast<int>(m_Unit->unit_id), m_PlayVoice))
        cVoice::Stop(static_cast<int>(m_Unit->unit_id), m_PlayVoice);
    startRoutine(PlayStory());
}

Routine mbWindow_UnitDetail::PlayStory() {
    if (!m_Unit) co_return;
    m_BackButton = false;
    auto models = m_BGModelParent ? m_BGModelParent->getComponent<mbViewDirection>() : Ref<mbViewDirection>();
    if (models)
        models->setDirectionParam(mbViewDirection::eDirectionType::Alpha,
                                  mbViewDirection::eDirectionType::Alpha, 0.15f);
    auto page = m_UnitDetailMain ? m_UnitDetailMain->getComponent<mbViewDirection>() : Ref<mbViewDirection>();
    if (page) {
        page->startDirection(false, true, false);
        while (page && page->isRunDirection()) co_await nextFrame();
    }
    co_await Story::mbWindow_StageStory::ExecuteUnit(this, static_cast<int>(m_Unit->unit_id), {}, {});
    co_await nextFrame();
    if (auto* main = m_UnitDetailMain.get()) main->setActive(true);
    Init3DCharaMotion();
    if (page) {
        page->startDirection(true, false, false);
        while (page && page->isRunDirection()) co_await nextFrame();
    }
    m_BackButton = true;
    if (models)
        models->setDirectionParam(mbViewDirection::eDirectionType::Animation,
                                  mbViewDirection::eDirectionType::Animation, 0.3f);
}

void mbWindow_UnitDetail::OnClick_TestRoom() {
    if (m_Unit && m_PlayVoice != eVoiceKind::None &&
        cVoice::IsPlaying(static_cast<int>(m_Unit->unit_id), m_PlayVoice))
        cVoice::Stop(static_cast<int>(m_Unit->unit_id), m_PlayVoice);
    startRoutine(UI::FadeToTestRoom(m_BlackObj, Ref<GameObject>(&gameObject()),
                                    m_Unit ? static_cast<int>(m_Unit->unit_id) : 0));
}

void mbWindow_UnitDetail::OpenSocialShare() {
    UI::OpenUnitShare();
}

void mbWindow_UnitDetail::OnClick_ShopSellItem() {
    if (m_SellOpen) return;
    m_SellOpen = true;
    startRoutine(OpenPawnShop());
}

// The pawn shop lists what the shop's last lists held: the window asks for them first, since the
// player may never have opened the shop, or have won and spent items since. Once the shop closes,
// the coins and items it changed are read again.
Routine mbWindow_UnitDetail::OpenPawnShop() {
    Ref<mbWindow_UnitDetail> self(this);
    auto model = cShopManager::instance();
    openLoading();
    model->UpdateShopInfo(true);
    while (model->IsBusy()) co_await nextFrame();
    if (!self) co_return;
    closeLoading();
    co_await startRoutine(mbWindow_ShopSell::CoPawnShopAtWin(Ref<mbWindow_Base>(this)));
    if (!self) co_return;
    m_SellOpen = false;
    cNetworkListenerManager::getUserCoinInfo(this);
    cNetworkListenerManager::GetUserItemList(this);
}

// ---------------------------------------------------------------- sub-windows and the back key

bool mbWindow_UnitDetail::directionRunning() const {
    Ref<GameObject> current = windowObj();
    GameObject* object = current ? current.get() : const_cast<GameObject*>(&gameObject());
    auto direction = object->getComponent<mbViewDirection>();
    return direction && direction->isRunDirection();
}

void mbWindow_UnitDetail::ClearStackWindow() {
    for (int i = 0; i < m_StackCount; ++i) GetReturnBackWin();
    m_StackCount = 0;
    if (auto* w = mbWindowController::instance()) w->setWindowObj(Ref<GameObject>(&gameObject()));
}

void mbWindow_UnitDetail::SetWindowBgFilter(bool enable) {
    GameObject* filter = m_WindowBgFilterObj.get();
    if (!filter) return;
    if (enable) {
        filter->setActive(true);
        if (auto direction = filter->getComponent<mbViewDirection>())
            direction->startDirection(true, false, false);
    } else if (auto direction = filter->getComponent<mbViewDirection>()) {
        direction->startDirection(false, true, false);
    } else {
        filter->setActive(false);
    }
}

UI::mbUI_SpriteList* mbWindow_UnitDetail::currentList() const {
    Ref<GameObject> current = windowObj();
    if (!current) return nullptr;
    return current->getComponentInChildren<UI::mbUI_SpriteList>(true).get();
}

void mbWindow_UnitDetail::OnClick_Back() {
    auto* w = mbWindowController::instance();
    if (!w) return;
    if (auto* list = currentEquipList()) list->Exit();
    // Toggling the current sub-window closes it only while it is shown: a dialog whose own button
    // already closed it calls this from its callback, and a toggle would open it again.
    auto closeCurrent = [&] {
        Ref<GameObject> current = w->windowObj();
        if (current && current.get() != &gameObject() && current->activeSelf()) ActiveWindow();
    };
    if (m_KeepWindow) {
        if (Ref<GameObject> current = w->windowObj(); current && current->activeSelf()) ActiveWindow();
        w->setWindowObj(m_KeepWindow);
        m_KeepWindow = {};
        return;
    }
    if (m_StackCount < 1) {
        closeCurrent();
        if (m_WindowBgFilterObj && m_WindowBgFilterObj->activeSelf()) SetWindowBgFilter(false);
        w->setWindowObj(Ref<GameObject>(&gameObject()));
    } else {
        if (auto* list = currentList()) list->ClearSpriteList();
        Ref<GameObject> back = GetReturnBackWin();
        if (back && back.get() == &gameObject()) {
            // A panel opened from the page itself: closing it leaves the page current.
            closeCurrent();
            w->setWindowObj(back);
        } else if (back) {
            OpenWindow(mbWindowController::windowName(*back), {});
        }
        --m_StackCount;
    }
    if (auto* filter = m_FilterObj.get()) filter->setActive(false);
}

bool mbWindow_UnitDetail::backWindow() {
    Ref<GameObject> current = windowObj();
    if (!current) return false;
    if (current.get() != &gameObject() && mbWindowController::windowName(*current) == WINDOW_CONFIRM_AVATAR) {
        OnClick_AvatarSet(false);
        return true;
    }
    if (Button* zoom = zoomButton(m_BGModelParent.get());
        zoom && zoom->enabled() && zoom->gameObject().activeSelf()) {
        OnClick_ZoomOutUnitIcon();
        return true;
    }
    // The custom-slot window and what it opened step back by its own rules.
    if (auto slot = current->getComponentInParent<mbWindow_SlotCompose>()) {
        slot->OnClick_Back();
        return true;
    }
    if (current.get() == &gameObject()) return false;
    // Over the pawn shop the key closes the shop; over the shop's own questions it waits for them.
    if (m_SellOpen) {
        if (auto shop = current->getComponent<mbWindow_ShopSell>()) shop->OnClickCancel();
        return true;
    }
    OnClick_Back();
    return true;
}

Routine mbWindow_UnitDetail::WaitDirection() {
    Ref<GameObject> dialog = windowObj();
    ActiveWindow();
    while (directionRunning()) co_await nextFrame();
    if (dialog) destroy(dialog);
    if (auto* w = mbWindowController::instance()) w->setWindowObj(m_KeepWindow);
    m_KeepWindow = {};
}

Routine mbWindow_UnitDetail::WaitOpenDirection() {
    co_await nextFrame();
    while (directionRunning()) co_await nextFrame();
    if (auto* filter = m_FilterObj.get()) filter->setActive(false);
    m_BackButton = true;
}

// ---------------------------------------------------------------- growth by sprites

void mbWindow_UnitDetail::OnClick_OpenSpriteWindow() {
    if (!m_Unit) return;
    if (auto* b = m_SpriteExpBtn.get()) b->setInteractable(m_Unit->level < m_Unit->max_level);
    if (auto* b = m_SpriteSkillBtn.get()) b->setInteractable(m_Unit->skill_level < 5);
    OpenWindow("Sprite", {});
    SetWindowBgFilter(true);
}

void mbWindow_UnitDetail::OnClick_OpenSpriteComposeWindow(int num) {
    m_SpriteComposeType = static_cast<eSpriteComposeType>(std::clamp(num, 0, 2));
    startRoutine(WaitSpriteInfo());
}

void mbWindow_UnitDetail::openLoading() {
    auto* w = mbWindowController::instance();
    if (!w) return;
    // Over the growth window; the sub-window it covers stays shown.
    Ref<GameObject> current = w->windowObj();
    w->OpenLoading(&gameObject(), nullptr);
    if (current) current->setActive(true);
}

void mbWindow_UnitDetail::closeLoading() {
    if (auto* w = mbWindowController::instance()) w->CloseLoading();
}

Routine mbWindow_UnitDetail::WaitSpriteInfo() {
    if (!m_Unit) co_return;
    const bool exp = m_SpriteComposeType == eSpriteComposeType::Exp;
    if (!exp && m_SpriteComposeType != eSpriteComposeType::Skill) co_return;
    auto present = [this, exp] { return exp ? m_ExpSpriteInfo != nullptr : m_SkillSpriteInfo != nullptr; };
    bool& failed = exp ? m_ExpSpriteInfoFailed : m_SkillSpriteInfoFailed;
    if (!present()) {
        // The skill information was asked for when the window opened; it is asked again only when
        // that request has failed.
        if (exp || failed) {
            if (exp)
                cNetworkListenerManager::getExpSpriteComposeInfo(this, m_Unit->unit_id);
            else
                cNetworkListenerManager::getSkillSpriteComposeInfo(this, m_Unit->unit_id);
        }
        failed = false;
        auto* w = mbWindowController::instance();
        if (exp || (w && !w->IsOpenLoading())) openLoading();
    }
    // A failed request ends the wait: the list does not open.
    while (!present() && !failed) co_await nextFrame();
    closeLoading();
    if (!present()) co_return;
    ++m_StackCount;
    OpenWindow(exp ? "ExpSpriteList" : "SkillSpriteList", windowObj());
    if (auto* list = currentList()) {
        list->InitDropdown();
        if (exp)
            list->SetExpCompose(m_Unit, m_ExpSpriteInfo, true);
        else
            list->SetSkillCompose(m_Unit, m_SkillSpriteInfo, true);
    }
}

void mbWindow_UnitDetail::OnClick_DecideUseSprite() {
    UI::mbUI_SpriteList* list = currentList();
    if (!list || !m_Unit || m_Composing) return;
    const int type = static_cast<int>(m_SpriteComposeType);
    const int64_t cost = list->GetComposeCoin(type);
    const int64_t spriteId = list->GetSpriteId(type);
    if (spriteId < 1) return;
    const int64_t coins = session().coin();
    if (coins < cost) {
        Sys::cSe::PlayOneShot(Sys::eSeId::UI_PUB_tap_general);
        ++m_StackCount;
        OpenWindow(WINDOW_ERROR, windowObj());
        if (Ref<GameObject> notice = windowObj())
            if (auto n = notice->getComponentInChildren<mbUI_Notice>(true)) {
                n->setTitle(format("{0}", cost));
                n->setText(format("{0}", coins));
            }
        return;
    }
    Sys::cSe::PlayOneShot(Sys::eSeId::UI_PUB_execution);
    m_Composing = true;
    m_UpdateFailed = false;
    if (m_SpriteComposeType == eSpriteComposeType::Slot) {
        list->ActiveFilter(true);
        m_isUpdateEnd = false;
        cNetworkListenerManager::extendSlotSpriteCompose(this, m_Unit->unit_id, spriteId, 1);
        return;
    }
    m_BackButton = false;
    if (auto* filter = m_FilterObj.get()) filter->setActive(true);
    const int count = list->GetSpriteCount(true);
    m_isUpdateEnd = false;
    if (m_SpriteComposeType == eSpriteComposeType::Skill)
        cNetworkListenerManager::addSkillExpSpriteCompose(this, m_Unit->unit_id, spriteId, count);
    else
        cNetworkListenerManager::addExpSpriteCompose(this, m_Unit->unit_id, spriteId, count);
    openLoading();
}

void mbWindow_UnitDetail::recoverFromCompose() {
    m_Composing = false;
    closeLoading();
    if (auto* filter = m_FilterObj.get()) filter->setActive(false);
    if (auto* list = currentList()) list->ActiveFilter(false);
    m_BackButton = true;
}

Routine mbWindow_UnitDetail::NewLevelUpAction(Network::cUnitAddExpInfo addInfo) {
    const bool noVoice = Sys::cDebugSetting::isNoVoice();
    const int unitId = m_Unit ? static_cast<int>(m_Unit->unit_id) : 0;
    UI::mbUI_UnitDetailGauge* gauge = m_LvUpGauge.get();
    Transform* holder = gauge ? gauge->transform().parent() : nullptr;
    if (gauge) gauge->gameObject().setActive(false);
    if (holder) holder->gameObject().setActive(true);
    if (auto* filter = m_FilterObj.get()) filter->setActive(true);
    if (!noVoice) cVoice::Preload(unitId, eVoiceKind::Levelup);
    m_BackButton = false;
    if (m_PlayVoice != eVoiceKind::None && cVoice::IsPlaying(unitId, m_PlayVoice))
        cVoice::Stop(unitId, m_PlayVoice);
    // The refreshed unit drawn, or its refresh failed: either way the presentation goes on.
    while (!m_isUpdateEnd && !m_UpdateFailed) co_await nextFrame();
    if (!m_UpdateFailed && m_Unit) {
        m_IsExpSpriteUpdate = true;
        cNetworkListenerManager::getExpSpriteComposeInfo(this, m_Unit->unit_id);
    }
    if (gauge && m_Unit && m_ExpSpriteInfo) {
        const int maxLevel = m_Unit->max_level;
        gauge->SetMaxLevel(maxLevel);
        gauge->setGauge("", addInfo.before_level, addInfo.before_exp_rate, true);
        gauge->SetText(addInfo.before_level, addInfo.before_exp_rate, 0, maxLevel, 0);
        gauge->gameObject().setActive(true);
        gauge->SetTotalExp(addInfo.exp - addInfo.before_exp);
        gauge->SetExpInfo(m_ExpSpriteInfo->exp_info);
        gauge->runGauge("", addInfo.before_level, addInfo.before_exp_rate, addInfo.level, addInfo.exp_rate,
                        0.7f, true);
        while (m_LvUpGauge && m_LvUpGauge->IsRun()) co_await nextFrame();
        while (m_LvUpGauge && m_LvUpGauge->isRunGaugeEffAnim()) co_await nextFrame();
        while (m_LvUpGauge && m_LvUpGauge->isRunUpEffAnim()) co_await nextFrame();
    }
    if (addInfo.level == addInfo.before_level || !m_LvUpCutInObj) {
        co_await seconds(0.5f);
    } else {
        Network::cStageResultExpInfo record;
        record.unit_id = addInfo.unit_id;
        record.element = m_Unit ? m_Unit->element : GM::eElement::None;
        record.level = addInfo.level;
        record.before_level = addInfo.before_level;
        record.direction_param = addInfo.direction_param;
        record.before_exp_rate = addInfo.before_exp_rate;
        record.before_exp = addInfo.before_exp;
        record.exp = addInfo.exp;
        record.exp_rate = addInfo.exp_rate;
        m_LvUpCutInObj->setActive(true);
        auto animator = m_LvUpCutInObj->getComponent<Animator>();
        if (animator) animator->setTrigger("Start");
        if (auto cutIn = m_LvUpCutInObj->getComponent<mbUI_ResultLevelUpCutIn>())
            cutIn->SetUnitParameter(record);
        while (animator && animator->currentClip() && !clipIs(*animator, "ResultLvUpCutIn"))
            co_await nextFrame();
        while (animator && clipIs(*animator, "ResultLvUpCutIn") && animator->normalizedTime() < 0.6f)
            co_await nextFrame();
        if (!noVoice) cVoice::Play(unitId, eVoiceKind::Levelup);
        while (animator && animator->currentClip() && !clipIs(*animator, "ResultLvUpCutInLoop"))
            co_await nextFrame();
        co_await seconds(2.0f);
        if (!noVoice)
            while (cVoice::IsPlaying(unitId, eVoiceKind::Levelup)) co_await nextFrame();
        if (animator) animator->setTrigger("End");
        co_await nextFrame();
        while (animator &&
               (clipIs(*animator, "ResultLvUpCutInEnd") || clipIs(*animator, "ResultLvUpCutInLoop")))
            co_await nextFrame();
        if (m_LvUpCutInObj) m_LvUpCutInObj->setActive(false);
        co_await seconds(0.5f);
    }
    if (m_LvUpGauge) m_LvUpGauge->ClearUpDirection();
    if (holder) holder->gameObject().setActive(false);
    if (auto* filter = m_FilterObj.get()) filter->setActive(false);
    m_BackButton = true;
    m_Composing = false;
    if (!noVoice) {
        cVoice::StopAll();
        cVoice::Unload();
    }
    if (m_Unit && m_Unit->level >= m_Unit->max_level) {
        if (auto* b = m_SpriteExpBtn.get()) b->setInteractable(false);
        if (Ref<GameObject> back = GetReturnBackWin()) OpenWindow(mbWindowController::windowName(*back), {});
        --m_StackCount;
        startRoutine(WaitOpenDirection());
    }
}

Routine mbWindow_UnitDetail::NewSkillLevelUpAction(Network::cUnitAddExpInfo addInfo) {
    UI::mbUI_UnitDetailGauge* gauge = m_SkillLvUpGauge.get();
    Transform* holder = gauge ? gauge->transform().parent() : nullptr;
    if (gauge) gauge->gameObject().setActive(false);
    if (holder) holder->gameObject().setActive(true);
    m_BackButton = false;
    while (!m_isUpdateEnd && !m_UpdateFailed) co_await nextFrame();
    if (!m_UpdateFailed && m_Unit) {
        m_IsSkillSpriteUpdate = true;
        cNetworkListenerManager::getSkillSpriteComposeInfo(this, m_Unit->unit_id);
    }
    if (gauge && m_Unit && m_SkillSpriteInfo) {
        gauge->SetMaxLevel(5);
        gauge->setGauge("", addInfo.before_level, addInfo.before_exp_rate, true);
        gauge->SetText(addInfo.before_level, addInfo.before_exp_rate, 0, m_Unit->max_level, 0);
        gauge->gameObject().setActive(true);
        gauge->SetTotalExp(addInfo.exp - addInfo.before_exp);
        gauge->SetExpInfo(m_SkillSpriteInfo->exp_info);
        gauge->runGauge("", addInfo.before_level, addInfo.before_exp_rate, addInfo.level, addInfo.exp_rate,
                        0.7f, true);
        while (m_SkillLvUpGauge && m_SkillLvUpGauge->IsRun()) co_await nextFrame();
        while (m_SkillLvUpGauge && m_SkillLvUpGauge->isRunUpEffAnim()) co_await nextFrame();
    }
    co_await seconds(1.5f);
    if (m_SkillLvUpGauge) m_SkillLvUpGauge->ClearUpDirection();
    m_Composing = false;
    if (!m_UpdateFailed && !m_IsEffectPriority && IsPSkillEffectPriority()) {
        // The unit's party skill has just come to take effect in its party: the party is shown.
        m_IsEffectPriority = true;
        ++m_StackCount;
        OpenWindow("ConfirmPartySkill", windowObj());
        Ref<GameObject> window = windowObj();
        auto confirm =
            window ? window->getComponent<mbWindow_ConfirmPartySkill>() : Ref<mbWindow_ConfirmPartySkill>();
        if (!confirm && window) confirm = window->getComponentInChildren<mbWindow_ConfirmPartySkill>(true);
        if (confirm) {
            confirm->SetDisplay(&m_ShowUnitIds);
            Ref<mbWindow_UnitDetail> self(this);
            Ref<GameObject> gauge(holder ? &holder->gameObject() : nullptr);
            confirm->setOneTapFunction([self, gauge] {
                auto* me = self.get();
                if (!me) return;
                if (auto* filter = me->m_FilterObj.get()) filter->setActive(false);
                me->m_BackButton = true;
                if (auto* g = gauge.get()) g->setActive(false);
                if (Ref<GameObject> back = me->GetReturnBackWin())
                    me->OpenWindow(mbWindowController::windowName(*back), {});
                --me->m_StackCount;
                if (me->m_Unit && me->m_Unit->skill_level >= me->m_Unit->max_skill_level) {
                    if (auto* b = me->m_SpriteSkillBtn.get()) b->setInteractable(false);
                    if (Ref<GameObject> back = me->GetReturnBackWin())
                        me->OpenWindow(mbWindowController::windowName(*back), {});
                    --me->m_StackCount;
                    me->startRoutine(me->WaitOpenDirection());
                }
            });
            co_return;
        }
    }
    if (auto* filter = m_FilterObj.get()) filter->setActive(false);
    m_BackButton = true;
    if (holder) holder->gameObject().setActive(false);
    if (m_Unit && m_Unit->skill_level >= m_Unit->max_skill_level) {
        if (auto* b = m_SpriteSkillBtn.get()) b->setInteractable(false);
        if (Ref<GameObject> back = GetReturnBackWin()) OpenWindow(mbWindowController::windowName(*back), {});
        --m_StackCount;
        startRoutine(WaitOpenDirection());
    }
}

void mbWindow_UnitDetail::refreshSpriteSigns() {
    if (!m_SkillSpriteInfo) return;
    bool timed = false;
    for (const auto& sprite : m_SkillSpriteInfo->sprite_list)
        if (!sprite.limitDate().empty() && sprite.has_count > 0) timed = true;
    for (const auto& sign : m_SpriteSignObj)
        if (auto* s = sign.get()) s->setActive(timed);
}

// ---------------------------------------------------------------- replies

void mbWindow_UnitDetail::onFailedLookNewUnit(int errorCode) {
    logError(errorCode);
}

void mbWindow_UnitDetail::onSuccessAddExpSpriteCompose(Network::cReply<Network::cUnitAddExpInfo> info) {
    if (!m_Unit || !info) return;
    cNetworkListenerManager::getUserCoinInfo(this);
    cNetworkListenerManager::getUserUnitInfo(this, m_Unit->unit_id);
    closeLoading();
    startRoutine(NewLevelUpAction(*info));
}

void mbWindow_UnitDetail::onFailedAddExpSpriteCompose(int errorCode) {
    logError(errorCode);
    recoverFromCompose();
}

void mbWindow_UnitDetail::onSuccessAddSkillExpSpriteCompose(Network::cReply<Network::cUnitAddExpInfo> info) {
    if (!m_Unit || !info) return;
    cNetworkListenerManager::getUserCoinInfo(this);
    cNetworkListenerManager::getUserUnitInfo(this, m_Unit->unit_id);
    closeLoading();
    startRoutine(NewSkillLevelUpAction(*info));
}

void mbWindow_UnitDetail::onFailedAddSkillExpSpriteCompose(int errorCode) {
    logError(errorCode);
    recoverFromCompose();
}

void mbWindow_UnitDetail::onSuccessExtendSlotSpriteCompose() {
    m_Composing = false;
    if (!m_Unit) return;
    cNetworkListenerManager::getUserCoinInfo(this);
    cNetworkListenerManager::getUserUnitInfo(this, m_Unit->unit_id);
    cNetworkListenerManager::getSlotSpriteComposeInfo(this, m_Unit->unit_id);
    closeLoading();
}

void mbWindow_UnitDetail::onFailedExtendSlotSpriteCompose(int errorCode) {
    logError(errorCode);
    recoverFromCompose();
}

void mbWindow_UnitDetail::onSuccessGetUserCoinInfo(Network::cReply<Network::cCoinInfo> coinInfo) {
    if (coinInfo) session().setCoin(coinInfo->coin);
}

void mbWindow_UnitDetail::onFailedGetUserCoinInfo(int errorCode) {
    logError(errorCode);
}

void mbWindow_UnitDetail::onSuccessGetUserUnitInfo(Network::cReply<cUnitData> unitData) {
    if (!unitData) return;
    if (auto& units = session().unitList) units->updateUnitInfo(unitData.get());
    // The wearer of a moved accessory comes first and only refreshes the unit list.
    if (m_ChangeUnitId >= 1 && unitData->unit_id == m_ChangeUnitId) {
        m_ChangeUnitId = -1;
        return;
    }
    // A reply for another unit than the one shown only refreshes the unit list.
    if (!m_Unit || unitData->unit_id != m_Unit->unit_id) return;
    m_Unit = std::make_shared<cUnitData>(*unitData);
    UI::cSkillUtil::setUnit(m_Unit);
    cNetworkListenerManager::GetUserItemList(this);
}

void mbWindow_UnitDetail::onFailedGetUserUnitInfo(int errorCode) {
    closeLoading();
    logError(errorCode);
    m_UpdateFailed = true;
}

void mbWindow_UnitDetail::onSuccessGetUserItemList(Network::cReply<Network::cItemInfoList> itemList) {
    if (!m_UnitDetailMain || !UI::cSkillUtil::Unit()) return;
    m_ItemListFailed = false;
    closeLoading();
    m_ItemList = itemList;
    Display();
}

void mbWindow_UnitDetail::onFailedGetUserItemList(int errorCode) {
    closeLoading();
    logError(errorCode);
    m_UpdateFailed = true;
    m_ItemListFailed = !m_ItemList;
}

void mbWindow_UnitDetail::onSuccessGetExpSpriteComposeInfo(
    Network::cReply<Network::cExpSpriteComposeInfo> info) {
    if (!info) return;
    m_ExpSpriteInfo = info;
    if (m_IsExpSpriteUpdate) {
        if (auto* list = currentList()) list->SetExpCompose(m_Unit, info, false);
        m_IsExpSpriteUpdate = false;
    }
}

void mbWindow_UnitDetail::onFailedGetExpSpriteComposeInfo(int errorCode) {
    logError(errorCode);
    m_ExpSpriteInfoFailed = true;
    m_IsExpSpriteUpdate = false;
}

void mbWindow_UnitDetail::onSuccessGetSkillExpSpriteComposeInfo(
    Network::cReply<Network::cSkillExpSpriteComposeInfo> info) {
    if (!m_UnitDetailMain || !info) return;
    const bool fresh = info != m_SkillSpriteInfo;
    m_SkillSpriteInfo = info;
    if (fresh) refreshSpriteSigns();
    if (m_IsSkillSpriteUpdate) {
        if (auto* list = currentList()) list->SetSkillCompose(m_Unit, info, false);
        m_IsSkillSpriteUpdate = false;
    }
}

void mbWindow_UnitDetail::onFailedGetSkillExpSpriteComposeInfo(int errorCode) {
    logError(errorCode);
    m_SkillSpriteInfoFailed = true;
    m_IsSkillSpriteUpdate = false;
}

void mbWindow_UnitDetail::onSuccessGetSlotSpriteComposeInfo(
    Network::cReply<Network::cSlotSpriteComposeInfo> info) {
    if (!m_UnitDetailMain || !info) return;
    m_SlotInfo = info;
    refreshSlotSign();
    SetEquipSlots();
}

void mbWindow_UnitDetail::refreshSlotSign() {
    bool timed = false;
    if (m_SlotInfo)
        for (const auto& sprite : m_SlotInfo->sprite_list)
            if (!sprite.limitDate().empty() && sprite.has_count > 0) timed = true;
    if (auto* sign = m_SlotSignObj.get()) sign->setActive(timed);
}

void mbWindow_UnitDetail::onFailedGetSlotSpriteComposeInfo(int errorCode) {
    logError(errorCode);
    m_SlotInfoFailed = true;
}

// ---------------------------------------------------------------- paging

std::vector<int64_t> mbWindow_UnitDetail::pageList() const {
    std::vector<int64_t> ids;
    for (int64_t id : m_ShowUnitIds)
        if (id > 0) ids.push_back(id);
    if (!ids.empty()) return ids;
    const auto& units = session().unitListSort ? session().unitListSort : session().unitList;
    if (units)
        for (const cUnitData& unit : units->unit_list) ids.push_back(unit.unit_id);
    return ids;
}

void mbWindow_UnitDetail::OnClick_Switch(int step) {
    std::vector<int64_t> ids = pageList();
    if (ids.size() < 2 || !m_Unit) return;
    auto at = std::find(ids.begin(), ids.end(), m_Unit->unit_id);
    int64_t index = at == ids.end() ? 0 : at - ids.begin();
    const int64_t n = static_cast<int64_t>(ids.size());
    index = ((index + step) % n + n) % n;
    SwitchDetail(ids[static_cast<size_t>(index)]);
}

void mbWindow_UnitDetail::SwitchDetail(int64_t next) {
    // One switch at a time, and none while a compose runs.
    if (!m_Unit || m_Composing || m_IsDetailSwipe) return;
    startRoutine(SwitchDetailRoutine(next));
}

Routine mbWindow_UnitDetail::SwitchDetailRoutine(int64_t next) {
    m_IsDetailSwipe = true;
    m_BackButton = false;
    if (auto& units = session().unitList) units->updateUnitInfo(m_Unit.get());
    refreshShortcutNumbers();
    auto page = m_UnitDetailMain ? m_UnitDetailMain->getComponent<mbViewDirection>() : Ref<mbViewDirection>();
    if (page) page->startDirection(false, false, false);
    const bool other = next != m_Unit->unit_id;
    if (other) {
        Common::cUnitScreenShot::Unload(static_cast<int>(m_Unit->unit_id));
        Common::cCutinUnitIcon::Unload(static_cast<int>(m_Unit->unit_id));
    }
    while (page && page->isRunDirection()) co_await nextFrame();
    auto models = m_BGModelParent ? m_BGModelParent->getComponent<mbViewDirection>() : Ref<mbViewDirection>();
    while (models && models->isRunDirection()) co_await nextFrame();
    if (other) {
        if (auto* parent = m_3DCharaParent.get())
            for (Transform* child : parent->transform().children())
                destroy(Ref<GameObject>(&child->gameObject()));
        m_3DChara = {};
        if (m_PlayVoice != eVoiceKind::None) {
            if (cVoice::IsPlaying(static_cast<int>(m_Unit->unit_id), m_PlayVoice))
                cVoice::Stop(static_cast<int>(m_Unit->unit_id), m_PlayVoice);
            cVoice::Unload();
            Sys::cResources::UnloadUnusedAssets(false);
        }
        m_PlayVoice = eVoiceKind::None;
        chooseUnit(next);
        // The old model leaves its parent only at the end of the frame.
        co_await nextFrame();
    }
    showUnit(next);
    m_SelectSlot = -1;
    m_ChangeUnitId = -1;
    m_StackCount = 0;
    m_IsOpenCommon = false;
    m_IsOverLimit = false;
    m_KeepWindow = {};
    put(m_RestExpTxt, "");
    put(m_RestSkillExpTxt, "");
    m_ExpSpriteInfo = nullptr;
    m_SkillSpriteInfo = nullptr;
    if (auto* picture = m_LargeIcon.get()) picture->setUnit(m_Unit ? m_Unit->unit_id : 0, true);
    while (m_LargeIcon && m_LargeIcon->IsLoading()) co_await nextFrame();
    if (auto* sign = m_SlotSignObj.get()) sign->setActive(false);
    m_SlotInfo = nullptr;
    SetEquipSlots();
    if (m_Unit) {
        cNetworkListenerManager::getSlotSpriteComposeInfo(this, m_Unit->unit_id);
        cNetworkListenerManager::getSkillSpriteComposeInfo(this, m_Unit->unit_id);
    }
    co_await nextFrame();
    SetInitDisplay();
    if (!m_Info.empty() && m_Info[0] && !m_Info[0]->activeSelf()) OnClick_Info(0);
    // The model's load has ended, with or without a model: a unit whose model cannot be made is
    // shown all the same.
    while (!m_ModelLoadEnded) co_await nextFrame();
    if (auto* holder = m_BGModelParent.get())
        for (const Ref<Picture>& image : holder->getComponentsInChildren<Picture>(true))
            if (image->gameObject().name() == "Image-BG") image->setEnabled(true);
    if (auto* main = m_UnitDetailMain.get()) main->setActive(true);
    if (page) page->startDirection(true, false, false);
    Init3DCharaMotion();
    while (page && page->isRunDirection()) co_await nextFrame();
    m_BackButton = true;
    while (!UI::cSkillUtil::IsOK()) co_await nextFrame();
    if (m_Unit) SetBasicInfo();
    m_IsDetailSwipe = false;
}

namespace {

Sys::cGlobalValue& rankSession() {
    return Sys::cGlobalValue::instance();
}

void rankLogError(int errorCode) {
    Sys::cDebug::LogError(Network::cErrorCode::GetErrorInfo(errorCode));
}

void rankShow(const Ref<GameObject>& object, bool on) {
    if (auto* o = object.get()) o->setActive(on);
}

}  // namespace

// ---------------------------------------------------------------- over limit

void mbWindow_UnitDetail::openCommon(const std::string& title, const std::string& text,
                                     std::function<void()> confirm) {
    ++m_StackCount;
    OpenWindow("Common", windowObj());
    Ref<GameObject> window = windowObj();
    auto dialog = window ? window->getComponent<mbWindow_CommonDialog>() : Ref<mbWindow_CommonDialog>();
    m_IsOpenCommon = true;
    Sys::mbBackButtonManager::enableBackButton(false);
    if (dialog) {
        dialog->setText(title, text);
        dialog->setTapFunction(std::move(confirm), "", false);
    }
    if (window) window->transform().setAsLastSibling();
}

void mbWindow_UnitDetail::OnClick_OverLimitConfirm() {
    if (!m_Unit || m_Unit->overlimit_count >= m_Unit->max_over_limit) return;
    cNetworkListenerManager::getOverLimitItem(this, m_Unit->unit_id);
    openLoading();
    if (auto* filter = m_FilterObj.get()) filter->setActive(true);
}

void mbWindow_UnitDetail::onSuccessGetOverLimitItem(Network::cReply<Network::cOverLimitCostList> list) {
    if (list) startRoutine(OpenOverLimitWindow(*list));
}

void mbWindow_UnitDetail::onFailedGetOverLimitItem(int errorCode) {
    closeLoading();
    rankLogError(errorCode);
    if (auto* filter = m_FilterObj.get()) filter->setActive(false);
}

Routine mbWindow_UnitDetail::OpenOverLimitWindow(Network::cOverLimitCostList list) {
    if (!m_ItemList && !m_ItemListFailed) cNetworkListenerManager::GetUserItemList(this);
    // Without the owned items the panel cannot tell what is lacking: a failed list opens nothing.
    while ((!m_ItemList && !m_ItemListFailed) || !Common::cMaterialIcon::IsDownloaded()) co_await nextFrame();
    closeLoading();
    if (auto* filter = m_FilterObj.get()) filter->setActive(false);
    if (!m_ItemList || !m_Unit) co_return;
    OpenWindow(WINDOW_OVER_LIMIT, {});
    if (Ref<GameObject> panel = windowObj())
        if (auto info = panel->getComponentInChildren<UI::mbUI_OverLimitInfo>(true))
            info->SetDisplay(list, *m_Unit, m_ItemList.get());
}

void mbWindow_UnitDetail::OnClick_OverLimit() {
    if (m_IsOverLimit || !m_Unit) return;
    m_IsOverLimit = true;
    Ref<GameObject> panel = windowObj();
    auto info =
        panel ? panel->getComponentInChildren<UI::mbUI_OverLimitInfo>(true) : Ref<UI::mbUI_OverLimitInfo>();
    const bool levelled = m_Unit->level >= m_Unit->max_level;
    const bool runes = info && info->IsEnoughRune();
    if (levelled && runes) {
        Sys::cSe::PlayOneShot(Sys::eSeId::UI_PUB_execution);
        cNetworkListenerManager::overLimit(this, m_Unit->unit_id);
        openLoading();
        startRoutine(ClassChangeFadeOut());
        return;
    }
    Sys::cSe::PlayOneShot(Sys::eSeId::UI_PUB_tap_general);
    m_KeepWindow = panel;
    if (auto* w = mbWindowController::instance()) w->setWindowObj({});
    const char* key = !levelled && !runes ? "Error_OverLimitNotEnoughLevelAndRune"
                      : !levelled         ? "Error_OverLimitNotEnoughLevel"
                                          : "Error_OverLimitNotEnoughRune";
    Ref<mbWindow_UnitDetail> self(this);
    openCommon(GM::cLocalize::Get("UnitDetail_OverLimitErrorTitleText"), GM::cLocalize::Get(key), [self] {
        auto* me = self.get();
        if (!me) return;
        if (auto* w = mbWindowController::instance()) w->setWindowObj(me->m_KeepWindow);
        me->m_KeepWindow = {};
        me->m_IsOverLimit = false;
        me->m_IsOpenCommon = false;
        --me->m_StackCount;
    });
}

void mbWindow_UnitDetail::onSuccessOverLimit(Network::cReply<cUnitData> unitData) {
    if (!unitData) return;
    if (auto& units = rankSession().unitList) units->updateUnitInfo(unitData.get());
    if (!m_Unit || unitData->unit_id != m_Unit->unit_id) return;
    m_Unit = std::make_shared<cUnitData>(*unitData);
    UI::cSkillUtil::setUnit(m_Unit);
    cNetworkListenerManager::GetUserItemList(this);
}

void mbWindow_UnitDetail::onFailedOverLimit(int errorCode) {
    closeLoading();
    rankLogError(errorCode);
    m_IsOverLimit = false;
    m_KeepWindow = windowObj();
    if (auto* w = mbWindowController::instance()) w->setWindowObj({});
    const char* key = errorCode == Network::cErrorCode::Error_ItemNotEnough ? "Error_OverLimitNotEnoughRune"
                      : errorCode == Network::cErrorCode::Error_LevelNotEnough
                          ? "Error_OverLimitNotEnoughLevel"
                          : "Error_NetworkConnectionFailed";
    Ref<mbWindow_UnitDetail> self(this);
    openCommon(GM::cLocalize::Get("UnitDetail_OverLimitErrorTitleText"), GM::cLocalize::Get(key), [self] {
        auto* me = self.get();
        if (!me) return;
        if (auto* w = mbWindowController::instance()) w->setWindowObj(me->m_KeepWindow);
        me->m_KeepWindow = {};
        me->m_IsOpenCommon = false;
        me->m_IsOverLimit = false;
        me->m_BackButton = true;
        cVoice::Unload();
        --me->m_StackCount;
    });
}

// After an over-limit or grade-up request: a new over-limit count fades the panel out and plays
// the presentation; a refused request (which clears `m_IsOverLimit`) or a grade up, which keeps
// the count, ends here.
Routine mbWindow_UnitDetail::ClassChangeFadeOut() {
    if (!m_Unit) co_return;
    const int unitId = static_cast<int>(m_Unit->unit_id);
    if (!Sys::cDebugSetting::isNoVoice()) cVoice::Preload(unitId, eVoiceKind::Overlimit);
    if (m_PlayVoice != eVoiceKind::None && cVoice::IsPlaying(unitId, m_PlayVoice))
        cVoice::Stop(unitId, m_PlayVoice);
    const int64_t before = m_Unit->overlimit_count;
    m_BackButton = false;
    while (m_Unit && m_Unit->overlimit_count == before) {
        if (!m_IsOverLimit) co_return;
        co_await nextFrame();
    }
    closeLoading();
    rankShow(m_UnitDetailMain, false);
    rankShow(m_CenterBGObj, false);
    setLargePictureEnabled(false);
    Ref<GameObject> panel = windowObj();
    GameObject* body =
        panel && panel->transform().childCount() > 1 ? &panel->transform().child(1).gameObject() : nullptr;
    if (body) body->setActive(false);
    Ref<Picture> faded = panel ? panel->getComponentInChildren<Picture>(true) : Ref<Picture>();
    const Color start = faded ? faded->color() : Color{};
    for (float t = 0; faded && t < m_FadeTime; t += Engine::current().time().deltaTime()) {
        Color c = start;
        c.a = start.a * (1 - t / m_FadeTime);
        faded->setColor(c);
        co_await nextFrame();
    }
    OpenWindow(WINDOW_CLASS_CHANGE_ACTION, {});
    Ref<GameObject> presentation = windowObj();
    auto action = presentation ? presentation->getComponentInChildren<UI::mbUI_ClassChangeAction>(true)
                               : Ref<UI::mbUI_ClassChangeAction>();
    if (action && m_Unit) action->SetDisplay(*m_Unit);
    Display();
    if (faded) faded->setColor(start);
    if (body) body->setActive(true);
    co_await nextFrame();
    rankShow(m_BGModelParent, false);
    for (;;) {
        if (m_UnitDetailMain && m_UnitDetailMain->activeSelf()) break;
        auto animator =
            action && action->m_PosObj ? action->m_PosObj->getComponent<Animator>() : Ref<Animator>();
        if (!animator || animator->normalizedTime() >= 0.55f) {
            if (!Sys::cDebugSetting::isNoVoice()) cVoice::Play(unitId, eVoiceKind::Overlimit);
            break;
        }
        co_await nextFrame();
    }
}

void mbWindow_UnitDetail::OnClick_BackAction() {
    setLargePictureEnabled(true);
    if (Ref<GameObject> current = windowObj()) {
        current->setActive(false);
        if (auto action = current->getComponentInChildren<UI::mbUI_ClassChangeAction>(true))
            action->SkipProcess();
    }
    if (auto* w = mbWindowController::instance()) w->setWindowObj(m_ParentWin);
    showPageAgain();
    m_IsOverLimit = false;
    m_BackButton = true;
    cVoice::StopAll();
    cVoice::Unload();
}

void mbWindow_UnitDetail::showPageAgain() {
    rankShow(m_UnitDetailMain, true);
    rankShow(m_CenterBGObj, true);
    rankShow(m_BGModelParent, true);
    if (auto* parent = m_3DCharaParent.get())
        if (auto animator = parent->getComponent<Animator>()) animator->setTrigger("Ingauge");
    if (auto* parent = m_3DCharaParent.get()) cUnitModelLoader::PoseAll(*parent);
}

// ---------------------------------------------------------------- rarity up

void mbWindow_UnitDetail::OnClick_RarityUp() {
    if (!m_Unit) return;
    ++m_StackCount;
    OpenWindow(WINDOW_RARITYUP, windowObj());
    if (Ref<GameObject> panel = windowObj())
        if (auto info = panel->getComponentInChildren<UI::mbUI_RarityUpInfo>(true)) info->SetDisplay(m_Unit);
}

void mbWindow_UnitDetail::OnClick_ActionRarityUp() {
    if (!m_Unit) return;
    OnClick_Back();
    if (Ref<GameObject> current = windowObj(); current && current->transform().childCount() > 0)
        current->transform().child(0).gameObject().setActive(false);
    cNetworkListenerManager::rarityUp(this, m_Unit->unit_id);
    openLoading();
    m_BackButton = false;
}

void mbWindow_UnitDetail::onSuccessRarityUp(Network::cReply<cUnitData> unitData) {
    if (!unitData || !m_Unit) return;
    cUnitData before = *m_Unit;
    m_Unit = std::make_shared<cUnitData>(*unitData);
    UI::cSkillUtil::setUnit(m_Unit);
    startRoutine(RarityUpAction(std::move(before)));
}

Routine mbWindow_UnitDetail::RarityUpAction(cUnitData before) {
    co_await nextFrame();
    closeLoading();
    if (auto* main = m_UnitDetailMain.get(); main && main->transform().childCount() > 1)
        main->transform().child(1).gameObject().setActive(false);
    if (auto* models = m_BGModelParent.get(); models && models->transform().childCount() > 0)
        models->transform().child(0).gameObject().setActive(false);
    OpenWindow(WINDOW_RARITY_UP_ACTION, {});
    if (Ref<GameObject> presentation = windowObj())
        if (auto action = presentation->getComponentInChildren<UI::mbUI_RarityUp>(true); action && m_Unit)
            action->SetDisplay(*m_Unit, before);
    SetBasicInfo();
    SetLimitBreakInfo();
    SetUnitRarityStar();
}

void mbWindow_UnitDetail::OnClick_BackActionRarityUp() {
    if (Ref<GameObject> current = windowObj()) current->setActive(false);
    if (auto* w = mbWindowController::instance()) w->setWindowObj(m_ParentWin);
    // What the presentation hid by its place under the page comes back with the page.
    if (auto* main = m_UnitDetailMain.get(); main && main->transform().childCount() > 1)
        main->transform().child(1).gameObject().setActive(true);
    if (auto* models = m_BGModelParent.get(); models && models->transform().childCount() > 0)
        models->transform().child(0).gameObject().setActive(true);
    showPageAgain();
    m_BackButton = true;
    // A rarity up may raise the unit's cost above what its party may field.
    CostOver();
}

void mbWindow_UnitDetail::onFailedRarityUp(int errorCode) {
    closeLoading();
    rankLogError(errorCode);
    // The refused request leaves the window as it was before it.
    if (Ref<GameObject> current = windowObj(); current && current->transform().childCount() > 0)
        current->transform().child(0).gameObject().setActive(true);
    m_BackButton = true;
}

Routine mbWindow_UnitDetail::CoTuto() {
    for (;;) {
        Ref<GameObject> current = windowObj();
        if (current && current.get() == &gameObject()) break;
        co_await nextFrame();
    }
    co_await Story::mbUI_Tutorial::CoCreate(GM::eTutorialType::RarityUpFirst, 1, {}, -1, false);
}

// ---------------------------------------------------------------- grade up

void mbWindow_UnitDetail::OnClick_GradeUp() {
    if (!m_Unit) return;
    ++m_StackCount;
    OpenWindow("ClassChange", windowObj());
    if (Ref<GameObject> panel = windowObj())
        if (auto info = panel->getComponentInChildren<UI::mbUI_GradeUpInfo>(true)) info->SetDisplay(m_Unit);
}

void mbWindow_UnitDetail::OnClick_DecideGradeUp() {
    if (!m_Unit || m_IsOverLimit) return;
    cNetworkListenerManager::gradeUp(this, m_Unit->unit_id);
    startRoutine(ClassChangeFadeOut());
}

void mbWindow_UnitDetail::onSuccessGradeUp(Network::cReply<cUnitData> unitData) {
    if (!unitData) return;
    if (auto& units = rankSession().unitList) units->updateUnitInfo(unitData.get());
    if (!m_Unit || unitData->unit_id != m_Unit->unit_id) return;
    m_Unit = std::make_shared<cUnitData>(*unitData);
    UI::cSkillUtil::setUnit(m_Unit);
    // The grade up has no presentation: the page shows the new record and the window is usable.
    Display();
    OnClick_Back();
    m_BackButton = true;
}

void mbWindow_UnitDetail::onFailedGradeUp(std::vector<int> errorCodes) {
    for (int code : errorCodes) rankLogError(code);
    m_BackButton = true;
}

// ---------------------------------------------------------------- voices

bool mbWindow_UnitDetail::IsPlayVoiceAction2() const {
    if (!m_Unit) return false;
    const auto skill = static_cast<int>(m_Unit->action_skill.skill_id);
    return skill == 13 || skill == 48;
}

void mbWindow_UnitDetail::SetVoiceType() {
    if (m_Unit) m_PlayVoice = UI::cUnitSkillTexts::NextVoice(m_PlayVoice, *m_Unit);
}

void mbWindow_UnitDetail::OnClick_Voice() {
    if (!m_Unit) return;
    if (!cVoice::IsPlaying(static_cast<int>(m_Unit->unit_id), m_PlayVoice))
        startRoutine(PlayVoiceAction());
    else
        m_IsClickVoice = true;
}

Routine mbWindow_UnitDetail::PlayVoiceAction() {
    return UI::PlayVoiceCycle([] { return m_Unit ? static_cast<int>(m_Unit->unit_id) : 0; },
                              [this] {
                                  SetVoiceType();
                                  return m_PlayVoice;
                              },
                              &m_IsClickVoice);
}

// ---------------------------------------------------------------- leaving

void mbWindow_UnitDetail::OnClick_Return() {
    if (!m_BackButton) return;
    m_BackButton = false;
    if (m_Unit)
        if (auto& units = session().unitList) units->updateUnitInfo(m_Unit.get());
    UI::cSkillUtil::setUnit(nullptr);
    if (auto* views = mbViewController::instance()) views->SetRendererEnable(true);
    refreshShortcutNumbers();
    if (m_Unit) {
        Common::cUnitScreenShot::Unload(static_cast<int>(m_Unit->unit_id));
        Common::cCutinUnitIcon::Unload(static_cast<int>(m_Unit->unit_id));
    }
    if (m_PlayVoice != eVoiceKind::None && m_Unit) {
        if (cVoice::IsPlaying(static_cast<int>(m_Unit->unit_id), m_PlayVoice))
            cVoice::Stop(static_cast<int>(m_Unit->unit_id), m_PlayVoice);
        cVoice::Unload();
        Sys::cResources::UnloadUnusedAssets(false);
    }
    Ref<mbWindow_UnitDetail> self(this);
    Return([self] {
        if (auto* window = self.get()) window->returnEnterDelegate();
    });
}

void mbWindow_UnitDetail::onUpdate() {
    // Back from the unit try-out, whose battle lets the unit icons go as it unloads (after this
    // window is shown again): they come again, and the card is filled anew once they are there.
    if (auto* views = mbViewController::instance();
        views && views->nextView() == eView::TestPlay && m_IconsShown && !Common::cUnitIcon::IsDownloaded()) {
        Common::cUnitIcon::Download();
        m_IconsShown = false;
    }
    if (!m_IconsShown && iconsReady()) {
        m_IconsShown = true;
        Display();
    }
    if (auto* list = currentList()) list->UpdateUseLimitTime();
    // The window keeps the back key to itself.
    if (Sys::mbBackButtonManager::isEnable()) Sys::mbBackButtonManager::enableBackButton(false);
    if (!m_BackButton || directionRunning() || Story::mbUI_Tutorial::IsEnableTutorial() || !Input::backDown())
        return;
    // The back key waits while the loading window is up: the try-out's download, for one, enters
    // the try-out when it ends, and a window closed meanwhile would show its screen beneath it.
    if (auto* windows = mbWindowController::instance(); windows && windows->IsOpenLoading()) return;
    if (m_IsOpenCommon) {
        m_IsOpenCommon = false;
        m_IsOverLimit = false;
        --m_StackCount;
        startRoutine(WaitDirection());
        return;
    }
    if (!backWindow()) OnClick_Return();
}

void mbWindow_UnitDetail::onEnable() {
    // Back from the unit try-out: the black cover that led into it fades out.
    auto* views = mbViewController::instance();
    if (!views || views->nextView() != eView::TestPlay) return;
    Init3DCharaMotion();
    if (auto* black = m_BlackObj.get())
        if (auto direction = black->getComponent<mbViewDirection>())
            direction->startDirection(false, true, false);
}

void mbWindow_UnitDetail::onDestroy() {
    // The picture and the model were lent to the background canvas; they go with the window.
    if (GameObject* models = m_BGModelParent.get(); models && m_UnitDetailMain) {
        models->transform().setParent(&m_UnitDetailMain->transform(), false);
        models->transform().setAsFirstSibling();
    }
    if (auto* main = m_UnitDetailMain.get()) {
        main->setActive(false);
        destroy(m_UnitDetailMain);
    }
    Sys::mbBackButtonManager::enableBackButton(true);
}

}  // namespace Braxo::View
