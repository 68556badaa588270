// The two stage-select views: the adventure one's stage buttons for the chosen chapter, each with
// only its own tap, its template alone without progress, and no second search for the templates.
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/window_base.h"
#include "screens/quests/view_stage_select.h"
#include "screens_fixture.h"
#include "server/global_value.h"
#include "server/records/stage_records.h"

namespace Braxo::Testing {
namespace {

using View::mbView_StageSelectAdv;

class StageSelectViews : public ScreensTest {
  protected:
    StageSelectViews() {
        settle();
        auto object = GameObject::create("VIEW_StageSelectAdv", &root->transform());
        auto content = GameObject::create("Content", &object->transform());
        auto stages = GameObject::create("Stages", &content->transform());
        stageButton = GameObject::create("Button_Stage", &stages->transform());
        auto button = GameObject::create("Button", &stageButton->transform());
        GameObject::create("Label", &button->transform())->addComponent<Text>();
        auto tap = button->addComponent<Button>();
        back = GameObject::create("Button_Back", &stages->transform());
        GameObject::create("Button", &back->transform())->addComponent<Button>();
        view = object->addComponent<mbView_StageSelectAdv>();
        view->m_ViewObj = content;
        PersistentCall authored;
        authored.target = view;
        authored.method = "OnClick_Stage";
        authored.argument = CallArgument::Int;
        authored.intArgument = 1;
        tap->onClick().addPersistentCall(authored);
        Sys::cGlobalValue::instance().setPlayChapter(2);
        Sys::cGlobalValue::instance().setPlayDifficulty(GM::eDifficulty::Easy);
    }

    std::vector<Ref<GameObject>> copies() {
        std::vector<Ref<GameObject>> out;
        for (Transform* child : stageButton->transform().parent()->children())
            if (child->gameObject().name().starts_with("Button_Order_"))
                out.emplace_back(&child->gameObject());
        return out;
    }

    Ref<GameObject> stageButton, back;
    Ref<mbView_StageSelectAdv> view;
};

TEST_F(StageSelectViews, TheChaptersOpenStagesAreButtonsEachWithOnlyItsOwnTap) {
    view->OnEnter([] {});
    EXPECT_EQ(view->m_buttonBase, stageButton);
    EXPECT_EQ(view->m_backButton, back);
    EXPECT_TRUE(stageButton->activeSelf());  // without progress only the template shows
    EXPECT_TRUE(copies().empty());

    auto list = std::make_shared<Network::cStageInfoList>();
    list->next_stage_info.resize(4);
    list->next_stage_info[0].setChapterOrder(2, 4);
    view->setStageList(list);
    auto made = copies();
    ASSERT_EQ(made.size(), 4u);
    EXPECT_FALSE(stageButton->activeSelf());
    EXPECT_EQ(made[1]->name(), "Button_Order_2(instantiate)");
    EXPECT_EQ(made[3]->getComponentInChildren<Text>(true)->text(), "2-4");
    EXPECT_EQ(&back->transform(), back->transform().parent()->children().back());

    // One tap opens the difficulty window once: a second open would close it again.
    auto difficulty = windowTemplate("SelectDifficulty");
    difficulty->addComponent<View::mbWindow_Base>();
    view->m_WindowsObj = {difficulty};
    made[2]->getComponentInChildren<Button>(true)->onClick().invoke();
    EXPECT_EQ(Sys::cGlobalValue::instance().playOrder(), 3);
    settle();
    ASSERT_TRUE(windows->windowObj());
    EXPECT_TRUE(windows->windowObj()->activeSelf());

    // A second entry rebuilds the buttons from the templates it found the first time.
    view->OnEnter([] {});
    step();
    EXPECT_EQ(copies().size(), 4u);
    EXPECT_EQ(view->m_buttonBase, stageButton);
}

}  // namespace
}  // namespace Braxo::Testing
