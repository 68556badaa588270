// What a stage can give, shown before it starts: the items it drops and the clear rewards by kind
// (ranks S to C, first clear, rankings), each marked as won or not; a tap on an item names it in a
// balloon, and arrows page through long rows.
#pragma once

#include <vector>

#include "framework/window_base.h"

namespace Braxo {
class RectTransform;
class ScrollRect;
}  // namespace Braxo

namespace Braxo::Network {
struct cStageDropRewardInfo;
struct cStageDropInfo;
struct cStageRewardItemInfo;
}  // namespace Braxo::Network

namespace Braxo::UI {
class mbUI_ItemSimpleInfo;
}

namespace Braxo::View {

class mbWindow_Reward final : public mbWindow_Base {
    BRAXO_OBJECT(mbWindow_Reward, mbWindow_Base)
  public:
    static constexpr const char* ITEM_PANEL_PATH = "Assets/Resources/UI/Item/UI_ItemSimpleInfo";
    static constexpr float kBalloonRise = 100;
    static constexpr float kBalloonReach = 115;

    struct cRewardAcquiredObj {
        Ref<GameObject> m_AcquiredTextObj;
        Ref<GameObject> m_NotAcquireTextObj;
        static void describe(Type<cRewardAcquiredObj>& type);
    };

    // Authored; indexed by reward kind (eRewardType).
    std::vector<Ref<RectTransform>> m_clearRewardParents;
    std::vector<cRewardAcquiredObj> m_rewardAcquiredText;
    std::vector<Ref<ScrollRect>> m_rewardScrollRect;
    Ref<RectTransform> m_dropItemParent;
    Ref<GameObject> m_itemInfoWindow;

    bool m_isSettedIcon = false;
    Ref<UI::mbUI_ItemSimpleInfo> m_displayItemInfo;

    void setRewardParameter(const Network::cStageDropRewardInfo& info);
    void onUpdate() override;
    void OnClick_ItemIcon(Ref<UI::mbUI_ItemSimpleInfo> item);
    void OnClick_ItemInfoWindow();
    void disableItemInfoWindow();
    void OnClick_LeftSlide(int kind);
    void OnClick_RightSlide(int kind);
    static void setTransformParent(Transform& child, Transform& parent);
    // Widens a row for its items; true when the row then scrolls.
    static bool setRectTransformWidth(RectTransform& row);
    // Whether a row of that kind and length scrolls: more than 4 rank rewards, or 5 others.
    static bool rowScrolls(int kind, size_t items);
    // The normalised step of one page of a row.
    static float pageStep(int kind, size_t items);

    static void describe(Type<mbWindow_Reward>& type);

  private:
    Ref<UI::mbUI_ItemSimpleInfo> makePanel(Transform& parent);
    void slide(int kind, float direction);
};

}  // namespace Braxo::View
