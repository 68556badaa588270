// The window of a unit's custom-skill slots, opened as a sub-window "SlotCompose" by the window
// below it. It either opens the next slot with a slot sprite (the server takes the sprite and its
// coins, the window refreshes and plays the unlock), or sets a custom skill into a chosen slot,
// showing the slot's skill against the new one and asking first when the new one is weaker.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/window_base.h"
#include "screens/units/compose_item_info.h"
#include "server/actions/shop_listeners.h"
#include "server/actions/tool_listeners.h"
#include "server/actions/unit_listeners.h"
#include "server/records/unit_records.h"
#include "server/request_dropped.h"
#include "server/user_listeners.h"

namespace Braxo {
class Button;
class Picture;
class Text;
}  // namespace Braxo

namespace Braxo::Network {
struct cExpSpriteInfo;
struct cSlotSpriteComposeInfo;
}  // namespace Braxo::Network

namespace Braxo::View {

class mbWindow_SlotCompose final : public mbWindow_Base,
                                   public Network::iSlotSpriteComposeListener,
                                   public Network::iGetUserCoinInfoListener,
                                   public Network::iGetUserUnitInfoListener,
                                   public Network::iUpdateCustomSkillListener,
                                   public Network::iGiftCustomSkillListener,
                                   public Network::iRequestDroppedListener {
    BRAXO_OBJECT(mbWindow_SlotCompose, mbWindow_Base)
  public:
    static constexpr const char* WINDOW_NAME = "SlotCompose";
    static constexpr const char* WINDOW_SLOTSPRITELIST = "SlotSpriteList";
    static constexpr const char* WINDOW_CONFIRMSETTING = "ConfirmSetting";
    static constexpr const char* WINDOW_COMMON = "Common";
    static constexpr const char* WINDOW_ERROR = "Error";

    std::shared_ptr<Network::cUnitData> m_Unit;
    std::shared_ptr<Network::cSlotSpriteComposeInfo> m_SlotComposeInfo;
    Network::cCustomSkill m_AftereCustomSkill;
    int m_SlotNum = -1;
    bool isUpdateCoin = false;
    bool isUpdateUnit = false;

    // Authored.
    Ref<Picture> m_BeforeIcon, m_AfterIcon;
    Ref<Picture> m_BeforeIconBg;
    Ref<GameObject> m_BeforeNoneBg;
    Ref<Text> m_BeforeName, m_BeforeText, m_AfterName, m_AfterText, m_TipsText;
    Ref<GameObject> m_ItemBtnBase, m_ItemBtnParent;
    Ref<GameObject> m_Scroll;
    Ref<Button> m_OkBtn;
    std::vector<Ref<Picture>> m_SlotsImg;
    Ref<GameObject> m_Filter;
    Ref<Text> m_ComposeCoinText, m_MyCoinText;
    Ref<GameObject> m_UnlockEffect;
    Ref<GameObject> m_EffectCamera;

    // ---- opening, by the window below
    void SetSlotCompose(std::shared_ptr<Network::cUnitData> unit,
                        std::shared_ptr<Network::cSlotSpriteComposeInfo> info);
    void SetCustomSkillInfo(std::shared_ptr<Network::cUnitData> unit, const Network::cCustomSkill& afterInfo,
                            int num, std::shared_ptr<Network::cSlotSpriteComposeInfo> info);

    // The selected sprite row, set and cleared by the rows themselves.
    UI::mbUI_ComposeItemInfo* ComposeItemInfo() const { return m_SelectComposeItemInfo.get(); }
    void SetComposeItemInfo(UI::mbUI_ComposeItemInfo* row);

    void UpdateSlotImg();
    void UpdateSlotComposeDisplay();
    static bool CheckCustomSkillValue(const Network::cCustomSkill& beforeSkill,
                                      const Network::cCustomSkill& afterSkill);

    // ---- handlers bound in the template
    void OnClick_SlotCompose();
    void OnClick_SetCustomSkill();
    void OnClick_Close();
    void OnClick_Back();

    void onSuccessGetSlotSpriteComposeInfo(Network::cReply<Network::cSlotSpriteComposeInfo> info) override;
    void onFailedGetSlotSpriteComposeInfo(int errorCode) override;
    void onSuccessExtendSlotSpriteCompose() override;
    void onFailedExtendSlotSpriteCompose(int errorCode) override;
    void onSuccessGetUserCoinInfo(Network::cReply<Network::cCoinInfo> coinInfo) override;
    void onFailedGetUserCoinInfo(int errorCode) override;
    void onSuccessGetUserUnitInfo(Network::cReply<Network::cUnitData> unitData) override;
    void onFailedGetUserUnitInfo(int errorCode) override;
    void onSuccessUpdateCustomSkill(Network::cReply<Network::cResultUpdateCustomSkill> info) override;
    void onSuccessUpdateCustomSkill(Network::cReply<Network::cUnitData> unit) override;
    void onFailedUpdateCustomSkill(int errorCode) override;
    // A request given up in the retry window: the window is usable again, as after a refused one.
    void onRequestDropped(Network::eListenerType type) override;
    // Only the listener contracts ask for these.
    void onSuccessRemoveUnuseCustomSkill(Network::cReply<Network::cResultRemoveUnuseCustomSkill>) override {}
    void onFailedRemoveUnuseCustomSkill(int) override {}
    void onSuccessGetGiftCustomSkillInfo(Network::cReply<Network::cCustomSkill>) override {}
    void onFailedGetGiftCustomSkillInfo(int) override {}
    void onSuccessConvertCustomSkillToItem() override {}
    void onFailedConvertCustomSkillToItem(int) override {}

    void onCreate() override;
    void onStart() override;
    static void describe(Type<mbWindow_SlotCompose>& type);

  private:
    void fillRow(UI::mbUI_ComposeItemInfo& row, const Network::cExpSpriteInfo& sprite, bool slotsLeft);
    void listSettings(size_t rows);
    void sendSetCustomSkill();
    void afterSet(const std::shared_ptr<Network::cUnitData>& unit);
    void closeExtension();
    Routine ExtendSlot();
    Routine tutorial();

    Ref<UI::mbUI_ComposeItemInfo> m_SelectComposeItemInfo;
    std::vector<Ref<UI::mbUI_ComposeItemInfo>> m_Rows;
    bool m_Sending = false;
    bool m_RefreshFailed = false;
    // While an opened slot's refreshes are out: the sprites held before it, and the one it took.
    std::shared_ptr<Network::cSlotSpriteComposeInfo> m_SpritesBeforeExtend;
    int64_t m_ExtendSpriteId = 0;
};

}  // namespace Braxo::View
