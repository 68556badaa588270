// The boot scene "00Entry": beside the persistent game manager it holds `mbEntryMain`, which
// clears the bundle cache, applies the stored volumes, sends the launch check and reacts to its
// answer, starts the game manager's start-up while the logo and warning pages show, and loads the
// main game scene when both are done. A restart enters here too and first releases what the last
// run loaded. The same component carries the developer entry menu, which the shipped flow hides.
#pragma once

#include <string>
#include <vector>

#include "engine/reflect/enum.h"
#include "engine/scene/component.h"

namespace Braxo::Debug {
class mbSelectMenu;
class mbSelectServer;
}  // namespace Braxo::Debug

namespace Braxo::Sys {

class mbEntryMain final : public Component {
    BRAXO_OBJECT(mbEntryMain, Component)
  public:
    enum class eStat {
        None = 0,
        TopMenu = 1,
        SelectServer = 2,
        DecideServer = 3,
        CancelServer = 4,
        ChangeScene = 5,
        Logo = 6,
        LogoOver = 7
    };

    static constexpr std::string_view GAME_SCENE = "01Game";
    static constexpr std::string_view SERVICE_FINISH_SCENE = "99ServiceFinish";
    // The text key of the scene list's last item, which returns to the top menu.
    static constexpr std::string_view CANCEL_KEY = "DevTools_Cancel";
    // The boot scene shows its developer menu instead of starting the game (a start option).
    static inline bool s_DeveloperMenu = false;

    // Authored.
    Ref<GameObject> m_topMenu;
    Ref<Debug::mbSelectMenu> m_selectMenu;
    Ref<Debug::mbSelectServer> m_selectServer;
    Ref<Object> m_allSceneList;  // a data asset with the string array `list`
    Ref<GameObject> m_logo;
    std::string m_nextSceneName;

    void setStat(eStat s);

    Routine GameSeq();
    Routine Logo();
    Routine changeSceneSeq(std::string sceneName, bool selectServer, bool startup, bool downloadStage);

    // Developer controls, bound in the scene.
    void OnClick_Button_Game();
    void OnClick_Button_Logo();
    void OnClick_SelectServer(int server);
    void OnClick_Button_DebugSetting();
    void OnClick_Button_AndroidTest();
    void onClick_Button_ServerTest();
    void onClick_Button_GachaTest();
    void onClick_Button_LoginBonusTest();
    void onClick_Button_AccessoryTest();
    void OnClick_Button_ShopTest();
    void OnClick_Button_PlayTest();
    void OnClick_Button_LoadLevel(std::string sceneName);
    void changeScene(std::string sceneName);
    void selectServer_changeScene(std::string sceneName);
    void downloadStage_changeScene(std::string sceneName);
    void OnClick_Button_PlayBgm();
    void OnClick_ChangeSelectScene();
    void onClick_SelectSceneItem(int index);
    void onClick_ChangeSelectStage() {}
    void OnClick_ResetAgreement();

    void onStart() override;

    static void describe(Type<mbEntryMain>& type);

  private:
    std::vector<std::string> sceneListNames() const;
    static void loadSceneLeavingBoot(std::string_view sceneName);
    static void releaseForRestart();

    eStat m_stat = eStat::None;
    std::vector<std::string> m_allSceneName;
};
BRAXO_ENUM(mbEntryMain::eStat, None, TopMenu, SelectServer, DecideServer, CancelServer, ChangeScene, Logo,
           LogoOver)

// The logo page with the warnings, built once from the boot text table; it opens, stays `WAIT`
// seconds or until tapped, and closes.
class mbUI_LogoWarning final : public Component {
    BRAXO_OBJECT(mbUI_LogoWarning, Component)
  public:
    float WAIT = 3;
    Ref<GameObject> InfoBase;
    Ref<GameObject> TitleSrc;
    Ref<GameObject> InfoSrc;
    Ref<GameObject> TitleSpc;
    Ref<GameObject> InfoSpc;
    bool m_touch = false;

    Routine Execute();
    void OnClick() { m_touch = true; }

    void onEnable() override;

    static void describe(Type<mbUI_LogoWarning>& type);

  private:
    void build();
    bool m_built = false;
};

}  // namespace Braxo::Sys
