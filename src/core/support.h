// How the game reaches the phone outside its own screens: the native alert, the support mail,
// information page addresses, the customer-service page with its encrypted parameter, the device
// identifier, a small string store, the busy indicator, and the tracking and marketing hooks,
// which note locally which events happened and send nothing.
#pragma once

#include <cstdint>
#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/reflect/enum.h"
#include "engine/scene/component.h"
#include "engine/ui/overlay_gui.h"

namespace Braxo::Network {
class cUserInfo;
}

namespace Braxo::Sys {

// The platform's alert; the pressed button comes back later as a call of the named method on the
// scene object of that name, with the button's index as text.
class cAlertView {
  public:
    static void Open(std::string_view title, std::string_view message, std::string_view buttonTitle,
                     std::string_view objectForButtonCB, std::string_view methodForButtonCB);
    static void Open(std::string_view title, std::string_view message, std::string_view button0Title,
                     std::string_view button1Title, std::string_view objectForButtonCB,
                     std::string_view methodForButtonCB);
};

// An in-engine window with the alert's contract, for an authored object: drawn every frame over
// everything, in a 383 x 682 design space centred on the screen and filling its height.
class mbAlertView final : public Component, public OverlayGuiDrawer {
    BRAXO_OBJECT(mbAlertView, Component)
  public:
    static constexpr float LAYOUT_WIDTH = 383;
    static constexpr float LAYOUT_HEIGHT = 682;
    static constexpr float WINDOW_WIDTH = 306;

    void onCreate() override;
    void onOverlayGui() override;
    // The window in screen pixels, from the top left, as last drawn.
    Rect screenRect() const;

    const std::string& title() const { return m_title; }
    void setTitle(std::string v) { m_title = std::move(v); }
    const std::string& message() const { return m_message; }
    void setMessage(std::string v) { m_message = std::move(v); }
    void AddButton(std::string text) { m_buttons.push_back(std::move(text)); }
    void ClearButton() { m_buttons.clear(); }
    void SetCallback(std::string objectName, std::string methodName);
    // Button i was pressed: the receiver hears i, and the window goes.
    void press(int index);

    static void describe(Type<mbAlertView>& type);

  private:
    Matrix4x4 m_guiMatrix;                   // design space to screen pixels
    Rect m_rect{38, 291, WINDOW_WIDTH, 10};  // in design space; its height grows to fit
    std::string m_title;
    std::string m_message;
    std::string m_objectForButtonCB;
    std::string m_methodForButtonCB;
    std::vector<std::string> m_buttons;
};

// Calls a method by name on the scene object of that name with one text; false when neither is
// found.
bool sendToObject(std::string_view objectName, std::string_view method, const std::string& argument);

enum class eMailType { None = 0, Inquiry = 1, BugReport = 2, Opinion = 3 };
BRAXO_ENUM(eMailType, None, Inquiry, BugReport, Opinion)

class cMail {
  public:
    static constexpr std::string_view SUBJECT_KEY_FMT = "MailSubject_{0}";
    static constexpr std::string_view BODY_KEY_FMT = "MailBody_{0}";
    // The support address: the setting "support_mail". The second name is the same address.
    static std::string TO_ADDRESS();
    static std::string TO_ADDRESS2() { return TO_ADDRESS(); }

    explicit cMail(eMailType type) : m_type(type) {}
    eMailType type() const { return m_type; }
    // Opens the mail program with the support address, subject and body; the answer becomes
    // whether a mail program took it.
    std::shared_future<bool> Send();
    // The address the mail goes to, as the player reads it.
    static std::string recipient();
    std::string getSubject() const;
    std::string getBody() const;
    static std::string getFooter();
    // Letters, digits and -_.!~*'() stay; every other byte becomes %XX.
    static std::string encode(std::string_view text);
    // The mailto: address Send opens.
    std::string address() const;

  private:
    eMailType m_type;
};

class cHtml {
  public:
    // A localised absolute address as it stands; otherwise the page name, "?" and the session's
    // html number in ten digits.
    static std::string GetUrl(std::string_view pageName);
};

// The customer-service page, with a Triple-DES parameter that describes the device and the user.
// Its site address, game id and key are settings ("support_site", "support_game_id",
// "support_key").
class CSHelper {
  public:
    static std::string CsUrl(int64_t usrID);
    static std::string CsUrl(std::string_view usrID);
    // The JSON text that is encrypted into the parameter.
    static std::string parameterText(std::string_view usrID);
    static std::string AppVersion();
    static std::string PackageName();
    static std::string gameID();
};

class cUUID {
  public:
    static std::string Create();
};

class cKeyChain {
  public:
    static std::string Get(std::string_view key, std::string_view defaultValue);
    static void Set(std::string_view key, std::string_view value);
    static void Delete(std::string_view key);
};

class cActivityIndicator {
  public:
    static void Start() { s_shown = true; }
    static void Stop() { s_shown = false; }

  private:
    static bool s_shown;
};

class cTracker {
  public:
    static constexpr int TUTORIAL_EVENT_ID = 64252;
    static constexpr int BOSS_BATTLE_ID = 66586;
    static constexpr int STAGE_CLEAR_ID = 66587;
    static constexpr int FIRST_HOME_ID = 66588;
    static constexpr int ADVENTURE_QUEST_ID = 66589;
    static constexpr int STAGE2_STARTED_ID = 66590;
    static constexpr int STAGE2_CLEARED_ID = 66591;
    static constexpr int STAGE3_STARTED_ID = 66592;
    static constexpr int STAGE3_CLEARED_ID = 66593;
    static constexpr int PURCHASE_ID = 10002;

    static void Init() {}
    // Writes the warning "cTrack.Send(n)"; nothing is transmitted.
    static void Send(int eventId);
    // Once a device.
    static void SendOnce(int eventId);
    static void Tutorial() { Send(TUTORIAL_EVENT_ID); }
    static void SendBossBattle() { Send(BOSS_BATTLE_ID); }
    static void SendStageClear() { Send(STAGE_CLEAR_ID); }
    static void SendFirstHome() { Send(FIRST_HOME_ID); }
    static void SendAdventureQuest() { SendOnce(ADVENTURE_QUEST_ID); }
    static void SendPlayStory(int64_t stageId, int storyIndex);
    static void SendStageStart(int64_t stageId);
    static void SendStageClear(int64_t stageId);
    static void Pay(std::string_view, double) {}
};

// The marketing-tag hooks: they note on the device which tags were set and send nothing.
class mbGrowthbeat final : public Component {
    BRAXO_OBJECT(mbGrowthbeat, Component)
  public:
    static constexpr std::string_view IS_PURCHASED = "IsPurchased";
    static constexpr std::string_view BEGINNER1 = "Beginner1";
    static constexpr std::string_view BEGINNER2 = "Beginner2";

    static void SetTag(std::string_view tagName, std::string_view value);
    static void TrackEvent(std::string_view eventName, std::string_view value = {});
    static void SetTagIfChange(std::string_view tagName, std::string_view value);
    static void SetTagIfChange(std::string_view tagName, bool value);
    static void SendUserInfo(const Network::cUserInfo* user);
    static void TrackEventWithDate(std::string_view eventName);
    static void TrackEventLastLogin() { TrackEventWithDate("LastLogin"); }
    static void TrackEventPurchase(int storeId);
    static void TrackEventStageStart(int64_t stageId);

    static void describe(Type<mbGrowthbeat>&) {}
};

}  // namespace Braxo::Sys
