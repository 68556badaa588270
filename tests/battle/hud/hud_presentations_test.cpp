// The HUD's own templates, baked from the sample content, against what the HUD's code waits for:
// every presentation reaches the state it is watched for after the triggers the code sends (so none
// keeps the battle waiting for ever), the directional warnings carry their animator on a direct child
// of their root, and the banners, numbers, cut-ins and the boss-defeat title remove themselves.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/baked_bundles.h"
#include "battle/battle_types.h"
#include "engine/animation/animator.h"
#include "engine/assets/asset_store.h"
#include "engine/assets/asset_types.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

namespace Braxo::Play {
namespace {

constexpr std::string_view UI = "Assets/ABResources/Play/Scene/UI/";

class HudPresentations : public ::testing::Test {
  protected:
    void SetUp() override { ::Braxo::Testing::registerBattleAndBelowTypes(); }

    // The bundle, opened after the kit's and the HUD's pictures and clips that it links to.
    Ref<GameObject> Template(const std::string& bundle, std::string_view path) {
        for (const char* needed : {"kitui", "playui"})
            if (needed != bundle) open(needed);
        Ref<LoadedBundle> loaded = open(bundle);
        return loaded ? loaded->load<GameObject>(std::string(UI) + std::string(path) + ".prefab")
                      : Ref<GameObject>();
    }
    static Ref<LoadedBundle> open(const std::string& bundle) {
        return ::Braxo::Testing::OpenBakedBundle(bundle);
    }
    // Steps up to `seconds` of real time (the presentations run unscaled) until `done`.
    bool runUntil(float seconds, const std::function<bool()>& done) {
        for (int f = 0; f < static_cast<int>(seconds * 60) && !done(); ++f) engine.step();
        return done();
    }

    Engine engine;
};

TEST_F(HudPresentations, EachReachesTheStateTheHudWaitsFor) {
    struct Step {
        std::vector<std::string> triggers;  // sent as the step begins
        std::string state;                  // the state it must come to
    };
    struct Case {
        const char* bundle;
        const char* path;
        const char* animator;  // the object whose animator the HUD drives; empty: the first one
        const char* played;    // the state the HUD plays first, or none
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"bench01", "Show/StageClear", "", "UI_StageClear_Anim", {{{"TAP"}, "END"}}},
        {"bench01", "Show/Continue", "", "UI_Continue_Anim", {{{}, "WAIT"}, {{"Choice"}, "END"}}},
        {"bench01", "Show/Result", "", "UI_Result_Anim", {{{"TAP"}, "UI_Result_Wait"}, {{"TAP"}, "END"}}},
        {"bench01", "Show/BossHp", "", "", {{{"WIN"}, "END"}}},
        {"playasset", "Tutorial/TalkWindowModelBattle", "Anim", "", {{{"Start"}, "TalkWindow_Loop"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Ref<GameObject> source = Template(c.bundle, c.path);
        ASSERT_TRUE(source);
        Ref<GameObject> shown = instantiate(*source);
        Ref<Animator> anim;
        for (auto& a : shown->getComponentsInChildren<Animator>(true))
            if (!anim && (*c.animator == 0 || a->gameObject().name() == c.animator)) anim = a;
        ASSERT_TRUE(anim);
        if (*c.played) anim->play(c.played);
        for (const Step& step : c.steps) {
            // A tap may come at any time: the HUD passes each one on while it waits.
            for (const std::string& trigger : step.triggers) anim->setTrigger(trigger);
            EXPECT_TRUE(runUntil(10,
                                 [&] {
                                     if (anim->isInState(step.state)) return true;
                                     for (const std::string& trigger : step.triggers)
                                         if (trigger == "TAP") anim->setTrigger(trigger);
                                     return false;
                                 }))
                << "never came to " << step.state;
        }
        destroyImmediate(shown);
    }
}

TEST_F(HudPresentations, DirectionalWarningsHoldTheirAnimatorOnADirectChild) {
    for (const char* direction : {"Down", "Left", "Right"})
        for (int element = 0; element <= 5; ++element) {
            const std::string path =
                std::string("Warning/Warning") + direction + "_" + std::to_string(element);
            SCOPED_TRACE(path);
            Ref<GameObject> source = Template("bench01", path);
            ASSERT_TRUE(source);
            Ref<Animator> anim = source->getComponentInChildren<Animator>(true);
            ASSERT_TRUE(anim);
            Transform* holder = anim->transform().parent();
            EXPECT_TRUE(holder && holder == &source->transform());
        }
}

TEST_F(HudPresentations, BannersNumbersCutInsAndTheBossTitleRemoveThemselves) {
    const std::vector<std::string> paths = {"ItemGet",
                                            "RareItemGet",
                                            "PlayerDamageNumber",
                                            "PlayerHealNumber",
                                            "BossDeadAction",
                                            "BombCutIn/BombCutIn001",
                                            "BombCutIn/BombCutIn003"};
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        Ref<GameObject> source = Template("playasset", path);
        ASSERT_TRUE(source);
        Ref<GameObject> shown = instantiate(*source);
        EXPECT_TRUE(runUntil(6, [&] { return !shown; }));
        if (shown) destroyImmediate(shown);
    }
}

}  // namespace
}  // namespace Braxo::Play
