// Small pieces that many screens share: the first touch as held, pressed or released and the back
// key; switching the UI's input off and on; tolerant parsing and the stored date form; a few
// interpolations; clearing the bundle cache and copying objects.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/datetime.h"
#include "engine/base/math.h"
#include "engine/reflect/type.h"

namespace Braxo {
class EventSystem;
class Font;
}  // namespace Braxo

namespace Braxo::Sys {

// The first touch (the mouse's left button when no finger touches) and the back key.
class cInput {
  public:
    // The first touch is down and not in the frame it began.
    static bool GetTouch(Vector2* position = nullptr);
    static bool GetTouchDown(Vector2* position = nullptr);
    // A cancelled touch does not count as lifted.
    static bool GetTouchUp(Vector2* position = nullptr);
    // The back key was released this frame.
    static bool GetEscape();
};

// Switches the scene's UI input on and off; transitions, loading and server waits block input so.
class cEventSystemManager {
  public:
    static cEventSystemManager& Instance();
    // False when the scene has no event system.
    bool enableEventSystem();
    void setEnableEventSystem(bool enable);

  private:
    EventSystem* eventSystem();
    Ref<Object> m_eventSystem;
};

// Keeps UI texts readable when a font's glyph texture is rebuilt.
class cFontTextureRebuildCallback {
  public:
    // Installs the hook once a process.
    static void setCallback();
    static void rebuildFontTextureCallback(const Font& font);

  private:
    static bool s_isSetttedCallBack;
};

class cMisc {
  public:
    static constexpr std::string_view DATETIME_FORMAT = "yyyy-MM-dd HH:mm:ss";

    // The default for an absent or empty text or one that does not parse; nothing is logged.
    static int IntParse(std::string_view text, int def);
    static int64_t LongParse(std::string_view text, int64_t def);
    static float FloatParse(std::string_view text, float def);
    static double DoubleParse(std::string_view text, double def);
    static bool BoolParse(std::string_view text, bool def);
    // Exactly "yyyy-MM-dd HH:mm:ss"; a text that doesn't fit gives the default and an error line.
    static DateTime DateTimeParse(std::string_view text, DateTime def);
    static TimeSpan TimeSpanParse(std::string_view text, TimeSpan def);
    static std::string ToString(DateTime value) { return value.format(DATETIME_FORMAT); }
    static std::string ToString(TimeSpan value) { return value.toString(); }
    // a + (b - a) t in single precision, cut toward zero; t is not clamped.
    static int64_t Lerp(int64_t a, int64_t b, float t);
    // t clamped to 0..1.
    static float Lerp(float a, float b, float t);
    // In double precision; t is not clamped.
    static double Lerp(double a, double b, float t);
    // Clears the versioned bundle cache; logs the outcome.
    static bool CleanCache();
    // Copies every reflected field of `source` into `destination` (both of the same type).
    static void CopyComponent(const Object& source, Object& destination);
    // A deep copy through the record form of a reflected type.
    template <class T>
    static std::shared_ptr<T> CloneDeep(const T& value);

  private:
    static std::shared_ptr<void> cloneRecord(const TypeInfo& type, const void* value);
};

template <class T>
std::shared_ptr<T> cMisc::CloneDeep(const T& value) {
    return std::static_pointer_cast<T>(cloneRecord(typeOf<T>(), &value));
}

enum class eNewFlagCategory {
    None = 0,
    Unit = 1,
    Accessory = 2,
    Accessory_Weapon = 3,
    Accessory_Protecter = 4,
    Accessory_Accessory = 5,
    Follower = 6,
};
BRAXO_ENUM(eNewFlagCategory, None, Unit, Accessory, Accessory_Weapon, Accessory_Protecter,
           Accessory_Accessory, Follower)

// The new-item marks of the unit list and the accessory lists, kept on the device.
class cNewFlagManager {
  public:
    static cNewFlagManager& instance();
    void SetOpenList(eNewFlagCategory category);
    bool GetOpenList(eNewFlagCategory category) const;
    void ResetOpenList(eNewFlagCategory category);
};

}  // namespace Braxo::Sys
