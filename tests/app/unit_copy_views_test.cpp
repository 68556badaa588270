// A unit's display copy follows the view that the game's own view manager shows, once the start-up
// has named the screens' calls: nothing here sets the content's hook by hand.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/register_types.h"
#include "battle/controller/player_action_base.h"
#include "battle/effects/auto_bone.h"
#include "content/asset_names.h"
#include "content/resources.h"
#include "engine/assets/asset_store.h"
#include "engine/base/md5.h"
#include "engine/scene/game_object.h"
#include "screens/screens_fixture.h"
#include "server/view_id.h"

namespace Braxo::Testing {
namespace {

using Sys::cAssetNameManager;
using View::eView;

std::vector<std::uint8_t> servedBytes(const std::string& bundle) {
    std::ifstream in(
        std::filesystem::path(BRAXO_BINARY_DIR) / "content/server" / md5Hex(std::string_view(bundle)),
        std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class UnitCopyViews : public ScreensTest {
  protected:
    UnitCopyViews() : ScreensTest({"Unit", "SelectAdv", "Play"}) {}
};

// On the adventure map the figure walks as in the battle: it faces the way the map turns it (no
// half turn inside the model) and its spring bones swing. Elsewhere it is turned to face the player
// and its bones rest; only the battle's copy keeps its controller.
TEST_F(UnitCopyViews, ACopyIsMadeForTheViewShown) {
    registerAllTypes();
    AssetStore store;
    std::string error;
    const std::string name = cAssetNameManager::GetUnitAssetBundleName(1);
    Ref<LoadedBundle> bundle = store.open(servedBytes(name), error);
    ASSERT_TRUE(bundle) << error;
    Sys::cResources::Instance();
    Sys::cResources::RegistAssetBundle(bundle, name);

    for (eView view : {eView::Unit, eView::SelectAdv, eView::Play}) {
        manager->Change(view, false);
        settle();
        ASSERT_EQ(current(), view);
        Ref<GameObject> copy = cAssetNameManager::LoadUnitAssetInstance(1);
        ASSERT_TRUE(copy) << static_cast<int>(view) << logs.text();
        const bool screens = view == eView::Unit;
        bool turned = false;
        for (Transform* child : copy->transform().children())
            if (child->gameObject().name() == "Turn") turned = true;
        EXPECT_EQ(turned, screens) << static_cast<int>(view);
        auto bones = copy->getComponentInChildren<Velk::App::cAutoBoneManager>(true);
        ASSERT_TRUE(bones) << static_cast<int>(view);
        EXPECT_EQ(bones->enabled(), !screens) << static_cast<int>(view);
        auto controller = copy->getComponent<Play::mbPlayerActionBase>();
        EXPECT_EQ(controller && controller->enabled(), view == eView::Play) << static_cast<int>(view);
        destroy(copy);
    }
}

}  // namespace
}  // namespace Braxo::Testing
