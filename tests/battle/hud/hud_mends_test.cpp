// The HUD's start-up totals, time stop, boss markers, orb loop sound, voice-line parsing and
// passive-skill icon routines, each on a HUD built piece by piece around the parts it reads.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

#include "../party/party_fixture.h"
#include "battle/baked_bundles.h"
#include "battle/battle_types.h"
#include "battle/bullets/bullet_bundle_29.h"
#include "battle/bullets/bullet_man.h"
#include "battle/effects/particle_helpers.h"
#include "battle/hud/boss_hp.h"
#include "battle/hud/hud_util.h"
#include "battle/hud/ui_bomb_icon.h"
#include "battle/hud/ui_combo.h"
#include "battle/hud/ui_man.h"
#include "battle/hud/ui_result.h"
#include "battle/party/calc.h"
#include "battle/party/player_information.h"
#include "battle/party/player_man.h"
#include "battle/runtime/entry_man.h"
#include "core/platform.h"
#include "engine/animation/animator.h"
#include "engine/assets/asset_store.h"
#include "engine/device/prefs.h"
#include "engine/log_capture.h"
#include "engine/reflect/type.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/picture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "server/global_value.h"

namespace Braxo::Play {
namespace {

using GM::eStageCategory;

// Sets an authored field of the HUD that its operations read but that no operation writes.
void author(mbUIMan& hud, std::string_view name, const Ref<GameObject>& value) {
    bool found = false;
    forEachField(hud.type(), &hud, [&](const FieldInfo& info, void* at) {
        if (info.name != name) return;
        *static_cast<Ref<GameObject>*>(at) = value;
        found = true;
    });
    ASSERT_TRUE(found) << name;
}

class HudMends : public PartyFixture {
  protected:
    void SetUp() override {
        PartyFixture::SetUp();
        hudObject = GameObject::create("HUD");
        hud = hudObject->addComponent<mbUIMan>();
        mbUIMan::SetInstance(hud.get());
    }
    void TearDown() override {
        mbUIMan::SetInstance(nullptr);
        mbPlayerMan::SetInstance(nullptr);
        PartyFixture::TearDown();
    }
    // The start-up reads the layout option from the device's preferences.
    void installPreferences() {
        char pattern[] = "/tmp/braxo-hud-mends-test-XXXXXX";
        folder = mkdtemp(pattern);
        prefs = std::make_unique<Prefs>(folder / "prefs.json");
        Sys::PlatformServices services;
        services.prefs = prefs.get();
        services.dataFolder = folder;
        Sys::Platform::install(services);
    }
    ~HudMends() override {
        if (!prefs) return;
        Sys::Platform::install({});
        prefs.reset();
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
    std::unique_ptr<Prefs> prefs;

    void steps(int n) {
        for (int i = 0; i < n; ++i) engine.step();
    }
    // One passive-skill icon template, with its picture and its counter's label, for every slot.
    void giveIconTemplates() {
        hud->m_IconParentObj = GameObject::create("Icons");
        Ref<GameObject> icon = GameObject::create("Icon");
        Ref<GameObject> picture = GameObject::create("Image-Icon_PassiveSkill");
        picture->addComponent<RectTransform>();
        picture->addComponent<Picture>();
        picture->transform().setParent(&icon->transform(), false);
        icon->addComponent<Text>();
        std::vector<Ref<GameObject>> templates(8, icon);
        forEachField(hud->type(), hud.get(), [&](const FieldInfo& info, void* at) {
            if (info.name == "m_IconPassiveSkillOrgs")
                *static_cast<std::vector<Ref<GameObject>>*>(at) = templates;
        });
    }
    size_t iconsShown() const { return hud->m_IconParentObj->transform().childCount(); }

    Ref<GameObject> hudObject;
    Ref<mbUIMan> hud;
};

TEST_F(HudMends, StartUpKeepsTheEndlessBlocksTotalsAndItsItemsGot) {
    installPreferences();
    Ref<GameObject> spawn = GameObject::create("Spawn");
    auto entry = spawn->addComponent<mbEntryMan>();
    Ref<GameObject> shots = GameObject::create("Bullets");
    auto bullets = shots->addComponent<mbBulletMan>();
    mbBulletMan::SetInstance(bullets.get());
    engine.step();  // the spawn manager's first frame makes it the instance
    entry->m_StageGimmickFlag = 1;
    auto& global = Sys::cGlobalValue::instance();
    struct Case {
        eStageCategory category;
        int64_t floor;
        bool keepsTotals;
        bool records;  // the list of items got exists after the start-up
    };
    const Case cases[] = {
        {eStageCategory::InfiniteTry, 2, true, true},   // within a block: the items got so far stay
        {eStageCategory::InfiniteTry, 6, false, true},  // a block's first floor starts a new list
        {eStageCategory::Ranking, 1, false, false},     // any other stage drops the list
    };
    for (const Case& c : cases) {
        global.setPlayCategory(c.category);
        global.setPlayFloor(c.floor);
        mbBulletBundle29::ClearDropIcon();
        mbBulletBundle29::m_GotItemCount = 3;
        mbUIMan::m_CoinNum = 40;
        mbUIMan::m_ScoreNum = 900;
        Ref<GameObject> obj = GameObject::create("HUD");
        auto ui = obj->addComponent<mbUIMan>();
        ui->_Start();
        steps(4);
        EXPECT_EQ(mbUIMan::m_CoinNum, c.keepsTotals ? 40 : 0) << c.floor;
        EXPECT_EQ(mbUIMan::m_ScoreNum, c.keepsTotals ? 900 : 0) << c.floor;
        EXPECT_EQ(mbBulletBundle29::m_GotItem.has_value(), c.records) << c.floor;
        // A floor inside a block shows as many slots as the floors before it filled.
        if (c.keepsTotals) EXPECT_EQ(mbBulletBundle29::m_GotItemCount0, 3);
        destroyImmediate(obj);
    }
    global.setPlayCategory(eStageCategory::None);
    mbBulletBundle29::ResetDropIcon();
    mbBulletMan::SetInstance(nullptr);
}

// The result panel of a battle played without the screens: the HUD fills it with the play's figures,
// and shows it with the input held until taps have taken it through its wait to its end.
TEST_F(HudMends, ResultPanelShowsThePlaysFiguresAndHoldsInputUntilItEnds) {
    ::Braxo::Testing::registerBattleAndBelowTypes();  // the panel's template is made of the kit's widgets
    installPreferences();
    ::Braxo::Testing::LogCapture log;  // the rank icon asks a download path this test does not have
    std::vector<Ref<LoadedBundle>> open;
    for (const char* bundle : {"kitui", "playui", "bench01"})
        open.push_back(::Braxo::Testing::OpenBakedBundle(bundle));
    ASSERT_TRUE(open.back());
    Ref<GameObject> panel =
        open.back()->load<GameObject>("Assets/ABResources/Play/Scene/UI/Show/Result.prefab");
    ASSERT_TRUE(panel);
    Ref<GameObject> spawn = GameObject::create("Spawn");
    auto entry = spawn->addComponent<mbEntryMan>();
    Ref<GameObject> shots = GameObject::create("Bullets");
    auto bullets = shots->addComponent<mbBulletMan>();
    mbBulletMan::SetInstance(bullets.get());
    engine.step();
    entry->m_StageGimmickFlag = 1;
    Ref<GameObject> obj = GameObject::create("HUD");
    auto ui = obj->addComponent<mbUIMan>();
    author(*ui, "p_UI_Result", panel);
    // The other panels the start-up makes, bare: only the result panel is looked at here.
    Ref<GameObject> bare = GameObject::create("Bare");
    for (const char* other : {"p_bossHp", "p_bossTime", "p_stageTime", "p_UI_Continue", "p_UI_StageClear",
                              "p_scoreDrain", "p_UI_StageStart", "p_UI_Warning"})
        author(*ui, other, bare);
    ui->_Start();
    steps(4);
    Ref<mbUIResult> result;
    for (auto& root : Engine::current().scenes().active().rootObjects())
        if (root && !result) result = root->getComponentInChildren<mbUIResult>(true);
    ASSERT_TRUE(result);

    ui->SetUIResult(83.5f, 42, 7, GM::eResultRank::S);
    EXPECT_EQ(result->m_getCoin->text(), "42");
    EXPECT_EQ(result->m_comboCount->text(), "7");

    ui->PlayUI_Result();
    EXPECT_TRUE(result->gameObject().activeSelf());
    EXPECT_TRUE(ui->isPlayUI());
    EXPECT_TRUE(ui->isProhibitInput());
    EXPECT_TRUE(ui->isAvailShortCut());
    steps(30);
    EXPECT_TRUE(ui->isProhibitInput());  // nothing tapped: it waits
    auto anim = result->getComponent<Animator>();
    ASSERT_TRUE(anim);
    for (int f = 0; f < 600 && ui->isPlayUI(); ++f) {
        anim->setTrigger("TAP");
        engine.step();
    }
    EXPECT_FALSE(ui->isPlayUI());
    EXPECT_FALSE(ui->isProhibitInput());
    EXPECT_FALSE(result->gameObject().activeSelf());
    destroyImmediate(obj);
    mbBulletMan::SetInstance(nullptr);
}

TEST_F(HudMends, TimeStopHoldsShaderTimeAndAnimatorsAndGivesThemBack) {
    Ref<GameObject> enemy = GameObject::create("Enemy");
    Ref<GameObject> body = GameObject::create("Body");
    body->transform().setParent(&enemy->transform(), false);
    auto shaderTime = body->addComponent<Eff_ShaderHandleTime>();
    auto anim = body->addComponent<Animator>();
    anim->setSpeed(0.5f);
    hud->SetTimeStop(enemy, true);
    EXPECT_TRUE(shaderTime->_UV_Stop);
    EXPECT_EQ(anim->speed(), 0);
    hud->SetTimeStop(enemy, false);
    EXPECT_FALSE(shaderTime->_UV_Stop);
    EXPECT_EQ(anim->speed(), 0.5f);
}

TEST_F(HudMends, ALaterBossBarShowsOnlyItsOwnFormMarkers) {
    hud->m_EtcObj = GameObject::create("Etc");
    Ref<GameObject> marker = GameObject::create("Mark");
    marker->addComponent<RectTransform>();
    Ref<GameObject> bar = GameObject::create("BossHp");
    bar->addComponent<Animator>();
    auto script = bar->addComponent<mbBossHp>();
    Ref<GameObject> track = GameObject::create("Track");
    track->transform().setParent(&bar->transform(), false);
    script->m_divideTarget = track;
    script->m_dividePrefab = marker;
    script->m_slider = track->addComponent<Slider>();
    author(*hud, "p_bossHp", bar);
    hud->setupUI();
    auto shown = hud->m_EtcObj->getComponentInChildren<mbBossHp>(true);
    ASSERT_TRUE(shown);
    auto markers = [&] { return shown->m_divideTarget->transform().childCount(); };

    const std::vector<float> threeForms{0.6f, 0.3f};
    hud->SetBossHpDivide(&threeForms);
    EXPECT_EQ(markers(), 2u);
    const std::vector<float> twoForms{0.5f};
    hud->SetBossHpDivide(&twoForms);
    EXPECT_EQ(markers(), 1u);
    EXPECT_FLOAT_EQ(
        shown->m_divideTarget->transform().child(0).gameObject().getComponent<RectTransform>()->anchorMin().x,
        0.5f);
    const std::vector<float> oneForm;
    hud->SetBossHpDivide(&oneForm);
    EXPECT_EQ(markers(), 0u);
    // No list at all leaves the bar as it is.
    hud->SetBossHpDivide(nullptr);
    EXPECT_EQ(markers(), 0u);
}

TEST_F(HudMends, OverlappingTimeStopOrbsStartTheLoopSoundOnce) {
    Ref<GameObject> spawn = GameObject::create("Spawn");
    auto entry = spawn->addComponent<mbEntryMan>();
    engine.step();
    mbPlayerMan::SetInstance(man);
    addUnit();
    hud->GenTimeStopOrb(10);
    man->m_TimeStopOrbCounter = 10;  // the party manager starts the counter after the call
    EXPECT_TRUE(hud->m_TimeStop);
    hud->GenTimeStopOrb(10);  // a second orb while the first runs only refreshes the counter
    int starts = 0;
    for (int i = 0; i < entry->m_SeTblNum; ++i)
        if (entry->m_SeTbl[static_cast<size_t>(i)] == Sys::eSeId::UI_BTL_timestop_loop)
            starts += entry->m_SeCount[static_cast<size_t>(i)];
    EXPECT_EQ(starts, 1);
}

TEST_F(HudMends, PickupBannersOnOneSpotStackUpwardsNewestLowest) {
    hud->m_InfoObj = GameObject::create("Info");
    auto banner = [&](Vector3 at) {
        Ref<GameObject> b = GameObject::create("ItemGet");
        b->transform().setParent(&hud->m_InfoObj->transform(), false);
        b->transform().setLocalPosition(at);
        return b;
    };
    // Two banners still fading where the newest lands, one beside it and one well above it.
    Ref<GameObject> first = banner({10, 100, 0});
    Ref<GameObject> aside = banner({300, 100, 0});
    Ref<GameObject> high = banner({0, 400, 0});
    Ref<GameObject> second = banner({0, 95, 0});
    Ref<GameObject> newest = banner({0, 100, 0});
    hud->StackBanners(*newest);
    EXPECT_EQ(newest->transform().localPosition().y, 100);
    EXPECT_EQ(second->transform().localPosition().y, 169);
    EXPECT_EQ(first->transform().localPosition().y, 238);
    EXPECT_EQ(aside->transform().localPosition().y, 100);
    EXPECT_EQ(high->transform().localPosition().y, 400);
    EXPECT_EQ(first->transform().localPosition().x, 10);
}

TEST(HudTalk, VoiceLinesNameAnEmotionOnlyByDigits) {
    struct Case {
        const char* line;
        std::optional<int> emotion;
    };
    const Case cases[] = {
        {"icon0012", 12},    {"icon007", 7},  {"iconic moment!", std::nullopt}, {"icon12", {}}, {"icon", {}},
        {"Hello there", {}}, {"icon12a", {}}, {"icon99999999999", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(hud::emotionOfLine(c.line), c.emotion) << c.line;
}

TEST_F(HudMends, APassiveIconRoutineIsNotStartedTwiceForOneSkill) {
    mbPlayerMan::SetInstance(man);
    cPlayerInformation& unit = addUnit();
    man->m_HP = unit.boostLife / 10;  // deep in a pinch
    man->m_DesperateSituation.fill(true);
    giveIconTemplates();
    // The party manager asks again each time the unit comes back from a change.
    for (int id : {static_cast<int>(GM::ePassiveSkill::PinchChance),
                   static_cast<int>(GM::ePassiveSkill::DesperateSituationHeal)}) {
        hud->AddIcon(1, id);
        steps(2);
        hud->AddIcon(1, id);
        steps(2);
    }
    EXPECT_EQ(hud->m_IconParentObj->transform().childCount(), 2u);
}

// A condition icon shows while its condition holds and goes when it stops holding: life under a
// share of the maximum, full life, a chain of hits in or past a range, a risky choice that hit.
TEST_F(HudMends, ConditionIconsFollowTheirCondition) {
    mbPlayerMan::SetInstance(man);
    cPlayerInformation& unit = addUnit();  // 1000 life
    Ref<GameObject> comboObject = GameObject::create("Combo");
    Ref<mbUICombo> combo = comboObject->addComponent<mbUICombo>();
    hud->m_Combo = combo;
    giveIconTemplates();
    using GM::ePassiveSkill;
    auto life = [this](int64_t hp) { return [this, hp] { man->m_HP = hp; }; };
    auto chain = [&combo](int32_t n) { return [&combo, n] { combo->m_ComboNum = n; }; };
    auto risky = [this](bool hit) { return [this, hit] { man->KasliChoiceHit = hit; }; };
    struct Case {
        ePassiveSkill skill;
        std::function<void()> on, off;
    };
    const Case cases[] = {
        {ePassiveSkill::BurnOnesBoats, life(600), life(601)},
        {ePassiveSkill::CrisisIsCoin, life(150), life(151)},
        {ePassiveSkill::FutileStruggle, life(400), life(401)},
        {ePassiveSkill::PerfectPlay, life(unit.boostLife), life(999)},
        {ePassiveSkill::RisingLabor, chain(100), chain(99)},
        {ePassiveSkill::HitCombo, chain(1), chain(200)},
        {ePassiveSkill::HitCombo, chain(199), chain(0)},
        {ePassiveSkill::KasliChoice, risky(true), risky(false)},
        {ePassiveSkill::HighRiskHighReturn, risky(true), risky(false)},
    };
    for (const Case& c : cases) {
        c.off();
        hud->AddIcon(1, static_cast<int>(c.skill));
        steps(2);
        EXPECT_EQ(iconsShown(), 0u) << static_cast<int>(c.skill);
        c.on();
        steps(2);
        EXPECT_EQ(iconsShown(), 1u) << static_cast<int>(c.skill);
        c.off();
        steps(2);
        EXPECT_EQ(iconsShown(), 0u) << static_cast<int>(c.skill);
        hud->stopAllRoutines();
        steps(1);
    }

    // The chain counter shows its level, a tenth of the chain up to ten, and goes at no level.
    man->m_HP = 1000;
    combo->m_ComboNum = 25;
    hud->AddIcon(1, static_cast<int>(ePassiveSkill::Ochoshimono));
    steps(2);
    ASSERT_EQ(iconsShown(), 1u);
    auto label = [this] {
        return hud->m_IconParentObj->transform().child(0).gameObject().getComponent<Text>();
    };
    EXPECT_EQ(label()->text(), "2");
    combo->m_ComboNum = 500;
    steps(1);
    EXPECT_EQ(label()->text(), "10");
    combo->m_ComboNum = 9;
    steps(1);
    EXPECT_EQ(iconsShown(), 0u);
    man->m_HP = 0;  // a fallen unit ends it
    steps(2);
    combo->m_ComboNum = 30;
    steps(2);
    EXPECT_EQ(iconsShown(), 0u);
}

// The bomb gauge fills by parts and at once, stops at full, and takes nothing while the stage seals
// the bomb; its cool-down reads the party's pinch bonus.
TEST_F(HudMends, TheBombGaugeFillsByPartsUnlessTheStageSealsIt) {
    mbPlayerMan::SetInstance(man);
    addUnit();
    Ref<GameObject> bomb = GameObject::create("Bomb");
    Ref<mbUIBombIcon> gauge = bomb->addComponent<mbUIBombIcon>();
    gauge->m_Bar = GameObject::create("Slider-BombGauge");
    Ref<Slider> bar = gauge->m_Bar->addComponent<Slider>();
    hud->m_BombObj = bomb;
    gauge->m_Rate = 0;
    hud->PartialChargeBomb(0.3f);
    hud->PartialChargeBomb(0.3f);
    EXPECT_FLOAT_EQ(hud->BombChargeRate(), 0.6f);

    float remain = 0, base = 0;
    EXPECT_FLOAT_EQ(gauge->GetCooldownTime(remain, base), 10);
    EXPECT_FLOAT_EQ(base, 10);
    EXPECT_FLOAT_EQ(remain, 4);
    setRate(GM::ePassiveSkill::CrisisFood, 50);
    man->m_HP = 1;  // in a pinch: the gauge fills half as fast again
    EXPECT_NEAR(gauge->GetCooldownTime(remain, base), 10 / 1.5f, 1e-4);
    EXPECT_FLOAT_EQ(base, 10);
    EXPECT_NEAR(remain, 0.4f / 0.15f, 1e-4);

    hud->PartialChargeBomb(0.7f);
    EXPECT_FLOAT_EQ(hud->BombChargeRate(), 1);
    EXPECT_FLOAT_EQ(bar->value(), 1);

    Ref<GameObject> spawn = GameObject::create("Spawn");
    auto entry = spawn->addComponent<mbEntryMan>();
    steps(1);  // its first frame makes it the instance
    entry->m_StageGimmickFlag = 1 << 12;
    gauge->m_Rate = 0.2f;
    hud->PartialChargeBomb(0.5f);
    hud->ChargeBomb();
    EXPECT_FLOAT_EQ(hud->BombChargeRate(), 0.2f);
    entry->m_StageGimmickFlag = 0;
    hud->ChargeBomb();
    EXPECT_FLOAT_EQ(hud->BombChargeRate(), 1);
    EXPECT_FLOAT_EQ(bar->value(), 1);
}

}  // namespace
}  // namespace Braxo::Play
