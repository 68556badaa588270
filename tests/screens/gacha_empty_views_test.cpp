// The unit and event gacha views hold nothing of their own (every gacha shows on the normal gacha's
// view): entering one shows it and hands on at once, leaving hides it and hands on.
#include "screens/gacha/view_normal_gacha.h"
#include "screens_fixture.h"

namespace Braxo::Testing {
namespace {

class GachaEmptyViews : public ScreensTest {
  protected:
    template <typename V>
    void entersAndLeavesAsTheBase(const char* name) {
        SCOPED_TRACE(name);
        auto object = GameObject::create(name, &root->transform());
        object->setActive(false);
        auto view = object->addComponent<V>();
        int entered = 0, left = 0;
        view->OnEnter([&] { ++entered; });
        EXPECT_EQ(entered, 1);
        EXPECT_TRUE(object->activeSelf());
        step();
        view->OnLeave([&] { ++left; });
        EXPECT_EQ(left, 1);
        EXPECT_FALSE(object->activeSelf());
    }
};

TEST_F(GachaEmptyViews, EnterAndLeaveAsAnyView) {
    entersAndLeavesAsTheBase<View::mbView_UnitGacha>("VIEW_UnitGacha");
    entersAndLeavesAsTheBase<View::mbView_EventGacha>("VIEW_EventGacha");
}

}  // namespace
}  // namespace Braxo::Testing
