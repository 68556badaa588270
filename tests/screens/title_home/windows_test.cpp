// The settings window's stored options and the transfer window's checks, on windows built in the
// test the way their templates build them.
#include <gtest/gtest.h>

#include "content/localization.h"
#include "core/game_setting.h"
#include "core/local_value.h"
#include "engine/scene/game_object.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "screens/title_home/game_settings_window.h"
#include "screens/title_home/migration_window.h"
#include "screens/title_home/service_finished.h"
#include "server/global_value.h"
#include "server/session_fixture.h"

namespace Braxo::View {
namespace {

using Sys::cGameSetting;

// Each test makes a window on an empty object, hangs the parts it uses below it, assigns them to
// the window's fields and steps a few frames so that the window starts with its parts in place.
// After that the tests call the click and edit handlers directly, or let the start do the work,
// and read the outcome from the stored settings or from the parts' texts and active states. The
// settings, the stored user id and the notice text are shared by the whole process, so a test sets
// the values it depends on itself.
class WindowTest : public Testing::SessionStateTest {
  protected:
    // An element's place in the result is the number of the option it marks, so the order of
    // creation has to be kept.
    std::vector<Ref<GameObject>> marks(GameObject& parent, const std::string& name, int count) {
        std::vector<Ref<GameObject>> out;
        for (int i = 0; i < count; ++i)
            out.push_back(GameObject::create(name + std::to_string(i), &parent.transform()));
        return out;
    }
};

TEST_F(WindowTest, SettingsAreStoredAsChosenAndOnClose) {
    auto root = GameObject::create("WINDOW_GameSetting");
    auto settings = root->addComponent<mbWindow_GameSettings>();
    auto move = GameObject::create("Move", &root->transform())->addComponent<Slider>();
    // The range is set before any value, so that 37.9 lies inside it.
    move->setMaxValue(100);
    settings->m_UnitMoveSlider = move;
    settings->m_unitMode = marks(*root, "Mode", 4);
    settings->m_SelectUntouchSlowPlay = marks(*root, "Slow", 2);
    settings->m_SelectEffSetting = marks(*root, "Eff", 2);
    step(2);

    // Setting the value without a notification leaves the direct call of the handler as the one
    // thing that can store it. The fraction is cut off and not rounded: 37.9 is stored as 37.
    move->setValueWithoutNotify(37.9f);
    settings->OnSliderUnitMove();
    EXPECT_EQ(cGameSetting::unitMoveSensitivity(), 37);
    // The argument is both the stored mode and the index of the mark to show; the other marks go
    // dark, as mark 0 does here.
    settings->OnClick_SwitchHomeUnitMode(2);
    EXPECT_EQ(cGameSetting::homeUnitMode(), Sys::eHomeUnitMode::AnyFemale);
    EXPECT_FALSE(settings->m_unitMode[0]->activeSelf());
    EXPECT_TRUE(settings->m_unitMode[2]->activeSelf());

    // Closing stores slow play as "element 0 shown" and the other switches as "element 1 shown".
    settings->m_SelectUntouchSlowPlay[0]->setActive(true);
    settings->m_SelectUntouchSlowPlay[1]->setActive(false);
    settings->m_SelectEffSetting[0]->setActive(false);
    settings->m_SelectEffSetting[1]->setActive(true);
    // The stored value starts opposite to what the marks show, so the true read after closing must
    // have been written by the close.
    cGameSetting::setIsUntouchSlowPlay(false);
    // The two pairs read in opposite directions. Slow play is on because its element 0 is shown,
    // while effects are off because their element 1 is shown; swapping the elements of either pair
    // would invert its option.
    settings->OnClick_Close();
    EXPECT_TRUE(cGameSetting::isUntouchSlowPlay());
    EXPECT_TRUE(cGameSetting::isEffectOff());

    settings->setWindowMode(true);
    EXPECT_TRUE(settings->isGameSetting());
}

TEST_F(WindowTest, TheTransferNeedsAnIdOfDigitsAndAPasswordOfFourToTwelve) {
    auto root = GameObject::create("WINDOW_Migration");
    auto migration = root->addComponent<mbWindow_Migration>();
    auto field = [&](const char* name) {
        return GameObject::create(name, &root->transform())->addComponent<InputField>();
    };
    auto text = [&](const char* name) {
        return GameObject::create(name, &root->transform())->addComponent<Text>();
    };
    migration->InputID = field("Id");
    migration->InputPass = field("Pass");
    migration->IDWorning = text("IdWarning");
    migration->PassWorning = text("PassWarning");
    migration->ButtonOK = GameObject::create("OK", &root->transform())->addComponent<Button>();
    step(2);
    // Transfer takes a press from the first opening: on the untouched form it says what each field
    // lacks and sends nothing.
    EXPECT_TRUE(migration->ButtonOK->interactable());
    migration->OnClickOk();
    EXPECT_TRUE(migration->IDWorning->gameObject().activeSelf());
    // Without a loaded table a look-up gives back its key, so the tests can name the exact message
    // without depending on a language.
    EXPECT_EQ(migration->IDWorning->text(), "Other_Migration_ErrorInputID");  // no table: the key itself
    EXPECT_TRUE(migration->PassWorning->gameObject().activeSelf());
    EXPECT_EQ(migration->PassWorning->text(), "Other_Account_ErrorPassInput");

    struct Case {
        const char* id;
        const char* pass;
        bool idOk, passOk;
    };
    // The rows sit on both sides of each limit. An id of 8 digits passes and one of 9 does not,
    // and a letter or a blank among the digits also fails. A password of 3 characters fails, 4 and
    // 12 pass, and 13 fails. The last row has both wrong, which shows that a bad id does not stop
    // the password from being checked.
    for (Case c : {Case{"12345678", "abcd", true, true}, Case{"123456789", "abcd", false, true},
                   Case{"", "abcd", false, true}, Case{"12345678", "abc", true, false},
                   Case{"12345678", "abcdefghijkl", true, true},
                   Case{"12345678", "abcdefghijklm", true, false}, Case{"12ab", "abcd", false, true},
                   Case{"1 2", "abcd", false, true}, Case{"1 2", "abc", false, false}}) {
        // All rows share one window, so a warning left by one row has to be taken down by the next
        // check: the row with "abc" follows one with an empty id, and its id warning must be gone
        // again.
        migration->InputID->setText(c.id);
        migration->InputPass->setText(c.pass);
        // Every press checks both fields; a wrong one shows its warning and the button stays
        // pressable. Valid fields are judged without the press, which would send.
        if (c.idOk && c.passOk)
            EXPECT_TRUE(migration->checkFields()) << c.id << " / " << c.pass;
        else
            migration->OnClickOk();
        EXPECT_EQ(migration->IDWorning->gameObject().activeSelf(), !c.idOk) << c.id << " / " << c.pass;
        EXPECT_EQ(migration->PassWorning->gameObject().activeSelf(), !c.passOk) << c.id << " / " << c.pass;
        EXPECT_TRUE(migration->ButtonOK->interactable()) << c.id << " / " << c.pass;
    }
    migration->InputID->setText("123456789");
    migration->OnClickOk();
    // Each cause has its own text: an id that is too long does not get the message of an empty
    // one.
    EXPECT_EQ(migration->IDWorning->text(), "Other_Migration_ErrorInputIDOver");
    migration->InputPass->setText("abc");
    migration->OnEndEdit();
    // Three characters are one short of the minimum, which has a different message from the empty
    // password above.
    EXPECT_EQ(migration->PassWorning->text(), "Other_Account_ErrorPassLess");

    // The password shows typed or masked.
    migration->OnClickPassShow(true);
    EXPECT_EQ(migration->InputPass->contentType(), ContentType::Standard);
    migration->OnClickPassShow(false);
    EXPECT_EQ(migration->InputPass->contentType(), ContentType::Password);
}

// The service-ended notice fills in the stored user id, or the word for none, shows its text from
// the top, and shows its button only when the notice names one; a notice that cannot be read
// leaves the scene's own words and no button.
TEST_F(WindowTest, ServiceEndedNoticeNamesTheUserAndItsButton) {
    // The word for a missing id comes from the table, so the table and the language have to be set
    // before a window starts.
    ASSERT_TRUE(Sys::cLocalization::table().load("Key,English\nServiceFinished_UnknownUser,unknown\n"));
    Sys::cLocalization::setLanguage("English");
    struct Case {
        int storedId;
        std::string record;
        std::string title, text;
        bool button;
    };
    // In the text {0} stands for the stored id, and an id of 0 counts as none: 4711 gives "Your
    // id: 4711." and 0 gives "Your id: unknown.". The button follows its label, so an empty label
    // hides it. The last record does not parse, and its row expects the words put into the scene
    // below.
    const Case cases[] = {
        {4711, R"({"title":"Ended","text":"Your id: {0}.","button":"","link":""})", "Ended", "Your id: 4711.",
         false},
        {0, R"({"title":"Ended","text":"Your id: {0}.","button":"","link":""})", "Ended", "Your id: unknown.",
         false},
        {12, R"({"title":"Ended","text":"Bye {0}","button":"Read more","link":"https://x/{0}"})", "Ended",
         "Bye 12", true},
        {12, "not a notice", "scene title", "scene text", false},
    };
    for (const Case& c : cases) {
        // The id and the notice are in place before the window exists, because it reads them when
        // it starts.
        Sys::cLocalValue::setUserId(c.storedId);
        Sys::cGlobalValue::instance().setErrorText(c.record);
        auto root = GameObject::create("WINDOW_ServiceFinished");
        auto window = root->addComponent<mbWindow_ServiceFinished>();
        window->m_title = GameObject::create("Title", &root->transform())->addComponent<Text>();
        // Words unlike those of any notice show whether the window replaced them or left them
        // alone.
        window->m_title->setText("scene title");
        auto scroll = GameObject::create("Scroll", &root->transform());
        auto scrollRect = scroll->addComponent<RectTransform>();
        window->m_textScroll = scroll->addComponent<ScrollRect>();
        window->m_textScroll->setVertical(true);
        auto textObject = GameObject::create("Text", &scroll->transform());
        auto textRect = textObject->addComponent<RectTransform>();
        window->m_text = textObject->addComponent<Text>();
        window->m_text->setText("scene text");
        window->m_textScroll->setContent(textRect);
        // A text taller than its view, scrolled to its end.
        scrollRect->setSizeDelta({400, 100});
        // Anchors and pivot at the top edge make the text hang down from the top of its view: 600
        // units in a view of 100 leave 500 to scroll.
        textRect->setAnchorMin({0.5f, 1});
        textRect->setAnchorMax({0.5f, 1});
        textRect->setPivot({0.5f, 1});
        textRect->setSizeDelta({400, 600});
        // Position 0 is the end of the text and 1 its top, so the 1 expected below can only come
        // from the window moving it. The sizes are set first because the position is a share of
        // the height left to scroll.
        window->m_textScroll->setVerticalNormalizedPosition(0);
        window->m_buttonObj = GameObject::create("Button", &root->transform());
        window->m_buttonText =
            GameObject::create("Label", &window->m_buttonObj->transform())->addComponent<Text>();
        // The window starts during these frames, after all its fields have been assigned.
        step(2);
        EXPECT_EQ(window->m_title->text(), c.title) << c.record;
        EXPECT_EQ(window->m_text->text(), c.text) << c.record;
        EXPECT_EQ(window->m_buttonObj->activeSelf(), c.button) << c.record;
        if (c.title == "Ended")
            EXPECT_NEAR(window->m_textScroll->verticalNormalizedPosition(), 1, 1e-3) << c.record;
        // The old window is destroyed and a frame is run, so that the next row does not share the
        // scene with it.
        destroy(Ref<Object>(root.get()));
        step(1);
    }
}

}  // namespace
}  // namespace Braxo::View
