// A list of the experience tickets a unit can be given: one ticket at a time is added or taken back,
// and the unit's level gauge runs to the level the chosen tickets reach.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Braxo {
class Button;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace Braxo

namespace Braxo::Network {
class cUnitData;
struct cItemInfo;
struct cUnitExpTicketList;
}  // namespace Braxo::Network

namespace Braxo::UI {

class mbUI_ComposeItemInfo;
class mbUI_UnitDetailGauge;

class mbUI_ExpTicketList final : public Component {
    BRAXO_OBJECT(mbUI_ExpTicketList, Component)
  public:
    Ref<GameObject> m_ItemBtnBase;
    Ref<GameObject> m_ItemBtnParent;
    Ref<ScrollRect> m_TicketListScroll;
    Ref<RectTransform> m_Window;
    Ref<mbUI_UnitDetailGauge> m_Gauge;
    Ref<Button> m_OkBtn;
    Ref<Text> m_UpLevelTxt, m_UpPlusLevelTxt, m_UpRateTxt;
    std::vector<Color> m_NameColors;
    float m_GageTime = 0.5f;
    std::shared_ptr<Network::cUnitData> m_Unit;
    std::shared_ptr<Network::cUnitExpTicketList> m_InfoList;
    int m_LevelUpCount = 0;
    int64_t m_NowExp = 0;

    void SetDisplay(std::shared_ptr<Network::cUnitData> unit,
                    std::shared_ptr<Network::cUnitExpTicketList> list);
    void AddTicket(int64_t ticketId, int useCount);
    void SubTicket(int64_t ticketId, int useCount);
    std::vector<Network::cItemInfo> GetUseItemList() const;
    int GetUseTicketKind() const;
    int GetLevel() const;
    float GetRate();
    float GetTotalRate() const;
    int GetPlusLevel() const { return m_LevelUpCount; }
    void Skip();
    bool CheckAddTicketEnable() const;
    // The colour of a ticket's name; ids that fall before the list or past it take its first or
    // last colour.
    Color GetNameColor(int64_t itemId) const;
    // The list's frame height for a number of rows.
    static float FrameHeight(int rows);
    Ref<GameObject> CreateCloneObj(const GameObject& base, Transform& parent);

    static void describe(Type<mbUI_ExpTicketList>& type);

  private:
    void step(int64_t ticketId, bool add);
    std::vector<Ref<mbUI_ComposeItemInfo>> m_Rows;
};

}  // namespace Braxo::UI
