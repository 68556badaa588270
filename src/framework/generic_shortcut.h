// The shortcut bar most views show around their content: the top status bar (name, level,
// experience, coins, gems, stamina with its recovery countdown, stamina and gem buttons) and the
// bottom menu of six buttons that change the view, each with a badge marking news on its screen.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/datetime.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "server/user_listeners.h"
#include "server/view_id.h"

namespace Braxo {
class Animator;
class Picture;
class Slider;
class Text;
}  // namespace Braxo

namespace Braxo::Network {
class cUserInfo;
}  // namespace Braxo::Network

namespace Braxo::UI {

// One bottom-menu button's badge.
class mbUI_GenericShortcutEntry final : public Component {
    BRAXO_OBJECT(mbUI_GenericShortcutEntry, Component)
  public:
    Ref<GameObject> m_UpdateObj;
    Ref<Animator> m_UpdateAnimator;
    View::eView m_NextView = View::eView::None;
    bool m_IsUpdate = false;

    // The badge slot of a target view, or -1 for none.
    static int slotOf(View::eView view);

    void SetUpdateObj();
    bool CheckUpdateFlag(int num);
    void UpdateShortcutUpdateFlag();
    void FadeUpdateObj(bool isIn);
    // The badge's off action: "Push", played through, then hidden.
    void PlayOff();

    static void describe(Type<mbUI_GenericShortcutEntry>& type);

  private:
    Routine offAction();
};

}  // namespace Braxo::UI

namespace Braxo::View {

class mbViewController;
class mbWindowController;

class mbGenericShortcut final : public Component, public Network::iUserInfoListener {
    BRAXO_OBJECT(mbGenericShortcut, Component)
  public:
    static constexpr std::string_view WINDOW_RECOVERY_STAMINA = "RecoveryStamina";
    static constexpr std::string_view WINDOW_PURCHASE_GEM = "ShopGemShop";
    static constexpr Color STAMINA_OVER_COLOR{0.5019608f, 1, 0.58431375f, 1};
    static constexpr int User_Stamina_Recover_Time = 180;

    // Authored.
    std::vector<Ref<GameObject>> m_WindowsObj;
    Ref<GameObject> m_LevelObj;
    Ref<GameObject> m_TopObj;
    Ref<GameObject> m_BottomObj;
    Ref<Slider> m_ExpGauge;
    Ref<Slider> m_StaminaGauge;
    std::vector<Ref<Picture>> m_UserLevel;  // hundreds, tens, units
    Ref<GameObject> m_BottomFilter;
    std::vector<Ref<UI::mbUI_GenericShortcutEntry>> m_BottomButtons;

    std::vector<std::string> m_Objs;
    Ref<Text> m_Stamina;
    Ref<Text> m_StaminaHealTime;
    std::shared_ptr<Network::cUserInfo> m_UserInfo;
    DateTime m_UpdateTime;
    bool m_Update = false;
    bool m_isGetUserInfo = false;
    // The gems and coins of the last fill.
    int64_t m_FilledGem = -1;
    int64_t m_FilledCoin = -1;

    static bool m_EnbableViewChange;
    static bool m_IsLookUnitList;
    static bool EnebleViewChange() { return m_EnbableViewChange; }
    static void setEnebleViewChange(bool v) { m_EnbableViewChange = v; }

    void OnClick_Home();
    void OnClick_Unit();
    void OnClick_Quest();
    void OnClick_Shop();
    void OnClick_Gacha();
    void OnClick_Other();
    void OnClick_RecoveryStamina();
    void OnClick_PurchaseGem();
    // The gem shop lies above this folder and names here how its window, once open, runs its
    // whole life.
    static void setGemShopRun(std::function<void(const Ref<GameObject>& window)> run);
    static bool hasGemShopRun();

    void UpdateUserInfo(bool isUpdate);
    void UpdateCGvUserInfo();
    void UpdateBottomButton();
    void ActiveShortcut(bool changeView);
    void SetTopItemEnable(bool enable);
    void SetBottomItemEnable(bool enable);
    void SetBottomFilterEnable(bool enable);
    void StartDirectionBottomFilter(bool isIn);
    static void LookUnitList();

    void onSuccessGetUserInfo(Network::cReply<Network::cUserInfo> response) override;
    void onFailedGetUserInfo(int errorCode) override;

    // The texts of the recovery countdown: {0} minutes and {1} seconds to the next point, {2}
    // {3} {4} hours, minutes and seconds to full, two digits each when `padded`.
    static std::string recoveryText(int64_t recoverTime, bool padded);
    // The stamina that `recover_time` says the player has at least.
    static int64_t expectedStamina(int64_t staminaMax, int64_t recoverTime);

    void onStart() override;
    void onEnable() override;
    void onUpdate() override;

    static void describe(Type<mbGenericShortcut>& type);

  private:
    Routine SetUserInfo();
    Routine FadeOut(eView nextView);
    void SwicthView(eView view);
    void SwicthWin(std::string_view windowName);
    void fill();
    void fillStamina();
    void followSession();
    void countdown();

    RoutineHandle m_userInfoRoutine;
    bool m_started = false;
};

}  // namespace Braxo::View
