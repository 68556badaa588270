// The screens' model loader: a unit without a model still gets a stand-in that counts as its model,
// placed as the unit menus place theirs, and found, destroyed and cleared by name; a display copy
// of a unit runs no battle controller off the battle view.
#include "screens/units/unit_model_loader.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "battle/controller/player_action_base.h"
#include "battle/controller/player_input.h"
#include "content/asset_names.h"
#include "content/resources.h"
#include "engine/assets/asset_store.h"
#include "engine/base/md5.h"
#include "engine/scene/game_object.h"
#include "engine/scene/layers.h"
#include "screens/screens_types.h"
#include "server/session_fixture.h"

namespace Braxo::Testing {
namespace {

using View::cUnitModelLoader;

class UnitModelLoader : public SessionStateTest {};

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

namespace Braxo::Testing {
namespace {

std::vector<std::uint8_t> servedBytes(const std::string& bundle) {
    std::ifstream in(
        std::filesystem::path(BRAXO_BINARY_DIR) / "content/server" / md5Hex(std::string_view(bundle)),
        std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A unit's display copy is no unit of the party: off the battle view its controller and its input
// are off, so that a copy first shown while a battle is loaded (the try-out, or the frame that
// hands back from it) cannot take that battle's party manager and keep shooting once the battle is
// gone. The battle view's copy keeps its controller.
TEST_F(UnitModelLoader, ADisplayCopyRunsNoControllerOffTheBattleView) {
    Testing::registerScreensAndBelowTypes();
    AssetStore store;
    std::string error;
    Ref<LoadedBundle> bundle =
        store.open(servedBytes(Sys::cAssetNameManager::GetUnitAssetBundleName(1)), error);
    ASSERT_TRUE(bundle) << error;
    Sys::cResources::Instance();
    Sys::cResources::RegistAssetBundle(bundle, Sys::cAssetNameManager::GetUnitAssetBundleName(1));
    auto controllerOn = [](const Ref<GameObject>& copy) {
        auto controller = copy->getComponent<Play::mbPlayerActionBase>();
        return controller && controller->enabled();
    };
    using eShownOn = Sys::cAssetNameManager::eShownOn;
    auto saved = Sys::cAssetNameManager::shownOn;
    for (eShownOn place : {eShownOn::Screens, eShownOn::AdventureMap, eShownOn::Battle}) {
        Sys::cAssetNameManager::shownOn = [place] { return place; };
        const int at = static_cast<int>(place);
        Ref<GameObject> copy = Sys::cAssetNameManager::LoadUnitAssetInstance(1);
        ASSERT_TRUE(copy) << at << logs.text();
        EXPECT_EQ(controllerOn(copy), place == eShownOn::Battle) << at;
        auto input = copy->getComponent<Play::mbPlayerInput>();
        EXPECT_TRUE(input && !input->enabled()) << at;
        destroy(copy);
    }
    Sys::cAssetNameManager::shownOn = saved;
}

}  // namespace
}  // namespace Braxo::Testing
