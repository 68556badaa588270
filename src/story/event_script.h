// The line-based script language of stories, tutorials and the mascot's home talk: values of
// numbered localisation keys parsed into commands, and a player that runs the commands through a
// component that implements the player capabilities.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/routine.h"

namespace Braxo::GM {

using ScriptParam = std::optional<std::vector<std::string>>;

class iEventScriptPlayerBase {
  public:
    virtual ~iEventScriptPlayerBase() = default;
    virtual Routine InformationOn(ScriptParam param) = 0;
    virtual Routine InformationOff(ScriptParam param) = 0;
    virtual Routine VoiceOn(ScriptParam param) = 0;
    virtual Routine VoiceOff(ScriptParam param) = 0;
    virtual Routine Wait(ScriptParam param) = 0;
    virtual Routine Tap(ScriptParam param) = 0;
    virtual Routine ExitPlay() = 0;
    virtual bool IsBreak() const = 0;
    virtual void setIsBreak(bool value) = 0;
};
class iEventScriptPlayerImage {
  public:
    virtual ~iEventScriptPlayerImage() = default;
    virtual Routine ImageLoad(ScriptParam param) = 0;
    virtual Routine ImageOn(ScriptParam param) = 0;
    virtual Routine ImageOff(ScriptParam param) = 0;
};
class iEventScriptPlayerMask {
  public:
    virtual ~iEventScriptPlayerMask() = default;
    virtual Routine MaskOn(ScriptParam param) = 0;
    virtual Routine MaskOff(ScriptParam param) = 0;
};
class iEventScriptPlayerZuze {
  public:
    virtual ~iEventScriptPlayerZuze() = default;
    virtual Routine ZuzeOn(ScriptParam param) = 0;
    virtual Routine ZuzeOff(ScriptParam param) = 0;
    virtual Routine ZuzeVoiceOn(ScriptParam param) = 0;
    virtual Routine ZuzeVoiceOff(ScriptParam param) = 0;
};
class iEventScriptPlayerName {
  public:
    virtual ~iEventScriptPlayerName() = default;
    virtual Routine NameOn(ScriptParam param) = 0;
    virtual Routine NameOff(ScriptParam param) = 0;
};
class iEventScriptPlayerUnit {
  public:
    virtual ~iEventScriptPlayerUnit() = default;
    virtual Routine UnitOn(ScriptParam param) = 0;
    virtual Routine UnitOff(ScriptParam param) = 0;
};
class iEventScriptPlayerBgm {
  public:
    virtual ~iEventScriptPlayerBgm() = default;
    virtual Routine BgmOn(ScriptParam param) = 0;
    virtual Routine BgmOff(ScriptParam param) = 0;
};

class cEventScriptCommands {
  public:
    enum class eCommand {
        None = 0,
        PauseOn,
        PauseOff,
        InformationOn,
        InformationOff,
        Wait,
        Tap,
        VoiceOn,
        VoiceOff,
        MaskOn,
        MaskOff,
        ImageLoad,
        ImageOn,
        ImageOff,
        ZuzeOn,
        ZuzeOff,
        ZuzeVoiceOn,
        ZuzeVoiceOff,
        BgmOn,
        BgmOff,
        UnitOn,
        UnitOff,
        NameOn,
        NameOff,
    };

    struct Com {
        eCommand command = eCommand::None;
        ScriptParam param;
    };

    static constexpr const char* HOME_PREFIX = "Zuze_Home_";
    static constexpr int HOME_VOICED_BASE = 0;
    static constexpr int HOME_SILENT_BASE = 5000;
    static constexpr int HOME_TALK_STEP = 10;

    // Reads prefix + top (at least four digits), top + 1, ... up to the first missing key.
    static std::vector<Com> Create(const std::string& prefix, int top);
    static std::optional<std::vector<std::string>> GetScripts(const std::string& prefix, int top);
    static std::vector<Com> Create(const std::vector<std::optional<std::string>>& scripts);
    // One home talk of the mascot, voiced or not; none when there is no such talk.
    static std::optional<std::vector<Com>> CreateHoneZuZe(bool IsWithVoice);
    static std::vector<Com> Parse(const std::string& strCom);

    static Routine Play(void* owner, iEventScriptPlayerBase* scriptplayer,
                        std::optional<std::vector<Com>> commands);

    static bool NeedsZuze;
};

}  // namespace Braxo::GM
