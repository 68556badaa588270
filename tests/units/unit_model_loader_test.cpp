// The screens' model loader: a unit without a model still gets a stand-in that counts as its model,
// placed as the unit menus place theirs, and found, destroyed and cleared by name.
#include "screens/units/unit_model_loader.h"
#include "core/core_fixture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/layers.h"

namespace Braxo::Testing {
namespace {

using View::cUnitModelLoader;

class UnitModelLoader : public CoreTest {};

TEST_F(UnitModelLoader, AMissingModelIsStoodInByAnEmptyOnePlacedLikeAnyOther) {
    auto holder = GameObject::create("Holder");
    auto model = cUnitModelLoader::Stage(nullptr, *holder, {35, 35, 35});
    ASSERT_TRUE(model);
    EXPECT_EQ(model->name(), "UNITMODEL");
    EXPECT_EQ(model->transform().parent(), &holder->transform());
    EXPECT_FLOAT_EQ(model->transform().localEulerAngles().y, 180);
    EXPECT_FLOAT_EQ(model->transform().localScale().x, 35);
    if (int ui = Layers::fromName("UI"); ui >= 0) EXPECT_EQ(model->layer(), ui);
    EXPECT_EQ(cUnitModelLoader::Find(holder.get()), model);

    // Only a child by the model's name counts; destroying takes it off its holder at once.
    GameObject::create("Pedestal")->transform().setParent(&holder->transform(), false);
    cUnitModelLoader::DestroyOn(holder.get());
    EXPECT_FALSE(cUnitModelLoader::Find(holder.get()));
    EXPECT_EQ(holder->transform().childCount(), 1u);
    cUnitModelLoader::Clear(holder.get());
    step();
    EXPECT_EQ(holder->transform().childCount(), 0u);
}

}  // namespace
}  // namespace Braxo::Testing
