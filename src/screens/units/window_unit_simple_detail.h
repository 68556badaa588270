// A read-only page of one owned unit, as the stage reward screens show it from a unit icon: its
// model and large picture, values with bars, levels, cost, element, class and stars, its shot, bomb
// and skills with a pop-up for each, a tab with its flavour text and a zoomed picture. Also the
// item detail window those screens open from an item icon, whose content its template holds.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/picture.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/window_base.h"

namespace Braxo::Network {
class cUnitData;
}

namespace Braxo::UI {
class mbUI_UnitParamBar;
}

namespace Braxo::View {

class mbWindow_UnitSimpleDetail final : public mbWindow_Base {
    BRAXO_OBJECT(mbWindow_UnitSimpleDetail, mbWindow_Base)
  public:
    static constexpr const char* WINDOW_NAME = "UnitSimpleDetail";
    static constexpr const char* WINDOW_CONFIRMSHOOT = "ConfirmShoot";
    static constexpr const char* WINDOW_SKILLDETAIL = "SkillDetail";

    // The unit shown; an empty record until `SetUnit` finds it among the owned units.
    static std::shared_ptr<Network::cUnitData> m_Unit;
    static void SetUnit(int64_t uid);

    // Authored.
    Ref<GameObject> m_MainObj, m_SupplementaryObj, m_ElementBg, m_CenterBg, m_3DHolder, m_BgContent;
    Ref<UI::mbUI_UnitParamBar> m_LifeGauge, m_AtkGauge, m_ScoreGauge;
    Ref<Text> m_Name, m_Life, m_Attack, m_Score, m_Level, m_LevelMax, m_Cost, m_Flavor;
    Ref<Picture> m_ExpBar, m_ElementLabel, m_ElementIcon, m_ClassLabel, m_ClassIcon;
    Ref<GameObject> m_RareStar, m_RareUpStar, m_StarParent;
    Ref<Text> m_ShotText, m_BombText, m_ActionSkillText, m_PassiveSkillText, m_SkillLevelText;
    Ref<Picture> m_SkillExpBar;
    Ref<Button> m_BasicTab, m_SupplementaryTab;
    Ref<GameObject> m_SkillInfo;
    Ref<Picture> m_ShotScreenShot, m_SkillScreenShot;
    std::vector<Ref<Text>> m_ConfirmTxts, m_SkillTxts;
    Ref<Button> m_BgButton;
    std::vector<Ref<Picture>> m_ShotButtonImg, m_ActionSkillButtonImg, m_BombButtonImg;

    void SetInfo();
    void SetClassInfo();
    void SetUnitRarityStar();
    void Init3DCharaMotion();
    static int GetCorrectionShotLevel(int rarity);
    static float GetSkillValueRate(int aSkill);
    static float RoundingNum(float num, int digits);

    // ---- handlers bound in the template
    void OnClick_BasicInfo();
    void OnClick_SupplementaryInfo();
    void OnClick_ZoomIn();
    void OnClick_ZoomOut();
    void OnClick_RightInfoButton(int num);
    void OnClick_SkillDetail();
    void OnClick_BombDetail();
    void OnClick_CloseWindow();
    void OnClick_Close();
    bool backWindow();

    void onStart() override;
    void onUpdate() override;
    static void describe(Type<mbWindow_UnitSimpleDetail>& type);

  private:
    Routine Load3DChara();
    void showTabs(bool basic);
    void sizeBox(Text* text);
    bool m_Zoomed = false;
    bool m_Closing = false;
};

class mbWindow_ItemDetail final : public mbWindow_Base {
    BRAXO_OBJECT(mbWindow_ItemDetail, mbWindow_Base)
  public:
    void OnClick_Close();
    static void describe(Type<mbWindow_ItemDetail>& type);
};

}  // namespace Braxo::View
