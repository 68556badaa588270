// The growth window of an owned unit, as the unit screens open it: the unit's card with its shot,
// skill and party skill, its values, levels and the experience still to go, and its flavour text.
// It may page through the units the opener hands it, and it leaves by its close button or the
// back key, giving the opener its view again. The growth requests themselves (experience, skills,
// slots, accessories, over limit, rarity and grade up) are not part of this window yet.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "screens/framework/window_base.h"
#include "server/actions/unit_listeners.h"

namespace Braxo {
class Picture;
class Text;
}  // namespace Braxo

namespace Braxo::Network {
class cUnitData;
}

namespace Braxo::UI {
class mbUI_UnitInfo;
}

namespace Braxo::View {

class mbWindow_UnitDetail : public mbWindow_Base, public Network::iLookNewUnitListener {
    BRAXO_OBJECT(mbWindow_UnitDetail, mbWindow_Base)
  public:
    // Chooses the owned unit the window shows when it is next opened and starts its downloads.
    static void SetUnit(int64_t unitId);
    void SetShowPartyList(const std::vector<int64_t>& unitIds, bool isOpenList);
    // The screens behind the window drawn again and the back key on, as when the window closes
    // for a battle.
    void CloseUnitDetail();

    std::vector<int64_t> m_ShowPartyList;
    bool m_IsOpenList = false;

    // Authored.
    Ref<UI::mbUI_UnitInfo> m_UnitCard;
    Ref<Text> m_LifeText, m_AttackText, m_ScoreText;
    Ref<Text> m_LevelText, m_MaxLevelText, m_RestText;
    Ref<Picture> m_ExpGauge;
    Ref<Text> m_SkillLevelText, m_SkillRestText;
    Ref<Picture> m_SkillGauge;
    Ref<Text> m_FlavorText;
    Ref<GameObject> m_PrevButton, m_NextButton;

    std::shared_ptr<Network::cUnitData> m_Unit;

    void OnClick_Return();
    void OnClick_Switch(int step);
    void Display();
    void SetBasicInfo();

    void onSuccessLookNewUnit() override {}
    void onFailedLookNewUnit(int) override {}

    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;
    static void describe(Type<mbWindow_UnitDetail>& type);

  private:
    void showUnit(int64_t unitId);
    // The units the arrows page through: those handed over, else the owned ones.
    std::vector<int64_t> pageList() const;
    static bool iconsReady();
    bool m_BackButton = false;
    bool m_IconsShown = false;  // the card was filled with its atlases there
};

}  // namespace Braxo::View
