// The event script language of stories, tutorials and the mascot's talk. A script is the values of
// numbered keys of the text table; each value is lines of text and "$keyword:value" commands. The
// service reads and parses them into commands and plays commands through a player, which decides
// what each looks like on screen.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/gm_enums.h"
#include "engine/scene/routine.h"

namespace Braxo::GM {

// A command's fields: the keyword as written, the value, and more when the value held colons.
using ScriptParam = std::optional<std::vector<std::string>>;

// What every player does.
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
class iEventScriptPlayerDummy {
  public:
    virtual ~iEventScriptPlayerDummy() = default;
    virtual Routine PauseOn(ScriptParam param) = 0;
    virtual Routine PauseOff(ScriptParam param) = 0;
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
    enum class eCommand : int32_t {
        None = 0,
        PauseOn = 1,
        PauseOff = 2,
        InformationOn = 3,
        InformationOff = 4,
        Wait = 5,
        Tap = 6,
        VoiceOn = 7,
        VoiceOff = 8,
        MaskOn = 9,
        MaskOff = 10,
        ImageLoad = 11,
        ImageOn = 12,
        ImageOff = 13,
        ZuzeOn = 14,
        ZuzeOff = 15,
        ZuzeVoiceOn = 16,
        ZuzeVoiceOff = 17,
        BgmOn = 18,
        BgmOff = 19,
        UnitOn = 20,
        UnitOff = 21,
        NameOn = 22,
        NameOff = 23,
    };

    struct Com {
        eCommand command = eCommand::None;
        ScriptParam param;
    };
    using Commands = std::shared_ptr<const std::vector<Com>>;

    // The keys prefix + top (at least four digits), top + 1, ... up to the first missing one.
    static std::vector<Com> Create(const std::string& prefix, int top);
    static std::optional<std::vector<std::string>> GetScripts(const std::string& prefix, int top);
    static std::vector<Com> Create(const std::vector<std::optional<std::string>>& scripts);
    // One of the mascot's talks on the home screen, at random; none when there is none.
    static std::optional<std::vector<Com>> CreateHoneZuZe(bool isWithVoice);
    // One value.
    static std::vector<Com> Parse(const std::string& strCom);

    static Com ImageOn(ScriptParam param) { return {eCommand::ImageOn, std::move(param)}; }
    static Com ImageOff() { return {eCommand::ImageOff, std::nullopt}; }
    static Com ZuzeOn(int zuze);
    static Com ZuzeOff() { return {eCommand::ZuzeOff, std::nullopt}; }
    static Com InfoOn(ScriptParam param) { return {eCommand::InformationOn, std::move(param)}; }
    static Com Wait(ScriptParam param) { return {eCommand::Wait, std::move(param)}; }

    // The expression a "$zuze" value names: a word of the table or a whole number; none for a
    // value that is neither.
    static std::optional<int> zuzeNumber(const std::string& value);

    static constexpr const char* HOME_PREFIX = "Zuze_Home_";
    static constexpr int HOME_VOICED_BASE = 0;
    static constexpr int HOME_SILENT_BASE = 5000;
    static constexpr int HOME_TALK_STEP = 10;

    // The last source read uses the mascot.
    static inline bool NeedsZuze = false;

    // Plays `commands` through the player; none plays only its exit.
    static Routine Play(iEventScriptPlayerBase* scriptplayer, Commands commands);
    static Routine Play(iEventScriptPlayerBase* scriptplayer, std::vector<Com> commands) {
        return Play(scriptplayer, std::make_shared<const std::vector<Com>>(std::move(commands)));
    }
    // The form that the home view uses: the owner is not needed, the player runs the commands.
    static Routine Play(void* /*owner*/, iEventScriptPlayerBase* scriptplayer,
                        std::optional<std::vector<Com>> commands) {
        return Play(scriptplayer,
                    commands ? std::make_shared<const std::vector<Com>>(std::move(*commands)) : Commands());
    }
};

// Field 1 of a command, when it has one.
const std::string* paramValue(const ScriptParam& param);

}  // namespace Braxo::GM
