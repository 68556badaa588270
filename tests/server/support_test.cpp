// The phone's services: native alerts answered by a method on a named object, information page
// addresses, the support mail, and the customer-service page, whose parameter never reaches the
// log.
#include "core/support.h"
#include "server/support.h"

#include <unistd.h>

#include <regex>

#include "content/localization.h"
#include "core/game_manager.h"
#include "core/local_value.h"
#include "engine/assets/asset_types.h"
#include "engine/base/base64.h"
#include "engine/base/cipher.h"
#include "engine/base/json.h"
#include "engine/device/system.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/ui/overlay_gui.h"
#include "server/global_value.h"
#include "server/session_fixture.h"
#include "server/user_records.h"

namespace Braxo::Testing {
namespace {

using namespace Braxo::Sys;

// Drives the phone services through the session fixture and reads back what each one left behind:
// a called method, an address, a log line or a stored record. The cases on the Support fixture set
// up the settings and language rows they need before they call a service, and the alert cases put
// a Receiver on a named object to hear the answer. Once-only sends are checked through the records
// in cLocalValue. The MemInfo cases need no session: one parses fixed stat lines, the other
// measures the running test process itself.
class Receiver final : public Component {
    BRAXO_OBJECT(Receiver, Component)
  public:
    std::string heard;
    void Answer(std::string button) { heard = button; }
    // The alerts know the method only by the text "Answer", so it has to be registered under
    // exactly that name.
    static void describe(Type<Receiver>& type) { type.method("Answer", &Receiver::Answer); }
};

class Support : public SessionStateTest {
  protected:
    // Rows are "key,text" lines, each with its own line end. The header put in front names the one
    // language column, which setLanguage then selects.
    void texts(const std::string& rows) {
        const std::string csv = "Key,English\n" + rows;
        cLocalization::LoadCSV(makeObject<TextAsset>(std::vector<uint8_t>(csv.begin(), csv.end())));
        cLocalization::setLanguage("English");
    }
    // The global values outlive a single case, so they are released here; otherwise a number such
    // as the page case's htmlNum = 12 could reach the next case.
    ~Support() override { cGlobalValue::Release(); }
};

// Turns each "%3D" back into one character: the two digits are read as hex (3D is 61, '=') and
// skipped. A '%' in the last two places is copied as it is, and so is '+', which base64 text
// needs. std::stoi throws if the two characters hold no number.
std::string percentDecode(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            out += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

TEST_F(Support, AnAlertIsAnsweredOnTheNamedObject) {
    auto receiver = GameObject::create("GameManager")->addComponent<Receiver>();
    // Held alerts stay unanswered, which leaves time to look at the waiting one before button 0 is
    // chosen.
    alerts.hold(true);
    cAlertView::Open("Title", "Message", "OK", "GameManager", "Answer");
    ASSERT_TRUE(alerts.waiting());
    EXPECT_EQ(alerts.waiting()->buttons, std::vector<std::string>{"OK"});
    ASSERT_TRUE(alerts.answer(0));
    alerts.poll();
    EXPECT_EQ(receiver->heard, "0");
}

TEST_F(Support, TheInEngineAlertFillsTheScreenHeightAndAnswersThePressedButton) {
    Input::setScreenSize(1364, 1364);  // square: the design space is centred across the width
    auto receiver = GameObject::create("Receiver")->addComponent<Receiver>();
    auto window = GameObject::create("Alert");
    auto alert = window->addComponent<mbAlertView>();
    alert->setMessage("line one\nline two");
    alert->AddButton("Yes");
    alert->AddButton("No");
    alert->SetCallback("Receiver", "Answer");
    alert->onOverlayGui();
    const Rect drawn = alert->screenRect();
    // The height of 1364 is twice the design height, so the factor is 2 and the design width of
    // 383 takes 766. The 598 left over are split between the sides: x is 76 + 299 = 375.
    EXPECT_FLOAT_EQ(drawn.x, 38 * 2 + (1364 - 2 * 383) / 2.0f);
    EXPECT_FLOAT_EQ(drawn.y, 291 * 2);
    EXPECT_FLOAT_EQ(drawn.width, 306 * 2);
    EXPECT_FLOAT_EQ(drawn.height, 4 * OverlayGui::kRowHeight) << "caption, two lines, buttons";
    // Buttons count from 0, so this is "No". The answer is heard within the press, before the step
    // after which the window must be gone.
    alert->press(1);
    EXPECT_EQ(receiver->heard, "1");
    step();
    EXPECT_FALSE(window) << "the window goes once answered";
    // The screen size is shared by the whole process, so later cases must not inherit the square
    // one.
    Input::setScreenSize(576, 1024);
}

// Without buttons the window keeps only its caption and message rows.
TEST_F(Support, TheInEngineAlertWithoutButtonsHasNoButtonRow) {
    auto alert = GameObject::create("Alert")->addComponent<mbAlertView>();
    alert->setTitle("Notice");
    alert->setMessage("one\ntwo");
    alert->AddButton("OK");
    // A button was added first so that there is one to take away: if it stayed, the height would
    // be four rows.
    alert->ClearButton();
    alert->onOverlayGui();
    EXPECT_EQ(alert->title(), "Notice");
    EXPECT_EQ(alert->message(), "one\ntwo");
    EXPECT_FLOAT_EQ(alert->screenRect().height, 3 * OverlayGui::kRowHeight) << "caption, two lines";
}

TEST_F(Support, PageAddressesAreLocalisedOrRelative) {
    texts("Help,https://help.example/page\nNews,news\n");
    // The number is padded to ten digits. A text that is a full address is returned unchanged; for
    // "News" the text "news" is not one, so the key itself, not its text, is followed by
    // "?0000000012", just as for a key without any text.
    cGlobalValue::instance().htmlNum = 12;
    EXPECT_EQ(cHtml::GetUrl("Help"), "https://help.example/page");
    EXPECT_EQ(cHtml::GetUrl("News"), "News?0000000012");
    EXPECT_EQ(cHtml::GetUrl("Missing"), "Missing?0000000012");
}

TEST_F(Support, TheMailCarriesItsKeysAndADeviceFooter) {
    settings.set("support_mail", "help@example.org");
    // The doubled backslash leaves the two characters \n in the table, as a language file holds
    // them. They have become a real line break by the time the address is built, hence the %0A
    // below.
    texts("MailSubject_BugReport,Bug {0}\nMailBody_BugReport,Tell us:\\n{0}\n");
    cMail mail(eMailType::BugReport);
    EXPECT_EQ(mail.getSubject(), "Bug 0");
    EXPECT_NE(mail.getBody().find("App Ver:1.3.2"), std::string::npos);
    // "Bug%200" is the encoded blank followed by the 0 that replaced {0}. Only the start is
    // compared, since the footer comes later in the body.
    EXPECT_TRUE(mail.address().starts_with("mailto:help@example.org?subject=Bug%200&body=Tell%20us%3A%0A"));
    EXPECT_EQ(cMail::encode("a-b_c.d!e~f*g'h(i)j k"), "a-b_c.d!e~f*g'h(i)j%20k");
}

TEST_F(Support, TheSupportPageParameterIsSealedAndKeptOutOfTheLog) {
    // Triple DES takes three keys of 8 bytes, so the text must be 24 characters long.
    const std::string key = "0123456789abcdef01234567";
    settings.set("support_site", "https://support.example/");
    settings.set("support_key", key);
    settings.set("support_game_id", "R2FtZUlkR2FtZUlkR2FtZQ==");
    // The quotes in the name would end the JSON string early if they were written unescaped, and
    // the parse below would then fail.
    setGraphicsDevice("Quad \"Lantern\" GPU", "Lantern Works", "OpenGL ES 3.2");
    const std::string url = CSHelper::CsUrl(int64_t{4242});
    setGraphicsDevice("", "", "");
    const std::string page = "https://support.example/Brimfall/default.aspx";
    ASSERT_TRUE(url.starts_with(page + "?param="));
    // The sealing is undone from the outside in: percent signs, base64, triple DES, then JSON. The
    // 7 is the length of "?param=".
    const std::string sealed = percentDecode(url.substr(page.size() + 7));
    auto bytes = base64Decode(sealed);
    ASSERT_TRUE(bytes);
    auto opened = tripleDesEcbDecrypt(*bytes, asBytes(key));
    ASSERT_TRUE(opened);
    auto parsed = Json::parse(std::string(opened->begin(), opened->end()));
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    EXPECT_EQ(parsed.value["usrID"].asString(), "4242");
    EXPECT_EQ(parsed.value["gameID"].asString(), "R2FtZUlkR2FtZUlkR2FtZQ==");
    EXPECT_EQ(parsed.value.members().size(), 11u);
    EXPECT_EQ(parsed.value["gn"].asString(), "Quad \"Lantern\" GPU") << "as the driver names it, quotes kept";
    EXPECT_EQ(parsed.value["dt"].asString(), "Desktop");
    // The line end directly after the address shows that nothing was logged behind it.
    EXPECT_TRUE(logs.contains("warning: " + page + "\n"));
    EXPECT_FALSE(logs.contains("param="));
}

TEST_F(Support, TrackingEventsAreSentOnceWhenAsked) {
    cTracker::SendStageStart(1001002001);
    cTracker::SendStageStart(1001002001);
    EXPECT_TRUE(cLocalValue::IsSendTracker(cTracker::STAGE2_STARTED_ID));
    const auto first = logs.text().find("cTrack.Send(66590)");
    ASSERT_NE(first, std::string::npos);
    // The search goes on one character past the first hit, so a second send of the same event
    // would be found.
    EXPECT_EQ(logs.text().find("cTrack.Send(66590)", first + 1), std::string::npos);
    cTracker::SendBossBattle();
    cTracker::SendPlayStory(1001001001, 200);  // the once-only record is its own
    EXPECT_TRUE(cLocalValue::IsSendTracker(cTracker::BOSS_BATTLE_ID));
}

TEST_F(Support, TheUserRecordSetsEachMarketingTagOnceWithItsFourDigitNumbers) {
    Network::cUserInfo user;
    user.level = 7;
    user.cleared_infinite_try_floor = 12;
    user.is_purchased = true;
    mbGrowthbeat::SendUserInfo(&user);
    // The tags are compared as text: 7 becomes "0007", 12 becomes "0012", and a flag is written
    // with a capital letter.
    const std::string level = "0007", floor = "0012", yes = "True";
    EXPECT_TRUE(cLocalValue::IsGrowthbeatTag("UserLevel", &level));
    EXPECT_TRUE(cLocalValue::IsGrowthbeatTag("MugenQuestClearFloor", &floor));
    EXPECT_TRUE(cLocalValue::IsGrowthbeatTag("IsPurchased", &yes));
    mbGrowthbeat::SendUserInfo(nullptr);  // no record: nothing
}

// The marketing events are recorded on the device only: a purchase marks the user as one who paid,
// and the first five endless floors are reported once a device.
TEST_F(Support, PurchasesMarkThePayerAndTheFirstEndlessFloorsAreReportedOnce) {
    const std::string yes = "True";
    EXPECT_FALSE(cLocalValue::IsGrowthbeatTag("IsPurchased", &yes));
    mbGrowthbeat::TrackEventPurchase(13);
    EXPECT_TRUE(cLocalValue::IsGrowthbeatTag("IsPurchased", &yes));
    mbGrowthbeat::TrackEventPurchase(2);
    mbGrowthbeat::TrackEventLastLogin();

    const char* mark = "MugenQuestPlay1-5";
    // Read in groups, 4001005001 is 4, 001, 005, 001. These four each miss in one way: floor 6,
    // block 002, a stage that does not start with 4, and floor 0. None may set the mark.
    for (int64_t stage : {4001006001LL, 4002001001LL, 1001001001LL, 4001000001LL}) {
        mbGrowthbeat::TrackEventStageStart(stage);
        EXPECT_FALSE(cLocalValue::IsSendTracker(mark)) << stage;
    }
    mbGrowthbeat::TrackEventStageStart(4001005001LL);
    EXPECT_TRUE(cLocalValue::IsSendTracker(mark));
    // The mark is cleared by hand so that floor 1 has to set it anew; otherwise the last check
    // would pass on the record left by floor 5.
    cLocalValue::SetSendTracker(mark, false);
    EXPECT_FALSE(cLocalValue::IsSendTracker(mark));
    mbGrowthbeat::TrackEventStageStart(4001001001LL);
    EXPECT_TRUE(cLocalValue::IsSendTracker(mark));
}

TEST_F(Support, TheKeyChainIsAStringStoreAndTheDeviceIdStaysTheSame) {
    EXPECT_EQ(cKeyChain::Get("account", "none"), "none");
    cKeyChain::Set("account", "k-1");
    EXPECT_EQ(cKeyChain::Get("account", "none"), "k-1");
    // The value lies in the preferences under the same key, and deleting it removes the entry
    // rather than blanking it.
    EXPECT_EQ(prefs->getString("account"), "k-1");
    cKeyChain::Delete("account");
    EXPECT_EQ(cKeyChain::Get("account", "none"), "none");
    EXPECT_FALSE(prefs->has("account"));

    const std::string id = cUUID::Create();
    EXPECT_FALSE(id.empty());
    EXPECT_EQ(cUUID::Create(), id);
}

// The stat line is read field by field after the command name, which may hold blanks itself.
TEST(MemInfo, ScansTheFieldsOfAStatLine) {
    // Counting starts behind the closing bracket, so "S" is field 0, the user ticks 250 are field
    // 11 and the system ticks 40 are field 12. The line ends at field 16, and asking for 17 gives
    // an empty text.
    const std::string line = "4242 (braxo main) S 1 4242 4242 0 -1 4194560 900 0 0 0 250 40 0 0 20 0";
    struct Field {
        size_t index;
        std::string_view text;
    };
    for (const Field& f :
         {Field{0, "S"}, Field{1, "1"}, Field{11, "250"}, Field{12, "40"}, Field{16, "0"}, Field{17, ""}})
        EXPECT_EQ(Sys::cMemInfo::getParamNumber(line, f.index), f.text) << f.index;
    // Without brackets there is no end of the name to count from, so even field 0 is empty.
    EXPECT_EQ(Sys::cMemInfo::getParamNumber("4242 braxo S 1", 0), "");
    EXPECT_EQ(Sys::cMemInfo::getParamNumber("1 (x)\tR\t7", 1), "7");

    EXPECT_EQ(Sys::cMemInfo::getUlongValue("250"), 250u);
    // This is the largest 64-bit number. One more, in the list below, is refused rather than
    // wrapped to 0, as are signs, blanks and trailing letters.
    EXPECT_EQ(Sys::cMemInfo::getUlongValue("18446744073709551615"), UINT64_MAX);
    for (std::string_view bad : {"", "-1", "12a", "18446744073709551616", " 5"})
        EXPECT_FALSE(Sys::cMemInfo::getUlongValue(bad)) << bad;
}

// The developer indicator's figures come from the process's own status files: the resident size in
// KiB, and the user and system CPU ticks, turned into a share that is refreshed every tenth reading.
// A process that does not exist reads 0.
TEST(MemInfo, ReadsTheProcessFiguresAndRefreshesTheCpuShareEveryTenthReading) {
    Sys::cMemInfo info;
    const int self = static_cast<int>(::getpid());
    EXPECT_GT(info.getResidentSize(self), 0);
    EXPECT_EQ(info.getResidentSize(-5), 0);
    EXPECT_EQ(info.getProcessCpuTime(-5), 0u);

    const int frameRate = Sys::cSys::targetFrameRate();
    Sys::cSys::setTargetFrameRate(60);
    // Turns the ticks between two refreshes into ticks a second. With a refresh every tenth
    // reading it is 60 / 10 = 6, so 3 ticks give 18.
    const float rate = 60.f / Sys::cMemInfo::DELT_MAX;
    const uint64_t before = info.getProcessCpuTime(self);
    // The first reading has no earlier one to subtract, so it covers all ticks since the process
    // began.
    const float first = info.getCpuInfo(self);
    EXPECT_GE(first, static_cast<float>(before) * rate);
    // Spend some CPU time: at least a few clock ticks.
    volatile double sink = 0;
    const uint64_t start = info.getProcessCpuTime(self);
    while (info.getProcessCpuTime(self) < start + 3)
        for (int i = 0; i < 100000; ++i) sink = sink + i * 0.5;
    // These readings must return the stored share exactly, although the process has used more time
    // since.
    for (int i = 0; i < Sys::cMemInfo::DELT_MAX - 1; ++i) EXPECT_EQ(info.getCpuInfo(self), first) << i;
    // The clock may tick between calls, so the exact count used by the refresh is unknown. It is
    // bracketed by one reading before and one after, each less the ticks already counted at the
    // first.
    const uint64_t low = info.getProcessCpuTime(self);
    const float next = info.getCpuInfo(self);
    const uint64_t high = info.getProcessCpuTime(self);
    const float ticksAtFirst = first / rate;
    EXPECT_GE(next, (static_cast<float>(low) - ticksAtFirst) * rate);
    EXPECT_LE(next, (static_cast<float>(high) - ticksAtFirst) * rate);

    static const std::regex lines(" *[0-9]+\\.[0-9]MB\n *[0-9]+\\.[0-9]MB\n *-?[0-9]+\\.[0-9]%");
    EXPECT_TRUE(std::regex_match(info.ToString(), lines)) << info.ToString();
    Sys::cSys::setTargetFrameRate(frameRate);
}

}  // namespace
}  // namespace Braxo::Testing
