// The developer entry menu's lists: items from labels with their taps, items that can't be tapped,
// and the server lists.
#include "devtools/select_menu.h"
#include "devtools/boot_texts_fixture.h"
#include "engine/scene/game_object.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "server/session_fixture.h"

namespace Braxo::Testing {
namespace {

using namespace Braxo::Debug;

// Builds one item template and two menus that fill the same contents object from it, then reads
// the result back from the items found there. mbSelectMenu takes labels and answers a tap with the
// item's index; mbSelectServer brings its own list and answers with a server number. Server labels
// follow the boot text table, so the tests create a BootTexts before they call Setup or labelOf.
class SelectMenu : public SessionStateTest {
  protected:
    SelectMenu() {
        item = GameObject::createTemplate("Item");
        auto label = GameObject::create("Label", &item->transform());
        itemComponent = item->addComponent<mbSelectMenuItem>();
        // Set on the template, yet each item made from it has to reach its own label, or labels()
        // would read one text for all of them.
        itemComponent->m_text = label->addComponent<Text>();
        itemComponent->m_button = item->addComponent<Button>();
        auto host = GameObject::create("Menu");
        contents = GameObject::create("Contents", &host->transform());
        menu = host->addComponent<mbSelectMenu>();
        menu->m_item = Ref<GameObject>(item);
        menu->m_contents = contents;
        server = host->addComponent<mbSelectServer>();
        server->m_item = Ref<GameObject>(item);
        server->m_contents = contents;
    }
    std::vector<Ref<mbSelectMenuItem>> items() const {
        return contents->getComponentsInChildren<mbSelectMenuItem>();
    }
    std::vector<std::string> labels() const {
        std::vector<std::string> out;
        for (auto& i : items()) out.push_back(i->m_text->text());
        return out;
    }

    // Owned here, because the menus get only a Ref, which does not keep the object alive.
    std::shared_ptr<GameObject> item;
    Ref<mbSelectMenuItem> itemComponent;
    Ref<GameObject> contents;
    Ref<mbSelectMenu> menu;
    Ref<mbSelectServer> server;
};

TEST_F(SelectMenu, ItemsCallBackWithTheirIndexAndSelectableCoversOnlyItsLength) {
    std::vector<int> tapped;
    // Two flags for three labels: the third item has none and stays tappable.
    menu->Setup([&](int i) { tapped.push_back(i); }, {"A", "B", "C"}, std::vector<bool>{true, false});
    ASSERT_EQ(labels(), (std::vector<std::string>{"A", "B", "C"}));
    auto all = items();
    EXPECT_TRUE(all[0]->m_button->interactable());
    EXPECT_FALSE(all[1]->m_button->interactable());
    EXPECT_TRUE(all[2]->m_button->interactable());
    all[2]->OnClick();
    EXPECT_EQ(tapped, std::vector<int>{2});
    EXPECT_TRUE(logs.contains("Length:3\nA\nB\nC\n"));
    EXPECT_TRUE(logs.contains("mbSelectMenuItem.OnClick()"));
}

TEST_F(SelectMenu, TheServerListIsTheTestListFirstAndTheWholeListAfter) {
    BootTexts texts("Japanese");
    std::vector<int> chosen;
    server->Setup([&](int v) { chosen.push_back(v); });
    EXPECT_EQ(labels(), (std::vector<std::string>{"BAL(社内のみ)", "MEL(社内のみ)", "SOL(社外から)", "AWS",
                                                  "キャンセル"}));
    // Cancel is fifth in the list but answers 9, so the callback gets the server's number and not
    // the index.
    items().back()->OnClick();
    EXPECT_EQ(chosen, std::vector<int>{9});
    server->Remove();
    // Gives the removal a frame to take effect; an item still under contents would be counted by
    // the next labels().
    step();
    server->Setup([](int) {});
    EXPECT_EQ(labels(), (std::vector<std::string>{"BAL(社内のみ)", "MEL(社内のみ)", "SOL(社外から)", "AWS",
                                                  "EXAMIN", "PREPRO", "キャンセル", "PRODUCT"}));
    // LOCAL is in neither list, so its label is asked for directly.
    EXPECT_EQ(mbSelectServer::labelOf(1), "LOCAL(実機不可)");
}

// On an English screen the notes on the servers and the cancel item are English too.
TEST_F(SelectMenu, TheServerLabelsReadInTheScreensLanguage) {
    BootTexts texts("English");
    // AWS and PRODUCT carry no note and read the same in both languages.
    const std::pair<int, std::string> cases[] = {
        {1, "LOCAL (not on a device)"},
        {2, "BAL (in-house only)"},
        {8, "MEL (in-house only)"},
        {3, "SOL (from outside)"},
        {4, "AWS"},
        {6, "PRODUCT"},
        {9, "Cancel"},
    };
    for (const auto& [server, label] : cases) EXPECT_EQ(mbSelectServer::labelOf(server), label) << server;
}

}  // namespace
}  // namespace Braxo::Testing
