// The party-skill overlap window: the members of a party whose party skills overlap another
// member's, in full colour when theirs takes effect and faded when it does not. Its static tests
// decide overlap and precedence for the party editor and the unit detail windows.
#pragma once

#include <functional>
#include <vector>

#include "framework/window_base.h"

namespace Braxo::Network {
class cUnitData;
}

namespace Braxo::UI {
class mbUI_UnitInfo;
}

namespace Braxo::View {

class mbWindow_ConfirmPartySkill final : public mbWindow_Base {
    BRAXO_OBJECT(mbWindow_ConfirmPartySkill, mbWindow_Base)
  public:
    using dChangeViewFunction = std::function<void()>;

    std::vector<Ref<UI::mbUI_UnitInfo>> m_UnitInfo;
    Ref<GameObject> m_okBtn, m_cancelBtn, m_confirmBtn;
    std::vector<int64_t> m_PartyList;
    dChangeViewFunction m_okFunction, m_cancelFunction, m_confirmFunction;
    bool m_IsAutoClose = true;

    // Looked up in the session's owned units.
    static bool IsOverlapPartySkill(int64_t targetUnitId1, int64_t targetUnitId2);
    static bool ChackOverlapPartySkill(const std::vector<int64_t>& party, int64_t targetUnitId);
    static bool IsOnSkill(const Network::cUnitData& x, const Network::cUnitData& y, int xNum, int yNum);
    // The same on records.
    static bool IsOverlap(const Network::cUnitData* x, const Network::cUnitData* y);

    void SetDisplay(const std::vector<int64_t>* unitIdList);
    bool IsUnitPSkill(int64_t unitId, int num) const;
    void SetAutoClose(bool isAuto) { m_IsAutoClose = isAuto; }
    void setTapFunction(dChangeViewFunction okFunc, dChangeViewFunction cancelFunc);
    void setOneTapFunction(dChangeViewFunction confirmFunc);
    void OnClick_OK();
    void OnClick_Cancel();
    void OnClick_Confirm();

    static void describe(Type<mbWindow_ConfirmPartySkill>& type);
};

}  // namespace Braxo::View
