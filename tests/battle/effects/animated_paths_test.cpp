// Clips animate objects by their path below the animator's object; a path that names nothing
// animates nothing, silently. The flashes that several templates play (the warp point's column of
// light, the boss bar's flash when a form ends, the unit menu's white-out of rune fusion) and every
// other animator of those bundles must reach the objects they are written for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/baked_bundles.h"
#include "battle/battle_types.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/animation/controller.h"
#include "engine/assets/asset_types.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

namespace Braxo {
namespace {

// "object: clip: path" for every curve of every state's clip of every animator under `root` whose
// path names no object below that animator's object.
std::vector<std::string> UnresolvedPaths(GameObject& root) {
    std::vector<std::string> out;
    for (const auto& animator : root.getComponentsInChildren<Animator>(true)) {
        const Ref<AnimatorController> controller = animator->controller();
        if (!controller) continue;
        Transform& at = animator->transform();
        for (const AnimatorState& state : controller->states()) {
            std::vector<Ref<AnimationClip>> clips{state.clip};
            for (const ParameterPose& pose : state.poses) clips.push_back(pose.clip);
            for (const auto& clip : clips) {
                if (!clip) continue;
                for (const ClipCurve& curve : clip->curves())
                    if (!curve.path.empty() && !at.find(curve.path))
                        out.push_back(at.gameObject().name() + ": " + state.name + ": " + curve.path);
            }
        }
    }
    return out;
}

struct Case {
    std::vector<const char*> needs;  // bundles opened first
    const char* bundle;
};

TEST(AnimatedPaths, EveryCurveOfTheFlashesReachesItsObject) {
    ::Braxo::Testing::registerBattleAndBelowTypes();
    Engine engine;
    const Case cases[] = {
        {{"mapgimmickkit"}, "mapgimmick0155"},  // the warp point and its flash
        {{"kitui", "playui"}, "bench01"},       // the battle HUD with the boss bar
        {{}, "boot"},                           // the views, the unit menu among them
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bundle);
        for (const char* need : c.needs) ASSERT_TRUE(Testing::OpenBakedBundle(need));
        Ref<LoadedBundle> bundle = Testing::OpenBakedBundle(c.bundle);
        ASSERT_TRUE(bundle);
        int animated = 0;
        for (const std::string& path : bundle->assetPaths()) {
            if (!path.ends_with(".prefab")) continue;
            Ref<GameObject> source = bundle->load<GameObject>(path);
            if (!source) continue;
            animated += static_cast<int>(source->getComponentsInChildren<Animator>(true).size());
            for (const std::string& missing : UnresolvedPaths(*source))
                ADD_FAILURE() << path << ": " << missing;
        }
        EXPECT_GT(animated, 0);
    }
}

}  // namespace
}  // namespace Braxo
