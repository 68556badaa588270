// The window of custom skills obtained and not yet given to a unit (from a present or a battle): one
// row a skill, which gives it to a unit through the detail window's unit and slot choice, and the
// exchange of every listed skill for the runes it is worth. It closes itself once nothing is left
// to do and then calls its opener's completion.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/window_base.h"
#include "server/actions/shop_listeners.h"
#include "server/actions/unit_listeners.h"
#include "server/records/unit_records.h"
#include "server/request_dropped.h"

namespace Braxo::View {

class mbWindow_CustomSkill final : public mbWindow_Base,
                                   public Network::iGiftCustomSkillListener,
                                   public Network::iGetPartyListListener,
                                   public Network::iUpdateCustomSkillListener,
                                   public Network::iRequestDroppedListener {
    BRAXO_OBJECT(mbWindow_CustomSkill, mbWindow_Base)
  public:
    enum class eExecute { None = 0, Close = 1 };

    // The skills waiting; set by the opener before the window starts.
    static std::vector<Network::cCustomSkillComposeInfo> CustomSkillList;

    // Authored.
    Ref<GameObject> m_TopWindow;
    Ref<GameObject> m_CustomSkillBaseObj;
    Ref<GameObject> m_ButtonParent;
    Ref<GameObject> m_Scroll;
    Ref<GameObject> m_CancelButtonObj;
    Ref<GameObject> m_ExchangeRuneBaseObj;
    Ref<GameObject> m_ExchangeRuneParent;
    Ref<GameObject> m_ExchangeResultParent;

    void SetReceveFunc(std::function<void()> func) { m_ReceiveFunc = std::move(func); }
    void SetSkillList();
    void SetExchangeRuneList();
    Routine Execute();
    Routine WaitCloseUnitDetail2(Ref<GameObject> detail);

    void OnClick_Setting(int num);
    void OnClick_AllExchangeRune();
    void OnClick_DecideExchangeRune();
    void OnClick_Cancel();
    void OnClick_Back();

    void onSuccessGetGiftCustomSkillInfo(Network::cReply<Network::cCustomSkill>) override {}
    void onFailedGetGiftCustomSkillInfo(int) override {}
    void onSuccessUpdateCustomSkill(Network::cReply<Network::cUnitData>) override {}
    void onSuccessUpdateCustomSkill(Network::cReply<Network::cResultUpdateCustomSkill>) override {}
    void onFailedUpdateCustomSkill(int) override {}
    void onSuccessRemoveUnuseCustomSkill(
        Network::cReply<Network::cResultRemoveUnuseCustomSkill> result) override;
    void onFailedRemoveUnuseCustomSkill(int errorCode) override;
    void onSuccessConvertCustomSkillToItem() override;
    void onFailedConvertCustomSkillToItem(int errorCode) override;
    void onRequestDropped(Network::eListenerType type) override;
    void onSuccessGetPartyList(Network::cReply<Network::cPartyList> partyList) override;
    void onFailedGetPartyList(int errorCode) override;

    void onStart() override;
    void onUpdate() override;
    static void describe(Type<mbWindow_CustomSkill>& type);

  private:
    // The exchange unanswered: the window takes touches again and its confirmation shows.
    void settleUnexchanged();
    std::function<void()> m_ReceiveFunc;
    eExecute m_Execute = eExecute::None;
    bool m_Sending = false;
    bool m_TopClosed = false;  // the list page played its closing transition
    void showTop();
};

}  // namespace Braxo::View
