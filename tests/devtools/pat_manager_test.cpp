// The attack-pattern tool's manager: its damage meters, its screens and the routines that "戻る"
// and the fire buttons drive, the texts of its preview list and file name, and the loading of a
// template into its editors.
#include <gtest/gtest.h>

#include "devtools/boot_texts_fixture.h"
#include "devtools/pat_manager.h"
#include "devtools/repeat_fire.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "server/session_fixture.h"

namespace Braxo::Testing::AttackPatternTool {
namespace {

using namespace Braxo::Tool::PAT;
using Mode = mbPATManager::eMode;
using Button = mbPATManager::eButton;
using Select = mbPATManager::eSelectType;

class PATManager : public SessionStateTest {
  protected:
    PATManager() {
        auto host = GameObject::create("EditorManager");
        tool = host->addComponent<mbPATManager>();
        auto editors = GameObject::create("BulletEditors");
        volleys = editors->addComponent<mbPlayerBulletBaseEditor>();
        patterns = editors->addComponent<mbPlayerBulletPatternEditor>();
        attack = editors->addComponent<mbPlayerAttackPatternEditor>();
        attack->m_BulletPatternEditor = patterns;
        tool->m_AttackPattern = editors;
    }
    Ref<mbPATManager> tool;
    Ref<mbPlayerBulletBaseEditor> volleys;
    Ref<mbPlayerBulletPatternEditor> patterns;
    Ref<mbPlayerAttackPatternEditor> attack;
};

TEST_F(PATManager, DamagePerSecondIsTheWindowsGainOverThreeSeconds) {
    tool->SumDamage(300, 0);
    tool->SumDamage(301, 2);
    tool->SumDamage(5, 3);   // no such target: nothing
    tool->SumDamage(5, -1);  // nor here
    tool->CountingDPS();
    EXPECT_EQ(tool->m_DPS, (std::array<int32_t, 3>{100, 0, 100}));  // 301 / 3 truncated
    EXPECT_EQ(tool->m_FrontTotalDamage, tool->m_TotalDamage);
    // A target without new damage keeps its last value; one with new damage takes the new gain.
    tool->SumDamage(30, 2);
    tool->CountingDPS();
    EXPECT_EQ(tool->m_DPS, (std::array<int32_t, 3>{100, 0, 10}));
    tool->InitDamage();
    tool->InitDPS();
    EXPECT_EQ(tool->m_TotalDamage, (std::array<int64_t, 3>{}));
    EXPECT_EQ(tool->m_DPS, (std::array<int32_t, 3>{}));
}

TEST_F(PATManager, MetersCountOnlyInTheAttackPreview) {
    tool->m_Mode = Mode::SetPreview;
    tool->SumDamage(301, 0);
    step(200);
    EXPECT_EQ(tool->m_DPS[0], 0);
    EXPECT_EQ(tool->m_Time, 0);
    // 181 frames are 3.0167 s: the first window closes then and divides by exactly 3.
    tool->m_Mode = Mode::Play;
    step(180);
    EXPECT_EQ(tool->m_DPS[0], 0);
    step(1);
    EXPECT_EQ(tool->m_DPS[0], 100);
    EXPECT_EQ(tool->m_Time, 0);
}

// The preview list in both languages of the table.
TEST_F(PATManager, PreviewTexts) {
    struct Case {
        Select type;
        std::string japanese, english;
    };
    const Case cases[] = {
        {Select::CharacterLevel, "  プレイヤーレベル", "  Player level"},
        {Select::ActionSkillLevel1, "  アクションスキルレベル", "  Action skill level"},
        {Select::EquipmentItem1, "  装備品1", "  Equipment 1"},
        {Select::EquipmentItem3Level, "  装備品3レベル", "  Equipment 3 level"},
        {Select::EquipmentItem5, "  装備品5", "  Equipment 5"},
        {Select::EquipmentItem5Level, "  装備品5レベル", "  Equipment 5 level"},
        {Select::None, "  ", "  "},
        {Select::Character, "  ", "  "},  // no party: no unit on the field
    };
    for (const char* language : {"Japanese", "English"}) {
        BootTexts texts(language);
        for (const auto& c : cases)
            EXPECT_EQ(tool->GetSelectTypeStr(c.type),
                      language == std::string_view("English") ? c.english : c.japanese)
                << enumName(c.type) << " in " << language;
    }
}

TEST_F(PATManager, FileNames) {
    EXPECT_EQ(tool->FileName(), "noname.asset");
    EXPECT_EQ(tool->FilePath(), "Assets/");
    EXPECT_EQ(tool->FileNameExcludeExtension(), "noname");
    EXPECT_EQ(tool->SetFileName("/home/dev/project/Assets/Tool/PAT/knight.v2.asset"),
              "Assets/Tool/PAT/knight.v2.asset");
    EXPECT_EQ(tool->FilePath(), "Assets/Tool/PAT/");
    EXPECT_EQ(tool->FileName(), "knight.v2.asset");
    EXPECT_EQ(tool->FileNameExcludeExtension(), "knight.v2");
    EXPECT_EQ(tool->SetFileName("loose"), "loose");
    EXPECT_EQ(tool->FilePath(), "");
    EXPECT_EQ(tool->FileNameExcludeExtension(), "loose");
}

// "戻る" exchanges the screen with the remembered one; back into the pattern test its routine
// runs again, so that its fire button answers.
TEST_F(PATManager, ReturnBackIntoThePatternTestStartsItsRoutine) {
    tool->m_Mode = Mode::SetPreview;
    tool->m_FrontMode = Mode::SetPreview;
    tool->startRoutine(tool->ModeTest());
    EXPECT_EQ(tool->m_Mode, Mode::Test);
    EXPECT_EQ(tool->m_FrontMode, Mode::SetPreview);

    tool->OperationReturn();  // out of the test
    EXPECT_EQ(tool->m_Mode, Mode::SetPreview);
    step();
    tool->OperationReturn();  // and back in
    EXPECT_EQ(tool->m_Mode, Mode::Test);
    EXPECT_EQ(tool->m_FrontMode, Mode::SetPreview);  // not overwritten with its own mode
    EXPECT_EQ(tool->m_Button, Button::None);

    ASSERT_TRUE(tool->m_IsTapStopBullet);
    tool->m_Button = Button::LaunchBulletPattern;
    step();
    EXPECT_EQ(tool->m_Button, Button::None);
    EXPECT_FALSE(tool->m_IsTapStopBullet);  // the fire button took
}

TEST_F(PATManager, ReturnIntoTheAttackPreviewMakesNewTargetsAndZeroesTheMeters) {
    tool->m_Mode = Mode::SetPreview;
    tool->m_FrontMode = Mode::SetPreview;
    tool->startRoutine(tool->ModePlay());
    ASSERT_EQ(tool->m_Mode, Mode::Play);
    auto first = tool->m_EnemyObj[0];
    ASSERT_TRUE(first);
    tool->SumDamage(90, 1);
    step();

    tool->OperationReturn();
    step();
    EXPECT_EQ(tool->m_Mode, Mode::SetPreview);
    EXPECT_FALSE(first);  // leaving destroyed the targets
    EXPECT_TRUE(tool->m_IsTapStopBullet);

    tool->OperationReturn();
    EXPECT_EQ(tool->m_Mode, Mode::Play);
    EXPECT_EQ(tool->m_FrontMode, Mode::SetPreview);
    for (const auto& target : tool->m_EnemyObj) EXPECT_TRUE(target);
    EXPECT_EQ(tool->m_TotalDamage[1], 0);

    // The box button hides the targets with their spheres, and shows them again.
    tool->m_Button = Button::Box;
    step();
    EXPECT_FALSE(tool->m_EnemyObj[0]->activeSelf());
    tool->m_Button = Button::Box;
    step();
    EXPECT_TRUE(tool->m_EnemyObj[2]->activeSelf());
    EXPECT_TRUE(tool->m_EnemyObj[2]->getComponentInChildren<SphereCollider>()->enabled());
}

TEST_F(PATManager, APatternTestWithoutAPatternEndsAtOnce) {
    tool->m_IsTapStopBullet = true;
    auto test = tool->startRoutine(tool->DisplayBulletPatternTest(-1, mbPATManager::BULLET_TYPE, {}));
    step();
    EXPECT_FALSE(test.running());
    EXPECT_FALSE(tool->m_IsTapStopBullet);
}

TEST_F(PATManager, LoadingATemplateFillsTheEditorsStepByStep) {
    auto source = GameObject::create("Template");
    auto bullets = source->addComponent<Play::mbBulletMan>();
    auto volley = std::make_shared<Play::cBulletLaunchBase>();
    volley->m_Name = "arrow";
    volley->m_LaunchCenterAngle = 90;
    bullets->m_BulletLaunchBase = {volley};
    auto pattern = std::make_shared<Play::cBulletLaunchPattern>();
    pattern->m_Name = "volley";
    pattern->m_BulletLaunchBaseTable = {0, 0};
    bullets->m_BulletLaunchPattern = {pattern};
    tool->LoadByPrefab(*source);
    ASSERT_EQ(volleys->m_BulletLaunchBase.size(), 1u);
    EXPECT_EQ(volleys->m_BulletLaunchBase[0]->m_LaunchRangeAngle, 90);
    EXPECT_EQ(volleys->m_BulletBaseNames, std::vector<std::string>{"0~9/0:arrow"});
    ASSERT_EQ(patterns->m_BulletLaunchPattern.size(), 1u);
    EXPECT_EQ(*patterns->m_BulletLaunchPattern[0]->m_BulletLaunchBaseTable, (std::vector<int32_t>{0, 0}));

    // The player tables: the volley and pattern editors, then the launch points, each only when
    // the template has it, ending at the first it lacks.
    auto player = GameObject::create("PlayerTemplate");
    auto theirVolleys = player->addComponent<mbPlayerBulletBaseEditor>();
    theirVolleys->m_BulletLaunchBase = {std::make_shared<cPlayerBulletLaunchBase>()};
    theirVolleys->m_BulletLaunchBase[0]->m_Name = "theirs";
    tool->LoadByPrefab(*player);
    EXPECT_EQ(volleys->m_BulletLaunchBase[0], theirVolleys->m_BulletLaunchBase[0]);  // the same record
    EXPECT_EQ(patterns->m_BulletLaunchPattern[0]->m_Name, "volley");  // no pattern editor there

    auto theirPatterns = player->addComponent<mbPlayerBulletPatternEditor>();
    auto theirAttack = player->addComponent<mbPlayerAttackPatternEditor>();
    theirAttack->m_BulletLaunchPatternTable = {4, 5, 6, 7};
    attack->m_BulletLaunchPatternTable = {0, 0};
    tool->LoadByPrefab(*player);
    EXPECT_EQ(patterns->m_BulletLaunchPattern[0], theirPatterns->m_BulletLaunchPattern[0]);
    EXPECT_EQ(attack->m_BulletLaunchPatternTable, (std::vector<int32_t>{4, 5}));
}

TEST_F(PATManager, StartTakesTheEditorsAndPanelsReachThemThroughIt) {
    tool->Start();
    EXPECT_EQ(tool->m_Mode, Mode::SetPreview);
    EXPECT_EQ(tool->m_FrontMode, Mode::SetPreview);
    EXPECT_EQ(tool->BulletBaseEditor(), nullptr);  // registered by their own start, a frame on
    EXPECT_EQ(tool->BulletAttackPatternEditor(), attack.get());
    EXPECT_TRUE(attack->m_BulletLaunchPatternTable.empty());  // no unit on the field: no launch points
    step();
    tool->Start();
    EXPECT_EQ(tool->BulletBaseEditor(), volleys.get());
    ASSERT_EQ(tool->BulletPatternEditor(), patterns.get());

    // A volley inserted at 1 moves the references past it, through the tool to the pattern editor.
    auto pattern = std::make_shared<cPlayerBulletLaunchPattern>();
    *pattern->m_BulletLaunchBaseTable = {0, 1, 2};
    patterns->m_BulletLaunchPattern = {pattern};
    tool->UpdateBulletBase(eUpdateType::Insert, 1);
    EXPECT_EQ(*pattern->m_BulletLaunchBaseTable, (std::vector<int32_t>{0, 1, 3}));
    tool->FilePath("Assets/Tool/");
    tool->FileName("bow.asset");
    EXPECT_EQ(tool->FilePath() + tool->FileName(), "Assets/Tool/bow.asset");
}

// The repeated launch of the developer tools: the interval in game time, then a launch and a
// frame; a pattern without an interval fires every 0.06 s plus a frame.
class RepeatHost final : public Component {
    BRAXO_OBJECT(RepeatHost, Component)
  public:
    bool stop = false;
    int launches = 0;
    Routine Fire(float interval) {
        co_await Tool::repeatFire(interval, &stop, [this] { return ++launches < 3; });
    }
    static void describe(Type<RepeatHost>&) {}
};

TEST_F(PATManager, RepeatedLaunchesKeepTheirInterval) {
    EXPECT_EQ(Tool::repeatInterval(0), Tool::kRepeatFireDefaultInterval);
    EXPECT_EQ(Tool::repeatInterval(0.3f), 0.3f);
    auto host = GameObject::create("Host")->addComponent<RepeatHost>();
    auto run = host->startRoutine(host->Fire(0));
    step(3);  // 0.05 s of the 0.06
    EXPECT_EQ(host->launches, 0);
    step(2);
    EXPECT_EQ(host->launches, 1);
    step(5);
    EXPECT_EQ(host->launches, 2);
    step(5);
    EXPECT_EQ(host->launches, 3);  // the launch answered false: the routine ends
    step();
    EXPECT_FALSE(run.running());

    host->launches = 0;
    run = host->startRoutine(host->Fire(0));
    host->stop = true;
    step(10);
    EXPECT_EQ(host->launches, 0);
    EXPECT_FALSE(run.running());
}

}  // namespace
}  // namespace Braxo::Testing::AttackPatternTool
