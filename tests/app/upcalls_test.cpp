// The game's start-up answers every hook that a lower folder keeps for an upper one: a hook left
// unanswered fails nothing at once, and the game goes without what it asks for.
#include <string_view>

#include "app/register_types.h"
#include "battle/runtime/battle_screens.h"
#include "content/asset_names.h"
#include "content/master/enemy_data.h"
#include "core/game_manager.h"
#include "core/sound/sound_assets.h"
#include "engine/reflect/type.h"
#include "framework/back_button_manager.h"
#include "framework/generic_shortcut.h"
#include "screens/screens_types.h"
#include "server/network_screens.h"
#include "server/session_fixture.h"

namespace Braxo::Testing {
namespace {

class StartUp : public SessionStateTest {};

void expectEveryHookAnswered() {
    using Sys::cManagerSteps;
    using eClear = cManagerSteps::eClear;
    const struct {
        std::string_view hook;
        bool answered;
    } hooks[] = {
        {"game manager: boot texts", bool(cManagerSteps::localize())},
        {"game manager: content start-up", bool(cManagerSteps::startup())},
        {"game manager: update", bool(cManagerSteps::update())},
        {"game manager: alert texts", bool(cManagerSteps::text())},
        {"game manager: clear icons", bool(cManagerSteps::clear(eClear::Icons))},
        {"game manager: clear story atlases", bool(cManagerSteps::clear(eClear::StoryAtlases))},
        {"game manager: clear atlases", bool(cManagerSteps::clear(eClear::Atlases))},
        {"game manager: clear assets", bool(cManagerSteps::clear(eClear::Assets))},
        {"game manager: failed download", bool(cManagerSteps::downloadFailed())},
        {"sounds: load", bool(Sys::cSoundAssets::named().load)},
        {"sounds: preload", bool(Sys::cSoundAssets::named().preload)},
        {"sounds: remove", bool(Sys::cSoundAssets::named().remove)},
        {"sounds: registered", bool(Sys::cSoundAssets::named().isRegistered)},
        {"sounds: failed", bool(Sys::cSoundAssets::named().isFailed)},
        {"sounds: effect load", bool(Sys::cSoundAssets::named().seLoad)},
        {"sounds: effect contains", bool(Sys::cSoundAssets::named().seContains)},
        {"sounds: effects downloaded", bool(Sys::cSoundAssets::named().seIsDownloaded)},
        {"enemies: session play", GM::hasSessionPlaySource()},
        {"unit copies: view shown", bool(Sys::cAssetNameManager::shownOn)},
        {"server client: screens", Network::networkScreens() != nullptr},
        {"back key: tutorial showing", Sys::mbBackButtonManager::hasTutorialShowing()},
        {"shortcut bar: gem shop", View::mbGenericShortcut::hasGemShopRun()},
        {"battle: play view exists", bool(Play::cBattleScreens::playViewExists())},
        {"battle: play story", bool(Play::cBattleScreens::playStory())},
        {"battle: stage downloads", bool(Play::cBattleScreens::stageDownloads())},
        {"battle: result view", bool(Play::cBattleScreens::resultView())},
        {"battle: result item tapped", bool(Play::cBattleScreens::itemTapped())},
    };
    for (const auto& hook : hooks) EXPECT_TRUE(hook.answered) << hook.hook;
}

// Content finds these battle and screen classes by name when it lists a stage's bundles and makes
// a unit's display copy: each must be a class of the program.
void expectEveryClassTheContentFindsByName() {
    for (std::string_view name : {"mbEntryTable", "mbMapEntry", "mbPlayerInput", "mbPlayerActionBase",
                                  "cAutoBoneManager", "mbUI_UnitMaterialController"}) {
        bool known = false;
        for (const TypeInfo* type : TypeInfo::all()) known = known || type->shortName() == name;
        EXPECT_TRUE(known) << name;
    }
}

TEST_F(StartUp, AnswersEveryHookOfTheLowerFolders) {
    registerAllTypes();
    expectEveryHookAnswered();
}

TEST_F(StartUp, KnowsEveryClassTheContentFindsByName) {
    registerAllTypes();
    expectEveryClassTheContentFindsByName();
}

// The screens' tests start as the game does, short of the developer tools and the start-up itself:
// a hook that the game's start-up answers and theirs leaves open would have them test a path the
// game never takes.
TEST_F(StartUp, TheScreensTestsStartAnswersTheSameHooksAndKnowsTheSameClasses) {
    registerScreensAndBelowTypes();
    expectEveryHookAnswered();
    expectEveryClassTheContentFindsByName();
}

}  // namespace
}  // namespace Braxo::Testing
