/*
 * Fills the grade-up panel in two steps: SetDisplay keeps the unit and the held items, blanks the
 * old values and asks the server for the gains, and the success handler then writes the texts, the
 * bars and the cost. The reply carries gains, not totals, so each value after the grade up is the
 * unit's present one plus the gain. Between the two steps m_Cost is empty, which showCost and
 * ShortOfText take as a cost not yet known.
 */
#include "screens/units/grade_up_info.h"

#include "content/icon_manager.h"
#include "core/debug.h"
#include "engine/base/format.h"
#include "engine/scene/game_object.h"
#include "engine/ui/picture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "screens/units/item_info.h"
#include "screens/units/unit_param_bar.h"
#include "server/error_code.h"
#include "server/network_listener_manager.h"
#include "server/records/growth_records.h"
#include "server/records/unit_records.h"

namespace Braxo::UI {

// link takes the single references, field the vectors of them.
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

void mbUI_GradeUpInfo::SetDisplay(std::shared_ptr<Network::cUnitData> unit,
                                  std::shared_ptr<Network::cItemInfoList> items) {
    m_Unit = std::move(unit);
    m_OwnedItems = std::move(items);
    // Emptied before showCost, so that the rows of an earlier unit's cost are hidden instead of
    // standing until the reply.
    m_Cost.reset();
    showCost();
    // Until the values come, the panel shows nothing of an earlier unit, and no empty class icon.
    for (const Ref<Text>* text :
         {&m_AfterLife, &m_AfterAtk, &m_AfterScore, &m_AfterLifePlus, &m_AfterAtkPlus, &m_AfterScorePlus})
        if (auto* t = text->get()) t->setText("");
    if (auto* icon = m_ClassImg.get()) icon->gameObject().setActive(false);
    // Without a unit the panel is still blanked, but nothing is asked of the server.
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
    // Any other class gets its icon only; the label picture keeps the sprite it had.
    if (!label) return;
    auto images = image->gameObject().getComponentsInChildren<Picture>(true);
    // The label goes to the second picture the search finds, inactive ones included, so the order
    // of the pictures under the icon matters.
    if (images.size() > 1) Common::cIconManager::PutUIAtlasSprite(images[1].get(), label);
}

void mbUI_GradeUpInfo::onSuccessGradeUpParam(Network::cReply<Network::cGradeUpParam> param) {
    // With no unit to add the gains to, a reply has no use.
    if (!param || !m_Unit) return;
    // Kept in the member because ShortOfText is asked later, when the reply is gone.
    m_Cost = cGrowthCost{param->item_list, param->coin};
    showCost();
    const Network::cUnitData& u = *m_Unit;
    SetUnitClass(m_ClassImg.get(), u.class_);
    auto put = [](const Ref<Text>& text, const std::string& value) {
        if (auto* t = text.get()) t->setText(value);
    };
    // With life 1200 and a gain of 150, this text reads "1350" and the plus text "+150".
    put(m_AfterLife, format("{0}", param->life + u.life));
    put(m_AfterAtk, format("{0}", param->attack + u.attack));
    // Two decimals: a score of 3.5 with a gain of 0.25 reads "3.75", and its gain "+0.25".
    put(m_AfterScore, format("{0:F2}", param->score_point + u.score_point));
    put(m_AfterAtkPlus, format("+{0}", param->attack));
    put(m_AfterLifePlus, format("+{0}", param->life));
    put(m_AfterScorePlus, "+" + format("{0:F2}", param->score_point));
    // A list too short for an index gives null in place of a read past its end.
    auto at = [](const std::vector<Ref<RectTransform>>& list, size_t i) {
        return i < list.size() ? list[i].get() : nullptr;
    };
    // The bars may stand in any order, as each tells which value it shows. The gauges and lids may
    // not: index 0 is life, 1 attack and 2 score.
    for (const auto& bar : m_UnitParams) {
        mbUI_UnitParamBar* b = bar.get();
        if (!b) continue;
        switch (b->GetParamGauge()) {
            case eParamGauge::Life:
                b->SetGaugeValue(static_cast<float>(u.life), 0);
                // The rise is given as the total after the grade up, not as the gain alone.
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
    // Switched on last, when the cost, texts and bars are already filled.
    gameObject().setActive(true);
}

void mbUI_GradeUpInfo::showCost() {
    cGrowthCost::Show(m_Cost ? &*m_Cost : nullptr, m_OwnedItems.get(), m_NeedItems, m_NeedCoin.get());
}

// Empty also while the cost is unknown, so an empty answer alone does not prove that the account
// can pay.
std::string mbUI_GradeUpInfo::ShortOfText() const {
    return m_Cost ? cGrowthCost::ShortOfText(*m_Cost, m_OwnedItems.get()) : std::string();
}

// Only logs: the panel and m_Cost are left as they were.
void mbUI_GradeUpInfo::onFailedGradeUpParam(int errorCode) {
    Sys::cDebug::LogError(Network::cErrorCode::GetErrorInfo(errorCode));
}

}  // namespace Braxo::UI
