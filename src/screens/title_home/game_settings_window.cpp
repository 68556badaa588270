/*
 * Shows the stored game settings in a window and writes the player's changes back. fill brings the
 * sliders and option marks in line with the settings each time the window is enabled and once more
 * when it starts. From then on each handler stores its own value as soon as the control changes,
 * and closing the window stores the sliders and two-way options again. Two groups of controls
 * share the window, and setWindowMode decides which of them is visible.
 */
#include "screens/title_home/game_settings_window.h"

#include "core/debug_setting.h"
#include "core/game_setting.h"
#include "core/sound/sound.h"
#include "engine/ui/slider.h"
#include "framework/battle_options.h"
#include "framework/view_controller.h"
#include "framework/window_controller.h"

namespace Braxo::View {
namespace {

using Sys::cGameSetting;

float sliderValue(const Ref<Slider>& slider, float fallback) {
    auto* s = slider.get();
    return s ? s->value() : fallback;
}

void setSlider(const Ref<Slider>& slider, float value) {
    // Setting the value without notice keeps fill from setting off the sliders' change handlers,
    // which would write the settings again.
    if (auto* s = slider.get()) s->setValueWithoutNotify(value);
}

using View::cBattleOptions;
using Option = cBattleOptions::eOption;

// Shows exactly element `index` of the marks.
void showOnly(const std::vector<Ref<GameObject>>& marks, int index) {
    cBattleOptions::showOnly(marks, index);
}

bool markShown(const std::vector<Ref<GameObject>>& marks, size_t index) {
    // A missing or null mark counts as not shown.
    return index < marks.size() && marks[index] && marks[index]->activeSelf();
}

}  // namespace

void mbWindow_GameSettings::describe(Type<mbWindow_GameSettings>& type) {
    type.link("m_BtnCache", &mbWindow_GameSettings::m_BtnCache);
    type.link("m_BGMSlider", &mbWindow_GameSettings::m_BGMSlider);
    type.link("m_SESlider", &mbWindow_GameSettings::m_SESlider);
    type.link("m_VoiceSlider", &mbWindow_GameSettings::m_VoiceSlider);
    type.link("m_UnitMoveSlider", &mbWindow_GameSettings::m_UnitMoveSlider);
    type.field("m_SelectLayout", &mbWindow_GameSettings::m_SelectLayout);
    type.field("m_SelectTap", &mbWindow_GameSettings::m_SelectTap);
    type.field("m_SelectStoryEventSetting", &mbWindow_GameSettings::m_SelectStoryEventSetting);
    type.field("m_SelectEffSetting", &mbWindow_GameSettings::m_SelectEffSetting);
    type.field("m_SelectUntouchSlowPlay", &mbWindow_GameSettings::m_SelectUntouchSlowPlay);
    type.link("m_gameSettingParent", &mbWindow_GameSettings::m_gameSettingParent);
    type.link("m_systemSettingParent", &mbWindow_GameSettings::m_systemSettingParent);
    type.field("m_unitMode", &mbWindow_GameSettings::m_unitMode);
    type.method("OnSliderBGM", &mbWindow_GameSettings::OnSliderBGM);
    type.method("OnSliderSE", &mbWindow_GameSettings::OnSliderSE);
    type.method("OnSliderVoice", &mbWindow_GameSettings::OnSliderVoice);
    type.method("OnSliderUnitMove", &mbWindow_GameSettings::OnSliderUnitMove);
    type.method("OnClick_SwitchLayout", &mbWindow_GameSettings::OnClick_SwitchLayout);
    type.method("OnClick_SwitchTap", &mbWindow_GameSettings::OnClick_SwitchTap);
    type.method("OnClick_SwitchEffSetting", &mbWindow_GameSettings::OnClick_SwitchEffSetting);
    type.method("OnClick_SwitchUntouchSlowPlaySetting",
                &mbWindow_GameSettings::OnClick_SwitchUntouchSlowPlaySetting);
    type.method("OnClick_Story", &mbWindow_GameSettings::OnClick_Story);
    type.method("OnClick_SwitchHomeUnitMode", &mbWindow_GameSettings::OnClick_SwitchHomeUnitMode);
    type.method("OnClick_Close", &mbWindow_GameSettings::OnClick_Close);
    type.method("OnClick_Cache", &mbWindow_GameSettings::OnClick_Cache);
    type.method("OnClick_ReturnTitle", &mbWindow_GameSettings::OnClick_ReturnTitle);
}

void mbWindow_GameSettings::onEnable() {
    fill();
}

void mbWindow_GameSettings::onStart() {
    mbWindow_Base::onStart();
    if (auto* cache = m_BtnCache.get()) cache->setActive(false);
    fill();
}

// Reads from the settings alone, so it can run any number of times and drops nothing that a
// handler has already stored.
void mbWindow_GameSettings::fill() {
    setSlider(m_BGMSlider, cGameSetting::bgmVolume());
    setSlider(m_SESlider, cGameSetting::seVolume());
    setSlider(m_VoiceSlider, cGameSetting::voiceVolume());
    setSlider(m_UnitMoveSlider, static_cast<float>(cGameSetting::unitMoveSensitivity()));
    cBattleOptions::show(m_SelectLayout, Option::Layout);
    cBattleOptions::show(m_SelectTap, Option::TapWay);
    cBattleOptions::show(m_SelectEffSetting, Option::Effect);
    cBattleOptions::show(m_SelectUntouchSlowPlay, Option::UntouchSlowPlay);
    switchStoryEventSetting(static_cast<int>(cGameSetting::storyEventSetting()));
    // The whole voice slider is hidden when the debug setting says so, but it has its value by
    // then, so storeAll writes back the same volume.
    if (auto* voice = m_VoiceSlider.get())
        voice->gameObject().setActive(Sys::cDebugSetting::isShowVoiceVolume());
    // The stored modes start at 1 and the marks at 0, so mode 1 shows mark 0.
    // OnClick_SwitchHomeUnitMode adds the 1 back.
    showOnly(m_unitMode, static_cast<int>(cGameSetting::homeUnitMode()) - 1);
    // A mode chosen earlier is applied again, since m_isGameSetting outlives the window being
    // switched off and on.
    setWindowMode(m_isGameSetting);
}

void mbWindow_GameSettings::OnSliderBGM() {
    float volume = sliderValue(m_BGMSlider, 1);
    cGameSetting::setBgmVolume(volume);
    // The sound gets the volume as read back from the settings, so what is heard is what is
    // stored. The other two volume handlers do the same.
    Sys::cSound::setMusicVolume(cGameSetting::bgmVolume());
}

void mbWindow_GameSettings::OnSliderSE() {
    float volume = sliderValue(m_SESlider, 1);
    cGameSetting::setSeVolume(volume);
    Sys::cSound::setSeVolume(cGameSetting::seVolume());
}

void mbWindow_GameSettings::OnSliderVoice() {
    float volume = sliderValue(m_VoiceSlider, 1);
    cGameSetting::setVoiceVolume(volume);
    Sys::cSound::setVoiceVolume(cGameSetting::voiceVolume());
}

void mbWindow_GameSettings::OnSliderUnitMove() {
    // The setting is a whole number and the cast cuts off the fraction, so 49.9 is stored as 49.
    // Without a slider 50 is stored.
    cGameSetting::setUnitMoveSensitivity(static_cast<int>(sliderValue(m_UnitMoveSlider, 50)));
}

void mbWindow_GameSettings::OnClick_SwitchLayout(int obj) {
    cBattleOptions::store(Option::Layout, obj);
    // The marks are drawn from the stored option and not from the argument, so they show what was
    // kept. The three handlers below work alike.
    cBattleOptions::show(m_SelectLayout, Option::Layout);
}

void mbWindow_GameSettings::OnClick_SwitchTap(int obj) {
    cBattleOptions::store(Option::TapWay, obj);
    cBattleOptions::show(m_SelectTap, Option::TapWay);
}

void mbWindow_GameSettings::OnClick_SwitchEffSetting(int obj) {
    cBattleOptions::store(Option::Effect, obj);
    cBattleOptions::show(m_SelectEffSetting, Option::Effect);
}

void mbWindow_GameSettings::OnClick_SwitchUntouchSlowPlaySetting(int obj) {
    cBattleOptions::store(Option::UntouchSlowPlay, obj);
    cBattleOptions::show(m_SelectUntouchSlowPlay, Option::UntouchSlowPlay);
}

void mbWindow_GameSettings::OnClick_Story(int idx) {
    // Here the marks follow the argument itself, so `idx` has to be both the number of a mark and
    // a value of the story setting. No range check stands before the cast.
    showOnly(m_SelectStoryEventSetting, idx);
    cGameSetting::setStoryEventSetting(static_cast<Sys::eStoryEventSetting>(idx));
}

// `mode` counts from 0 like the marks: the second button sends 1, shows mark 1 and stores 2, which
// fill turns back into mark 1.
void mbWindow_GameSettings::OnClick_SwitchHomeUnitMode(int mode) {
    showOnly(m_unitMode, mode);
    cGameSetting::setHomeUnitMode(static_cast<Sys::eHomeUnitMode>(mode + 1));
}

// Writes the sliders and the two-way options from what the window shows. The story setting and the
// home unit mode are not touched, as their click handlers have stored them already.
void mbWindow_GameSettings::storeAll() {
    // A missing slider falls back to the stored value, so its setting stays as it is. The slider
    // handlers use fixed numbers there instead.
    cGameSetting::setBgmVolume(sliderValue(m_BGMSlider, cGameSetting::bgmVolume()));
    cGameSetting::setSeVolume(sliderValue(m_SESlider, cGameSetting::seVolume()));
    cGameSetting::setVoiceVolume(sliderValue(m_VoiceSlider, cGameSetting::voiceVolume()));
    cGameSetting::setUnitMoveSensitivity(static_cast<int>(
        sliderValue(m_UnitMoveSlider, static_cast<float>(cGameSetting::unitMoveSensitivity()))));
    auto keep = [](const std::vector<Ref<GameObject>>& marks, Option option) {
        // The mark at 1 decides: shown means 1, anything else 0. With no marks at all the option
        // is left alone, as a 0 would overwrite the player's choice.
        if (!marks.empty()) cBattleOptions::store(option, markShown(marks, 1) ? 1 : 0);
    };
    keep(m_SelectLayout, Option::Layout);
    keep(m_SelectTap, Option::TapWay);
    keep(m_SelectEffSetting, Option::Effect);
    keep(m_SelectUntouchSlowPlay, Option::UntouchSlowPlay);
}

void mbWindow_GameSettings::OnClick_Close() {
    // The values are read from the controls, so this comes before the window goes away.
    storeAll();
    Return();
}

void mbWindow_GameSettings::OnClick_Cache() {
    auto* windows = mbWindowController::instance();
    // Without a window controller the cache window is opened with no parent object.
    OpenWindow(WINDOW_CACHE_CLEAR, windows ? windows->windowObj() : nullptr);
}

// Leaves for the title without calling storeAll, so what counts is what the handlers stored while
// the window was open.
void mbWindow_GameSettings::OnClick_ReturnTitle() {
    auto* views = mbViewController::instance();
    if (views && views->GetCurrentView() == eView::Title) {
        // On the title already, there is no view to change to, so ActiveWindow is called instead.
        ActiveWindow();
    } else if (views) {
        views->Change(eView::Title, true, std::string());
    }
    // The window goes in every case, even when there is no view controller, and it does so last,
    // after the calls that need it.
    destroy(object());
}

// One group is switched on and the other off by the same flag, so they are not both visible. The
// flag is kept for the next fill.
void mbWindow_GameSettings::setWindowMode(bool isGameSetting) {
    if (auto* game = m_gameSettingParent.get()) game->setActive(isGameSetting);
    if (auto* system = m_systemSettingParent.get()) system->setActive(!isGameSetting);
    m_isGameSetting = isGameSetting;
}

// Only moves the mark and stores nothing, which is why fill can use it; OnClick_Story is the one
// that stores.
void mbWindow_GameSettings::switchStoryEventSetting(int setting) {
    showOnly(m_SelectStoryEventSetting, setting);
}

}  // namespace Braxo::View
