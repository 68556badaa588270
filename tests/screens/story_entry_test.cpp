// A unit story opened from a window needs its bundle as well as its text: without the bundle the
// window would wait for it for ever, so nothing opens.
#include <gtest/gtest.h>

#include "content/localization.h"
#include "framework/window_base.h"
#include "screens/quests/window_stage_story.h"
#include "screens_fixture.h"

namespace Braxo::Testing {
namespace {

using Story::mbWindow_StageStory;

class StoryEntries : public ScreensTest {};

TEST_F(StoryEntries, AUnitStoryWithoutItsBundleOpensNothing) {
    Sys::cLocalization::table().load("Key,English\nUnitStory0001_0000,a unit's story\n");
    ASSERT_TRUE(mbWindow_StageStory::CheckUnit(1));
    auto story = windowTemplate("UnitStory");
    story->addComponent<mbWindow_StageStory>();
    auto host = GameObject::create("WINDOW_Growth", &view(0).gameObject().transform());
    auto growth = host->addComponent<View::mbWindow_Base>();
    growth->m_WindowsObj = {story};
    RoutineHandle play = growth->startRoutine(mbWindow_StageStory::ExecuteUnit(growth, 1, nullptr, nullptr));
    step(3);
    EXPECT_FALSE(play.running());
    EXPECT_FALSE(mbWindow_StageStory::IsPalying());
    EXPECT_FALSE(GameObject::find("WINDOW_UnitStory"));
}

}  // namespace
}  // namespace Braxo::Testing
