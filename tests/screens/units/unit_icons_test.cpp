// The element and class marks and the class plates as the baked UI atlas draws them: every element
// and every class a unit can have shows a picture of its own, never another one's, and the sort
// window offers a filter button for each.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "content/icon_manager.h"
#include "content/resources.h"
#include "engine/assets/asset_store.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/picture.h"
#include "screens/screens_types.h"
#include "screens/units/unit_detail_common.h"
#include "screens/units/unit_sort.h"

namespace Braxo::UI {
namespace {

using Common::cIconManager;

class UnitIcons : public ::testing::Test {
  protected:
    void SetUp() override {
        Testing::registerScreensAndBelowTypes();
        std::string error;
        ASSERT_TRUE(
            store.openBootSet(std::filesystem::path(BRAXO_BINARY_DIR) / "content" / "boot.bundle", error))
            << error;
        Sys::cResources::Instance();
    }

    // The sprite's name, after checking that the atlas has it.
    static std::string drawn(const Ref<Sprite>& sprite) { return sprite ? sprite->name() : "(none)"; }

    Engine engine;
    AssetStore store;
};

TEST_F(UnitIcons, EveryElementAndClassHasAMarkAndAPlateOfItsOwn) {
    std::set<std::string> elements;
    for (int e = static_cast<int>(GM::eElement::Flame); e <= static_cast<int>(GM::eElement::Nothing); ++e) {
        const std::string name = drawn(cIconManager::GetElementIconSprite(static_cast<GM::eElement>(e)));
        EXPECT_NE(name, "(none)") << "element " << e;
        EXPECT_TRUE(elements.insert(name).second) << "element " << e << " shares " << name;
    }

    Ref<Picture> plate = GameObject::create("Plate")->addComponent<Picture>();
    std::set<std::string> marks, plates;
    for (int c = static_cast<int>(GM::eUnitClass::Knight); c <= static_cast<int>(GM::eUnitClass::Engineer);
         ++c) {
        const auto unitClass = static_cast<GM::eUnitClass>(c);
        const std::string mark = drawn(cIconManager::GetUnitClassIconSprite(unitClass));
        EXPECT_NE(mark, "(none)") << "class " << c;
        EXPECT_TRUE(marks.insert(mark).second) << "class " << c << " shares " << mark;
        EXPECT_EQ(elements.count(mark), 0u) << "class " << c << " wears an element's mark";

        plate->setSprite({});
        SetClassLabel(plate.get(), unitClass);
        const std::string label = drawn(plate->sprite());
        EXPECT_NE(label, "(none)") << "class " << c;
        EXPECT_TRUE(plates.insert(label).second) << "class " << c << " shares the plate " << label;
    }
}

// Every class and element a unit can have can be filtered out: the sort window has a button of its
// own for each of them, from the Knight to the Engineer and from Flame to Dark.
TEST_F(UnitIcons, TheSortWindowHasAFilterButtonForEveryClassAndElement) {
    Ref<GameObject> source = store.loadBuiltIn<GameObject>("View/Window/WINDOW_UnitSort");
    ASSERT_TRUE(source);
    Ref<GameObject> window = instantiate(*source);
    auto sort = window->getComponent<View::mbWindow_UnitSort>();
    ASSERT_TRUE(sort);
    const auto distinct = [](const std::vector<Ref<Picture>>& buttons) {
        std::set<const Picture*> seen;
        for (const auto& button : buttons)
            if (button) seen.insert(button.get());
        return seen.size();
    };
    EXPECT_EQ(distinct(sort->m_ClassImg), static_cast<size_t>(GM::eUnitClass::Engineer));
    EXPECT_EQ(distinct(sort->m_ElementImg), static_cast<size_t>(GM::eElement::Dark));
}

// The count view of each sprite list shows the chosen sprite on a plate: the experience sprites'
// plate is their element's, the others keep the view's own, which is never a bare white square.
TEST_F(UnitIcons, EverySpriteCountViewHasAPlate) {
    Ref<GameObject> source = store.loadBuiltIn<GameObject>("View/Window/WINDOW_UnitDetail");
    ASSERT_TRUE(source);
    for (const char* list : {"WINDOW_ExpSpriteList", "WINDOW_SkillSpriteList", "WINDOW_SlotSpriteList"}) {
        Transform* bg = source->transform().find(std::string(list) + "/Panel/Count/Bg");
        ASSERT_TRUE(bg) << list;
        auto plate = bg->gameObject().getComponent<Picture>();
        ASSERT_TRUE(plate) << list;
        EXPECT_TRUE(plate->sprite()) << list << " shows its sprite on a white square";
    }
}

// A class plate holds its whole name: nothing of the label is drawn in the plate picture's outer
// columns, which the plate's rounded ends leave clear. A name too long for the plate runs to the
// picture's edge there and is cut off.
TEST_F(UnitIcons, EveryClassPlateHoldsItsWholeName) {
    Ref<Picture> plate = GameObject::create("Plate")->addComponent<Picture>();
    for (int c = static_cast<int>(GM::eUnitClass::Knight); c <= static_cast<int>(GM::eUnitClass::Engineer);
         ++c) {
        plate->setSprite({});
        SetClassLabel(plate.get(), static_cast<GM::eUnitClass>(c));
        const Ref<Sprite> sprite = plate->sprite();
        ASSERT_TRUE(sprite && sprite->texture()) << "class " << c;
        const Rect r = sprite->rect();
        const int left = static_cast<int>(r.xMin()), right = static_cast<int>(r.xMax()) - 1;
        const int bottom = static_cast<int>(r.yMin()), top = static_cast<int>(r.yMax()) - 1;
        int drawnAtEdge = 0;
        for (int y = bottom + (top - bottom) / 4; y <= top - (top - bottom) / 4; ++y)
            for (int x : {left, right})
                if (sprite->texture()->pixel(x, y).a > 40) ++drawnAtEdge;
        EXPECT_EQ(drawnAtEdge, 0) << "class " << c << ": the plate " << sprite->name()
                                  << " draws its label out to its edges";
    }
}

}  // namespace
}  // namespace Braxo::UI
