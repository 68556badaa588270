// The developer scenes' own rules: the frame-rate meter's reading, and the switch editor writing a
// switch that the device keeps.
#include <gtest/gtest.h>

#include "core/debug_setting.h"
#include "devtools/boot_texts_fixture.h"
#include "devtools/debug_setting_main.h"
#include "devtools/other_dev_scenes.h"
#include "engine/scene/game_object.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "server/session_fixture.h"

namespace Braxo::Testing::DeveloperScenes {
namespace {

TEST(FrameRateMeter, ReadsSixteenStampsOverTheirSpanAndSkipsASpanOfNoTime) {
    float stamps[Play::mbFPScheck::HIST_NUM];
    for (float& stamp : stamps) stamp = 2.0f;  // as the meter starts: every stamp the same
    float rate = -1;
    EXPECT_FALSE(Play::mbFPScheck::Reading(stamps, 0, &rate));
    EXPECT_EQ(rate, -1);
    for (int i = 0; i < Play::mbFPScheck::HIST_NUM; ++i) stamps[i] = static_cast<float>(i) / 60.0f;
    ASSERT_TRUE(Play::mbFPScheck::Reading(stamps, 0, &rate));  // oldest in slot 0, newest in slot 15
    EXPECT_NEAR(rate, 16.0f / (15.0f / 60.0f), 0.01f);
    const Color white{1, 1, 1, 1}, red{1, 0, 0, 1};
    EXPECT_EQ(Play::mbFPScheck::ColorOf(30.5f), white);
    EXPECT_NE(Play::mbFPScheck::ColorOf(30), white);  // exactly 30 is yellow
    EXPECT_NE(Play::mbFPScheck::ColorOf(30), red);
    EXPECT_EQ(Play::mbFPScheck::ColorOf(20), red);
}

class SwitchEditor : public SessionStateTest {};

TEST_F(SwitchEditor, AToggleWritesItsSwitchAtOnceAndTheDeviceKeepsIt) {
    Sys::cDebugSetting::Init();
    auto host = GameObject::create("Canvas");
    auto editor = host->addComponent<Debug::mbDebugSettingMain>();
    editor->m_Shot055 = GameObject::create("Shot055", &host->transform())->addComponent<Toggle>();
    step();
    EXPECT_TRUE(editor->m_Shot055->isOn());  // the switch is on until it is turned off
    editor->m_Shot055->setIsOnWithoutNotify(false);
    editor->OnClick_Toggle_Shot055();
    EXPECT_FALSE(Sys::cDebugSetting::isShot055FromRes());
    Sys::cDebugSetting::Init();  // as a new launch reads the store
    EXPECT_FALSE(Sys::cDebugSetting::isShot055FromRes());
    auto again = GameObject::create("Canvas")->addComponent<Debug::mbDebugSettingMain>();
    again->m_Shot055 = GameObject::create("Shot055")->addComponent<Toggle>();
    again->m_Shot055->setIsOnWithoutNotify(true);
    step();
    EXPECT_FALSE(again->m_Shot055->isOn());
}

// With the load mode fixed at none in this build, every test parameter reads as not loaded, and a
// handler whose control is absent does nothing.
TEST_F(SwitchEditor, TestParameterLabelsAndHandlersWithoutTheirControls) {
    Sys::cDebugSetting::Init();
    auto editor = GameObject::create("Canvas")->addComponent<Debug::mbDebugSettingMain>();
    auto label = GameObject::create("Label")->addComponent<Text>();
    for (const auto& [language, none] :
         {std::pair{"Japanese", "読み込み:なし"}, std::pair{"English", "Load: none"}}) {
        BootTexts texts(language);
        for (int number : {0, 3}) {
            label->setText("");
            editor->SetSliderParam(label.get(), number);
            EXPECT_EQ(label->text(), none) << number;
        }
    }
    editor->SetSliderParam(nullptr, 3);
    editor->OnValueChange_AssetBundleFrom();
    editor->OnValueChange_SelectFont();
    editor->OnChange_Dropdown1();
    editor->OnChange_SliderSlot1UnitLevel();
    EXPECT_EQ(Sys::cDebugSetting::assetBundleFrom(), Sys::eAssetBundleFrom::DOWNLOAD);
    EXPECT_EQ(Sys::cDebugSetting::storedTestValue("KNIGHT_PARAM_ID"), 0);
    EXPECT_EQ(Sys::cDebugSetting::storedTestValue("SLOT1_UNIT_LEVEL"), 0);
}

}  // namespace
}  // namespace Braxo::Testing::DeveloperScenes
