// The home unit's element effect: the effect of the unit's own element alone, once the unit list
// knows the unit, drawn by its camera between the cameras around it and on that camera's layer.
#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/layers.h"
#include "screens/title_home/home_unit_image.h"
#include "server/global_value.h"
#include "server/records/unit_records.h"
#include "server/session_fixture.h"

namespace Braxo::Testing {
namespace {

class HomeUnitEffectTest : public SessionStateTest {
  protected:
    HomeUnitEffectTest() {
        // The two layers the effects are drawn on, named as the game names its layers at start-up;
        // on numbers of their own here, so that only a look-up by name finds them.
        Layers::setName(21, "Enemy");
        Layers::setName(23, "EnemyBullet");
        GameObject::create("GameManager")->addComponent<Sys::mbGameManager>();
        for (auto [name, depth] : {std::pair{"Camera-BGCanvas", 0.0f}, std::pair{"Camera-HomeUnit", 10.0f},
                                   std::pair{"Camera-UICanvas", 30.0f}})
            GameObject::create(name)->addComponent<Camera>()->setDepth(depth);
        Sys::cGlobalValue::instance().unitList.reset();
    }
    ~HomeUnitEffectTest() override {
        Sys::cGlobalValue::instance().unitList.reset();
        Layers::setName(21, "");
        Layers::setName(23, "");
    }

    // An effect with one child a element, Flame first, and its own camera.
    Ref<mbUI_HomeUnitEffect> makeEffect(bool front) {
        auto root = GameObject::create(front ? "Front" : "Back");
        auto effect = root->addComponent<mbUI_HomeUnitEffect>();
        effect->IsFront = front;
        effect->Cam = GameObject::create("Cam", &root->transform())->addComponent<Camera>();
        for (int element = 1; element <= 5; ++element)
            effect->Effect.push_back(
                GameObject::create("Element" + std::to_string(element), &root->transform()));
        step();
        return effect;
    }
    static void listUnit(int64_t unitId, GM::eElement element) {
        auto list = std::make_shared<Network::cUserUnitList>();
        Network::cUnitData unit;
        unit.unit_id = unitId;
        unit.element = element;
        list->unit_list.push_back(unit);
        Sys::cGlobalValue::instance().unitList = list;
    }
};

TEST_F(HomeUnitEffectTest, ShowsTheEffectOfTheUnitsElementOnceTheUnitIsListed) {
    auto effect = makeEffect(true);
    effect->setUnitID(12);
    step(5);
    // The unit list is not there yet: nothing shows, and the effect waits for it.
    EXPECT_EQ(effect->Element(), 0);
    for (auto& child : effect->Effect) EXPECT_FALSE(child->activeSelf()) << child->name();
    listUnit(12, GM::eElement::Breeze);
    step(2);
    EXPECT_EQ(effect->UnitID(), 12);
    EXPECT_EQ(effect->Element(), static_cast<int>(GM::eElement::Breeze));
    for (size_t i = 0; i < effect->Effect.size(); ++i)
        EXPECT_EQ(effect->Effect[i]->activeSelf(), i == 2) << effect->Effect[i]->name();

    // Another unit: the effect follows its element.
    listUnit(13, GM::eElement::Flame);
    effect->setUnitID(13);
    step(2);
    EXPECT_EQ(effect->Element(), static_cast<int>(GM::eElement::Flame));
    EXPECT_TRUE(effect->Effect[0]->activeSelf());
    EXPECT_FALSE(effect->Effect[2]->activeSelf());
}

TEST_F(HomeUnitEffectTest, TheFrontAndBackEffectsSitBetweenTheirCamerasOnTheirOwnLayers) {
    struct Case {
        bool front;
        float depth;
        const char* layer;
    };
    for (Case c : {Case{true, 20.0f, "EnemyBullet"}, Case{false, 5.0f, "Enemy"}}) {
        auto effect = makeEffect(c.front);
        const int layer = Layers::fromName(c.layer);
        ASSERT_GE(layer, 0) << c.layer;
        EXPECT_FLOAT_EQ(effect->Cam->depth(), c.depth) << c.layer;
        EXPECT_EQ(effect->Cam->cullingMask(), 1u << layer) << c.layer;
        // The whole tree, the effects under it too, is drawn on that layer alone.
        EXPECT_EQ(effect->gameObject().layer(), layer) << c.layer;
        for (auto& child : effect->Effect) EXPECT_EQ(child->layer(), layer) << c.layer;
    }
}

}  // namespace
}  // namespace Braxo::Testing
