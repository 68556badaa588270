// The multi-draw result window keeps card i in slot i: each drawn unit lands in its own slot with
// its new mark, even where the template leaves a slot out, and the slots past the draw are hidden.
#include "screens/gacha/gacha_windows.h"
#include "screens_fixture.h"

namespace Braxo::Testing {
namespace {

class GachaResultWindow : public ScreensTest {};

TEST_F(GachaResultWindow, CardsStayBesideTheirSlots) {
    auto windowObject = GameObject::create("WINDOW_GachaResult");
    auto window = windowObject->addComponent<View::mbWindow_GachaResult>();
    auto card = GameObject::create("Card", &windowObject->transform());
    auto cardUnit = card->addComponent<UI::mbUI_GachaUnit>();
    auto mark = GameObject::create("New", &card->transform());
    cardUnit->m_IsNew = mark;
    window->m_CardTemplate = card;
    // Slots "0", none, "2" and "3"; three units drawn.
    std::vector<Ref<GameObject>> slots;
    for (const char* name : {"0", "1", "2", "3"})
        slots.push_back(GameObject::create(name, &windowObject->transform()));
    window->m_ResultM = {slots[0], Ref<GameObject>(), slots[2], slots[3]};
    auto getUnit = [](int i) {
        Network::cUnitData unit;
        unit.unit_id = 100 + i;
        unit.level = 1;
        return unit;
    };
    auto getNew = [](int i) { return i == 2; };
    window->initUI(3);
    window->initResult(3, getUnit, getNew);

    ASSERT_EQ(window->m_ResultUnit.size(), 3u);
    EXPECT_FALSE(window->m_ResultUnit[1]) << "no card for the missing slot";
    for (int i : {0, 2}) {
        SCOPED_TRACE(i);
        auto* shown = window->m_ResultUnit[static_cast<size_t>(i)].get();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->gameObject().transform().parent(), &slots[static_cast<size_t>(i)]->transform());
        ASSERT_TRUE(shown->m_unitdata);
        EXPECT_EQ(shown->m_unitdata->unit_id, 100 + i);
        EXPECT_TRUE(shown->gameObject().activeSelf());
        EXPECT_EQ(shown->m_IsNew->activeSelf(), i == 2);
        EXPECT_TRUE(slots[static_cast<size_t>(i)]->activeSelf());
    }
    EXPECT_FALSE(slots[3]->activeSelf()) << "a slot past the draw is hidden";
}

}  // namespace
}  // namespace Braxo::Testing
