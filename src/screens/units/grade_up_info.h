// The grade-up confirmation: the class icon, and life, attack and score after the grade up with the
// gains the server answers, each on its value bar with the rise overlaid; and what it costs, each
// material and the coins held against what is needed.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/gm_enums.h"
#include "engine/scene/component.h"
#include "screens/units/growth_cost.h"
#include "server/actions/unit_listeners.h"

namespace Braxo {
class Picture;
class RectTransform;
class Text;
}  // namespace Braxo

namespace Braxo::Network {
class cUnitData;
}

namespace Braxo::UI {

class mbUI_UnitParamBar;
class mbUI_ItemInfo;

class mbUI_GradeUpInfo final : public Component, public Network::iGradeUpParamListener {
    BRAXO_OBJECT(mbUI_GradeUpInfo, Component)
  public:
    Ref<Text> m_AfterLife, m_AfterAtk, m_AfterScore, m_AfterLifePlus, m_AfterAtkPlus, m_AfterScorePlus;
    Ref<Picture> m_ClassImg, m_AfterClassImg;
    std::vector<Ref<mbUI_UnitParamBar>> m_UnitParams;
    std::vector<Ref<RectTransform>> m_RizeGauges, m_Lids;
    std::shared_ptr<Network::cUnitData> m_Unit;
    std::vector<Ref<mbUI_ItemInfo>> m_NeedItems;  // one panel a material
    Ref<Text> m_NeedCoin;                         // the coins held against those needed

    // `items` is what the account holds, for the held side of the cost.
    void SetDisplay(std::shared_ptr<Network::cUnitData> unit,
                    std::shared_ptr<Network::cItemInfoList> items = nullptr);
    // What the account lacks of the cost shown, a line each ("name held/needed"); empty when nothing.
    std::string ShortOfText() const;
    void SetUnitClass(Picture* image, GM::eUnitClass unitClass);
    void onSuccessGradeUpParam(Network::cReply<Network::cGradeUpParam> param) override;
    void onFailedGradeUpParam(int errorCode) override;

    static void describe(Type<mbUI_GradeUpInfo>& type);

  private:
    void showCost();

    std::shared_ptr<Network::cItemInfoList> m_OwnedItems;
    std::optional<cGrowthCost> m_Cost;  // none until the server has said
};

}  // namespace Braxo::UI
