// The helpers that speak of the player to the world outside: the support mail, the pages of the
// web site, the event tracker and the marketing tags.
#pragma once

#include <cstdint>
#include <future>
#include <string>
#include <string_view>

#include "engine/reflect/enum.h"
#include "engine/scene/component.h"

namespace Braxo::Network {
class cUserInfo;
}

namespace Braxo::Sys {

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
