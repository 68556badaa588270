#include "screens/units/grade_up_info.h"

#include "content/icon_manager.h"
#include "content/localize.h"
#include "core/debug.h"
#include "engine/base/format.h"
#include "engine/scene/game_object.h"
#include "engine/ui/picture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "screens/units/item_info.h"
#include "screens/units/unit_param_bar.h"
#include "server/error_code.h"
#include "server/global_value.h"
#include "server/network_listener_manager.h"
#include "server/records/growth_records.h"
#include "server/records/unit_records.h"
#include "server/user_records.h"

namespace Braxo::UI {

void mbUI_GradeUpInfo::describe(Type<mbUI_GradeUpInfo>& type) {
    type.link("m_AfterLife", &mbUI_GradeUpInfo::m_AfterLife);
    type.link("m_AfterAtk", &mbUI_GradeUpInfo::m_AfterAtk);
    type.link("m_AfterScore", &mbUI_GradeUpInfo::m_AfterScore);
    type.link("m_AfterLifePlus", &mbUI_GradeUpInfo::m_AfterLifePlus);
    type.link("m_AfterAtkPlus", &mbUI_GradeUpInfo::m_AfterAtkPlus);
    type.link("m_AfterScorePlus", &mbUI_GradeUpInfo::m_AfterScorePlus);
    type.link("m_ClassImg", &mbUI_GradeUpInfo::m_ClassImg);
    type.link("m_AfterClassImg", &mbUI_GradeUpInfo::m_AfterClassImg);
    type.field("m_UnitParams", &mbUI_GradeUpInfo::m_UnitParams);
    type.field("m_RizeGauges", &mbUI_GradeUpInfo::m_RizeGauges);
    type.field("m_Lids", &mbUI_GradeUpInfo::m_Lids);
    type.field("m_NeedItems", &mbUI_GradeUpInfo::m_NeedItems);
    type.link("m_NeedCoin", &mbUI_GradeUpInfo::m_NeedCoin);
}

namespace {

int64_t heldCoins() {
    const auto& user = Sys::cGlobalValue::instance().userInfo();
    return user ? user->coin : 0;
}

}  // namespace

void mbUI_GradeUpInfo::SetDisplay(std::shared_ptr<Network::cUnitData> unit,
                                  std::shared_ptr<Network::cItemInfoList> items) {
    m_Unit = std::move(unit);
    m_OwnedItems = std::move(items);
    m_Param.reset();
    showCost();
    // Until the values come, the panel shows nothing of an earlier unit, and no empty class icon.
    for (const Ref<Text>* text :
         {&m_AfterLife, &m_AfterAtk, &m_AfterScore, &m_AfterLifePlus, &m_AfterAtkPlus, &m_AfterScorePlus})
        if (auto* t = text->get()) t->setText("");
    if (auto* icon = m_ClassImg.get()) icon->gameObject().setActive(false);
    if (m_Unit) Network::cNetworkListenerManager::getGradeUpParam(this, m_Unit->unit_id);
}

void mbUI_GradeUpInfo::SetUnitClass(Picture* image, GM::eUnitClass unitClass) {
    if (!image) return;
    Common::cIconManager::GetUnitClassIcon(image, unitClass);
    image->gameObject().setActive(true);
    const char* label = unitClass == GM::eUnitClass::Knight   ? "Unit022"
                        : unitClass == GM::eUnitClass::Hunter ? "Unit023"
                        : unitClass == GM::eUnitClass::Wizard ? "Unit021"
                                                              : nullptr;
    if (!label) return;
    auto images = image->gameObject().getComponentsInChildren<Picture>(true);
    if (images.size() > 1) Common::cIconManager::PutUIAtlasSprite(images[1].get(), label);
}

void mbUI_GradeUpInfo::onSuccessGradeUpParam(Network::cReply<Network::cGradeUpParam> param) {
    if (!param || !m_Unit) return;
    m_Param = param;
    showCost();
    const Network::cUnitData& u = *m_Unit;
    SetUnitClass(m_ClassImg.get(), u.class_);
    auto put = [](const Ref<Text>& text, const std::string& value) {
        if (auto* t = text.get()) t->setText(value);
    };
    put(m_AfterLife, format("{0}", param->life + u.life));
    put(m_AfterAtk, format("{0}", param->attack + u.attack));
    put(m_AfterScore, format("{0:F2}", param->score_point + u.score_point));
    put(m_AfterAtkPlus, format("+{0}", param->attack));
    put(m_AfterLifePlus, format("+{0}", param->life));
    put(m_AfterScorePlus, "+" + format("{0:F2}", param->score_point));
    auto at = [](const std::vector<Ref<RectTransform>>& list, size_t i) {
        return i < list.size() ? list[i].get() : nullptr;
    };
    for (const auto& bar : m_UnitParams) {
        mbUI_UnitParamBar* b = bar.get();
        if (!b) continue;
        switch (b->GetParamGauge()) {
            case eParamGauge::Life:
                b->SetGaugeValue(static_cast<float>(u.life), 0);
                b->CalculateRizeGauge(static_cast<float>(u.life + param->life), at(m_RizeGauges, 0),
                                      at(m_Lids, 0));
                break;
            case eParamGauge::Atk:
                b->SetGaugeValue(static_cast<float>(u.attack), 0);
                b->CalculateRizeGauge(static_cast<float>(u.attack + param->attack), at(m_RizeGauges, 1),
                                      at(m_Lids, 1));
                break;
            case eParamGauge::Score:
                b->SetGaugeValue(u.score_point, 0);
                b->CalculateRizeGauge(u.score_point + param->score_point, at(m_RizeGauges, 2), at(m_Lids, 2));
                break;
            default:
                break;
        }
    }
    gameObject().setActive(true);
}

int64_t mbUI_GradeUpInfo::held(const Network::cItemInfo& item) const {
    if (!m_OwnedItems) return 0;
    const Network::cItemInfo* owned = m_OwnedItems->getItemInfo(item.item_category, item.item_id);
    return owned ? owned->item_count : 0;
}

// Until the cost is known its panels stay hidden, as do those a cost of fewer materials leaves over.
void mbUI_GradeUpInfo::showCost() {
    const std::vector<Network::cItemInfo> none;
    const auto& items = m_Param ? m_Param->item_list : none;
    for (size_t i = 0; i < m_NeedItems.size(); ++i) {
        mbUI_ItemInfo* panel = m_NeedItems[i].get();
        if (!panel) continue;
        panel->gameObject().setActive(i < items.size());
        if (i >= items.size()) continue;
        panel->SetItemData(items[i], nullptr, 0);
        panel->SetNeedCount(static_cast<int>(held(items[i])), items[i].item_count);
    }
    if (auto* coin = m_NeedCoin.get()) {
        const bool shown = m_Param && m_Param->coin > 0;
        coin->gameObject().setActive(shown);
        if (shown) {
            const int64_t have = heldCoins();
            const char* key =
                have < m_Param->coin ? "UnitDetail_OverLimitNotEnoughText" : "UnitDetail_OverLimitEnoughText";
            coin->setText(format(GM::cLocalize::Get(key), have, m_Param->coin));
        }
    }
}

std::string mbUI_GradeUpInfo::ShortOfText() const {
    if (!m_Param) return {};
    std::string lines;
    auto add = [&](const std::string& name, int64_t have, int64_t need) {
        if (have >= need) return;
        if (!lines.empty()) lines += "\n";
        lines += format("{0}  {1}/{2}", name, have, need);
    };
    for (const auto& item : m_Param->item_list)
        add(GM::cLocalize::GetItemName(item.item_category, item.item_id), held(item), item.item_count);
    add(GM::cLocalize::Get("UnitDetail_GradeUpCoin"), heldCoins(), m_Param->coin);
    return lines;
}

void mbUI_GradeUpInfo::onFailedGradeUpParam(int errorCode) {
    Sys::cDebug::LogError(Network::cErrorCode::GetErrorInfo(errorCode));
}

}  // namespace Braxo::UI
