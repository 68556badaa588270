// The player's options: volumes, battle controls, story playback, effects and the home unit.
// Every property reads and writes the preference store directly, so all instances agree.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/setting_base.h"
#include "engine/reflect/enum.h"

namespace Braxo::Sys {

enum class eStoryEventSetting { Always = 0, OnlyFirst = 1, Disable = 2 };
BRAXO_ENUM(eStoryEventSetting, Always, OnlyFirst, Disable)

enum class eHomeUnitMode { None = 0, Avatar = 1, AnyMale = 2, AnyFemale = 3, AnyUnit = 4 };
BRAXO_ENUM(eHomeUnitMode, None, Avatar, AnyMale, AnyFemale, AnyUnit)

class cGameSetting : public cSettingBase {
  public:
    static constexpr std::string_view KEY_BGM_VOLUME = "BgmVol";
    static constexpr std::string_view KEY_SE_VOLUME = "SeVol";
    static constexpr std::string_view KEY_VOICE_VOLUME = "VoiceVol";
    static constexpr std::string_view KEY_DOUBLE_TAP_SKILL = "DoubleTapSkill";
    static constexpr std::string_view KEY_REVERSE_LAYOUT = "ReverseLayout";
    static constexpr std::string_view KEY_UNIT_MOVE_SENSITIVITY = "UnitMoveSensitivity";
    static constexpr std::string_view KEY_STORY_EVENT_SETTING = "StoryEventSetting";
    static constexpr std::string_view KEY_STORY_EVENT_AUTO_PLAY = "StoryEventAutoPlay";
    static constexpr std::string_view KEY_EFFECT_OFF = "EffectOff";
    static constexpr std::string_view KEY_UNTOUCH_SLOW_PLAY = "UntouchSlowPlay";
    static constexpr std::string_view KEY_GEMSHOP_MODIFYDATE = "GemShopModifyDate";
    static constexpr std::string_view KEY_HOME_UNIT_MODE = "HomeUnitMode";

    // Volumes 0 to 1, clamped when written and again when read; 1 when never written.
    static float getVolume(std::string_view key);
    static void setVolume(std::string_view key, float volume);
    static float bgmVolume() { return getVolume(KEY_BGM_VOLUME); }
    static void setBgmVolume(float v) { setVolume(KEY_BGM_VOLUME, v); }
    static float seVolume() { return getVolume(KEY_SE_VOLUME); }
    static void setSeVolume(float v) { setVolume(KEY_SE_VOLUME, v); }
    static float voiceVolume() { return getVolume(KEY_VOICE_VOLUME); }
    static void setVoiceVolume(float v) { setVolume(KEY_VOICE_VOLUME, v); }

    static bool isDoubleTapSkill() { return getBool(KEY_DOUBLE_TAP_SKILL, false); }
    static void setIsDoubleTapSkill(bool v) { setBool(KEY_DOUBLE_TAP_SKILL, v); }
    static bool isReverseLayout() { return getBool(KEY_REVERSE_LAYOUT, false); }
    static void setIsReverseLayout(bool v) { setBool(KEY_REVERSE_LAYOUT, v); }
    // 0 to 100, clamped both ways; 50 when never written.
    static int unitMoveSensitivity();
    static void setUnitMoveSensitivity(int v);
    // Not clamped: a stored value outside the names behaves as `Always` for its readers.
    static eStoryEventSetting storyEventSetting();
    static void setStoryEventSetting(eStoryEventSetting v);
    static bool storyEventAutoPlay() { return getBool(KEY_STORY_EVENT_AUTO_PLAY, false); }
    static void setStoryEventAutoPlay(bool v) { setBool(KEY_STORY_EVENT_AUTO_PLAY, v); }
    static bool isEffectOff() { return getBool(KEY_EFFECT_OFF, false); }
    static void setIsEffectOff(bool v) { setBool(KEY_EFFECT_OFF, v); }
    static bool isUntouchSlowPlay() { return getBool(KEY_UNTOUCH_SLOW_PLAY, true); }
    static void setIsUntouchSlowPlay(bool v) { setBool(KEY_UNTOUCH_SLOW_PLAY, v); }
    static int64_t gemshopModifyDate() { return getLong(KEY_GEMSHOP_MODIFYDATE, 0); }
    static void setGemshopModifyDate(int64_t v) { setLong(KEY_GEMSHOP_MODIFYDATE, v); }
    static eHomeUnitMode homeUnitMode();
    static void setHomeUnitMode(eHomeUnitMode v);

    // The options survive the reset of the device-local values that comes with it.
    static void Clear() {}
};

}  // namespace Braxo::Sys
