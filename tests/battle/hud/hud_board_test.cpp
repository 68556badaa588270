/*
 * Checks the HUD's arithmetic and small state rules: score and coin totals, combo tiers and holds,
 * change requests, icon spacing, effect hiding, the resurrection bar and directional warnings. The
 * tests share a fixture that puts the HUD and the combo widget on bare objects. They write the
 * widgets' fields directly, call one HUD operation and read the fields back. Where a timer or
 * routine is involved, they step the engine frame by frame between the call and the check.
 */
#include <gtest/gtest.h>

#include "battle/hud/ui_combo.h"
#include "battle/hud/ui_man.h"
#include "content/gm_enums.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/slider.h"

namespace Braxo::Play {
namespace {

using GM::eGetScoreState;
using Request = mbUIMan::eRequestChange;

class HudBoard : public ::testing::Test {
  protected:
    // The score and coin totals are static and outlive each HUD, so they are cleared for every
    // test. The combo widget is linked by hand because AddScore and WaitCombo are checked against
    // its count and timers.
    HudBoard() {
        hudObject = GameObject::create("HUD");
        hud = hudObject->addComponent<mbUIMan>();
        comboObject = GameObject::create("Combo");
        combo = comboObject->addComponent<mbUICombo>();
        hud->m_Combo = combo;
        mbUIMan::m_ScoreNum = 0;
        mbUIMan::m_CoinNum = 0;
    }

    // Declared first so that it is destroyed last, after the references below have been released.
    Engine engine;
    Ref<GameObject> hudObject, comboObject;
    Ref<mbUIMan> hud;
    Ref<mbUICombo> combo;
};

TEST_F(HudBoard, ScoreFollowsTheChainAndTheCeilingRule) {
    struct Case {
        int64_t base;
        float element, bonus;
        int32_t count;
        int64_t score;
    };
    // The chain adds one percent for each hit after the first: counts 0 and 1 leave 100 as it is,
    // 2 gives 101, and 11 gives ten percent. A fraction above 0.01 rounds up, so 1.015 becomes 2,
    // while a smaller one is dropped, which keeps float noise from turning 220 into 221.
    const Case cases[] = {
        {100, 1.5f, 1, 11, 220},  // factor 2, chain 10; the raw value is a few millionths above 220
        {100, 1, 1, 0, 100},     {100, 1, 1, 1, 100},
        {100, 1, 1, 2, 101},     {1, 1, 1.015f, 0, 2},  // fraction above 0.01
        {1, 1, 1.01f, 0, 1},                            // 1.01 is stored just below itself
        {0, 1, 1, 5, 0},         {100, 0.5f, 1, 0, 50},
    };
    for (const Case& c : cases) {
        // AddScore adds to the running total, so it must start at zero for the total to equal this
        // case's own score.
        mbUIMan::m_ScoreNum = 0;
        combo->m_ComboNum = c.count;
        EXPECT_EQ(hud->AddScore(c.base, c.element, c.bonus, eGetScoreState::Enemy, false), c.score) << c.base;
        EXPECT_EQ(mbUIMan::m_ScoreNum, c.score);
    }
}

TEST_F(HudBoard, DrainNeverLeavesTheScoreBelowZero) {
    mbUIMan::m_ScoreNum = 300;
    // The return value is the whole drain asked for, while the total stops at its floor: 300 - 500
    // would be -200 and becomes 0.
    EXPECT_EQ(hud->AddScore(-500, 1, 1, eGetScoreState::Gimmick, false), -500);
    EXPECT_EQ(mbUIMan::m_ScoreNum, 0);
    mbUIMan::m_CoinNum = 0;
    hud->DecCoin();
    EXPECT_EQ(mbUIMan::m_CoinNum, 0);
}

TEST_F(HudBoard, ComboTiersRatesAndHolds) {
    struct Tier {
        int32_t count, tier;
        float rate;
    };
    // Neighbouring counts such as 1 and 2, 10 and 11, or 400 and 401 stand on either side of a
    // tier's edge.
    for (Tier t : {Tier{0, 0, 1},
                   {1, 0, 1},
                   {2, 1, 1.5f},
                   {10, 1, 1.5f},
                   {11, 2, 2},
                   {400, 7, 6},
                   {401, 8, 8},
                   {9999, 8, 8}}) {
        combo->m_ComboNum = t.count;
        // The count was written directly, so the tier has to be recalculated before it is read.
        combo->CalcComboRate();
        EXPECT_EQ(combo->m_ComboIdx, t.tier) << t.count;
        EXPECT_FLOAT_EQ(combo->GetComboRate(), t.rate) << t.count;
    }
    // No combo runs: a short hold is ignored, a long one is taken and only 0 releases it.
    combo->m_Timer = 0;
    hud->WaitCombo(5);
    EXPECT_EQ(combo->m_AddTimer, 0);
    hud->WaitCombo(mbUIMan::COMBO_PAUSE_TIMER);
    EXPECT_TRUE(hud->IsComboPause());
    hud->WaitCombo(3);
    EXPECT_TRUE(hud->IsComboPause());
    hud->WaitCombo(0);
    EXPECT_FALSE(hud->IsComboPause());
    // A running combo takes a short hold, and a second one replaces it rather than adding.
    combo->m_Timer = 1;
    hud->WaitCombo(1.5f);
    hud->WaitCombo(1.5f);
    EXPECT_FLOAT_EQ(combo->m_AddTimer, 1.5f);
}

TEST_F(HudBoard, ComboTimerStandsDuringAHold) {
    engine.step();  // the widget's first frame
    combo->m_ComboNum = 3;
    combo->m_Timer = 0.5f;
    combo->m_AddTimer = 0.25f;
    // At a sixtieth of a second a step, 15 steps use up the 0.25 hold exactly, so the combo timer
    // has not begun to fall.
    for (int i = 0; i < 15; ++i) engine.step();
    EXPECT_FLOAT_EQ(combo->m_Timer, 0.5f);  // the hold ran down first
    EXPECT_NEAR(combo->m_AddTimer, 0, 1e-6f);
    // The remaining 0.5 needs about 30 steps; 40 leave a margin. The count is cleared when the
    // timer runs out.
    for (int i = 0; i < 40; ++i) engine.step();
    EXPECT_EQ(combo->m_Timer, 0);
    EXPECT_EQ(combo->GetComboNum(), 0);
}

TEST_F(HudBoard, ChangeRequestsKeepADeathChange) {
    EXPECT_EQ(hud->m_RequestChange, Request::NONE);
    hud->UsePlayerChange(2);
    EXPECT_EQ(hud->m_RequestChange, Request::SLOT2);
    hud->UsePlayerChange(1);
    EXPECT_EQ(hud->m_RequestChange, Request::SLOT1);
    // A negative slot asks for the change after a death. Slot requests replace one another, as 1
    // replaced 2 above, but none may replace this one.
    hud->UsePlayerChange(-1);
    EXPECT_EQ(hud->m_RequestChange, Request::DEAD);
    hud->UsePlayerChange(3);
    EXPECT_EQ(hud->m_RequestChange, Request::DEAD);
}

TEST_F(HudBoard, IconColumnSqueezesPastItsSpan) {
    hud->m_IconParentObj = GameObject::create("Icons");
    // Returns the gap between the first two icons, so it needs at least two. A positive gap means
    // later icons stand higher.
    auto column = [&](int n) {
        for (Transform* c : hud->m_IconParentObj->transform().children())
            destroyImmediate(Ref<GameObject>(&c->gameObject()));
        for (int i = 0; i < n; ++i)
            GameObject::create("Icon")->transform().setParent(&hud->m_IconParentObj->transform(), false);
        hud->AlignIcon();
        const auto& t = hud->m_IconParentObj->transform();
        return t.child(1).localPosition().y - t.child(0).localPosition().y;
    };
    EXPECT_FLOAT_EQ(column(21), 35);
    EXPECT_FLOAT_EQ(column(22), 34);
    EXPECT_FLOAT_EQ(hud->m_IconParentObj->transform().child(0).localPosition().x, -267.8f);
}

TEST_F(HudBoard, EffectsOffSparesNumberlessNamesOnlyAsShadows) {
    auto make = [](std::string name, std::vector<std::string> parts) {
        Ref<GameObject> root = GameObject::create(std::move(name));
        for (auto& part : parts) {
            Ref<GameObject> c = GameObject::create(part);
            c->transform().setParent(&root->transform(), false);
            c->addComponent<MeshRenderer>();
        }
        return root;
    };
    auto enabled = [](const Ref<GameObject>& root, std::string_view part) {
        for (auto& r : root->getComponentsInChildren<MeshRenderer>(true))
            if (r->gameObject().name() == part) return r->enabled();
        // A name that matches no part also reads as enabled, so ask only for parts that were given
        // to make.
        return true;
    };
    Ref<GameObject> kind1 = make("HitEffect1", {"Burst_Big", "Spark"});
    hud->SetShadowActive(kind1, false);
    EXPECT_TRUE(enabled(kind1, "Burst_Big"));
    EXPECT_FALSE(enabled(kind1, "Spark"));
    Ref<GameObject> kind4 = make("HitEffect4", {"Spark"});
    hud->SetShadowActive(kind4, false);
    EXPECT_TRUE(enabled(kind4, "Spark"));
    // No number after the word: the shadow rule applies instead of reading past the name.
    for (const char* name : {"HitEffectBig", "Item", "Item7", "ItemBox"}) {
        // Item7 carries a digit but still follows the shadow rule, unlike Item023 below, which
        // loses its Critical part and keeps its shadow.
        Ref<GameObject> obj = make(name, {"Shadow", "Body"});
        hud->SetShadowActive(obj, false);
        EXPECT_FALSE(enabled(obj, "Shadow")) << name;
        EXPECT_TRUE(enabled(obj, "Body")) << name;
    }
    Ref<GameObject> item23 = make("Item023", {"Critical (1)", "Shadow"});
    hud->SetShadowActive(item23, false);
    EXPECT_FALSE(enabled(item23, "Critical (1)"));
    EXPECT_TRUE(enabled(item23, "Shadow"));
}

TEST_F(HudBoard, ResurrectionBarEndsAtItsTargetHeldToTheBar) {
    auto bar = [&](float start) {
        Ref<GameObject> obj = GameObject::create("Slider");
        auto slider = obj->addComponent<Slider>();
        slider->setValue(start);
        return slider;
    };
    // A target above the bar's value (life above its maximum gives a negative target) ends at once.
    auto high = bar(0.2f);
    RoutineHandle done = hud->startRoutine(hud->ResurrectionAction(high, -0.5f, 0));
    // The step limit makes a routine that never ends fail the check below instead of hanging the
    // test.
    for (int i = 0; i < 20 && done.running(); ++i) engine.step();
    EXPECT_FALSE(done.running());
    EXPECT_FLOAT_EQ(high->value(), 0);
    auto low = bar(1);
    // The bar runs downwards, from 1 to 0.7, and must land on the target without passing it.
    done = hud->startRoutine(hud->ResurrectionAction(low, 0.7f, 1));
    for (int i = 0; i < 60 && done.running(); ++i) engine.step();
    EXPECT_FALSE(done.running());
    EXPECT_FLOAT_EQ(low->value(), 0.7f);
    // A bar already at or below its target ends without moving.
    auto below = bar(0.3f);
    done = hud->startRoutine(hud->ResurrectionAction(below, 0.7f, 2));
    engine.step();
    EXPECT_FALSE(done.running());
    EXPECT_FLOAT_EQ(below->value(), 0.3f);
}

TEST_F(HudBoard, DirectionalWarningOutsideItsListShowsNothing) {
    hud->m_EtcObj = GameObject::create("Etc");
    for (int id : {0, 1, 2, 3, -1}) hud->PlayUI_Warning2(id, 7, 0, 0, 1);
    hud->PlayUI_Warning2(0, -1, 0, 0, 1);
    // A frame passes before the count, so a warning created one frame late would be noticed too.
    engine.step();
    EXPECT_EQ(hud->m_EtcObj->transform().childCount(), 0u);
}

}  // namespace
}  // namespace Braxo::Play
