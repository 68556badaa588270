// The notice that the service has ended, as the dialog of the system-wide reactions shows it: the
// server's text with the user id put in, whether it came as plain text or as the record that the
// service-end scene reads.
#include <gtest/gtest.h>

#include "core/local_value.h"
#include "server/global_value.h"
#include "server/network_listener_manager.h"
#include "server/network_screens.h"
#include "server/quiet_screens.h"
#include "server/session_fixture.h"

namespace Braxo::Testing {
namespace {

class NoticeScreens final : public QuietScreens {
  public:
    std::string title, text;
    int opened = 0;
    void openServiceStopped(const std::string& t, const std::string& x) override {
        title = t;
        text = x;
        ++opened;
    }
};

class ServiceNotice : public SessionStateTest {
  protected:
    ServiceNotice() { Network::setNetworkScreens(&screens); }
    ~ServiceNotice() override {
        Network::setNetworkScreens(nullptr);
        Sys::cGlobalValue::instance().setErrorText("");
    }
    NoticeScreens screens;
};

TEST_F(ServiceNotice, TheTextOrTheRecordsTextShowsWithTheUserId) {
    Sys::cLocalValue::setUserId(4321);
    struct Case {
        const char* sent;
        const char* title;
        const char* text;
    };
    for (Case c : {
             Case{"Thank you. Your id: {0}.", "The service has ended", "Thank you. Your id: 4321."},
             Case{R"({"title":"Farewell","text":"Your id: {0}.","button":"","link":""})", "Farewell",
                  "Your id: 4321."},
             Case{R"({"text":"Goodbye"})", "The service has ended", "Goodbye"},
             Case{"A brace { that is no format", "The service has ended", "A brace { that is no format"},
             Case{R"({"title":"No text"})", "The service has ended", R"({"title":"No text"})"},
             Case{"", "The service has ended", ""},
         }) {
        Sys::cGlobalValue::instance().setErrorText(c.sent);
        Network::cNetworkListenerManager::openServiceStopped();
        EXPECT_EQ(screens.title, c.title) << c.sent;
        EXPECT_EQ(screens.text, c.text) << c.sent;
    }
    EXPECT_EQ(screens.opened, 6);
}

}  // namespace
}  // namespace Braxo::Testing
