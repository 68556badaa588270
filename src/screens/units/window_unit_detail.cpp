#include "screens/units/window_unit_detail.h"

#include <algorithm>

#include "content/asset_names.h"
#include "content/icon_classes.h"
#include "content/localize.h"
#include "core/global_value.h"
#include "engine/base/format.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/scene/game_object.h"
#include "engine/ui/picture.h"
#include "engine/ui/text.h"
#include "screens/framework/back_button_manager.h"
#include "screens/framework/view_controller.h"
#include "screens/framework/window_controller.h"
#include "screens/units/skill_util.h"
#include "screens/units/unit_info.h"
#include "server/network_listener_manager.h"
#include "server/records/unit_records.h"
#include "story/ui_tutorial.h"

namespace Braxo::View {

using Network::cUnitData;

namespace {

constexpr const char* REST_NONE = "---";

void put(const Ref<Text>& text, const std::string& value) {
    if (auto* t = text.get()) t->setText(value);
}

float gaugeRate(int64_t value, int64_t from, int64_t to) {
    if (to <= from) return 1;
    return std::clamp(static_cast<float>(value - from) / static_cast<float>(to - from), 0.0f, 1.0f);
}

Sys::cGlobalValue& session() {
    return Sys::cGlobalValue::instance();
}

}  // namespace

void mbWindow_UnitDetail::describe(Type<mbWindow_UnitDetail>& type) {
    type.link("m_UnitCard", &mbWindow_UnitDetail::m_UnitCard);
    type.link("m_LifeText", &mbWindow_UnitDetail::m_LifeText);
    type.link("m_AttackText", &mbWindow_UnitDetail::m_AttackText);
    type.link("m_ScoreText", &mbWindow_UnitDetail::m_ScoreText);
    type.link("m_LevelText", &mbWindow_UnitDetail::m_LevelText);
    type.link("m_MaxLevelText", &mbWindow_UnitDetail::m_MaxLevelText);
    type.link("m_RestText", &mbWindow_UnitDetail::m_RestText);
    type.link("m_ExpGauge", &mbWindow_UnitDetail::m_ExpGauge);
    type.link("m_SkillLevelText", &mbWindow_UnitDetail::m_SkillLevelText);
    type.link("m_SkillRestText", &mbWindow_UnitDetail::m_SkillRestText);
    type.link("m_SkillGauge", &mbWindow_UnitDetail::m_SkillGauge);
    type.link("m_FlavorText", &mbWindow_UnitDetail::m_FlavorText);
    type.link("m_PrevButton", &mbWindow_UnitDetail::m_PrevButton);
    type.link("m_NextButton", &mbWindow_UnitDetail::m_NextButton);
    type.method("OnClick_Return", &mbWindow_UnitDetail::OnClick_Return);
    type.method("OnClick_Switch", &mbWindow_UnitDetail::OnClick_Switch);
}

void mbWindow_UnitDetail::SetUnit(int64_t unitId) {
    session().testUnitId = static_cast<int>(unitId);
    if (unitId > 0) Sys::cAssetNameManager::DownloadUnitAssetBundle(static_cast<int>(unitId), false);
}

void mbWindow_UnitDetail::SetShowPartyList(const std::vector<int64_t>& unitIds, bool isOpenList) {
    m_ShowPartyList = unitIds;
    m_IsOpenList = isOpenList;
    const bool paging = pageList().size() > 1;
    for (const Ref<GameObject>& arrow : {m_PrevButton, m_NextButton})
        if (auto* a = arrow.get()) a->setActive(paging);
}

void mbWindow_UnitDetail::CloseUnitDetail() {
    if (auto* views = mbViewController::instance()) views->SetRendererEnable(true);
    Sys::mbBackButtonManager::enableBackButton(true);
}

// ---- opening

bool mbWindow_UnitDetail::iconsReady() {
    return Common::cShotIcon::IsDownloaded() && Common::cBombIcon::IsDownloaded() &&
           Common::cActionSkillIcon::IsDownloaded() && Common::cUnitIcon::IsDownloaded();
}

void mbWindow_UnitDetail::onStart() {
    mbWindow_Base::onStart();
    // The card's shot, skill and bomb pictures and the unit's own icon.
    Common::cShotIcon::Download();
    Common::cBombIcon::Download();
    Common::cActionSkillIcon::Download();
    Common::cUnitIcon::Download();
    m_IconsShown = iconsReady();
    Sys::mbBackButtonManager::enableBackButton(false);
    Init();
    showUnit(session().testUnitId);
    const bool paging = pageList().size() > 1;
    for (const Ref<GameObject>& arrow : {m_PrevButton, m_NextButton})
        if (auto* a = arrow.get()) a->setActive(paging);
    m_BackButton = true;
}

void mbWindow_UnitDetail::showUnit(int64_t unitId) {
    auto& units = session().unitList;
    const cUnitData* unit = units ? units->getUnitInfo(unitId) : nullptr;
    // Opened without a unit chosen (or one no longer owned), the window starts on the first unit
    // it pages through.
    if (!unit && units) {
        std::vector<int64_t> ids = pageList();
        if (!ids.empty()) unit = units->getUnitInfo(ids.front());
    }
    m_Unit = unit ? std::make_shared<cUnitData>(*unit) : nullptr;
    if (m_Unit && m_Unit->is_new) {
        // Seen now: the server hears of it and the unit loses its new mark.
        Network::cNetworkListenerManager::lookNewUnit(this, m_Unit->unit_id);
        m_Unit->is_new = false;
        if (auto* owned = units->getUnitInfo(unitId)) owned->is_new = false;
    }
    UI::cSkillUtil::setUnit(m_Unit);
    Display();
}

void mbWindow_UnitDetail::Display() {
    if (!m_Unit) return;
    if (auto* card = m_UnitCard.get()) {
        card->SetPartyFormationParam(m_Unit.get());
        card->MakeLine(8);
        // A shot, skill or bomb whose atlas has no picture for it shows no empty plate.
        for (const Ref<Text>& name : {card->m_Shot, card->m_ActionSkill, card->m_Bom}) {
            Transform* row = name ? name->transform().parent() : nullptr;
            if (!row) continue;
            for (const Ref<Picture>& image : row->gameObject().getComponentsInChildren<Picture>(true))
                image->setEnabled(static_cast<bool>(image->sprite()));
        }
    }
    SetBasicInfo();
}

void mbWindow_UnitDetail::SetBasicInfo() {
    const cUnitData& u = *m_Unit;
    put(m_LifeText, std::to_string(u.life));
    put(m_AttackText, std::to_string(u.attack));
    put(m_ScoreText, format("{0:F2}", u.score_point));
    put(m_LevelText, std::to_string(u.level));
    put(m_MaxLevelText, format("/{0}", u.max_level));
    if (auto* gauge = m_ExpGauge.get())
        gauge->setFillAmount(gaugeRate(u.exp, u.current_level_exp, u.next_level_exp));
    put(m_RestText, u.level < u.max_level ? std::to_string(u.next_level_exp - u.exp) : REST_NONE);
    if (auto* gauge = m_SkillGauge.get())
        gauge->setFillAmount(gaugeRate(u.skill_exp, u.current_skill_level_exp, u.next_skill_level_exp));
    put(m_SkillRestText,
        u.skill_level < u.max_skill_level ? std::to_string(u.next_skill_level_exp - u.skill_exp) : REST_NONE);
    put(m_SkillLevelText, format("LV.{0}", u.skill_level));
    put(m_FlavorText, GM::cLocalize::GetUnitFlavorText(static_cast<int>(u.unit_id)));
}

// ---- paging

std::vector<int64_t> mbWindow_UnitDetail::pageList() const {
    std::vector<int64_t> ids;
    for (int64_t id : m_ShowPartyList)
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
    session().testUnitId = static_cast<int>(ids[static_cast<size_t>(index)]);
    showUnit(ids[static_cast<size_t>(index)]);
}

// ---- leaving

void mbWindow_UnitDetail::OnClick_Return() {
    if (!m_BackButton) return;
    m_BackButton = false;
    if (m_Unit)
        if (auto& units = session().unitList)
            if (auto* owned = units->getUnitInfo(m_Unit->unit_id)) *owned = *m_Unit;
    UI::cSkillUtil::setUnit(nullptr);
    if (auto* views = mbViewController::instance()) views->SetRendererEnable(true);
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
    // The window keeps the back key to itself: it leaves by it when nothing is over it.
    if (Sys::mbBackButtonManager::isEnable()) Sys::mbBackButtonManager::enableBackButton(false);
    if (!m_BackButton || Story::mbUI_Tutorial::IsEnableTutorial() || !Input::backDown()) return;
    auto* windows = mbWindowController::instance();
    if (windows && windows->windowObj().get() == &gameObject()) OnClick_Return();
}

void mbWindow_UnitDetail::onDestroy() {
    Sys::mbBackButtonManager::enableBackButton(true);
}

}  // namespace Braxo::View
