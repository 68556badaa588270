// The game's log: `cDebug` is what every part of the game calls, `cLog` writes the lines to the
// platform's log under one tag at one of five levels. Logging is always on; there is no filter.
// `cDump` renders arrays and an animation state for a log line and `cMeasureFps` measures the
// frame rate for the developer indicator.
#pragma once

#include <exception>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/reflect/object.h"

namespace Braxo {
struct AnimatorStateInfo;
}

namespace Braxo::Sys {

class cLog {
  public:
    enum class eLevel { None = -1, Verbose = 0, Debug = 1, Info = 2, Warning = 3, Error = 4 };

    static constexpr std::string_view TAG = "Braxo";
    // The platform log's method for each level, by level.
    static constexpr std::string_view Method[] = {"v", "d", "i", "w", "e"};
    // The platform log facility; while it is null every line is dropped.
    using Writer = void (*)(LogLevel, std::string_view);
    static inline Writer plugin = &Braxo::log;

    // With values, the format is filled from them; without, the text is written as it stands.
    static void print(eLevel level, std::string_view format, std::span<const FormatArg> values = {});

    template <class... A>
    static void verbose(std::string_view format, const A&... values) {
        printWith(eLevel::Verbose, format, values...);
    }
    template <class... A>
    static void debug(std::string_view format, const A&... values) {
        printWith(eLevel::Debug, format, values...);
    }
    template <class... A>
    static void info(std::string_view format, const A&... values) {
        printWith(eLevel::Info, format, values...);
    }
    template <class... A>
    static void warning(std::string_view format, const A&... values) {
        printWith(eLevel::Warning, format, values...);
    }
    template <class... A>
    static void error(std::string_view format, const A&... values) {
        printWith(eLevel::Error, format, values...);
    }
    // Kept for callers that set one; every level is always written.
    static void setLevel(eLevel) {}

  private:
    template <class... A>
    static void printWith(eLevel level, std::string_view format, const A&... values) {
        if constexpr (sizeof...(A) == 0) {
            print(level, format);
        } else {
            const FormatArg list[] = {FormatArg(values)...};
            print(level, format, list);
        }
    }
};

class cDebug {
  public:
    // Message operations write the text unchanged, braces included.
    static void Log(std::string_view message) { cLog::print(cLog::eLevel::Info, message); }
    static void Log(std::string_view message, const Object*) { Log(message); }
    static void LogWarning(std::string_view message) { cLog::print(cLog::eLevel::Warning, message); }
    static void LogWarning(std::string_view message, const Object*) { LogWarning(message); }
    static void LogError(std::string_view message) { cLog::print(cLog::eLevel::Error, message); }
    static void LogError(std::string_view message, const Object*) { LogError(message); }

    // Format operations fill the format's items from the values.
    template <class... A>
    static void LogFormat(std::string_view format, const A&... values) {
        Log(Braxo::format(format, values...));
    }
    template <class... A>
    static void LogFormat(const Object*, std::string_view format, const A&... values) {
        LogFormat(format, values...);
    }
    template <class... A>
    static void LogWarningFormat(std::string_view format, const A&... values) {
        LogWarning(Braxo::format(format, values...));
    }
    template <class... A>
    static void LogWarningFormat(const Object*, std::string_view format, const A&... values) {
        LogWarningFormat(format, values...);
    }
    template <class... A>
    static void LogErrorFormat(std::string_view format, const A&... values) {
        LogError(Braxo::format(format, values...));
    }
    template <class... A>
    static void LogErrorFormat(const Object*, std::string_view format, const A&... values) {
        LogErrorFormat(format, values...);
    }

    // The exception's message and, on the next line, where it was caught, as one error line.
    // Never rethrows.
    static void LogException(const std::exception& exception, std::string_view where = {});
    static void LogException(std::string_view message, std::string_view where = {});

    // "Asserts:" and the message at error level when the condition is false.
    static void Assert(bool condition, std::string_view message);
    // The other forms write nothing.
    static void Assert(bool) {}
    static void Assert(bool, const Object*) {}
    static void Assert(bool, std::string_view, const Object*) {}
    template <class... A>
    static void AssertFormat(bool, std::string_view, const A&...) {}
    template <class... A>
    static void AssertFormat(bool, const Object*, std::string_view, const A&...) {}

    static bool isDebugBuild();
    // Stops in the debugger when one is attached; nothing otherwise.
    static void Break();
    // A line in the active scene for `duration` seconds of game time (one drawn frame when 0),
    // hidden behind nearer surfaces unless `depthTest` is false.
    static void DrawLine(Vector3 start, Vector3 end, Color color = Color{1, 1, 1, 1}, float duration = 0,
                         bool depthTest = true);
    // DrawLine from `start` to `start` + `direction`.
    static void DrawRay(Vector3 start, Vector3 direction, Color color = Color{1, 1, 1, 1}, float duration = 0,
                        bool depthTest = true);
    static bool developerConsoleVisible() { return false; }
    static void ClearDeveloperConsole() {}
};

class cDump {
  public:
    static constexpr std::string_view ARG_IS_NULL = "(arg is null)";

    // "Length:" count "[" items joined by "," "]"; an absent item is an empty text.
    static std::string ToString(const std::vector<Ref<Object>>* items);
    template <class T>
    static std::string ToString(const std::vector<Ref<T>>* items) {
        if (!items) return std::string(ARG_IS_NULL);
        std::vector<Ref<Object>> all(items->begin(), items->end());
        return ToString(&all);
    }
    static std::string ToString(const std::vector<int>* numbers);
    // "Length:" count, a line break, then each item followed by a line break.
    static std::string ToString(const std::vector<std::string>* texts);
    // " len:" ... " tagHash:" with each value of the state in its default text form.
    static std::string ToString(const AnimatorStateInfo& state);
    // The text an object shows in a dump: its name and its class.
    static std::string textOf(const Object* object);
};

// Frames per second over the last eight samples, each `measureInterval` seconds of real time.
class cMeasureFps {
  public:
    static constexpr int RATE_SIZE = 8;

    explicit cMeasureFps(float measureInterval);
    void Update();  // once a frame
    float FPS() const { return m_FPS; }

  private:
    float m_measureInterval;
    float m_rate[RATE_SIZE] = {};
    int m_rateIndex = 0;
    float m_rateAmount = 0;
    float m_oldTime = 0;
    int m_frameCount = 0;
    float m_FPS = 0;
    int m_rateSize = 0;
};

}  // namespace Braxo::Sys
