// The portrait column on screens of other shapes, the cameras kept inside it, and the new-item
// marks of the unit and accessory lists.
#include "core/scene_parts.h"
#include "core/local_value.h"
#include "core/misc.h"
#include "core_fixture.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"

namespace Braxo::Testing {
namespace {

using namespace Braxo::Sys;

class SceneParts : public CoreTest {};

TEST_F(SceneParts, ThePortraitColumnNarrowsOnlyWideScreens) {
    for (auto [w, h] : {std::pair{1080.0f, 1920.0f}, {1440.0f, 2560.0f}}) {
        PortraitColumn column = portraitColumn(w, h);
        EXPECT_FLOAT_EQ(column.x, 0) << w;
        EXPECT_FLOAT_EQ(column.width, 1) << w;
    }
    PortraitColumn column = portraitColumn(1536, 2048);
    EXPECT_FLOAT_EQ(column.x * 1536, 192);
    EXPECT_FLOAT_EQ(column.width * 1536, 1152);
}

TEST_F(SceneParts, ASecondBackgroundGivesItselfUp) {
    auto first = GameObject::create("Background")->addComponent<mbBackground>();
    auto second = GameObject::create("Background2")->addComponent<mbBackground>();
    step();
    EXPECT_EQ(mbBackground::instance(), first.get());
    EXPECT_FALSE(second);
}

TEST_F(SceneParts, NewItemMarksByCategory) {
    auto& marks = cNewFlagManager::instance();
    marks.SetOpenList(eNewFlagCategory::Accessory);
    EXPECT_TRUE(marks.GetOpenList(eNewFlagCategory::Accessory_Weapon));
    EXPECT_TRUE(marks.GetOpenList(eNewFlagCategory::Accessory_Accessory));
    EXPECT_FALSE(marks.GetOpenList(eNewFlagCategory::Accessory));  // the group itself never reads set
    marks.ResetOpenList(eNewFlagCategory::Accessory_Protecter);
    EXPECT_FALSE(marks.GetOpenList(eNewFlagCategory::Accessory_Weapon));  // one kind clears all three
    marks.SetOpenList(eNewFlagCategory::Unit);
    marks.ResetOpenList(eNewFlagCategory::Follower);
    EXPECT_TRUE(cLocalValue::isOpenUnitList());
}

}  // namespace
}  // namespace Braxo::Testing
