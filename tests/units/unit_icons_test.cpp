// The element and class marks and the class plates as the baked UI atlas draws them: every element
// and every class a unit can have shows a picture of its own, never another one's.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "app/register_types.h"
#include "content/icon_manager.h"
#include "content/resources.h"
#include "engine/assets/asset_store.h"
#include "engine/render/sprite.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/picture.h"
#include "screens/units/unit_detail_common.h"

namespace Braxo::UI {
namespace {

using Common::cIconManager;

class UnitIcons : public ::testing::Test {
  protected:
    void SetUp() override {
        registerAllTypes();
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

}  // namespace
}  // namespace Braxo::UI
