// The settings window of the title and the menu: the three volumes, the unit's movement
// sensitivity, the battle layout, the skill's tap mode, story events, reduced effects, slow play
// while no finger touches, and which unit the home screen shows. Changes are stored at once,
// and every control once more when the window closes.
#pragma once

#include <vector>

#include "framework/window_base.h"

namespace Braxo {
class Slider;
}

namespace Braxo::View {

class mbWindow_GameSettings final : public mbWindow_Base {
    BRAXO_OBJECT(mbWindow_GameSettings, mbWindow_Base)
  public:
    static constexpr const char* WINDOW_CACHE_CLEAR = "CacheClear";

    Ref<GameObject> m_BtnCache;
    Ref<Slider> m_BGMSlider;
    Ref<Slider> m_SESlider;
    Ref<Slider> m_VoiceSlider;
    Ref<Slider> m_UnitMoveSlider;
    std::vector<Ref<GameObject>> m_SelectLayout;
    std::vector<Ref<GameObject>> m_SelectTap;
    std::vector<Ref<GameObject>> m_SelectStoryEventSetting;
    std::vector<Ref<GameObject>> m_SelectEffSetting;
    std::vector<Ref<GameObject>> m_SelectUntouchSlowPlay;
    Ref<GameObject> m_gameSettingParent;
    Ref<GameObject> m_systemSettingParent;
    std::vector<Ref<GameObject>> m_unitMode;

    void OnSliderBGM();
    void OnSliderSE();
    void OnSliderVoice();
    void OnSliderUnitMove();
    // The switches take the index of the chosen mark (0 or 1).
    void OnClick_SwitchLayout(int obj);
    void OnClick_SwitchTap(int obj);
    void OnClick_SwitchEffSetting(int obj);
    void OnClick_SwitchUntouchSlowPlaySetting(int obj);
    void OnClick_Story(int idx);
    void OnClick_SwitchHomeUnitMode(int mode);
    void OnClick_Close();
    void OnClick_Cache();
    void OnClick_ReturnTitle();

    void setWindowMode(bool isGameSetting);
    void switchStoryEventSetting(int setting);
    bool isGameSetting() const { return m_isGameSetting; }

    void onEnable() override;
    void onStart() override;

    static void describe(Type<mbWindow_GameSettings>& type);

  private:
    void fill();
    void storeAll();

    bool m_isGameSetting = false;
};

}  // namespace Braxo::View
