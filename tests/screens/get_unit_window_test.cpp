// The acquisition presentation: which panels a tap shows for each kind of acquisition, when the
// presentation reports itself finished, and the texts of a skill level-up.
#include "content/localization.h"
#include "engine/ui/text.h"
#include "screens/units/window_get_unit.h"
#include "screens_fixture.h"

namespace Braxo::Testing {
namespace {

using View::mbWindow_GetUnit;
using State = mbWindow_GetUnit::eGetUnitState;
using How = mbWindow_GetUnit::eHowToGet;

class GetUnitWindow : public ScreensTest {
  protected:
    GetUnitWindow() {
        Sys::cLocalization::table().load(
            "Key,English\nGetUnit_PowerUpRate,{0}/{1}\nGetUnit_SkillUpInfo,{0}: {1}>{2} (+{3})\n"
            "GetUnit_CoinInfo,{0} coins\n");
        auto t = windowTemplate("GetUnit");
        auto window = t->addComponent<mbWindow_GetUnit>();
        auto panel = [&](const char* name) {
            auto made = GameObject::create(name, &t->transform());
            made->setActive(false);
            return made;
        };
        window->m_getUnitObj = panel("UnitPanel");
        window->m_MaskObj = panel("Mask");
        auto item = panel("ItemPanel");
        GameObject::create("Text-UnitName", &item->transform())->addComponent<Text>();
        GameObject::create("Image-StoneIcon", &item->transform());
        window->m_getStrengthStoneObj = item;
        window->m_skillLevelUpObj = panel("SkillPanel");
        window->m_composeCountText =
            GameObject::create("Counter", &window->m_skillLevelUpObj->transform())->addComponent<Text>();
        auto lines = GameObject::create("Lines", &window->m_skillLevelUpObj->transform());
        window->m_skillInfoText = GameObject::create("Line", &lines->transform())->addComponent<Text>();
        window->m_getCoinObj = panel("CoinPanel");
        window->m_getCoinText =
            GameObject::create("Text", &window->m_getCoinObj->transform())->addComponent<Text>();
        window->m_skillLevelUpDemoObj = panel("Demo");
        made = instantiate(*t, &view(0).gameObject().transform());
        get = made->getComponent<mbWindow_GetUnit>();
        step();
    }
    static Network::cUnitData unit(int64_t skillLevel) {
        Network::cUnitData u;
        u.unit_id = 1;
        u.skill_level = skillLevel;
        u.max_skill_level = 10;
        u.skill = {{4, 1, true}, {7, 1, false}};
        return u;
    }
    // An owned unit (skill level 3 before) presented with what came with it.
    Network::cGetUnitDirectionParameter owned(int64_t newLevel, int64_t coin, bool sprite, bool rune) {
        get->SetOldUnitList({unit(3)});
        Network::cGetUnitDirectionParameter p;
        p.unit_composed_param = std::make_shared<Network::cUnitData>(unit(newLevel));
        p.coin = coin;
        if (sprite) {
            p.sprite = std::make_shared<Network::cExpSpriteInfo>();
            p.sprite->sprite_id = 1;
            p.sprite->has_count = 2;
        }
        if (rune) {
            p.strength_stone = std::make_shared<Network::cItemInfo>();
            p.strength_stone->id = 14;
            p.strength_stone->item_count = 1;
        }
        return p;
    }
    bool shown(const Ref<GameObject>& o) const { return o && o->activeSelf(); }
    // Taps once the skill animation is past its timed part.
    void tapAfterAnimation() {
        step(90);
        get->OnClick_Window();
        step(2);
    }

    Ref<GameObject> made;
    Ref<mbWindow_GetUnit> get;
};

TEST_F(GetUnitWindow, ANewUnitIsOverAfterOneTapAndAGachaOneAtOnce) {
    Network::cGetUnitDirectionParameter p;
    p.unit_level1_param = std::make_shared<Network::cUnitData>(unit(1));
    get->SetOldUnitList({});
    get->SetGetUnitDirectionParam(p, How::byPresent);
    EXPECT_EQ(get->Kind(), State::GetNewUnit);
    step(3);
    EXPECT_TRUE(shown(get->m_getUnitObj));
    EXPECT_FALSE(get->IsFinishDirection());
    get->OnClick_Window();
    step(2);
    EXPECT_TRUE(get->IsFinishDirection());  // the mask was hidden already: the closing still counts
    EXPECT_FALSE(shown(get->m_getUnitObj));

    get->SetGetUnitDirectionParam(p, How::byGacha);
    step(2);
    EXPECT_TRUE(get->IsFinishDirection());
}

TEST_F(GetUnitWindow, ASkillLevelUpWritesItsCounterAndOneLinePerSkill) {
    get->SetGetUnitDirectionParam(owned(4, 0, false, false), How::byCompose);
    EXPECT_EQ(get->Kind(), State::SkillLevelUp);
    EXPECT_EQ(get->m_composeCountText->text(), "4/10");
    auto& lines = get->m_skillInfoText->gameObject().transform().parent()->gameObject().transform();
    EXPECT_EQ(lines.childCount(), 2u);
    EXPECT_NE(get->m_skillInfoText->text().find(": 3>4 (+1)"), std::string::npos);

    get->OnClick_Window();  // the unit panel gives way to the skill animation
    EXPECT_EQ(get->Step(), State::SkillLevelUp);
    tapAfterAnimation();  // the skill panel ends; no rune, so the presentation is over
    EXPECT_TRUE(get->IsFinishDirection());
    EXPECT_EQ(lines.childCount(), 1u);  // the copies of the first line are gone
}

// One multi draw gives a unit not held before three times: the second copy is a twin that fills
// half the skill's band, the third brings the skill to level 2, and that is said as a level up.
TEST_F(GetUnitWindow, TheCopiesOfOneDrawGrowTheSkillAndTheLevelReachedIsSaid) {
    get->SetOldUnitList({});
    auto copy = [&](int64_t level, int64_t exp, int64_t from, int64_t to) {
        Network::cGetUnitDirectionParameter p;
        Network::cUnitData u = unit(level);
        u.skill_exp = exp;
        u.current_skill_level_exp = from;
        u.next_skill_level_exp = to;
        p.unit_composed_param = std::make_shared<Network::cUnitData>(u);
        p.unit_compose_count = 1;
        return p;
    };
    get->SetGetUnitDirectionParam(copy(1, 50, 0, 100), How::byGacha);
    EXPECT_EQ(get->Kind(), State::ComposeUnit);
    get->SetGetUnitDirectionParam(copy(2, 100, 100, 200), How::byGacha);
    EXPECT_EQ(get->Kind(), State::SkillLevelUp);
    EXPECT_EQ(get->m_composeCountText->text(), "2/10");
    EXPECT_NE(get->m_skillInfoText->text().find(": 1>2 (+1)"), std::string::npos);
}

TEST_F(GetUnitWindow, CoinsReplaceASpriteAndFollowTheSkillPanel) {
    get->SetGetUnitDirectionParam(owned(3, 500, true, false), How::byCompose);
    EXPECT_EQ(get->Kind(), State::GetCoin);  // the sprite is not presented
    get->OnClick_Window();
    EXPECT_TRUE(shown(get->m_getCoinObj));
    EXPECT_EQ(get->m_getCoinText->text(), "500 coins");
    get->OnClick_Window();
    step(2);
    EXPECT_TRUE(get->IsFinishDirection());

    // With a sprite, a skill level-up too presents the coins only.
    get->SetGetUnitDirectionParam(owned(5, 500, true, false), How::byCompose);
    EXPECT_EQ(get->Kind(), State::GetCoin);
    get->SetGetUnitDirectionParam(owned(5, 500, false, false), How::byCompose);
    EXPECT_EQ(get->Kind(), State::SkillLevelUpAndGetCoin);
    get->OnClick_Window();
    tapAfterAnimation();
    EXPECT_TRUE(shown(get->m_getCoinObj));
    EXPECT_FALSE(get->IsFinishDirection());
    get->OnClick_Window();
    step(2);
    EXPECT_TRUE(get->IsFinishDirection());
}

TEST_F(GetUnitWindow, ARuneComesAfterTheSpriteOrSkillPanel) {
    get->SetGetUnitDirectionParam(owned(3, 0, true, true), How::byCompose);
    EXPECT_EQ(get->Kind(), State::GetSprite);
    get->OnClick_Window();
    EXPECT_TRUE(shown(get->m_getSpriteObj));
    get->OnClick_Window();
    EXPECT_TRUE(shown(get->m_getRuneObj));
    EXPECT_EQ(get->m_RunName->text().substr(get->m_RunName->text().size() - 3), "×1");
    EXPECT_FALSE(get->IsFinishDirection());
    get->OnClick_Window();
    step(2);
    EXPECT_TRUE(get->IsFinishDirection());
    EXPECT_FALSE(shown(get->m_getRuneObj));

    get->SetGetUnitDirectionParam(owned(4, 0, false, true), How::byCompose);
    get->OnClick_Window();
    tapAfterAnimation();
    EXPECT_TRUE(shown(get->m_getRuneObj));
    get->OnClick_Window();
    step(2);
    EXPECT_TRUE(get->IsFinishDirection());
}

}  // namespace
}  // namespace Braxo::Testing
