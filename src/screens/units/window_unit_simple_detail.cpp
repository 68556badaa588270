/*
 * Shows one unit on a detail page with two tabs, its 3D model, a zoomed background view and
 * pop-ups for shot, action skill and bomb, and also closes the item detail window. SetUnit copies
 * a unit into the static m_Unit; when the window starts, onStart falls back to the party leader if
 * nothing was chosen, starts loading the model and has SetInfo fill the page. The pop-ups read the
 * same m_Unit, plus the computed values held by cSkillUtil. While the window is open its
 * background sits under the view controller's canvas, and the back button is handled in onUpdate,
 * so OnClick_Close has to undo both.
 */
#include "screens/units/window_unit_simple_detail.h"

#include <algorithm>
#include <cmath>

#include "battle/party/calc.h"
#include "battle/party/player_information.h"
#include "content/icon_classes.h"
#include "content/icon_manager.h"
#include "content/localize.h"
#include "core/game_manager.h"
#include "core/sound/se.h"
#include "engine/animation/animator.h"
#include "engine/base/format.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/picture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/back_button_manager.h"
#include "framework/view_controller.h"
#include "framework/window_controller.h"
#include "screens/title_home/home_unit_image.h"
#include "screens/units/skill_util.h"
#include "screens/units/unit_detail_common.h"
#include "screens/units/unit_model_loader.h"
#include "screens/units/unit_param_bar.h"
#include "screens/units/unit_skill_texts.h"
#include "server/global_value.h"
#include "server/records/unit_records.h"

namespace Braxo::View {

using GM::eElement;
using Network::cUnitData;

// Static, so a unit can be chosen before the window exists. It also outlives the window: opening
// it again without calling SetUnit shows the last unit, because onStart replaces only a null
// record or one whose unit_id is 0.
std::shared_ptr<cUnitData> mbWindow_UnitSimpleDetail::m_Unit = std::make_shared<cUnitData>();

namespace {

// These feed sizeBox: a box is kBoxHeight tall for text of up to one line, kLineHeight, and grows
// by whatever height goes beyond that line.
constexpr float kBoxWidth = 562;
constexpr float kBoxHeight = 160;
constexpr float kLineHeight = 23;

// This and the helpers below accept an empty reference and do nothing, so a widget that is not
// linked is skipped and the rest of the page is still filled.
void sdText(const Ref<Text>& text, const std::string& value) {
    if (auto* t = text.get()) t->setText(value);
}

void sdShow(const Ref<GameObject>& object, bool on) {
    if (auto* o = object.get()) o->setActive(on);
}

// The material and the sprite are looked up under the same name and set together, so the picture
// does not draw a new sprite with the material of the old one.
void sdUiSprite(Picture* image, const std::string& name) {
    if (!image) return;
    image->setMaterial(Common::cUIAtlas::GetMaterial(name));
    image->setSprite(Common::cUIAtlas::GetSprite(name));
}

// The tab that is on is made non-interactable, so pressing the tab already shown does nothing; the
// other one stays pressable.
void sdTab(const Ref<Button>& tab, bool on) {
    auto* button = tab.get();
    if (!button) return;
    if (auto image = button->gameObject().getComponent<Picture>())
        Common::cIconManager::GetOnOFFButtonBg(image.get(), on);
    button->setInteractable(!on);
}

// The number is formatted into a sprite name by onStart, so Flame gives "Unit039". An element
// outside the five cases gives 0, which becomes "Unit000".
int elementBackground(eElement element) {
    switch (element) {
        case eElement::Flame:
            return 39;
        case eElement::Aqua:
            return 38;
        case eElement::Breeze:
            return 40;
        case eElement::Light:
            return 41;
        case eElement::Dark:
            return 42;
        default:
            return 0;
    }
}

// Numbers the label sprites the same way as the backgrounds, so Aqua gives "Unit025". Here -1
// means there is no label, and SetInfo tests for it before it builds a name.
int elementLabel(eElement element) {
    switch (element) {
        case eElement::Flame:
            return 27;
        case eElement::Aqua:
            return 25;
        case eElement::Breeze:
            return 26;
        case eElement::Light:
            return 28;
        case eElement::Dark:
            return 29;
        default:
            return -1;
    }
}

// Gives the progress of now between two thresholds: 150 between 100 and 300 is 50 / 200 = 0.25. An
// empty or reversed range gives 0, which also avoids a division by zero. The result is not
// clamped, so a value below from comes out negative and one past to comes out above 1.
float fraction(int64_t now, int64_t from, int64_t to) {
    return to > from ? static_cast<float>(now - from) / static_cast<float>(to - from) : 0.0f;
}

mbViewController* sdViews() {
    return mbViewController::instance();
}

}  // namespace

// Pairs each name with a member or handler. The compiler does not compare the string with the
// pointer beside it, so a misspelt name or a swapped pair still builds.
void mbWindow_UnitSimpleDetail::describe(Type<mbWindow_UnitSimpleDetail>& type) {
    type.link("m_MainObj", &mbWindow_UnitSimpleDetail::m_MainObj);
    type.link("m_SupplementaryObj", &mbWindow_UnitSimpleDetail::m_SupplementaryObj);
    type.link("m_ElementBg", &mbWindow_UnitSimpleDetail::m_ElementBg);
    type.link("m_CenterBg", &mbWindow_UnitSimpleDetail::m_CenterBg);
    type.link("m_3DHolder", &mbWindow_UnitSimpleDetail::m_3DHolder);
    type.link("m_BgContent", &mbWindow_UnitSimpleDetail::m_BgContent);
    type.link("m_LifeGauge", &mbWindow_UnitSimpleDetail::m_LifeGauge);
    type.link("m_AtkGauge", &mbWindow_UnitSimpleDetail::m_AtkGauge);
    type.link("m_ScoreGauge", &mbWindow_UnitSimpleDetail::m_ScoreGauge);
    type.link("m_Name", &mbWindow_UnitSimpleDetail::m_Name);
    type.link("m_Life", &mbWindow_UnitSimpleDetail::m_Life);
    type.link("m_Attack", &mbWindow_UnitSimpleDetail::m_Attack);
    type.link("m_Score", &mbWindow_UnitSimpleDetail::m_Score);
    type.link("m_Level", &mbWindow_UnitSimpleDetail::m_Level);
    type.link("m_LevelMax", &mbWindow_UnitSimpleDetail::m_LevelMax);
    type.link("m_Cost", &mbWindow_UnitSimpleDetail::m_Cost);
    type.link("m_Flavor", &mbWindow_UnitSimpleDetail::m_Flavor);
    type.link("m_ExpBar", &mbWindow_UnitSimpleDetail::m_ExpBar);
    type.link("m_ElementLabel", &mbWindow_UnitSimpleDetail::m_ElementLabel);
    type.link("m_ElementIcon", &mbWindow_UnitSimpleDetail::m_ElementIcon);
    type.link("m_ClassLabel", &mbWindow_UnitSimpleDetail::m_ClassLabel);
    type.link("m_ClassIcon", &mbWindow_UnitSimpleDetail::m_ClassIcon);
    type.link("m_RareStar", &mbWindow_UnitSimpleDetail::m_RareStar);
    type.link("m_RareUpStar", &mbWindow_UnitSimpleDetail::m_RareUpStar);
    type.link("m_StarParent", &mbWindow_UnitSimpleDetail::m_StarParent);
    type.link("m_ShotText", &mbWindow_UnitSimpleDetail::m_ShotText);
    type.link("m_BombText", &mbWindow_UnitSimpleDetail::m_BombText);
    type.link("m_ActionSkillText", &mbWindow_UnitSimpleDetail::m_ActionSkillText);
    type.link("m_PassiveSkillText", &mbWindow_UnitSimpleDetail::m_PassiveSkillText);
    type.link("m_SkillLevelText", &mbWindow_UnitSimpleDetail::m_SkillLevelText);
    type.link("m_SkillExpBar", &mbWindow_UnitSimpleDetail::m_SkillExpBar);
    type.link("m_BasicTab", &mbWindow_UnitSimpleDetail::m_BasicTab);
    type.link("m_SupplementaryTab", &mbWindow_UnitSimpleDetail::m_SupplementaryTab);
    type.link("m_SkillInfo", &mbWindow_UnitSimpleDetail::m_SkillInfo);
    type.link("m_ShotScreenShot", &mbWindow_UnitSimpleDetail::m_ShotScreenShot);
    type.link("m_SkillScreenShot", &mbWindow_UnitSimpleDetail::m_SkillScreenShot);
    type.field("m_ConfirmTxts", &mbWindow_UnitSimpleDetail::m_ConfirmTxts);
    type.field("m_SkillTxts", &mbWindow_UnitSimpleDetail::m_SkillTxts);
    type.link("m_BgButton", &mbWindow_UnitSimpleDetail::m_BgButton);
    type.field("m_ShotButtonImg", &mbWindow_UnitSimpleDetail::m_ShotButtonImg);
    type.field("m_ActionSkillButtonImg", &mbWindow_UnitSimpleDetail::m_ActionSkillButtonImg);
    type.field("m_BombButtonImg", &mbWindow_UnitSimpleDetail::m_BombButtonImg);
    type.method("OnClick_BasicInfo", &mbWindow_UnitSimpleDetail::OnClick_BasicInfo);
    type.method("OnClick_SupplementaryInfo", &mbWindow_UnitSimpleDetail::OnClick_SupplementaryInfo);
    type.method("OnClick_ZoomIn", &mbWindow_UnitSimpleDetail::OnClick_ZoomIn);
    type.method("OnClick_ZoomOut", &mbWindow_UnitSimpleDetail::OnClick_ZoomOut);
    type.method("OnClick_RightInfoButton", &mbWindow_UnitSimpleDetail::OnClick_RightInfoButton);
    type.method("OnClick_SkillDetail", &mbWindow_UnitSimpleDetail::OnClick_SkillDetail);
    type.method("OnClick_BombDetail", &mbWindow_UnitSimpleDetail::OnClick_BombDetail);
    type.method("OnClick_CloseWindow", &mbWindow_UnitSimpleDetail::OnClick_CloseWindow);
    type.method("OnClick_Close", &mbWindow_UnitSimpleDetail::OnClick_Close);
}

// Starts from a fresh record, so a uid the list does not know leaves an empty unit instead of the
// previous one. A unit that is found is copied, and later changes to the list entry do not reach
// the open page.
void mbWindow_UnitSimpleDetail::SetUnit(int64_t uid) {
    m_Unit = std::make_shared<cUnitData>();
    auto& session = Sys::cGlobalValue::instance();
    if (session.unitList)
        if (const cUnitData* unit = session.unitList->getUnitInfo(uid))
            m_Unit = std::make_shared<cUnitData>(*unit);
    // Stays off until OnClick_Close passes true again.
    if (auto* views = sdViews()) views->SetRendererEnableSimpleDetail(false);
    // Requested this early because the pop-ups do not wait for the pictures: they use them only if
    // IsDownloaded says yes at the moment they open.
    Common::cUnitScreenShot::Download(static_cast<int>(uid));
}

int mbWindow_UnitSimpleDetail::GetCorrectionShotLevel(int rarity) {
    return UI::GetCorrectionShotLevel(rarity);
}

// Tells which action skills show a raw parameter (rate 1) and which show a percentage (rate 100).
// OnClick_SkillDetail compares the result with 1.0f; the equality is exact because both results
// are literals that a float holds exactly.
float mbWindow_UnitSimpleDetail::GetSkillValueRate(int aSkill) {
    return aSkill == 6 || aSkill == 7 || aSkill == 8 || aSkill == 31 ? 1.0f : 100.0f;
}

float mbWindow_UnitSimpleDetail::RoundingNum(float num, int digits) {
    return UI::cSkillUtil::RoundingNum(num, digits);
}

void mbWindow_UnitSimpleDetail::onStart() {
    mbWindow_Base::onStart();
    // The window polls the back key itself in onUpdate, so the shared handler is switched off
    // until OnClick_Close enables it again.
    Sys::mbBackButtonManager::enableBackButton(false);
    // No screen of this build chooses a unit before it opens the window: it shows the leader of
    // the current party then.
    auto& session = Sys::cGlobalValue::instance();
    if ((!m_Unit || m_Unit->unit_id == 0) && session.partyList && session.unitList) {
        const int index = session.PartyId();
        const auto& parties = session.partyList->party_list;
        // The sign is tested before the cast, since a negative index turned into size_t would
        // become a huge number.
        if (index >= 0 && static_cast<size_t>(index) < parties.size())
            if (const cUnitData* leader =
                    session.unitList->getUnitInfo(parties[static_cast<size_t>(index)].GetUnitId(0))) {
                m_Unit = std::make_shared<cUnitData>(*leader);
                Common::cUnitScreenShot::Download(static_cast<int>(leader->unit_id));
            }
    }
    // Has to happen before a pop-up is opened, as those take their numbers from
    // cSkillUtil::PlayerInfo().
    if (m_Unit && m_Unit->unit_id > 0) UI::cSkillUtil::setUnit(m_Unit);
    // The model is loaded in a routine, and the page below is filled without depending on its
    // result.
    startRoutine(Load3DChara());
    if (m_Unit)
        sdUiSprite(m_ElementBg ? m_ElementBg->getComponent<Picture>().get() : nullptr,
                   format("Unit{0:D3}", elementBackground(m_Unit->element)));
    // Moves the background out of this window's hierarchy. From here on it no longer goes away
    // with the window, so both zooming in and closing bring it back under the window first.
    if (auto* views = sdViews())
        if (auto canvas = views->getBgCanvas(); canvas && m_BgContent)
            m_BgContent->transform().setParent(&canvas->transform(), false);
    SetInfo();
}

// Keeps the two tabs and their two panels opposite to each other. OnClick_ZoomOut reads the active
// state of m_SkillInfo set here to tell which tab is showing.
void mbWindow_UnitSimpleDetail::showTabs(bool basic) {
    sdTab(m_BasicTab, basic);
    sdTab(m_SupplementaryTab, !basic);
    sdShow(m_SkillInfo, basic);
    sdShow(m_SupplementaryObj, !basic);
}

// Fills the page from m_Unit and opens it on the basic tab. With no unit it returns before
// touching anything, so the widgets keep the contents they had.
void mbWindow_UnitSimpleDetail::SetInfo() {
    if (!m_Unit || m_Unit->unit_id == 0) return;
    const cUnitData& u = *m_Unit;
    showTabs(true);
    sdText(m_Flavor, GM::cLocalize::GetUnitFlavorText(static_cast<int>(u.unit_id)));
    sdShow(m_SupplementaryObj, false);
    if (auto* bar = m_LifeGauge.get()) bar->SetGaugeValue(static_cast<float>(u.life), 1);
    if (auto* bar = m_AtkGauge.get()) bar->SetGaugeValue(static_cast<float>(u.attack), 1);
    if (auto* bar = m_ScoreGauge.get()) bar->SetGaugeValue(u.score_point, 1);
    sdText(m_Name, GM::cLocalize::GetLongName(static_cast<GM::eUnitId>(u.unit_id)));
    if (auto image = gameObject().getComponent<::mbUI_HomeUnitImage>()) image->setUnit(u.unit_id, true);
    // Each button is a list of two pictures: entry 0 is the background, coloured by the unit's
    // element, and entry 1 is the icon. A shorter list or an empty entry skips just that picture.
    // The background comes from the action skill icons for all three buttons, including shot and
    // bomb.
    auto pair = [&u](const std::vector<Ref<Picture>>& images, Ref<Sprite> icon, Ref<Material> material) {
        if (auto* bg = images.size() > 0 ? images[0].get() : nullptr) {
            bg->setMaterial(Common::cActionSkillIcon::GetMaterial(Common::cIconAtlas::INVALID_ID));
            bg->setSprite(Common::cActionSkillIcon::GetBgSprite(u.element));
        }
        if (auto* fg = images.size() > 1 ? images[1].get() : nullptr) {
            fg->setMaterial(std::move(material));
            fg->setSprite(std::move(icon));
        }
    };
    pair(m_ShotButtonImg, Common::cShotIcon::GetSprite(u.shot_type),
         Common::cShotIcon::GetMaterial(Common::cIconAtlas::INVALID_ID));
    pair(m_ActionSkillButtonImg,
         Common::cActionSkillIcon::GetSprite(static_cast<int>(u.action_skill.skill_id)),
         Common::cActionSkillIcon::GetMaterial(Common::cIconAtlas::INVALID_ID));
    pair(m_BombButtonImg, Common::cBombIcon::GetSprite(u.bomb),
         Common::cBombIcon::GetMaterial(Common::cIconAtlas::INVALID_ID));
    sdText(m_Life, std::to_string(u.life));
    sdText(m_Attack, std::to_string(u.attack));
    sdText(m_Score, format("{0:F2}", u.score_point));
    sdText(m_Level, std::to_string(u.level));
    sdText(m_LevelMax, format("/{0}", u.max_level));
    sdText(m_Cost, std::to_string(u.cost));
    // The bar shows progress within the current level, not total experience: it starts from 0 at
    // current_level_exp and is full at next_level_exp.
    if (auto* bar = m_ExpBar.get())
        bar->setFillAmount(fraction(u.exp, u.current_level_exp, u.next_level_exp));
    // The element's label and icon; a unit of no element keeps both as they are, and the rest of
    // the page is filled all the same.
    if (u.element != eElement::Nothing) {
        if (const int label = elementLabel(u.element); label >= 0)
            sdUiSprite(m_ElementLabel.get(), format("Unit{0:D3}", label));
        Common::cIconManager::GetElementIcon(m_ElementIcon.get(), u.element);
    }
    SetClassInfo();
    sdText(m_ActionSkillText, GM::cLocalize::GetActionSkillName(static_cast<int>(u.action_skill.skill_id)));
    // A special spec takes the place of the passive skill's name. Otherwise the passive is the
    // second entry of the skill list, and id 0 is looked up when the list has fewer than two.
    // OnClick_SkillDetail makes the same choice, so the two should change together.
    if (u.spec != GM::eSpecialSpec::None)
        sdText(m_PassiveSkillText, GM::cLocalize::GetSpecialSpecName(static_cast<int>(u.spec)));
    else
        sdText(m_PassiveSkillText,
               GM::cLocalize::GetPassiveSkillName(u.skill.size() > 1 ? u.skill[1].skill : 0,
                                                  GM::eEffectPriority::Small));
    if (auto* bar = m_SkillExpBar.get())
        bar->setFillAmount(fraction(u.skill_exp, u.current_skill_level_exp, u.next_skill_level_exp));
    sdText(m_SkillLevelText, format("LV.{0}", u.skill_level));
    // The stored shot level is shifted by an amount that depends on rarity, so that the lowest
    // level for that rarity reads as 1. With a correction of 3, a shot_level of 3 shows LV.1 and 5
    // shows LV.3.
    sdText(m_ShotText, GM::cLocalize::Get(format("PlayerShotName_{0:D4}", u.shot_type)) +
                           format(" LV.{0}", u.shot_level - GetCorrectionShotLevel(u.getRarity()) + 1));
    sdText(m_BombText, GM::cLocalize::Get(format("BombName_{0:D4}", u.bomb)));
    if (auto* bg = m_BgButton.get())
        if (auto child = bg->gameObject().getComponentInChildren<Picture>(true))
            bg->setTargetGraphic(child.get());
    SetUnitRarityStar();
}

// The icon is requested for whatever class the unit has, but a label is set only for the three
// classes listed; for others the label picture stays as it was.
void mbWindow_UnitSimpleDetail::SetClassInfo() {
    if (!m_Unit) return;
    Common::cIconManager::GetUnitClassIcon(m_ClassIcon.get(), m_Unit->class_);
    int label = -1;
    switch (m_Unit->class_) {
        case GM::eUnitClass::Knight:
            label = 22;
            break;
        case GM::eUnitClass::Hunter:
            label = 23;
            break;
        case GM::eUnitClass::Wizard:
            label = 21;
            break;
        default:
            break;
    }
    if (label < 0 || !m_ClassLabel) return;
    sdUiSprite(m_ClassLabel.get(), format("Unit{0:D3}", label));
    // Takes its size from the current sprite, so it must come after the sprite has been set.
    m_ClassLabel->setNativeSize();
}

// Builds the row of stars by copying two templates: rarity copies of the normal star, then
// rarityup_count copies of the other one. Without the parent, the normal star or a unit nothing is
// built; without the second template only the normal stars appear.
void mbWindow_UnitSimpleDetail::SetUnitRarityStar() {
    auto* parent = m_StarParent.get();
    auto* star = m_RareStar.get();
    auto* upStar = m_RareUpStar.get();
    if (!parent || !star || !m_Unit) return;
    const int rarity = static_cast<int>(m_Unit->rarity);
    const int ups = static_cast<int>(m_Unit->rarityup_count);
    std::vector<Transform*> children = parent->transform().children();
    if (children.size() > 2) {
        if (static_cast<int>(children.size()) == m_Unit->getRarity()) return;
        // Clears the row but keeps the last two children. Copies are inserted as first siblings,
        // so they come before the children that were there already. The vector is a local copy, so
        // destroying objects does not shift the indices of the loop.
        for (size_t i = 0; i + 2 < children.size(); ++i) destroy(Ref<GameObject>(&children[i]->gameObject()));
    }
    auto rect = star->getComponent<RectTransform>();
    const Vector2 origin = rect ? rect->anchoredPosition() : Vector2{};
    const float width = rect ? rect->sizeDelta().x : 0;
    // Slots run to the right from the normal star's own position, one star width apart. With
    // origin.x 10, width 20, rarity 3 and one extra star, the normal stars stand at 10, 30 and 50
    // and the extra one at 70.
    auto place = [&](GameObject& from, int slot) {
        Ref<GameObject> made = instantiate(from, &parent->transform(), false);
        if (!made) return;
        made->transform().setLocalScale(from.transform().localScale());
        made->transform().setLocalRotation(from.transform().localRotation());
        if (auto at = made->getComponent<RectTransform>())
            at->setAnchoredPosition({origin.x + width * static_cast<float>(slot), origin.y});
        // Besides protecting the last two children from the clearing above, this puts every later
        // copy before the earlier ones in sibling order.
        made->transform().setAsFirstSibling();
        made->setActive(true);
    };
    for (int i = 0; i < rarity; ++i) place(*star, i);
    if (upStar)
        for (int i = 0; i < ups; ++i) place(*upStar, rarity + i);
}

// Loads the model and places it in the holder. The result arrives through a shared pointer that
// the routine and the loader both hold, so it stays valid while the routine is suspended.
Routine mbWindow_UnitSimpleDetail::Load3DChara() {
    if (!m_Unit || m_Unit->unit_id == 0) co_return;
    Ref<mbWindow_UnitSimpleDetail> self(this);
    auto made = std::make_shared<Ref<GameObject>>();
    co_await cUnitModelLoader::Load(m_Unit->unit_id, made);
    // The window may have been destroyed during the wait, so no member may be touched until this
    // check has passed.
    if (!self) co_return;
    if (auto* model = made->get()) {
        model->setName(cUnitModelLoader::MODEL_NAME);
        if (auto* holder = m_3DHolder.get()) model->transform().setParent(&holder->transform(), false);
        // Position, rotation and scale are local values, so they are relative to the holder when
        // there is one. The half turn about y makes the model face the other way.
        model->transform().setLocalPosition({150, -210, -100});
        model->transform().setLocalEulerAngles({0, 180, 0});
        model->transform().setLocalScale({55, 55, 55});
        cUnitModelLoader::SetLayer(*model, Sys::eLayer::Player, true);
        // Searches the holder's children, so it finds the model only once that has been parented
        // above.
        Init3DCharaMotion();
    }
}

// Poses the first child of the holder that has an Animator on itself or below it, then stops. It
// does nothing while the model is still loading, which lets OnClick_ZoomOut call it at any time.
void mbWindow_UnitSimpleDetail::Init3DCharaMotion() {
    auto* holder = m_3DHolder.get();
    if (!holder) return;
    for (Transform* child : holder->transform().children())
        if (child->gameObject().getComponentInChildren<Animator>(true)) {
            cUnitModelLoader::Pose(child->gameObject());
            return;
        }
}

void mbWindow_UnitSimpleDetail::OnClick_BasicInfo() {
    showTabs(true);
}

void mbWindow_UnitSimpleDetail::OnClick_SupplementaryInfo() {
    showTabs(false);
}

// Hides everything but the background. That has to come back under this window, and the background
// button is shown with it. m_Zoomed makes the next back press leave the zoom instead of closing
// the window.
void mbWindow_UnitSimpleDetail::OnClick_ZoomIn() {
    m_Zoomed = true;
    sdShow(m_MainObj, false);
    sdShow(m_ElementBg, false);
    sdShow(m_3DHolder, false);
    sdShow(m_CenterBg, false);
    if (auto* content = m_BgContent.get()) content->transform().setParent(&gameObject().transform(), false);
    if (auto* bg = m_BgButton.get()) bg->gameObject().setActive(true);
}

void mbWindow_UnitSimpleDetail::OnClick_ZoomOut() {
    m_Zoomed = false;
    if (auto* views = sdViews())
        if (auto canvas = views->getBgCanvas(); canvas && m_BgContent)
            m_BgContent->transform().setParent(&canvas->transform(), false);
    if (auto* bg = m_BgButton.get()) bg->gameObject().setActive(false);
    sdShow(m_MainObj, true);
    sdShow(m_ElementBg, true);
    sdShow(m_CenterBg, true);
    sdShow(m_3DHolder, true);
    // Only with the basic tab showing is the model posed again and the entry animation triggered.
    // The trigger goes to an Animator on the holder itself, not to the one inside the model.
    if (m_SkillInfo && m_SkillInfo->activeSelf()) {
        Init3DCharaMotion();
        if (auto* holder = m_3DHolder.get())
            if (auto animator = holder->getComponent<Animator>()) animator->setTrigger("Ingauge");
    }
}

// The box of a pop-up's long text grows with it past a line.
void mbWindow_UnitSimpleDetail::sizeBox(Text* text) {
    if (!text) return;
    Transform* box = text->transform().parent();
    auto rect = box ? box->gameObject().getComponent<RectTransform>() : nullptr;
    if (!rect) return;
    const float height = text->preferredHeight();
    // Only the height past the first line is added: text 69 high gives 69 - 23 + 160 = 206, while
    // text of 20 keeps the box at 160. The width is reset to the same value each time.
    rect->setSizeDelta({kBoxWidth, height >= kLineHeight ? height - kLineHeight + kBoxHeight : kBoxHeight});
}

// Shows the shot in the confirm pop-up, which OnClick_BombDetail uses too, so each of them writes
// all three texts to replace what the other left. The int argument is ignored. The pop-up opens
// before the unit is checked, so without a unit it still appears, with its texts unchanged.
void mbWindow_UnitSimpleDetail::OnClick_RightInfoButton(int) {
    auto* w = mbWindowController::instance();
    OpenWindow(WINDOW_CONFIRMSHOOT, w ? w->windowObj() : Ref<GameObject>());
    if (!m_Unit) return;
    const int id = static_cast<int>(m_Unit->unit_id);
    // Until the download has finished the picture keeps what it showed before; opening the pop-up
    // again later picks the screenshot up.
    if (auto* shot = m_ShotScreenShot.get(); shot && Common::cUnitScreenShot::IsDownloaded(id)) {
        shot->setMaterial(Common::cUnitScreenShot::GetMaterial(id));
        shot->setSprite(Common::cUnitScreenShot::GetShotSprite(id));
    }
    auto at = [this](size_t i) { return i < m_ConfirmTxts.size() ? m_ConfirmTxts[i].get() : nullptr; };
    if (auto* t = at(0)) t->setText(GM::cLocalize::Get("UnitDetail_ShotText2"));
    if (auto* t = at(1)) t->setText(GM::cLocalize::Get(format("PlayerShotName_{0:D4}", m_Unit->shot_type)));
    const auto& info = UI::cSkillUtil::PlayerInfo();
    if (auto* t = at(2)) {
        t->setText(info ? UI::cUnitSkillTexts::ShotPercentDescription(*m_Unit, *info) : std::string());
        sizeBox(t);
    }
}

// Fills m_SkillTxts by position: 0 is the action skill's description, 1 its name, 2 a heading, 3
// the passive's description and 4 its name. A list that is too short simply loses its last texts.
void mbWindow_UnitSimpleDetail::OnClick_SkillDetail() {
    auto* w = mbWindowController::instance();
    OpenWindow(WINDOW_SKILLDETAIL, w ? w->windowObj() : Ref<GameObject>());
    if (!m_Unit) return;
    const cUnitData& u = *m_Unit;
    const int id = static_cast<int>(u.unit_id);
    if (auto* shot = m_SkillScreenShot.get(); shot && Common::cUnitScreenShot::IsDownloaded(id)) {
        shot->setMaterial(Common::cUnitScreenShot::GetMaterial(id));
        shot->setSprite(Common::cUnitScreenShot::GetSkillSprite(id));
    }
    const auto& info = UI::cSkillUtil::PlayerInfo();
    auto at = [this](size_t i) { return i < m_SkillTxts.size() ? m_SkillTxts[i].get() : nullptr; };
    const int skill = static_cast<int>(u.action_skill.skill_id);
    float value = 0;
    if (info)
        value = GetSkillValueRate(skill) == 1.0f
                    ? RoundingNum(info->actionParam.empty() ? 0.0f : info->actionParam[0], 2)
                    : std::round(info->powerOfSkill1 * 100);
    // The localized description serves as the format string, and the value goes into its
    // placeholder.
    if (auto* t = at(0)) t->setText(format(GM::cLocalize::GetActionSkillDescription(skill), value));
    if (auto* t = at(1)) t->setText(GM::cLocalize::GetActionSkillName(skill));
    if (auto* t = at(2)) t->setText(GM::cLocalize::Get("UnitDetail_ActionSkillText2"));
    const int passive = u.skill.size() > 1 ? u.skill[1].skill : 0;
    if (auto* t = at(3)) {
        if (u.spec != GM::eSpecialSpec::None) {
            t->setText(GM::cLocalize::GetSpecialSpecDescription(static_cast<int>(u.spec)));
        } else {
            float effect = 0;
            if (info && !info->passiveSkills.empty()) {
                const auto& p = info->passiveSkills[0];
                effect = RoundingNum(Play::cCalc::GetSkillEffect(p.befv, p.mefv, p.pslv), 2);
            }
            t->setText(format(GM::cLocalize::GetPassiveSkillDescription(passive), effect));
        }
        // Must run before the boxes are positioned below, because that step reads the height set
        // here.
        sizeBox(t);
    }
    if (auto* t = at(4))
        t->setText(u.spec != GM::eSpecialSpec::None
                       ? GM::cLocalize::GetSpecialSpecName(static_cast<int>(u.spec))
                       : GM::cLocalize::GetPassiveSkillName(passive, GM::eEffectPriority::Small));
    // The action skill's box stands under the passive one's.
    Text* passiveText = at(3);
    Text* actionText = at(0);
    Transform* lower = passiveText ? passiveText->transform().parent() : nullptr;
    Transform* upper = actionText ? actionText->transform().parent() : nullptr;
    auto lowerRect = lower ? lower->gameObject().getComponent<RectTransform>() : nullptr;
    auto upperRect = upper ? upper->gameObject().getComponent<RectTransform>() : nullptr;
    if (lowerRect && upperRect) {
        Vector2 pos = upperRect->anchoredPosition();
        // Half of each box plus a distance of 20 is added to the passive box's y. With that box at
        // y -100 and 206 high, and an action box 160 high, the result is -100 + 103 + 20 + 80 =
        // 103. The gap is exactly 20 when both pivots are centred. The x position is left alone.
        pos.y = lowerRect->anchoredPosition().y + lowerRect->sizeDelta().y / 2 + 20 +
                upperRect->sizeDelta().y / 2;
        upperRect->setAnchoredPosition(pos);
    }
}

void mbWindow_UnitSimpleDetail::OnClick_BombDetail() {
    auto* w = mbWindowController::instance();
    OpenWindow(WINDOW_CONFIRMSHOOT, w ? w->windowObj() : Ref<GameObject>());
    if (!m_Unit) return;
    const int id = static_cast<int>(m_Unit->unit_id);
    if (auto* shot = m_ShotScreenShot.get(); shot && Common::cUnitScreenShot::IsDownloaded(id))
        shot->setMaterial(Common::cUnitScreenShot::GetMaterial(id));
    auto at = [this](size_t i) { return i < m_ConfirmTxts.size() ? m_ConfirmTxts[i].get() : nullptr; };
    if (auto* t = at(0)) t->setText(GM::cLocalize::Get("UnitDetail_BombText2"));
    if (auto* t = at(1)) t->setText(GM::cLocalize::Get(format("BombName_{0:D4}", m_Unit->bomb)));
    const auto& info = UI::cSkillUtil::PlayerInfo();
    if (auto* t = at(2)) {
        // The power is shown as a whole percentage, so 2.5 reads as 250; without player
        // information it reads as 0.
        t->setText(format(GM::cLocalize::GetBombDescription(m_Unit->bomb),
                          info ? std::round(info->powerOfBomb * 100) : 0.0f));
        sizeBox(t);
    }
}

// Closes the pop-up on top. The current window is hidden first, because after setWindowObj the
// controller would hand out a different one.
void mbWindow_UnitSimpleDetail::OnClick_CloseWindow() {
    auto* w = mbWindowController::instance();
    if (!w) return;
    if (auto* current = w->windowObj().get()) current->setActive(false);
    w->setWindowObj(w->GetBackWin());
}

// Undoes one step per back press: first the zoom, then an open pop-up, recognised by a current
// window whose name is not this window's. It returns false when there is nothing left to undo, and
// onUpdate then closes the window itself.
bool mbWindow_UnitSimpleDetail::backWindow() {
    auto* w = mbWindowController::instance();
    Ref<GameObject> current = w ? w->windowObj() : Ref<GameObject>();
    if (!current) return false;
    if (m_Zoomed) {
        OnClick_ZoomOut();
        return true;
    }
    if (mbWindowController::windowName(*current) != WINDOW_NAME) {
        OnClick_CloseWindow();
        return true;
    }
    return false;
}

void mbWindow_UnitSimpleDetail::onUpdate() {
    if (m_Closing || !Input::backDown()) return;
    if (!backWindow()) OnClick_Close();
}

// m_Closing lets the teardown run once, even if the button and the back key both ask for it, and
// also stops onUpdate from reacting to further back presses.
void mbWindow_UnitSimpleDetail::OnClick_Close() {
    if (m_Closing) return;
    m_Closing = true;
    // Brought back under the window before it leaves; otherwise the background would stay behind
    // on the view controller's canvas.
    if (auto* content = m_BgContent.get()) content->transform().setParent(&gameObject().transform(), false);
    Return([this] { returnEnterDelegate(); });
    if (auto* views = sdViews()) views->SetRendererEnableSimpleDetail(true);
    Sys::mbBackButtonManager::enableBackButton(true);
    // Counterpart of the Download calls in SetUnit and onStart, using the id of the unit now
    // shown.
    if (m_Unit) Common::cUnitScreenShot::Unload(static_cast<int>(m_Unit->unit_id));
}

void mbWindow_ItemDetail::describe(Type<mbWindow_ItemDetail>& type) {
    type.method("OnClick_Close", &mbWindow_ItemDetail::OnClick_Close);
}

// If there is a window below, it is shown again and made current before this one is destroyed, so
// the controller is not left pointing at the destroyed object. Without a controller or a window
// below, this one is just destroyed.
void mbWindow_ItemDetail::OnClick_Close() {
    Sys::cSe::PlayBack();
    auto* w = mbWindowController::instance();
    if (w)
        if (Ref<GameObject> below = w->GetBackWin()) {
            below->setActive(true);
            w->setWindowObj(below);
        }
    destroy(Ref<GameObject>(&gameObject()));
}

}  // namespace Braxo::View
