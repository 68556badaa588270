// The action skills, each given to a test unit with its sample values and fired by a tap in the
// play area, as a player fires it: the unit's touch input asks the battle overlay, which uses the
// skill only when its button lets it. The battle is pieced together from the baked content: the
// shots, shields or drones its row names come onto the field, an enemy placed in their way is hurt
// where the skill hurts, the cool-down starts and the use ends. Each body then meets a bomb, a unit
// change, the unit's fall, a pause and the end of the battle, and is cleared or goes on as the
// clearing rules say.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "../pointer_feed.h"
#include "battle/bullets/barrier_bundles.h"
#include "battle/bullets/bullet_base.h"
#include "battle/bullets/bullet_bundle_08.h"
#include "battle/bullets/bullet_bundle_09.h"
#include "battle/bullets/bullet_bundle_18.h"
#include "battle/bullets/bullet_bundle_25.h"
#include "battle/bullets/bullet_launch_base.h"
#include "battle/bullets/bullet_man.h"
#include "battle/bullets/content_fixture.h"
#include "battle/bullets/launch_position.h"
#include "battle/collision/collision_man.h"
#include "battle/collision/info.h"
#include "battle/collision/leaf_shapes.h"
#include "battle/controller/player_action_base.h"
#include "battle/controller/player_input.h"
#include "battle/effects/barriers.h"
#include "battle/effects/camera_effects.h"
#include "battle/effects/material_color.h"
#include "battle/effects/scale_up_shots.h"
#include "battle/effects/skill_bullet_effects.h"
#include "battle/effects/skill_effects.h"
#include "battle/effects/tornado.h"
#include "battle/effects/web_magic.h"
#include "battle/hud/ui_man.h"
#include "battle/hud/ui_skill_icon.h"
#include "battle/party/calc.h"
#include "battle/party/knight_eigenvalue.h"
#include "battle/party/player_man.h"
#include "battle/party/tuning_tables.h"
#include "battle/party/wizard_eigenvalue.h"
#include "battle/runtime/entry_man.h"
#include "battle/runtime/test_main.h"
#include "battle/skills/drone.h"
#include "battle/skills/focus_mind.h"
#include "battle/skills/hunting_drone.h"
#include "battle/skills/lock_on_magic.h"
#include "battle/skills/player_skill_base.h"
#include "battle/skills/resurrection.h"
#include "battle/skills/shield.h"
#include "battle/skills/skill_kit.h"
#include "battle/skills/skill_registry.h"
#include "battle/skills/thrown_bomb.h"
#include "battle/skills/tornado.h"
#include "core/game_setting.h"
#include "core/platform.h"
#include "engine/base/format.h"
#include "engine/device/events.h"
#include "engine/device/prefs.h"
#include "engine/input/input.h"
#include "engine/log_capture.h"
#include "engine/need_gpu.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {
namespace {

// What a use puts on the field.
enum class eMakes { Shots, Shields, Drones, Nothing };

struct SkillCase {
    int id;
    std::vector<float> param;
    eMakes makes;
    int least;                  // the least number of shots, shields or drones that come out
    bool hurts;                 // an enemy straight ahead is hurt
    int peak = 0;               // frames from the use to its picture; 0: by its row
    bool coolsDown = true;      // the use empties the gauge (a count-limited skill may leave it)
    Vector3 pictured{0, 0, 4};  // where the enemy stands in the body's picture
};

// The sample values of the skills' units (the drone durations shortened to keep the sweep short).
const SkillCase CASES[] = {
    {1, {16, 3}, eMakes::Shots, 1, true, 14},
    {2, {16, 2.4f}, eMakes::Shots, 1, true, 12},
    {3, {16}, eMakes::Shots, 1, true, 14},
    {4, {24, 1.2f}, eMakes::Shots, 1, true},
    {5, {24, 1.2f, -0.9f, 0.3f, 0.9f, 0.3f}, eMakes::Shots, 2, true},
    {6, {6, 2.2f, 3, 5, 0.8f}, eMakes::Shields, 3, false, 216},  // pictured as they roll out
    {7, {3, 6}, eMakes::Shields, 1, false},
    {8, {3}, eMakes::Shields, 1, false},
    {9, {80}, eMakes::Shots, 1, true},
    {10, {4, 360}, eMakes::Shots, 1, true},
    {11, {2, 0.12f}, eMakes::Drones, 1, true},
    {12, {2, 0.12f}, eMakes::Drones, 2, true},
    {13, {2, 0.12f}, eMakes::Drones, 1, true},
    {14, {2, 0.1f}, eMakes::Drones, 1, true},
    {15, {3, 1.6f, 0.8f, 40}, eMakes::Drones, 2, false},
    {16, {3, 12}, eMakes::Drones, 1, true},
    {17, {12, 2.4f, 6, 25}, eMakes::Shots, 3, true},
    {19, {}, eMakes::Shots, 20, true},
    {20, {2, 3, 2}, eMakes::Shots, 1, true},
    {21, {5, 3}, eMakes::Shots, 3, false, 62},  // random spots: the hit is shown on its own below
    {22, {4, 5}, eMakes::Shots, 1, true, 40},
    {23, {240, 5.5f}, eMakes::Shots, 2, true, 84},  // pictured once the saws circle at full radius
    {24, {1, 2}, eMakes::Shots, 1, true},
    {25, {1.4f, 8, 3}, eMakes::Shots, 1, true},
    {26, {1.4f, 8}, eMakes::Shots, 2, false},  // the storms leave to the sides
    // The bolts are pictured clinging to an enemy beside the unit.
    {27, {30, 0.45f}, eMakes::Shots, 2, true, 0, true, {1.5f, 0, -2}},
    {28, {0.5f, 20, 0.45f, 50, 0.35f}, eMakes::Shots, 2, true, 0, true, {-2, 0, -1.5f}},
    {29, {5, 4}, eMakes::Shots, 4, true, 40, true, {0.5f, 0, 0.5f}},  // locked in the frame
    {30, {6, 4, 10}, eMakes::Shots, 4, true, 40},
    {31, {3, 6}, eMakes::Shields, 1, false},
    {32, {2, 3, 2, 3, 0.3f}, eMakes::Shots, 1, true},
    {33, {360, 5.5f}, eMakes::Shots, 1, true, 60},
    {34, {3}, eMakes::Shields, 3, false},
    {35, {10, 2, 5}, eMakes::Shots, 3, true, 80},  // every burst out
    {36, {2, 0.12f, 30, 60}, eMakes::Drones, 1, true},
    {38, {30, 1.2f, 8, 4, 0, 0.25f}, eMakes::Shots, 3, true},
    {39, {4, 12, 4}, eMakes::Shots, 12, true, 38},
    {40, {30}, eMakes::Nothing, 0, false},
    {41, {10, 3}, eMakes::Nothing, 0, false},
    {42, {40}, eMakes::Nothing, 0, false},
    {43, {50}, eMakes::Nothing, 0, false, 60},  // the cast shows on the stilled field
    {37, {2, 0.12f, 3, 20}, eMakes::Drones, 2, true},
    {44, {9, 14, 1}, eMakes::Shots, 2, true},
    {45, {30, 0.3f}, eMakes::Shots, 1, true},
    {46, {1.5f, 14, 0.2f}, eMakes::Shots, 1, true},
    {47, {8, 12, 0.1f}, eMakes::Shots, 5, true},
    {48, {1.5f, 1.2f, 0.05f, 0, 0, 14}, eMakes::Shots, 1, true},
    {49, {12, 0.05f, 0.1f, 0.2f, 5}, eMakes::Shots, 3, true},
    {50, {}, eMakes::Nothing, 0, false},
    {53, {}, eMakes::Nothing, 0, false},
    {56, {150, 1.6f, 0}, eMakes::Shots, 20, true},
    {57, {16, 0, 3, 1.5f}, eMakes::Shots, 1, true},
    {58, {2, 1.2f, 2, -1.5f, 0.5f, -30, 0, 1, 1.2f, 2, 1.5f, 0.5f, 30, 0.25f, 1.5f}, eMakes::Shots, 2, true},
    {59, {24, 1.2f}, eMakes::Shots, 1, true},
    {62, {1.2f, 20}, eMakes::Shots, 1, true},
    {61, {22, 0.25f, 0.4f, 3, 0.6f, 0.03f}, eMakes::Shots, 2, true},
    {66, {22, 0.25f, 0, 3}, eMakes::Shots, 2, true},
    {74, {22, 0.25f, 0, 3}, eMakes::Shots, 2, true},
    {80, {0.6f, 0.8f, 0.5f, 16, 0.25f, 0.7f, 0.6f}, eMakes::Shots, 5, true},
    {85, {1.5f, 14, 0.2f}, eMakes::Shots, 1, true},
    {90, {20, 4, 3, 0.5f}, eMakes::Nothing, 0, false, 150, false},
    {95, {1.5f, 14, 0.2f}, eMakes::Shots, 1, true},
    {100, {3, 0.3f, 0.5f, 0.5f}, eMakes::Shots, 1, true},
    {105, {9, 14, 1}, eMakes::Shots, 2, true},
    {110, {12, 0.05f, 0.1f, 0.2f, 5}, eMakes::Shots, 2, true},
    {115, {9, 14, 1}, eMakes::Shots, 2, true},
    {125, {9, 14, 1}, eMakes::Shots, 2, true},
};

// The other members of the families above: the same body as the member pictured, with its own
// row, table and bases. With the table above they make every id.
const SkillCase FAMILY_CASES[] = {
    {18, {3, 2.4f}, eMakes::Shots, 1, true},
    {51, {}, eMakes::Nothing, 0, false},
    {52, {}, eMakes::Nothing, 0, false},
    {54, {}, eMakes::Nothing, 0, false},
    {55, {}, eMakes::Nothing, 0, false},
    {60, {24, 1.2f}, eMakes::Shots, 1, true},
    {63, {22, 0.25f, 0, 3}, eMakes::Shots, 2, true},
    {64, {22, 0.25f, 0, 3}, eMakes::Shots, 2, true},
    {65, {22, 0.25f, 0, 3}, eMakes::Shots, 2, true},
    {67, {22, 0.25f, 0, 3}, eMakes::Shots, 2, true},
    {68, {22, 0.25f, 0, 3}, eMakes::Shots, 2, true},
    {69, {22, 0.25f, 0, 3}, eMakes::Shots, 2, true},
    {70, {22, 0.25f, 0, 3}, eMakes::Shots, 2, true},
    {71, {22, 0.25f, 0, 3}, eMakes::Shots, 2, true},
    {72, {22, 0.25f, 0, 3}, eMakes::Shots, 2, true},
    {73, {22, 0.25f, 0, 3}, eMakes::Shots, 2, true},
    {75, {22, 0.25f, 0, 3}, eMakes::Shots, 2, true},
    {76, {22, 0.25f, 0, 3}, eMakes::Shots, 2, true},
    {77, {22, 0.25f, 0, 3}, eMakes::Shots, 2, true},
    {78, {22, 0.25f, 0, 3}, eMakes::Shots, 2, true},
    {79, {22, 0.25f, 0, 3}, eMakes::Shots, 2, true},
    {81, {1.5f, 14, 0.2f}, eMakes::Shots, 1, true},
    {82, {1.5f, 14, 0.2f}, eMakes::Shots, 1, true},
    {83, {1.5f, 14, 0.2f}, eMakes::Shots, 1, true},
    {84, {1.5f, 14, 0.2f}, eMakes::Shots, 1, true},
    {86, {1.5f, 14, 0.2f}, eMakes::Shots, 1, true},
    {87, {1.5f, 14, 0.2f}, eMakes::Shots, 1, true},
    {88, {1.5f, 14, 0.2f}, eMakes::Shots, 1, true},
    {89, {1.5f, 14, 0.2f}, eMakes::Shots, 1, true},
    {91, {1.5f, 14, 0.2f}, eMakes::Shots, 1, true},
    {92, {1.5f, 14, 0.2f}, eMakes::Shots, 1, true},
    {93, {1.5f, 14, 0.2f}, eMakes::Shots, 1, true},
    {94, {1.5f, 14, 0.2f}, eMakes::Shots, 1, true},
    {96, {1.5f, 14, 0.2f}, eMakes::Shots, 1, true},
    {97, {1.5f, 14, 0.2f}, eMakes::Shots, 1, true},
    {98, {1.5f, 14, 0.2f}, eMakes::Shots, 1, true},
    {99, {1.5f, 14, 0.2f}, eMakes::Shots, 1, true},
    {101, {9, 14, 1}, eMakes::Shots, 2, true},
    {102, {9, 14, 1}, eMakes::Shots, 2, true},
    {103, {9, 14, 1}, eMakes::Shots, 2, true},
    {104, {9, 14, 1}, eMakes::Shots, 2, true},
    {106, {9, 14, 1}, eMakes::Shots, 2, true},
    {107, {9, 14, 1}, eMakes::Shots, 2, true},
    {108, {9, 14, 1}, eMakes::Shots, 2, true},
    {109, {9, 14, 1}, eMakes::Shots, 2, true},
    {111, {9, 14, 1}, eMakes::Shots, 2, true},
    {112, {9, 14, 1}, eMakes::Shots, 2, true},
    {113, {9, 14, 1}, eMakes::Shots, 2, true},
    {114, {9, 14, 1}, eMakes::Shots, 2, true},
    {116, {9, 14, 1}, eMakes::Shots, 2, true},
    {117, {9, 14, 1}, eMakes::Shots, 2, true},
    {118, {9, 14, 1}, eMakes::Shots, 2, true},
    {119, {9, 14, 1}, eMakes::Shots, 2, true},
    {120, {9, 14, 1}, eMakes::Shots, 2, true},
    {121, {9, 14, 1}, eMakes::Shots, 2, true},
    {122, {9, 14, 1}, eMakes::Shots, 2, true},
    {123, {9, 14, 1}, eMakes::Shots, 2, true},
    {124, {9, 14, 1}, eMakes::Shots, 2, true},
    {126, {9, 14, 1}, eMakes::Shots, 2, true},
    {127, {9, 14, 1}, eMakes::Shots, 2, true},
    {128, {9, 14, 1}, eMakes::Shots, 2, true},
    {129, {9, 14, 1}, eMakes::Shots, 2, true},
};

// Every id once: the pictured members, then the rest of their families.
std::vector<SkillCase> everyCase() {
    std::vector<SkillCase> all(std::begin(CASES), std::end(CASES));
    all.insert(all.end(), std::begin(FAMILY_CASES), std::end(FAMILY_CASES));
    return all;
}

const SkillCase& caseOf(int id) {
    for (const SkillCase& c : CASES)
        if (c.id == id) return c;
    ADD_FAILURE() << "no case for skill " << id;
    return CASES[0];
}

std::string caseName(int id) {
    return format("skill {0:D3}", id);
}

class SweepSkills : public BattleContentFixture {
  protected:
    // The test unit stands at roster index 2: the drones' shots fly from any slot.
    static constexpr int kTestSlot = 2;
    Ref<GameObject> managers = GameObject::create("Managers");
    Ref<mbEntryMan> entry;
    Ref<mbCollisionMan> collision;
    Ref<GameObject> unit;
    Ref<mbPlayerActionBase> action;
    Ref<GameObject> iconObj;
    Ref<mbUISkillIcon> icon;
    Ref<GameObject> hudHost;
    Ref<mbUIMan> ui;

    // The next frame, drawn at the game's upright screen size into a picture.
    Image pictureOfNextFrame() {
        auto target = RenderTexture::create(576, 1024, 4);
        world.graphics.setScreenSize(576, 1024);
        world.graphics.setScreenTarget(Ref<RenderTexture>(target));
        engine.step();
        Image shot = world.graphics.capture();
        world.graphics.setScreenTarget(Ref<RenderTexture>());
        return shot;
    }

    // The battle reads the player's options once the HUD is up (the marker skills wait for it).
    const std::filesystem::path prefsFile =
        std::filesystem::temp_directory_path() / "braxo-sweep-skills-prefs";
    std::unique_ptr<Prefs> prefs;

    void SetUp() override {
        BattleContentFixture::SetUp();
        if (HasFatalFailure()) return;
        std::filesystem::remove(prefsFile);
        prefs = std::make_unique<Prefs>(prefsFile);
        Sys::PlatformServices services;
        services.prefs = prefs.get();
        Sys::Platform::install(services);
        entry = managers->addComponent<mbEntryMan>();
        entry->m_SkillOrgs.assign(mbEntryMan::SKILL_KIND, Ref<GameObject>());
        for (int k = 0; k < mbEntryMan::SKILL_KIND; ++k) {
            const std::string path = format("Assets/ABResources/Play/Player/Skill/Skill{0:D3}.prefab", k + 1);
            ASSERT_TRUE(play->contains(path)) << path;
            entry->m_SkillOrgs[static_cast<size_t>(k)] = play->load<GameObject>(path);
        }
        collision = managers->addComponent<mbCollisionMan>();
        collision->m_BulletMan = bman;
        collision->m_PlayerMan = Ref<mbPlayerMan>(man);
        // The nightwalker's tuning as the battle template authors it: the blood-trading slashes
        // take their sizes from it.
        auto tuning = play->load<GameObject>("Assets/ABResources/Play/Player/Etc/PlayerMan.prefab");
        ASSERT_TRUE(tuning && tuning->getComponent<mbPlayerMan>()->NIGHTWALKER);
        man->NIGHTWALKER = tuning->getComponent<mbPlayerMan>()->NIGHTWALKER;

        // The unit on the field: its controller, its launch points and its shot collider.
        unit = GameObject::create("Player", &layer(eCollisionLayer::PLAYER).transform());
        unit->transform().setPosition(Vector3(0, 0, -4));
        unit->addComponent<mbInfo>()->m_CollisionLayer = eCollisionLayer::PLAYER;
        auto body = GameObject::create("Body", &unit->transform());
        body->addComponent<SphereCollider>()->setRadius(0.5f);
        // The weapon's tip, which the staff effects take as their parent.
        GameObject::create("eff_weapon_top_R", &unit->transform())
            ->transform()
            .setLocalPosition(Vector3(0.4f, 1.4f, 0.2f));
        auto positions = unit->addComponent<mbLaunchPosition>();
        for (int k = 0; k < 4; ++k) {
            auto point = GameObject::create(format("Launch{0}", k), &unit->transform());
            point->transform().setLocalPosition(Vector3(0, 0, 1));
            positions->m_PositionObject.push_back(point);
        }
        action = unit->addComponent<mbPlayerActionBase>();
        // The unit's touch input: a tap in the play area asks the overlay for the skill. Play runs
        // at full speed whether a finger is down or not.
        installInput(engine);
        Input::setScreenSize(576, 1024);
        Input::setTouchSupported(false);
        Sys::cGameSetting::setIsUntouchSlowPlay(false);
        unit->addComponent<mbPlayerInput>();
        mbPlayerInput::BeginStage(unit->transform().position());
        bman->m_PlayerObj = unit;
        bman->m_c1 = cCalc::GetMainCamera(false);
        bman->m_PlayerPos = unit->transform().position();
        addPlainUnit(*man);
        auto& test = addPlainUnit(*man, GM::eUnitClass::Hunter);
        man->m_Param = man->m_PlayerInfo[kTestSlot];
        man->m_PlayIndex = kTestSlot;
        (void)test;
        // The battle overlay, started as the battle starts it, and its skill button.
        hudHost = GameObject::create("HUD");
        ui = hudHost->addComponent<mbUIMan>();
        ui->m_PlayTimeScale = 1;
        ui->_Start();
        for (int f = 0; f < 5 && mbUIMan::Instance() != ui.get(); ++f) engine.step();
        ASSERT_EQ(mbUIMan::Instance(), ui.get()) << "the overlay did not start";
        iconObj = GameObject::create("SkillIcon", &hudHost->transform());
        icon = iconObj->addComponent<mbUISkillIcon>();
        icon->setEnabled(false);  // the gauge stands still unless the test fills it
        ui->m_Skill1Obj = iconObj;
        engine.step();
    }

    void TearDown() override {
        mbPlayerInput::EndStage();
        Input::reset();
        mbUIMan::SetInstance(nullptr);
        Sys::Platform::install({});
        prefs.reset();
        std::filesystem::remove(prefsFile);
        BattleContentFixture::TearDown();
    }

    // Skill `id` given to the unit, with a sturdy enemy standing at `enemyAt`.
    const SkillCase& giveWithEnemyAt(int id, Vector3 enemyAt = Vector3(9, 0, 12)) {
        addEnemy(enemyAt);
        engine.step();
        const SkillCase& c = caseOf(id);
        give(c);
        return c;
    }

    void give(const SkillCase& c) {
        man->m_ActionSkill = static_cast<GM::eActionSkill>(c.id);
        man->m_Param->actionSkill = man->m_ActionSkill;
        man->m_Param->actionParam = c.param;
        man->m_HP = man->m_Param->boostLife;
        man->m_PlayIndex = kTestSlot;
        man->m_SkillCount = {};
        // The search drone is fired as the second use of its series, which starts the cool-down.
        if (c.id == 13) man->m_SkillCount[kTestSlot] = 1;
        // The resurrection's button answers only while a member of the party has fallen.
        if (c.id == 43) man->m_PlayerInfo[0]->hP = 0;
        icon->m_Rate = 1;
        // The skills that keep a marker ahead of the unit are placed by the unit controller when
        // the unit takes the field, half a second before they can be used.
        if (std::find(std::begin(kPlaced), std::end(kPlaced), c.id) != std::end(kPlaced)) {
            action->StartSkillCursor();
            for (int f = 0; f < 36; ++f) engine.step();
        }
    }
    static constexpr int kPlaced[] = {18, 22, 29, 30, 39};

    // The skill component of the class of `id` under the unit's parent, or none.
    Ref<mbPlayerSkillBase> skillOf(int id) {
        const std::string name = format("mbPlayerSkill{0:D3}", id);
        for (auto& skill : layer(eCollisionLayer::PLAYER).getComponents<mbPlayerSkillBase>())
            if (skill->type().shortName() == name) return skill;
        return nullptr;
    }
    bool anySkill() { return !layer(eCollisionLayer::PLAYER).getComponents<mbPlayerSkillBase>().empty(); }

    // The first component of a kind on an object of a layer, or none.
    template <class T>
    Ref<T> firstIn(eCollisionLayer l) {
        for (Transform* child : layer(l).transform().children())
            if (auto found = child->gameObject().getComponentInChildren<T>(true)) return found;
        return nullptr;
    }

    // What a use has on the field now: live bullets of the party's shot layers, objects of the
    // shield layer, drones of the special layer.
    int count(eMakes makes) {
        int n = 0;
        auto liveIn = [&](eCollisionLayer l) {
            for (Transform* child : layers[static_cast<size_t>(l)]->transform().children()) {
                auto base = child->gameObject().getComponentInChildren<mbBulletBase>(true);
                if (!base) {
                    if (l == eCollisionLayer::PLAYER_SPECIAL) ++n;  // a shockwave or a drone
                    continue;
                }
                if (!base->m_UseShriken) {
                    ++n;
                    continue;
                }
                for (int i = 0; i < base->m_EmitNum && i < static_cast<int>(base->m_BulletWork.size()); ++i)
                    if (base->m_BulletWork[static_cast<size_t>(i)].m_Fade == 0) ++n;
            }
        };
        switch (makes) {
            case eMakes::Shots:
                for (auto l : {eCollisionLayer::PLAYER_BULLET, eCollisionLayer::PLAYER_LASER,
                               eCollisionLayer::PLAYER_LASER2, eCollisionLayer::PLAYER_SPECIAL,
                               eCollisionLayer::SHOCK_CHAIN})
                    liveIn(l);
                break;
            case eMakes::Shields:
                liveIn(eCollisionLayer::PLAYER_SHIELD);
                break;
            case eMakes::Drones:
                for (Transform* child : layer(eCollisionLayer::PLAYER_SPECIAL).transform().children())
                    if (!child->gameObject().getComponentInChildren<mbBulletBase>(true)) ++n;
                break;
            case eMakes::Nothing:
                for (auto m : {eMakes::Shots, eMakes::Shields, eMakes::Drones}) n += count(m);
                break;
        }
        return n;
    }

    struct Seen {
        bool component = false, busy = false, coolDown = false, hurt = false;
        int most = 0, shots = 0;
    };

    static void pointer(EventKind kind, Vector2 at) { ::Braxo::Test::feedPointer(kind, at); }

    // A tap in the play area, clear of the bomb button and the unit bar: the finger is down for a
    // frame and lifts; in the frame of the lift the unit's input asks the overlay for the skill,
    // which uses it if its button lets it.
    void tap() {
        const Vector2 at(288, 520);
        pointer(EventKind::PointerDown, at);
        engine.step();
        pointer(EventKind::PointerUp, at);
        engine.step();
    }

    void backKey() {
        DeviceEvent e;
        e.kind = EventKind::KeyDown;
        e.key = Key::Back;
        Input::feed(e);
        engine.step();
        e.kind = EventKind::KeyUp;
        Input::feed(e);
        engine.step();
    }

    // Fires the skill and watches `frames` frames.
    Seen fire(const SkillCase& c, int frames) {
        Seen seen;
        enemy->m_Health = enemy->m_Life;
        tap();
        for (int f = 0; f < frames; ++f) {
            engine.step();
            bman->m_PlayerPos = unit->transform().position();
            if (auto skill = skillOf(c.id)) {
                seen.component = true;
                seen.busy = seen.busy || skill->m_SkillBusyCount > 0;
            }
            for (auto& s : layer(eCollisionLayer::PLAYER).getComponents<mbPlayerSkillBase>())
                seen.busy = seen.busy || s->m_SkillBusyCount > 0;
            seen.coolDown = seen.coolDown || icon->m_Rate < 1;
            seen.hurt = seen.hurt || enemy->m_Health < enemy->m_Life;
            seen.most = std::max(seen.most, count(c.makes));
            seen.shots = std::max(seen.shots, count(eMakes::Shots));
        }
        return seen;
    }

    // Steps until nothing of the skill is left busy and its own component is gone (or, for the
    // classes that stay while their icon exists, until it is no longer busy).
    bool ends(int id, int frames) {
        const sSkillRow* row = FindSkillRow(id);
        for (int f = 0; f < frames; ++f) {
            icon->m_Rate = std::min(icon->m_Rate + 1.0f / 60, 1.0f);  // the gauge refills
            engine.step();
            bool busy = action->SkillBusy();
            auto skill = skillOf(id);
            const bool stays = row && row->typeA;
            if (!busy && (!skill || stays)) return true;
        }
        return false;
    }

    void wipe() {
        for (auto& skill : layer(eCollisionLayer::PLAYER).getComponents<mbPlayerSkillBase>()) destroy(skill);
        engine.step();
        clearField();
        for (int f = 0; f < 200; ++f) engine.step();  // released drones and shields go
        clearField();
    }
};

TEST_F(SweepSkills, EachSkillFiresItsRowStartsItsCoolDownAndEnds) {
    Testing::LogCapture log;
    addEnemy(Vector3(0, 0, 1.5f));
    engine.step();
    for (const SkillCase& c : everyCase()) {
        SCOPED_TRACE(caseName(c.id));
        give(c);
        const Seen seen = fire(c, 150);
        EXPECT_TRUE(seen.component) << "no component of the skill's class came";
        if (c.makes == eMakes::Nothing)
            EXPECT_EQ(seen.most, 0);
        else
            EXPECT_GE(seen.most, c.least);
        if (c.hurts) EXPECT_TRUE(seen.hurt) << "the enemy in the way was not hurt; shots " << seen.shots;
        if (c.coolsDown) EXPECT_TRUE(seen.coolDown) << "the gauge did not empty";
        EXPECT_TRUE(seen.busy) << "the unit was never busy with the skill";
        EXPECT_TRUE(ends(c.id, 60 * 30)) << "the skill never ended";
        wipe();
    }
    EXPECT_FALSE(log.contains("error")) << log.text();
}

// The skill button's own rules: a tap uses the skill only while the gauge is full and nothing else
// holds the unit or the battle; otherwise it does nothing and the gauge stays as it was.
TEST_F(SweepSkills, ATapUsesTheSkillOnlyWhenTheButtonIsReady) {
    Testing::LogCapture log;
    addEnemy(Vector3(0, 0, 4));
    engine.step();
    const SkillCase& c = caseOf(3);
    struct Row {
        const char* what;
        std::function<void()> hold, release;
    };
    const Row rows[] = {
        {"a gauge short of full", [&] { icon->m_Rate = 0.99f; }, [] {}},
        {"a bomb", [&] { ui->setBombBusy(true); }, [&] { ui->setBombBusy(false); }},
        {"a pause", [&] { ui->UsePause(); }, [&] { ui->UsePause(); }},
        {"a single-use skill already used",
         [&] {
             man->m_SkillCountMax[kTestSlot] = 1;
             man->m_SkillCount[kTestSlot] = 1;
         },
         [&] { man->m_SkillCount[kTestSlot] = 0; }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        give(c);
        r.hold();
        const float rate = icon->m_Rate;
        tap();
        for (int f = 0; f < 30; ++f) engine.step();
        EXPECT_FALSE(skillOf(c.id)) << "the skill came";
        EXPECT_EQ(icon->m_Rate, rate) << "the gauge changed";
        r.release();
        wipe();
    }
    give(c);
    tap();
    for (int f = 0; f < 30; ++f) engine.step();
    EXPECT_TRUE(skillOf(c.id)) << "a ready button did not use the skill";
    EXPECT_LT(icon->m_Rate, 1);
    wipe();
    EXPECT_FALSE(log.contains("error")) << log.text();
}

// What each clear leaves of a body that is still at work: a bomb leaves only the cursors and the
// heals; a unit change and a fall leave only the heals.
TEST_F(SweepSkills, EveryBodyMeetsABombAUnitChangeAFallAPauseAndTheEnd) {
    Testing::LogCapture log;
    addEnemy(Vector3(0, 0, 4));
    engine.step();
    using Event = std::function<void()>;
    const std::pair<std::string, Event> events[] = {
        {"bomb", [&] { ui->BeforeBomb(); }},
        {"unit change",
         [&] {
             action->BeforeChange();
             ui->SkillObjClear();
             man->m_PlayIndex = 0;
         }},
        {"fall",
         [&] {
             man->m_HP = 0;
             ui->SkillObjClear();
         }},
    };
    for (const SkillCase& c : everyCase()) {
        for (const auto& [what, event] : events) {
            SCOPED_TRACE(caseName(c.id) + " meets a " + what);
            give(c);
            fire(c, 4);
            event();
            for (int f = 0; f < 8; ++f) engine.step();
            auto skill = skillOf(c.id);
            const sSkillRow* row = FindSkillRow(c.id);
            const bool kept = row->keep == eSkillClearKeep::Always ||
                              (what == "bomb" && row->keep == eSkillClearKeep::Bomb);
            EXPECT_EQ(static_cast<bool>(skill), kept);
            EXPECT_FALSE(action->SkillBusy() && !kept) << "a cleared skill keeps the unit busy";
            wipe();
        }
        SCOPED_TRACE(caseName(c.id) + " through a pause");
        give(c);
        fire(c, 3);
        const bool before = anySkill();
        backKey();  // the player pauses the battle
        EXPECT_TRUE(ui->isPaused());
        for (int f = 0; f < 30; ++f) engine.step();
        EXPECT_EQ(anySkill(), before) << "a pause ended the skill";
        ui->UsePause();  // the pause window's way back to the battle
        EXPECT_TRUE(ends(c.id, 60 * 30));
        wipe();
    }
    // The end of the battle: the field and its managers go while a drone fires and a bomb flies.
    give(CASES[10]);
    fire(CASES[10], 10);
    give(CASES[16]);
    fire(CASES[16], 2);
    destroy(Ref<GameObject>(&layer(eCollisionLayer::PLAYER).transform().parent()->gameObject()));
    for (int f = 0; f < 240; ++f) engine.step();
    EXPECT_FALSE(log.contains("error")) << log.text();
}

// A thrown axe whose unit record lacks the axe's size is thrown at the template's size: it is
// seen and it hits.
TEST_F(SweepSkills, AThrowWithoutItsSizeKeepsTheTemplatesSize) {
    addEnemy(Vector3(0, 0, 1.5f));
    engine.step();
    const SkillCase c{2, {16}, eMakes::Shots, 1, true};
    give(c);
    EXPECT_TRUE(fire(c, 150).hurt);
}

// The formation drones' beams run up the field from the drones and cut what lies along them again
// and again, once each hit interval, for as long as they are out.
TEST_F(SweepSkills, FormationBeamsCutWhatLiesAheadOfADrone) {
    addEnemy(Vector3(1.6f, 0, 8));  // ahead of the right-hand drone, far up the beam
    engine.step();
    const SkillCase c{15, {3, 1.6f, 0.8f, 40}, eMakes::Drones, 2, true};
    give(c);
    enemy->m_Health = enemy->m_Life;
    tap();
    int cuts = 0;
    for (int f = 0, last = 0; f < 150; ++f) {
        engine.step();
        bman->m_PlayerPos = unit->transform().position();
        const int now = static_cast<int>(enemy->m_Life - enemy->m_Health);
        if (now > last) ++cuts;
        last = now;
    }
    // 2.5 s less the beam's charge and run-out, at one cut each 0.3 s.
    EXPECT_GE(cuts, 4);
    EXPECT_LE(cuts, 9);
}

// The two spears give their offsets to the spear containers of their own launch: an older spear
// container in the laser layer keeps its offset.
TEST_F(SweepSkills, TwinSpearsLeaveAnOlderSpearAlone) {
    addEnemy(Vector3(20, 0, 20));
    auto old = GameObject::create("OldSpear", &layer(eCollisionLayer::PLAYER_LASER).transform());
    auto spear = old->addComponent<mbBulletBundle18>();
    spear->m_ID = 34;
    spear->m_LocalPos = Vector3(5, 5, 5);
    const SkillCase c = CASES[4];
    ASSERT_EQ(c.id, 5);
    give(c);
    fire(c, 3);
    ASSERT_TRUE(spear);
    EXPECT_EQ(spear->m_LocalPos, Vector3(5, 5, 5));
}

// The wind balls come out in a row at their places around the unit, hover there, then shoot up the
// field one after another.
TEST_F(SweepSkills, WindBallsStandInARowThenShootUp) {
    const SkillCase& c = giveWithEnemyAt(80);
    fire(c, 3);
    auto balls = [&] {
        std::vector<Vector3> at;
        for (auto& b : layer(eCollisionLayer::PLAYER_LASER).getComponentsInChildren<mbBulletBundle25>(true))
            if (b->m_ID == 3107) at.push_back(b->transform().position());
        std::sort(at.begin(), at.end(), [](Vector3 a, Vector3 b) { return a.x < b.x; });
        return at;
    };
    const std::vector<Vector3> row = balls();
    ASSERT_EQ(row.size(), 5u);
    const float xs[] = {-5, -2.5f, 0, 2.5f, 5};
    for (size_t i = 0; i < row.size(); ++i) {
        EXPECT_NEAR(row[i].x, xs[i], 0.05f);
        EXPECT_NEAR(row[i].z, -4 + 1, 0.2f) << "one unit ahead of the unit";
    }
    fire(c, 150);
    for (const Vector3& p : balls()) EXPECT_GT(p.z, 4) << "every ball has shot up the field";
}

// The twin spears are skill bullets of their own on the laser layer: each takes its offset from the
// unit and rides along with it as the unit moves.
TEST_F(SweepSkills, TwinSpearsRideAlongWithTheUnit) {
    addEnemy(Vector3(20, 0, 20));
    const SkillCase c = CASES[4];
    ASSERT_EQ(c.id, 5);
    give(c);
    tap();
    std::vector<Ref<mbBulletBundle18>> spears;
    for (int f = 0; f < 120 && spears.empty(); ++f) {
        engine.step();
        for (auto& spear :
             layer(eCollisionLayer::PLAYER_LASER).getComponentsInChildren<mbBulletBundle18>(true))
            if (spear->m_ID == 34) spears.push_back(spear);
    }
    ASSERT_EQ(spears.size(), 2u);
    EXPECT_NE(spears[0]->m_LocalPos.x, spears[1]->m_LocalPos.x) << "one on each side";
    const float before = spears[0]->transform().position().x;
    unit->transform().setPosition(unit->transform().position() + Vector3(3, 0, 0));
    bman->m_PlayerPos = unit->transform().position();
    engine.step();
    EXPECT_NEAR(spears[0]->transform().position().x - before, 3, 0.5f) << "the spear moves with the unit";
}

// The two storms of one use leave at 45 degrees to each side of straight up, as one serial group,
// and an enemy in the path of one is cut.
TEST_F(SweepSkills, StormsLeaveToBothSidesAndCut) {
    addEnemy(Vector3(3.5f, 0, -0.5f));
    const SkillCase c{26, {1.4f, 8}, eMakes::Shots, 2, true};
    give(c);
    tap();
    std::vector<Ref<mbBulletBundle18>> storms;
    for (int f = 0; f < 120 && storms.size() < 2; ++f) {
        engine.step();
        storms.clear();
        for (auto& wind :
             layer(eCollisionLayer::PLAYER_LASER).getComponentsInChildren<mbBulletBundle18>(true))
            if (wind->m_ActionSkill == GM::eActionSkill::ReflectStorm) storms.push_back(wind);
    }
    ASSERT_EQ(storms.size(), 2u);
    std::set<int> headings;
    for (auto& storm : storms) {
        ASSERT_FALSE(storm->m_BulletWork.empty());
        headings.insert(static_cast<int>(std::lround(storm->m_BulletWork.front().m_Angle)));
        EXPECT_EQ(storm->m_ID, 10046) << "a storm answers to its own kind";
    }
    EXPECT_EQ(headings, (std::set<int>{45, 135}));
    EXPECT_EQ(storms[0]->m_BulletWork.front().Group(), storms[1]->m_BulletWork.front().Group())
        << "one serial group";
    EXPECT_TRUE(fire(c, 90).hurt) << "the storm heading right passes the enemy";
}

// A tornado takes its size, speed and life from the unit's values, leaves straight up the field and
// fades when its life is over; a second use sends a second tornado beside the first.
TEST_F(SweepSkills, TornadoesLiveTheirUnitsTimeAndASecondUseAddsOne) {
    Testing::LogCapture log;
    addEnemy(Vector3(6, 0, 8));  // away from the tornadoes' path
    engine.step();
    const SkillCase c{25, {1.4f, 8, 3}, eMakes::Shots, 1, false};
    give(c);
    auto tornadoes = [&] {
        std::vector<Ref<mbBulletBundle18>> out;
        for (auto& wind :
             layer(eCollisionLayer::PLAYER_LASER).getComponentsInChildren<mbBulletBundle18>(true))
            if (wind->m_ActionSkill == GM::eActionSkill::Tornado && !wind->m_BulletWork.empty() &&
                wind->m_BulletWork.front().m_Fade == 0)
                out.push_back(wind);
        return out;
    };
    fire(c, 30);
    ASSERT_EQ(tornadoes().size(), 1u);
    auto* base = SkillKit::launchBase(mbPlayerSkill025::BULLET_LAUNCH_BASE_ID);
    ASSERT_TRUE(base);
    EXPECT_FLOAT_EQ(base->m_LifeTime, 3);
    EXPECT_FLOAT_EQ(base->m_LaunchSpeed, 8);
    auto first = tornadoes()[0];
    auto look = first->gameObject().getComponentInChildren<Eff_Tornado>(true);
    ASSERT_TRUE(look);
    EXPECT_FLOAT_EQ(look->_effScale, 1.4f);
    EXPECT_GT(first->transform().position().z, unit->transform().position().z + 2)
        << "it did not leave upward";

    icon->m_Rate = 1;
    fire(c, 30);
    EXPECT_EQ(tornadoes().size(), 2u) << "the second use ended the first tornado";
    // The first has lived a second; two more and it fades, its look with it.
    for (int f = 0;
         f < 150 && first && !first->m_BulletWork.empty() && first->m_BulletWork.front().m_Fade == 0; ++f)
        engine.step();
    ASSERT_TRUE(first);
    EXPECT_NE(first->m_BulletWork.front().m_Fade, 0) << "the tornado outlived its three seconds";
    EXPECT_TRUE(look->_fadeOut);
    for (int f = 0; f < 120 && first; ++f) engine.step();
    EXPECT_FALSE(first) << "the faded tornado stayed";
    EXPECT_FALSE(log.contains("error")) << log.text();
    wipe();
}

// The meteor line drops its meteors one band after the other from the top of the field: each mark
// 0.2 s after the last, its meteor 0.2 s after the mark and its explosion half a second after
// that; the component goes one second after the last explosion. With no spread across the field
// every meteor falls at the unit's x, and an enemy on the first fall point is hurt.
TEST_F(SweepSkills, MeteorLineFallsBandByBandOnTime) {
    man->WIZARD->METEOR_LINE_FALL_WIDTH = 0;
    man->WIZARD->METEOR_LINE_LAUNCH_INTERVAL = 0.2f;
    man->WIZARD->METEOR_LINE_FALL_GAPZ = 1;
    unit->transform().setPosition(Vector3(2, 0, 5));
    bman->m_PlayerPos = unit->transform().position();
    addEnemy(Vector3(2, 0, 15.5f));  // in the first band, z 14 to 17
    const SkillCase c{21, {3, 3}, eMakes::Shots, 3, true};
    give(c);
    enemy->m_Health = enemy->m_Life;
    tap();
    // The frame, from the component's first, at which each object of a kind first shows.
    std::map<uint64_t, int> seen;
    std::vector<int> marks, meteors, blasts;
    std::vector<Vector3> at;
    int start = -1, gone = -1;
    for (int f = 0; f < 60 * 3 && gone < 0; ++f) {
        engine.step();
        const bool there = static_cast<bool>(skillOf(21));
        if (start < 0 && there) start = f;
        if (start < 0) continue;
        if (!there) gone = f - start;
        for (auto l : {eCollisionLayer::EFFECT, eCollisionLayer::PLAYER_BULLET})
            for (Transform* child : layer(l).transform().children()) {
                auto b = child->gameObject().getComponent<mbBulletBase>();
                if (!b || !seen.emplace(child->gameObject().instanceId(), f).second) continue;
                if (b->m_ID == 15) marks.push_back(f - start);
                if (b->m_ID == 11) meteors.push_back(f - start);
                if (b->m_ID == 237) {
                    blasts.push_back(f - start);
                    at.push_back(child->position());
                }
            }
    }
    // Frames of 1/60 s from the component's first frame.
    const std::vector<int> wantMarks = {12, 24, 36}, wantMeteors = {24, 36, 48}, wantBlasts = {54, 66, 78};
    auto near = [](const std::vector<int>& got, const std::vector<int>& want) {
        if (got.size() != want.size()) return false;
        for (size_t i = 0; i < got.size(); ++i)
            if (std::abs(got[i] - want[i]) > 2) return false;
        return true;
    };
    EXPECT_TRUE(near(marks, wantMarks)) << ::testing::PrintToString(marks);
    EXPECT_TRUE(near(meteors, wantMeteors)) << ::testing::PrintToString(meteors);
    EXPECT_TRUE(near(blasts, wantBlasts)) << ::testing::PrintToString(blasts);
    EXPECT_NEAR(gone, 138, 2);
    ASSERT_EQ(at.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(at[i].x, 2);
        EXPECT_GE(at[i].z, 14 - 4.0f * static_cast<float>(i));
        EXPECT_LE(at[i].z, 17 - 4.0f * static_cast<float>(i));
    }
    EXPECT_LT(enemy->m_Health, enemy->m_Life) << "the enemy on the first fall point was not hurt";
}

// Indignation's meteor falls at the unit's x and the cursor's depth; its explosion sends a ring of
// shots, evenly spaced, that stop at the unit's reach whatever their speed. A use in the half second
// before the unit controller places the skill adds the component itself: the placement then adds
// no second one, and one cursor stands.
TEST_F(SweepSkills, IndignationBurstsIntoAnEvenRingAndIsPlacedOnce) {
    addEnemy(Vector3(20, 0, 20));
    unit->transform().setPosition(Vector3(14, 0, -4));
    bman->m_PlayerPos = unit->transform().position();
    const SkillCase c{39, {4, 9, 3}, eMakes::Shots, 12, false};
    give(c);
    ASSERT_TRUE(skillOf(39));
    tap();
    std::vector<Ref<mbBulletBase>> shots;
    Vector3 blast;
    for (int f = 0; f < 90 && shots.empty(); ++f) {
        engine.step();
        for (Transform* child : layer(eCollisionLayer::PLAYER_BULLET).transform().children())
            if (auto b = child->gameObject().getComponent<mbBulletBase>()) {
                if (b->m_ID == 3093) blast = child->position();
                if (b->m_ID == 3095) shots.push_back(b);
            }
    }
    EXPECT_FLOAT_EQ(blast.x, 10) << "the fall point keeps to the field";
    EXPECT_NEAR(blast.z, 0, 0.05f) << "at the cursor's depth, 4 ahead of the unit";
    std::vector<float> headings;
    for (auto& b : shots)
        for (int i = 0; i < b->m_EmitNum && i < static_cast<int>(b->m_BulletWork.size()); ++i) {
            const auto& w = b->m_BulletWork[static_cast<size_t>(i)];
            headings.push_back(std::fmod(std::fmod(w.m_Angle, 360.0f) + 360.0f, 360.0f));
            EXPECT_NEAR(w.m_LifeTime * w.m_LaunchSpeed, 9, 1e-3f) << "every shot stops at the reach";
        }
    ASSERT_EQ(headings.size(), 12u);
    std::sort(headings.begin(), headings.end());
    for (size_t k = 1; k < headings.size(); ++k) EXPECT_NEAR(headings[k] - headings[k - 1], 30, 1e-2f);
    EXPECT_NEAR(headings.front() + 360 - headings.back(), 30, 1e-2f);
    wipe();

    // A use before the placement.
    action->StartSkillCursor();
    icon->m_Rate = 1;
    tap();
    for (int f = 0; f < 60; ++f) engine.step();
    int components = 0, cursors = 0;
    for (auto& skill : layer(eCollisionLayer::PLAYER).getComponents<mbPlayerSkillBase>())
        if (skill->type().shortName() == "mbPlayerSkill039") ++components;
    for (Transform* child : layer(eCollisionLayer::EFFECT).transform().children())
        if (auto b = child->gameObject().getComponent<mbBulletBase>(); b && b->m_ID == 3094) ++cursors;
    EXPECT_EQ(components, 1);
    EXPECT_EQ(cursors, 1);
}

// The bolts fan their side bolts out by the unit's values, keep the unit facing ahead for their
// time, and a second use ends both containers of the first before its own start.
TEST_F(SweepSkills, BoltsFanOutByTheUnitsValuesAndASecondUseEndsTheFirst) {
    addEnemy(Vector3(8, 0, 12));
    struct Row {
        SkillCase c;
        std::vector<std::pair<float, float>> sides;  // angle, length from the first side bolt
    };
    const Row rows[] = {
        {{27, {30, 0.8f}, eMakes::Shots, 2, false}, {{-30, 0.8f}, {0, 0.8f}, {30, 0.8f}}},
        {{28, {0.9f, 20, 0.7f, 50, 0.5f}, eMakes::Shots, 2, false},
         {{-50, 0.5f}, {-20, 0.7f}, {0, 0.9f}, {20, 0.7f}, {50, 0.5f}}},
    };
    auto containers = [&] {
        std::vector<Ref<mbBulletBundle18>> found;
        for (Transform* child : layer(eCollisionLayer::PLAYER_LASER).transform().children())
            if (auto b = child->gameObject().getComponent<mbBulletBundle18>()) found.push_back(b);
        return found;
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(caseName(r.c.id));
        give(r.c);
        fire(r.c, 20);
        const auto first = containers();
        ASSERT_EQ(first.size(), 2u);
        EXPECT_GT(action->m_ForceFrontTime, 7) << "the unit faces ahead for the bolts' time";
        Ref<mbBulletBundle18> sides;
        for (auto& b : first)
            if (b->m_Bolts.size() >= 3) sides = b;
        ASSERT_TRUE(sides);
        ASSERT_EQ(sides->m_Bolts.size(), r.sides.size() + 1);
        for (size_t i = 0; i < r.sides.size(); ++i) {
            auto volt = sides->m_Bolts[i + 1]->getComponentInChildren<Eff_StickyVolt>(true);
            ASSERT_TRUE(volt);
            EXPECT_FLOAT_EQ(volt->_angle, r.sides[i].first) << "side bolt " << i + 1;
            EXPECT_FLOAT_EQ(volt->_length, r.sides[i].second) << "side bolt " << i + 1;
        }
        icon->m_Rate = 1;
        fire(r.c, 20);
        const auto second = containers();
        EXPECT_EQ(second.size(), 2u);
        for (auto& old : first) EXPECT_FALSE(old) << "a container of the first use is still out";
        wipe();
    }
}

// A side bolt clings to a target that comes within the lock-on length of the unit: its end stays on
// the target while the target lives, its beam reaching it; a target farther off is left alone, and
// once the target has fallen the bolt swings back to its own direction.
TEST_F(SweepSkills, SideBoltsClingToATargetNearTheUnitAndLetGoOfTheFallen) {
    addEnemy(Vector3(9, 0, 12));
    const SkillCase& c = caseOf(27);
    ASSERT_EQ(c.id, 27);
    give(c);
    fire(c, 30);
    Ref<mbBulletBundle18> sides;
    for (Transform* child : layer(eCollisionLayer::PLAYER_LASER).transform().children())
        if (auto b = child->gameObject().getComponent<mbBulletBundle18>(); b && b->m_Bolts.size() >= 3)
            sides = b;
    ASSERT_TRUE(sides);
    auto clinging = [&] {
        std::vector<size_t> held;
        for (size_t i = 1; i < sides->m_Targets.size(); ++i)
            if (sides->m_Targets[i] && mbInfo::GetRootObject(sides->m_Targets[i]) == enemyObj)
                held.push_back(i);
        return held;
    };
    EXPECT_TRUE(clinging().empty()) << "a bolt reached for a target beyond its lock-on length";

    enemyObj->transform().setPosition(Vector3(1.5f, 0, -2));  // 2.5 units from the unit
    for (int f = 0; f < 10; ++f) engine.step();
    const std::vector<size_t> held = clinging();
    ASSERT_FALSE(held.empty()) << "no side bolt clung to the target beside the unit";
    for (size_t i : held) {
        SCOPED_TRACE(i);
        auto volt = sides->m_Bolts[i]->getComponentInChildren<Eff_StickyVolt>(true);
        ASSERT_TRUE(volt && volt->_posObj);
        EXPECT_TRUE(volt->_targetBootn);
        const Vector3 end = volt->_targetWoldPos;
        EXPECT_LT(Vector3(end.x - 1.5f, 0, end.z + 2).magnitude(), 2)
            << "the bolt's end is not on the target";
        const float reach = (end - volt->_posObj->transform().position()).magnitude();
        EXPECT_NEAR(volt->_posObj->transform().localScale().z, 0.1f * reach, 1e-3f) << "the beam falls short";
    }

    enemy->m_Health = 0;
    for (int f = 0; f < 20; ++f) engine.step();
    EXPECT_TRUE(clinging().empty()) << "a bolt still holds the fallen target";
    for (size_t i : held) {
        SCOPED_TRACE(i);
        auto volt = sides->m_Bolts[i]->getComponentInChildren<Eff_StickyVolt>(true);
        const float a = volt->_angle * 3.14159265f / 180, l = volt->_length;
        const Vector3 rest =
            sides->transform().position() + Vector3(10 * l * std::sin(a), 0, 10 * l * std::cos(a));
        EXPECT_LT((volt->_targetWoldPos - rest).magnitude(), 1e-3f) << "the bolt did not swing back";
    }
    enemy->m_Health = enemy->m_Life;
    wipe();
}

// A search drone keeps its distance from the first drone of every other use still on the field,
// however many uses there are, and pays no heed to a use whose first drone has gone.
TEST_F(SweepSkills, SearchDronesKeepApartFromTheDronesStillThere) {
    Testing::LogCapture log;
    SkillCase c = caseOf(13);
    ASSERT_EQ(c.id, 13);
    c.param = {8, 0.12f};  // the drones stay through all three uses
    give(c);
    const float apart = man->HUNTER ? man->HUNTER->SEARCH_DRONE_MIN_LENGTH : 2.5f;
    auto use = [&] {
        man->m_SkillCount[kTestSlot] = 1;  // a later use of the series
        icon->m_Rate = 1;
        tap();
        for (int f = 0; f < 20; ++f) engine.step();
        auto all = layer(eCollisionLayer::PLAYER).getComponents<mbPlayerSkill013>();
        return all.empty() ? Ref<mbPlayerSkill013>() : all.back();
    };
    auto floorGap = [](const Ref<GameObject>& a, const Ref<GameObject>& b) {
        const Vector3 d = a->transform().position() - b->transform().position();
        return Vector3(d.x, 0, d.z).magnitude();
    };
    // Each use on the field has its drone: every new one stands clear of them all.
    std::vector<Ref<mbPlayerSkill013>> uses;
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE(n);
        auto next = use();
        ASSERT_TRUE(next && next->m_Obj[0]);
        for (auto& earlier : uses) {
            ASSERT_NE(next, earlier);
            EXPECT_GE(floorGap(next->m_Obj[0], earlier->m_Obj[0]), apart - 1e-3f);
        }
        uses.push_back(next);
    }
    // The first use has lost its drone: the next one keeps clear of the others and goes on.
    destroy(uses[0]->m_Obj[0]);
    engine.step();
    ASSERT_TRUE(uses[0] && !uses[0]->m_Obj[0]);
    auto last = use();
    ASSERT_TRUE(last && last != uses[2] && last->m_Obj[0]);
    for (size_t n = 1; n < uses.size(); ++n)
        EXPECT_GE(floorGap(last->m_Obj[0], uses[n]->m_Obj[0]), apart - 1e-3f) << "it came down on use " << n;
    EXPECT_FALSE(log.contains("error")) << log.text();
    wipe();
}

// The rolling saws of one use share one container, two blades half a turn apart that circle the
// unit wherever it goes; a use of either saw skill first ends the saws of an earlier use of the other.
TEST_F(SweepSkills, SawsOfOneUseShareAContainerAndAUseEndsTheOtherSkillsSaws) {
    Testing::LogCapture log;
    addEnemy(Vector3(6, 0, 8));  // out of the saws' way
    engine.step();
    auto saws = [&] {
        std::vector<Ref<mbBulletBundle08>> out;
        for (Transform* child : layer(eCollisionLayer::SHOCK_CHAIN).transform().children())
            if (auto saw = child->gameObject().getComponent<mbBulletBundle08>()) out.push_back(saw);
        return out;
    };
    SkillCase spell = caseOf(33);
    ASSERT_EQ(spell.id, 33);
    give(spell);
    fire(spell, 20);
    ASSERT_EQ(saws().size(), 1u);
    EXPECT_EQ(saws()[0]->m_EmitNum, 1);
    const Ref<mbBulletBundle08> first = saws()[0];

    SkillCase rolling = caseOf(23);
    ASSERT_EQ(rolling.id, 23);
    rolling.param = {240, 2};
    give(rolling);
    fire(rolling, 90);  // past the full radius of 2 (2 rad at 240 degrees a second)
    EXPECT_FALSE(first) << "the spell saw was not ended";
    ASSERT_EQ(saws().size(), 1u);
    auto pair = saws()[0];
    ASSERT_EQ(pair->m_EmitNum, 2);
    unit->transform().setPosition(Vector3(2, 0, -3));  // the blades follow the unit
    for (int f = 0; f < 3; ++f) engine.step();
    const Vector3 centre = unit->transform().position();
    const Vector3 a = pair->m_Particles[0].position - centre, b = pair->m_Particles[1].position - centre;
    EXPECT_NEAR(Vector3(a.x, 0, a.z).magnitude(), 2, 0.05f);
    EXPECT_NEAR(Vector3(b.x, 0, b.z).magnitude(), 2, 0.05f);
    EXPECT_NEAR(a.x + b.x, 0, 0.05f) << "the blades are not opposite";
    EXPECT_NEAR(a.z + b.z, 0, 0.05f);
    unit->transform().setPosition(Vector3(0, 0, -4));
    EXPECT_FALSE(log.contains("error")) << log.text();
    wipe();
}

// A drone skill of no duration ends on its first frame: its drone only plays its release and goes,
// and no volley leaves it. Of a drone whose muzzle has gone, the volleys leave the drone itself.
TEST_F(SweepSkills, DronesOfNoDurationOnlyLeaveAndOnesWithoutAMuzzleFireFromThemselves) {
    Testing::LogCapture log;
    addEnemy(Vector3(4, 0, 8));  // out of the drone's way
    engine.step();
    SkillCase c = caseOf(11);
    ASSERT_EQ(c.id, 11);
    auto liveShots = [&] {
        int n = 0;
        for (Transform* child : layer(eCollisionLayer::PLAYER_BULLET).transform().children())
            if (auto base = child->gameObject().getComponentInChildren<mbBulletBase>(true))
                for (int i = 0; i < base->m_EmitNum && i < static_cast<int>(base->m_BulletWork.size()); ++i)
                    n += base->m_BulletWork[static_cast<size_t>(i)].m_Life > 0;
        return n;
    };
    c.param = {0, 0.1f};
    give(c);
    fire(c, 10);
    EXPECT_FALSE(skillOf(11)) << "the use did not end at once";
    ASSERT_EQ(layer(eCollisionLayer::PLAYER_SPECIAL).transform().childCount(), 1u);
    auto& drone = layer(eCollisionLayer::PLAYER_SPECIAL).transform().child(0);
    EXPECT_FALSE(drone.child(0).gameObject().activeSelf()) << "the drone does not play its release";
    EXPECT_TRUE(drone.child(1).gameObject().activeSelf());
    EXPECT_EQ(liveShots(), 0);
    for (int f = 0; f < 200; ++f) engine.step();
    EXPECT_EQ(layer(eCollisionLayer::PLAYER_SPECIAL).transform().childCount(), 0u) << "the drone stayed";
    wipe();

    c.param = {3, 0.1f};
    give(c);
    fire(c, 5);
    auto skill = layer(eCollisionLayer::PLAYER).getComponent<mbPlayerSkill011>();
    ASSERT_TRUE(skill && skill->m_Obj[0] && skill->m_MuzzleObj[0]);
    destroy(skill->m_MuzzleObj[0]);
    const Vector3 at = skill->m_Obj[0]->transform().position();
    for (Transform* child : layer(eCollisionLayer::PLAYER_BULLET).transform().children())
        destroy(Ref<GameObject>(&child->gameObject()));
    for (int f = 0; f < 12; ++f) engine.step();
    ASSERT_TRUE(skill && skill->m_Obj[0] && !skill->m_MuzzleObj[0]);
    EXPECT_GT(liveShots(), 0) << "no volley left a drone without its muzzle";
    for (Transform* child : layer(eCollisionLayer::PLAYER_BULLET).transform().children())
        if (auto base = child->gameObject().getComponentInChildren<mbBulletBase>(true))
            for (int i = 0; i < base->m_EmitNum && i < static_cast<int>(base->m_BulletWork.size()); ++i)
                if (base->m_BulletWork[static_cast<size_t>(i)].m_Life > 0) {
                    // A shot has flown at most a fifth of a second from where the drone stands.
                    const Vector3 d = base->m_Particles[static_cast<size_t>(i)].position - at;
                    EXPECT_LT(Vector3(d.x, 0, d.z).magnitude(), 5.0f);
                }
    EXPECT_FALSE(log.contains("error")) << log.text();
    wipe();
}

// A hunting drone whose target's part is gone while the target lives lets go and searches again: it
// moves on to the target's other part rather than idling where the first one was.
TEST_F(SweepSkills, AHuntingDroneSearchesAgainWhenItsTargetsPartIsGone) {
    Testing::LogCapture log;
    addEnemy(Vector3(0, 0, 6));
    // The enemy is hit at two parts, a head ahead of its body and a tail to the side.
    auto body = SkillKit::findNamed(enemyObj, "Body");
    ASSERT_TRUE(body);
    destroy(body->getComponent<SphereCollider>());
    Ref<GameObject> parts[2];
    const Vector3 at[2] = {Vector3(0, 1, 0), Vector3(3, 1, 0)};
    for (int k = 0; k < 2; ++k) {
        parts[k] = GameObject::create(k == 0 ? "Head" : "Tail", &enemyObj->transform());
        parts[k]->transform().setLocalPosition(at[k]);
        parts[k]->addComponent<SphereCollider>()->setRadius(1);
    }
    engine.step();
    SkillCase c = caseOf(16);
    ASSERT_EQ(c.id, 16);
    c.param = {6, 12};
    give(c);
    fire(c, 45);
    auto skill = layer(eCollisionLayer::PLAYER).getComponent<mbPlayerSkill016>();
    ASSERT_TRUE(skill && skill->m_DroneObj);
    ASSERT_EQ(skill->nearestTarget, enemyObj) << "the drone found no target";
    EXPECT_NEAR(skill->m_DroneObj->transform().position().x, 0, 0.5f) << "the drone is not at the head";

    destroy(parts[0]);
    for (int f = 0; f < 45; ++f) engine.step();
    ASSERT_TRUE(skill && skill->m_DroneObj);
    EXPECT_EQ(skill->nearestTarget, enemyObj) << "the drone did not take the target again";
    EXPECT_NEAR(skill->m_DroneObj->transform().position().x, 3, 0.5f)
        << "the drone did not move on to the target's other part";
    EXPECT_FALSE(log.contains("error")) << log.text();
    wipe();
}

// The staff effect goes to the weapon's tip wherever it lies in the unit, else to the last weapon
// hand; a unit with neither leaves it in the layer it was launched into.
TEST_F(SweepSkills, TheStaffEffectTakesTheWeaponsTipElseItsHand) {
    auto skill = layer(eCollisionLayer::PLAYER).addComponent<mbPlayerSkillBase>();
    auto tip = SkillKit::findNamed(unit, "eff_weapon_top_R");
    ASSERT_TRUE(tip);
    auto hand = GameObject::create("R_weapon01", &unit->transform());  // after the tip in the walk
    auto parentOf = [&] {
        auto effect = skill->createStaffEffect();
        Transform* up = effect ? effect->transform().parent() : nullptr;
        return up ? Ref<GameObject>(&up->gameObject()) : Ref<GameObject>();
    };
    EXPECT_EQ(parentOf(), tip) << "a weapon hand met after the tip took it";
    destroy(tip);
    auto laterHand = GameObject::create("R_weapon01", &unit->transform());
    engine.step();
    EXPECT_EQ(parentOf(), laterHand) << "of two weapon hands the last takes it";
    destroy(hand);
    destroy(laterHand);
    engine.step();
    const Ref<GameObject> left = parentOf();
    EXPECT_TRUE(left && left != unit && left->name() != "R_weapon01") << "it left its layer";
    destroy(skill);
}

// Lock-on magic locks the one enemy in its frame again and again: first at once, then after the
// first interval and after each second interval, until every lock is on it; a use then sends every
// ray at it, fanned out in launch order as one group, and the locks start again once the firing is
// over. The rays hit.
TEST_F(SweepSkills, LockOnLocksOneEnemyAgainAndAgainAndFiresEveryLock) {
    man->WIZARD->LOCK_ON_MAGIC_INTERVAL1 = 1;
    man->WIZARD->LOCK_ON_MAGIC_INTERVAL2 = 0.2f;
    addEnemy(Vector3(8, 0, 12));
    const SkillCase c{29, {5, 4}, eMakes::Shots, 4, true};
    give(c);
    auto skill = skillOf(29).as<mbPlayerSkill029>();
    ASSERT_TRUE(skill);
    ASSERT_EQ(skill->m_LockOnNum, 0);
    enemyObj->transform().setPosition(Vector3(0, 0, 1));  // into the frame
    std::vector<int> at;                                  // the frame of each new lock
    for (int f = 0, last = skill->m_LockOnNum; f < 120; ++f) {
        engine.step();
        if (skill->m_LockOnNum > last) at.push_back(f);
        last = skill->m_LockOnNum;
    }
    ASSERT_EQ(at.size(), 4u) << ::testing::PrintToString(at);
    EXPECT_NEAR(at[1] - at[0], 60, 2);
    EXPECT_NEAR(at[2] - at[1], 12, 2);
    EXPECT_NEAR(at[3] - at[2], 12, 2);
    EXPECT_EQ(skill->m_LockOnSlotNum, 1) << "all four locks in one slot";
    EXPECT_EQ(skill->m_LockOnTimes[0], 4);

    enemy->m_Health = enemy->m_Life;
    tap();
    std::vector<Ref<mbBulletBundle18>> rays;
    for (int f = 0; f < 60 && rays.empty(); ++f) {
        engine.step();
        for (Transform* child : layer(eCollisionLayer::PLAYER_LASER).transform().children())
            if (auto b = child->gameObject().getComponent<mbBulletBundle18>(); b && b->m_ID == 55)
                rays.push_back(b);
    }
    ASSERT_EQ(rays.size(), 4u);
    std::vector<float> places;
    for (auto& ray : rays) {
        ASSERT_EQ(ray->m_Rates.size(), 2u);
        places.push_back(ray->m_Rates[1]);
        EXPECT_EQ(ray->m_Targets.size(), 1u);
        EXPECT_TRUE(ray->m_Targets.front()) << "every lock aims its ray";
        EXPECT_EQ(ray->m_BulletWork.front().Group(), rays.front()->m_BulletWork.front().Group());
    }
    EXPECT_EQ(places, (std::vector<float>{0, 1.0f / 3, 2.0f / 3, 1}));
    EXPECT_EQ(skill->m_LockOnNum, 0);
    for (int f = 0; f < 60; ++f) engine.step();
    EXPECT_LT(enemy->m_Health, enemy->m_Life) << "the rays did not hit";
    EXPECT_EQ(skill->m_LockOnNum, 0) << "no lock during the firing";
    for (int f = 0; f < 40; ++f) engine.step();
    EXPECT_GT(skill->m_LockOnNum, 0) << "locking goes on after the firing";
}

// The heals: every living member gains the share of its life, a fallen one nothing; PinpointHeal
// heals only the worst off; the cast clears the enemy bullets around.
TEST_F(SweepSkills, HealsReachTheLivingAndPassTheFallen) {
    auto& roster = man->m_PlayerInfo;
    ASSERT_GE(roster.size(), 3u);
    struct Row {
        int id;
        std::vector<float> param;
        std::vector<int64_t> gain;  // by roster index; the unit on the field is slot 2
    };
    const Row rows[] = {
        {40, {30}, {300, 0, 300}},
        {41, {10, 3}, {300, 0, 300}},  // three pulses of 10%
        {42, {40}, {400, 0, 0}},       // slot 0 is worst off
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(caseName(r.id));
        addEnemy(Vector3(0, 0, 8));
        give({r.id, r.param, eMakes::Nothing, 0, false});
        for (auto& member : roster) member->boostLife = 1000;
        roster[0]->hP = 200;
        roster[1]->hP = 0;
        man->m_HP = 500;
        roster[2]->hP = 500;
        const std::vector<int64_t> before = {200, 0, 500};
        fire({r.id, r.param, eMakes::Nothing, 0, false}, 60 * 4);
        const std::vector<int64_t> after = {roster[0]->hP, roster[1]->hP, man->m_HP};
        for (size_t i = 0; i < 3; ++i) EXPECT_EQ(after[i] - before[i], r.gain[i]) << "slot " << i;
        wipe();
    }
}

// The heal drone stands a little ahead of the unit and, from its start delay on, heals the unit on
// the field at each interval while it stands inside the drone's circle, and not outside it. Each use
// counts towards the skill's uses and leaves the gauge alone; the drone goes after it winds down.
TEST_F(SweepSkills, HealDroneHealsInsideItsCircle) {
    auto& roster = man->m_PlayerInfo;
    const SkillCase& c = giveWithEnemyAt(90);
    for (auto& member : roster) member->boostLife = 1000;
    man->m_HP = 200;
    roster[kTestSlot]->hP = 200;
    fire(c, 3);
    auto run = [&](int frames) {
        for (int f = 0; f < frames; ++f) {
            engine.step();
            bman->m_PlayerPos = unit->transform().position();
        }
    };
    auto drones = [&] { return layer(eCollisionLayer::PLAYER_SHIELD).transform().childCount(); };
    ASSERT_EQ(drones(), 1u);
    const Vector3 at = layer(eCollisionLayer::PLAYER_SHIELD).transform().child(0).position();
    EXPECT_NEAR(at.z, -4 + 2, 1e-3f) << "two units ahead of the unit";
    EXPECT_EQ(man->m_SkillCount[kTestSlot], 1);
    EXPECT_EQ(icon->m_Rate, 1) << "the gauge is left alone";
    run(60 * 2);  // past the start delay of 2 s: the first heal, 20% of 1000
    EXPECT_EQ(man->m_HP, 400);
    unit->transform().setPosition(Vector3(0, 0, 6));  // out of the circle of radius 4
    run(60);
    EXPECT_EQ(man->m_HP, 400);
    unit->transform().setPosition(Vector3(0, 0, -4));
    run(60 * 5);
    EXPECT_EQ(drones(), 0u) << "the drone went after winding down";
    EXPECT_LE(man->m_HP, 600);
}

// The focus-mind dome rises over the unit's reach with its collision spheres on "collider", follows
// the unit, and goes with its component and its hum at the end of its time.
TEST_F(SweepSkills, FocusMindDomeFollowsTheUnitAndEndsOnTime) {
    const SkillCase& c = giveWithEnemyAt(100);
    action->m_SamuraiRangeScale = Vector3(1, 1, 2);  // an attack range twice as long as wide
    fire(c, 3);
    auto domes = [&] {
        std::vector<Ref<mbBulletBundle18>> found;
        for (auto& d : layer(eCollisionLayer::PLAYER_LASER).getComponentsInChildren<mbBulletBundle18>(true))
            if (d->m_ID == 5028) found.push_back(d);
        return found;
    };
    ASSERT_EQ(domes().size(), 1u);
    GameObject& dome = domes().front()->gameObject();
    auto shape = SkillKit::findNamed(Ref<GameObject>(&dome), "collider");
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->getComponents<SphereCollider>().size(), DomeSpheres(5, 10, 1.5f).size());
    EXPECT_NEAR(dome.transform().position().z, -4 + 1, 0.05f) << "over the unit's reach";
    unit->transform().setPosition(Vector3(2, 0, -4));
    fire(c, 2);  // a second use while the dome stands only re-fires the component
    EXPECT_EQ(domes().size(), 1u);
    EXPECT_NEAR(dome.transform().position().x, 2, 0.05f) << "the dome follows the unit";
    unit->transform().setPosition(Vector3(0, 0, -4));
    for (int f = 0; f < 60 * 3 + 10; ++f) engine.step();
    EXPECT_TRUE(domes().empty()) << "the dome is gone after its time";
    EXPECT_FALSE(skillOf(100)) << "and the skill with it";
}

// A magic bubble that touches an enemy bursts there into its burst area, before its time runs out.
TEST_F(SweepSkills, MagicBubblesBurstOnWhatTheyTouch) {
    giveWithEnemyAt(38, Vector3(0, 0, -1.5f));
    bool burst = false;
    tap();
    for (int f = 0; f < 50 && !burst; ++f) {  // well within the bubbles' lifetime of 1.2 s
        engine.step();
        bman->m_PlayerPos = unit->transform().position();
        for (auto& layerObj : layers)
            for (auto& b : layerObj->getComponentsInChildren<mbBulletBase>(true))
                if (b->m_ID == 3097) burst = true;
    }
    EXPECT_TRUE(burst) << "no bubble burst on the enemy in its way";
}

// The nightwalker's fall effect of each element and its return effect on the icon are there, and
// each takes the element it is given.
TEST_F(SweepSkills, NightwalkerFallAndReturnLooks) {
    for (int id : {6019, 6020, 6024, 6025, 6026, 6027}) {
        SCOPED_TRACE(id);
        const std::string path = format("Assets/ABResources/Play/Bullet6000/Shot{0}.prefab", id);
        ASSERT_TRUE(play->contains(path));
        auto look = instantiate(*play->load<GameObject>(path), Vector3(), Quaternion::identity());
        auto tint = look->getComponentInChildren<Eff_MaterialColor>(true);
        ASSERT_TRUE(tint);
        tint->_attributeID = GM::eElement::Dark;
        engine.step();
        EXPECT_FALSE(look->getComponentsInChildren<ParticleSystem>(true).empty());
        if (world.ready) {
            look->transform().setPosition(Vector3(0, 0, -2));
            for (int f = 0; f < 20; ++f) engine.step();
            Image shot = pictureOfNextFrame();
            const std::string dir = std::string(BRAXO_BINARY_DIR) + "/tests/battle/skills";
            std::filesystem::create_directories(dir);
            std::string problem;
            EXPECT_TRUE(savePng(shot, dir + "/" + format("nightwalker{0}.png", id), problem)) << problem;
        }
        destroy(look);
    }
}

// A body whose launches make nothing skips what it would do to them and goes on: no error, the
// unit busy for the use, and the use still ends (the line detonation's last bomb still removes it,
// the comet lance throws on, the dome ends on time).
TEST_F(SweepSkills, ABodyWhoseLaunchesMakeNothingGoesOnAndEnds) {
    Testing::LogCapture log;
    addEnemy(Vector3(9, 0, 12));
    engine.step();
    struct Row {
        int id;
        std::vector<int> bases;  // the launch bases that launch nothing
    };
    const Row rows[] = {
        {20, {20}},
        {32, {20}},
        {21, {21, 22, 23}},
        {27, {32, 44}},
        {35, {52, 53, 54, 55, 56, 57, 58}},
        {39, {62, 63, 65}},
        {56, {87}},
        {58, {29}},
        {66, {103}},
        {80, {106, 107, 108, 109, 110}},
        {100, {114}},
    };
    for (const Row& row : rows) {
        const SkillCase& c = caseOf(row.id);
        SCOPED_TRACE(caseName(c.id));
        ASSERT_EQ(c.id, row.id);
        give(c);
        std::vector<std::pair<cBulletLaunchBase*, int>> kinds;
        for (int k : row.bases)
            if (auto* base = SkillKit::launchBase(k)) {
                kinds.emplace_back(base, base->m_Kind);
                base->m_Kind = 1000000;  // no such bullet kind
            }
        ASSERT_EQ(kinds.size(), row.bases.size());
        const Seen seen = fire(c, 90);
        for (auto [base, kind] : kinds) base->m_Kind = kind;
        EXPECT_EQ(seen.shots, 0);
        EXPECT_TRUE(seen.busy);
        EXPECT_TRUE(ends(c.id, 60 * 10)) << "the skill never ended";
        if (row.id == 100) {
            for (int f = 0; f < 60 * 4 && skillOf(100); ++f) engine.step();
            EXPECT_FALSE(skillOf(100)) << "the dome's skill stays after its time";
        }
        wipe();
    }
    EXPECT_FALSE(log.contains("error")) << log.text();
}

// The resurrection stops the battle for its cut-scene, brings back one of the fallen members, chosen
// at random, with its share of life (the others stay fallen), and gives the play's own speed back
// at the end. With a share of 0 the member stays fallen; when the unit on the field then falls too,
// nobody of the party is alive, yet the battle is not lost while the skill sits on the unit's parent.
TEST_F(SweepSkills, ResurrectionRevivesOneFallenMemberWhileTheBattleStandsStill) {
    auto& roster = man->m_PlayerInfo;
    ASSERT_GE(roster.size(), 3u);
    auto main = GameObject::create("Main")->addComponent<mbTestMain>();
    main->m_status = mbTestMain::eStatus::Play;
    main->setEnabled(false);
    auto camera = cCalc::GetMainCamera(false);
    ASSERT_TRUE(camera);
    auto dim = camera->gameObject().addComponent<Eff_CameraDimFade>();
    auto revive = GameObject::create("ReviveCamera1", &camera->transform());
    revive->setActive(false);
    Sys::cGameSetting::setIsUntouchSlowPlay(true);  // the play's own speed is the slow one
    struct Row {
        float percent;
        bool fieldFalls;  // the unit on the field falls during the cut-scene
        int64_t life;     // the revived member's life
    };
    for (const Row r : {Row{50, false, 500}, Row{0, true, 0}}) {
        SCOPED_TRACE(format("{0}% of life", r.percent));
        const SkillCase c{43, {r.percent}, eMakes::Nothing, 0, false};
        give(c);
        for (auto& member : roster) member->boostLife = 1000;
        roster[0]->hP = 0;
        roster[1]->hP = 0;
        man->m_HP = 800;
        roster[2]->hP = 800;
        ASSERT_TRUE(mbPlayerSkill043::SkillCheck());
        tap();
        for (int f = 0; f < 10; ++f) engine.step();
        EXPECT_EQ(engine.time().timeScale(), 0) << "the battle stands still";
        EXPECT_TRUE(ui->m_BombCutInBusy);
        EXPECT_TRUE(dim->_dimOn);
        EXPECT_TRUE(revive->activeSelf());
        if (r.fieldFalls) action->DamageDirect(100000, 0, false, true, false, true);
        for (int f = 0; f < 90; ++f) engine.step();  // past the revival at 1.5 s
        const int64_t a = roster[0]->hP, b = roster[1]->hP;
        EXPECT_TRUE((a == r.life && b == 0) || (a == 0 && b == r.life)) << a << " and " << b;
        EXPECT_EQ(engine.time().timeScale(), 0);
        EXPECT_TRUE(skillOf(43)) << "the cut-scene is not over";
        for (int f = 0; f < 150; ++f) engine.step();  // past its end at 3.5 s
        EXPECT_FALSE(skillOf(43));
        EXPECT_EQ(engine.time().timeScale(), man->ETC->SLOW_TIME_SCALE);
        EXPECT_FALSE(ui->m_BombCutInBusy);
        EXPECT_FALSE(dim->_dimOn);
        EXPECT_FALSE(revive->activeSelf());
        if (r.fieldFalls) {
            EXPECT_EQ(man->HPAll(), 0);
            for (int f = 0; f < 60 * 3; ++f) engine.step();
            EXPECT_TRUE(main->IsPlay()) << "the battle was lost under the skill";
        }
        engine.time().setTimeScale(1);
        wipe();
    }
}

// The bursts of a bomb fan: a throw speed of 0 bursts at the throw's own point in front of the
// unit, never at the world's origin; two fans in flight each burst where their own bombs are.
TEST_F(SweepSkills, BombFansBurstWhereTheirOwnBombsAre) {
    addEnemy(Vector3(-20, 0, 20));
    auto bursts = [&] {
        std::vector<Vector3> at;
        for (Transform* child : layer(eCollisionLayer::PLAYER_BULLET).transform().children())
            if (child->gameObject().getComponent<mbBulletBundle09>()) at.push_back(child->position());
        return at;
    };
    give({17, {0, 2, 6, 25}, eMakes::Shots, 0, false});
    fire({17, {0, 2, 6, 25}, eMakes::Shots, 0, false}, 3);
    auto still = bursts();
    ASSERT_EQ(still.size(), 3u);
    for (const Vector3& p : still) {
        EXPECT_NEAR(p.x, 0, 1e-3f);
        EXPECT_NEAR(p.z, -3, 1e-3f);
    }
    wipe();
    const SkillCase fan{17, {12, 2, 6, 25}, eMakes::Shots, 0, false};
    give(fan);
    tap();
    for (int f = 0; f < 6; ++f) engine.step();
    unit->transform().setPosition(Vector3(6, 0, -4));
    bman->m_PlayerPos = unit->transform().position();
    icon->m_Rate = 1;
    tap();
    for (int f = 0; f < 60; ++f) engine.step();
    auto all = bursts();
    ASSERT_EQ(all.size(), 6u);
    int left = 0, right = 0;
    for (const Vector3& p : all) (p.x < 3 ? left : right)++;
    EXPECT_EQ(left, 3);
    EXPECT_EQ(right, 3);
}

// A throw whose bomb does not come out (its launch base names no bullet kind) goes on without it:
// the bomb bursts where it would have started, and the use ends.
TEST_F(SweepSkills, AThrowThatMakesNoBombBurstsWhereItWouldHaveStarted) {
    auto bursts = [&] {
        std::vector<Vector3> at;
        for (Transform* child : layer(eCollisionLayer::PLAYER_BULLET).transform().children())
            if (child->gameObject().getComponent<mbBulletBundle09>()) at.push_back(child->position());
        return at;
    };
    struct Row {
        SkillCase use;
        int bombBase;
        int frames;
        Vector3 burst;  // the unit stands at (0, 0, -4)
    };
    const Row rows[] = {
        {{17, {12, 2, 6, 25}, eMakes::Shots, 0, false}, 13, 3, Vector3(0, 0, -3)},
        {{18, {3, 2.4f}, eMakes::Shots, 0, false}, 18, 60, Vector3(0, 0.1f, -2)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(caseName(row.use.id));
        addEnemy(Vector3(9, 0, 12));
        give(row.use);
        auto* base = SkillKit::launchBase(row.bombBase);
        ASSERT_TRUE(base);
        const int kind = base->m_Kind;
        base->m_Kind = 1000000;
        fire(row.use, row.frames);
        base->m_Kind = kind;
        const auto at = bursts();
        ASSERT_EQ(at.size(), row.use.id == 17 ? 3u : 1u);
        for (const Vector3& p : at) EXPECT_NEAR(Vector3::distance(p, row.burst), 0, 1e-3f);
        EXPECT_TRUE(ends(row.use.id, 60 * 5));
        wipe();
    }
}

// A second Yata use ends the beam of the first at once; a laser of another skill stays.
TEST_F(SweepSkills, ASecondYataUseEndsTheFirstBeamOnly) {
    addEnemy(Vector3(9, 0, 12));
    auto other = GameObject::create("OtherLaser", &layer(eCollisionLayer::PLAYER_LASER).transform());
    other->addComponent<mbBulletBundle18>()->m_ID = 34;
    const SkillCase& c = caseOf(10);
    ASSERT_EQ(c.id, 10);
    auto* base = SkillKit::launchBase(9);
    ASSERT_TRUE(base);
    auto beams = [&] {
        std::vector<Ref<GameObject>> found;
        for (Transform* child : layer(eCollisionLayer::PLAYER_LASER).transform().children())
            if (auto b = child->gameObject().getComponent<mbBulletBase>(); b && b->m_ID == base->m_Kind)
                found.emplace_back(&child->gameObject());
        return found;
    };
    give(c);
    fire(c, 30);
    const auto first = beams();
    ASSERT_EQ(first.size(), 1u);
    icon->m_Rate = 1;
    fire(c, 30);
    EXPECT_FALSE(first[0]) << "the first beam is still there";
    EXPECT_EQ(beams().size(), 1u);
    EXPECT_TRUE(other);
}

// The thrown blades are solid in every element: the shot shader takes their strength from the
// particle's green, which the bounding and returning containers never write.
TEST_F(SweepSkills, ThrownBladesShowInEveryElement) {
    addEnemy(Vector3(9, 0, 12));
    engine.step();
    for (GM::eElement element : {GM::eElement::Flame, GM::eElement::Aqua, GM::eElement::Breeze,
                                 GM::eElement::Light, GM::eElement::Dark}) {
        for (int id : {1, 3}) {
            SCOPED_TRACE(caseName(id) + " " + std::to_string(static_cast<int>(element)));
            const SkillCase& c = caseOf(id);
            give(c);
            man->m_Param->element = element;
            fire(c, 12);
            int shown = 0;
            for (Transform* child : layer(eCollisionLayer::PLAYER_BULLET).transform().children()) {
                auto b = child->gameObject().getComponent<mbBulletBase>();
                if (!b || b->m_ID != (id == 1 ? 3 : 32)) continue;
                for (int i = 0; i < b->m_EmitNum; ++i) {
                    EXPECT_EQ(b->m_Particles[static_cast<size_t>(i)].startColor.g, 255);
                    ++shown;
                }
            }
            EXPECT_GE(shown, 1);
            wipe();
        }
    }
}

// The revolving shield puts its main piece between two smaller ones ahead of the unit, and the
// pieces turn to the way the unit last moved.
TEST_F(SweepSkills, TheRevolvingShieldsPiecesTurnWithTheUnit) {
    const SkillCase& c = giveWithEnemyAt(34);
    fire(c, 20);
    std::vector<Ref<mbBulletBundle20>> pieces;
    for (Transform* child : layer(eCollisionLayer::PLAYER_SHIELD).transform().children())
        if (auto piece = child->gameObject().getComponent<mbBulletBundle20>()) pieces.push_back(piece);
    ASSERT_EQ(pieces.size(), 3u);
    const cKnightEigenvalue& knight = KnightTable();
    int main = 0, sides = 0;
    for (auto& piece : pieces) {
        const float scale = piece->transform().localScale().x;
        main += scale == knight.REVOLVE_SHIELD_MAIN_SCALE;
        sides += scale == knight.REVOLVE_SHIELD_SUB_SCALE;
    }
    EXPECT_EQ(main, 1);
    EXPECT_EQ(sides, 2);
    // The unit last moved toward +x (its input, which would set the heading from the finger, rests).
    unit->getComponent<mbPlayerInput>()->setEnabled(false);
    action->m_VelAngleLast = 90;
    engine.step();
    for (auto& piece : pieces) {
        auto barrier = piece->getComponentInChildren<Eff_PlayerBarrier>(true);
        ASSERT_TRUE(barrier);
        EXPECT_EQ(barrier->_baseAngle, 90);
    }
}

// A shield use fades the shields of the same class's previous use (their colliders go off at once,
// the objects a second later) and leaves those of another shield class alone, also when a group it
// remembers from an earlier battle has come round again.
TEST_F(SweepSkills, AShieldUseFadesOnlyItsOwnClasssLastShields) {
    addEnemy(Vector3(9, 0, 12));
    engine.step();
    auto shieldsOf = [&](int kind) {
        std::vector<Ref<GameObject>> found;
        for (Transform* child : layer(eCollisionLayer::PLAYER_SHIELD).transform().children())
            if (auto b = child->gameObject().getComponent<mbBulletBase>(); b && b->m_ID == kind)
                found.emplace_back(&child->gameObject());
        return found;
    };
    auto collidersOn = [](const Ref<GameObject>& obj) {
        int on = 0;
        for (auto& collider : obj->getComponentsInChildren<Collider>(true)) on += collider->enabled();
        return on;
    };
    const SkillCase& reflect = caseOf(8);
    const SkillCase& revolve = caseOf(34);
    // The revolving shield was last used in an earlier battle, whose groups were numbered by another
    // manager: the group it remembers is the one this battle's first mirror shield gets.
    mbPlayerSkill034::m_SerialNo = bman->SerialNo() & ~0xFFu;
    mbPlayerSkill034::m_SerialBattle = 0;
    give(reflect);
    fire(reflect, 20);
    const auto first = shieldsOf(37);
    ASSERT_EQ(first.size(), 1u);
    give(revolve);
    fire(revolve, 20);
    const auto pieces = shieldsOf(1098);
    ASSERT_EQ(pieces.size(), 3u);
    ASSERT_TRUE(first[0]);
    EXPECT_GT(collidersOn(first[0]), 0) << "another class's use touched the mirror shield";
    give(reflect);
    fire(reflect, 20);
    ASSERT_TRUE(first[0]) << "the faded shield went at once";
    EXPECT_EQ(collidersOn(first[0]), 0);
    EXPECT_EQ(shieldsOf(37).size(), 2u);
    for (int f = 0; f < 50; ++f) engine.step();
    EXPECT_FALSE(first[0]) << "the faded shield stays after its second";
    EXPECT_EQ(shieldsOf(37).size(), 1u);
    for (auto& piece : pieces) {
        ASSERT_TRUE(piece);
        EXPECT_GT(collidersOn(piece), 0);
    }
}

// The great boomerang takes its width, run and size from the unit: its star is as wide as the
// width and runs ahead inside the throw at the run speed, its hit sphere riding with it (half the
// size across at width 1, widened with the star); a rapid series hides the big glow.
TEST_F(SweepSkills, TheGreatBoomerangTakesTheUnitsWidthRunAndSize) {
    addEnemy(Vector3(9, 0, 8));  // aside, where the camera sees it
    engine.step();
    const SkillCase big{20, {2, 3, 2}, eMakes::Shots, 1, true};
    give(big);
    fire(big, 31);
    auto look = firstIn<Eff_BigShuriken>(eCollisionLayer::PLAYER_LASER);
    ASSERT_TRUE(look && look->_scaleObj);
    const Transform& body = look->_scaleObj->transform();
    EXPECT_FLOAT_EQ(body.localScale().x, 2 * look->_scaleOff);
    EXPECT_GT(look->time, 0.4f);
    EXPECT_NEAR(body.localPosition().z, look->time * 3, 1e-4f);
    ASSERT_EQ(look->_scaleSphereCollider.size(), 1u);
    auto& hit = *look->_scaleSphereCollider[0];
    EXPECT_FLOAT_EQ(hit.radius(), 1);
    // The width stretches the star's look, not its reach: the hit is half the size wide.
    EXPECT_NEAR(hit.radius() * hit.transform().lossyScale().x, 1, 1e-4f);
    EXPECT_NEAR(hit.transform().position().z - look->transform().position().z, look->time * 3, 1e-4f);
    auto glow = SkillKit::findNamed(look->object(), "Shot");
    ASSERT_TRUE(glow);
    EXPECT_TRUE(glow->activeSelf());
    wipe();

    const SkillCase rapid{32, {2, 3, 2, 3, 0.3f}, eMakes::Shots, 1, true};
    give(rapid);
    fire(rapid, 4);
    look = firstIn<Eff_BigShuriken>(eCollisionLayer::PLAYER_LASER);
    ASSERT_TRUE(look);
    glow = SkillKit::findNamed(look->object(), "Shot");
    ASSERT_TRUE(glow);
    EXPECT_FALSE(glow->activeSelf()) << "a rapid throw keeps its big glow";
}

// The shining spear reaches back to the unit as it leaves: its shaft is as long as the distance
// flown (and its base width) until it is six long, then flies on at that length; its hit capsule is
// always as long as the shaft.
TEST_F(SweepSkills, TheShiningSpearReachesBackToTheUnit) {
    addEnemy(Vector3(20, 0, 20));
    engine.step();
    const SkillCase spear{4, {24, 1.2f}, eMakes::Shots, 1, true};
    give(spear);
    tap();
    float longest = 0;
    int seen = 0;
    for (int f = 0; f < 40; ++f) {
        engine.step();
        auto grow = firstIn<Eff_YScaleUPShot>(eCollisionLayer::PLAYER_LASER);
        if (!grow || !grow->_shotObj || !grow->_col) continue;
        ++seen;
        const float length = grow->_shotObj->transform().localScale().z;
        const float flown = grow->_shotObj->transform().position().z - unit->transform().position().z;
        // The shaft is set before or after the flight step of the frame: one step of 24 / 60.
        if (flown + grow->_ShotScale <= grow->_maxZscale - 0.4f)
            EXPECT_NEAR(length, flown + grow->_ShotScale, 0.41f) << "frame " << f;
        EXPECT_LE(length, grow->_maxZscale);
        EXPECT_FLOAT_EQ(grow->_col->height(), length);
        EXPECT_NEAR(grow->_col->radius(), grow->_XScaleCollidrOffset * grow->_ShotScale / 2, 1e-5f);
        // The capsule lies over the shaft, from its base to the tip, in every frame of the growth.
        const float r = grow->_col->radius();
        if (length >= 2 * r) {
            Vector3 a, b;
            capsuleEnds(*grow->_col, a, b);
            const float tip = grow->_shotObj->transform().position().z;
            EXPECT_NEAR(std::max(a.z, b.z) + r, tip, 0.02f) << "frame " << f;
            EXPECT_NEAR(std::min(a.z, b.z) - r, tip - length, 0.02f) << "frame " << f;
        }
        longest = std::max(longest, length);
    }
    EXPECT_GT(seen, 20);
    EXPECT_GT(longest, 5.5f);
}

// The lock-on marker lays its frame out in nine pieces round the lock area: the corners at its
// corners, the edges between them and the fill over the area, which lights up for a moment when the
// marker takes a new target.
TEST_F(SweepSkills, TheLockOnFrameIsLaidOutRoundTheLockArea) {
    give(caseOf(29));
    auto frame = firstIn<Eff_LockOnMagicSub>(eCollisionLayer::EFFECT);
    ASSERT_TRUE(frame);
    ASSERT_EQ(frame->_pieceObj.size(), 9u);
    const cWizardEigenvalue table;
    const float w = frame->_width, h = frame->_height, ex = frame->_edgeVector.x, ey = frame->_edgeVector.y;
    EXPECT_FLOAT_EQ(w, 2 * table.LOCK_ON_MAGIC_WIDTH);
    EXPECT_FLOAT_EQ(h, 2 * table.LOCK_ON_MAGIC_HEIGHT);
    auto at = [&](size_t i) { return frame->_pieceObj[i]->transform().localPosition(); };
    auto size = [&](size_t i) { return frame->_pieceObj[i]->transform().localScale(); };
    EXPECT_EQ(at(0), Vector3(-w / 2, 0, h / 2));
    EXPECT_EQ(at(4), Vector3(w / 2, 0, 0));
    EXPECT_EQ(at(7), Vector3(w / 2, 0, -h / 2));
    EXPECT_EQ(size(1), Vector3(w - ex, ey, 0));
    EXPECT_EQ(size(3), Vector3(ex, h - ey, 0));
    EXPECT_EQ(size(8), Vector3(w, h, 0));  // the fill is the lock area itself
    EXPECT_EQ(frame->_lockSeze, Vector3(w + ex, h + ey, 0));
    // The fill shows only for a moment after each new lock, by the frame's own animation.
    auto fill = frame->_pieceObj[8];
    for (int f = 0; f < 30; ++f) engine.step();
    EXPECT_FALSE(fill->activeInHierarchy()) << "the fill shows with nothing locked";
    addEnemy(caseOf(29).pictured);
    // The fill's flashes while the enemy is locked again and again: when each lights, how long.
    std::vector<std::pair<int, int>> flashes;
    bool lit = false;
    for (int f = 0; f < 120; ++f) {
        engine.step();
        const bool now = fill->activeInHierarchy();
        if (now && !lit) flashes.push_back({f, 0});
        if (now) ++flashes.back().second;
        lit = now;
    }
    ASSERT_GE(flashes.size(), 2u) << "new locks did not light the fill";
    EXPECT_LT(flashes[0].first, 10) << "the first lock lit the fill late";
    EXPECT_GT(flashes[0].second, 10);
    EXPECT_LT(flashes[0].second, 30) << "the fill stayed lit";
}

// A web ray that strikes its target rests there under a swelling burst of light; no burst shows
// while the rays fly (only a flash as they leave the staff, on the frame before they move), and
// each has shrunk away before its ray is gone.
TEST_F(SweepSkills, AWebRayFlaresWhereItStrikes) {
    addEnemy(Vector3(0, 0, 4));
    engine.step();
    const SkillCase& web = caseOf(30);
    give(web);
    for (int f = 0; f < 40; ++f) engine.step();  // the enemy is locked
    tap();
    bool early = false, flared = false, stays = false;
    for (int f = 0; f < 150; ++f) {
        engine.step();
        for (Transform* child : layer(eCollisionLayer::PLAYER_LASER).transform().children()) {
            auto shot = child->gameObject().getComponent<Eff_WebMagicShot>();
            if (!shot || !shot->_fadeObject) continue;
            const bool shown = shot->_fadeObject->activeSelf();
            if (shown && f >= 12 && f < 24) early = true;
            if (shown && shot->_time >= 1) flared = true;
            if (shown && f > 120) stays = true;
        }
    }
    EXPECT_FALSE(early) << "a ray in flight flared";
    EXPECT_TRUE(flared) << "no ray flared where it struck";
    EXPECT_FALSE(stays) << "a burst outlived its time";
    EXPECT_LT(enemy->m_Health, enemy->m_Life);
}

// The lock-on magic's cast rides its aiming streak on the staff's tip, pointing up the field and
// turned flat toward the camera; the samurai's cast draws its two strokes from a quarter of their
// length to the whole in a fifth of a second.
TEST_F(SweepSkills, CastsAimFromTheStaffAndDrawTheirStrokes) {
    auto aimCast = instantiate(*entry->GetSkillOrg(31), unit->transform().position(), Quaternion());
    ASSERT_TRUE(aimCast);
    aimCast->transform().setParent(&unit->transform(), true);
    engine.step();
    engine.step();
    auto aim = SkillKit::findNamed(aimCast, "Aim");
    auto streak = SkillKit::findNamed(aimCast, "Zpos");
    auto tip = SkillKit::findNamed(unit, "eff_weapon_top_R");
    ASSERT_TRUE(aim && streak && tip);
    EXPECT_NEAR((aim->transform().position() - tip->transform().position()).magnitude(), 0, 1e-4f);
    EXPECT_NEAR(Vector3::dot(streak->transform().forward(), Vector3(0, 0, 1)), 1, 1e-4f);
    auto camera = Camera::main();
    ASSERT_TRUE(camera);
    const Vector3 toCamera = (camera->transform().position() - streak->transform().position()).normalized();
    EXPECT_GT(Vector3::dot(streak->transform().up(), toCamera), 0.6f);
    tip->transform().setLocalPosition(Vector3(-0.5f, 1.2f, 0.6f));  // the staff swings
    engine.step();
    EXPECT_NEAR((aim->transform().position() - tip->transform().position()).magnitude(), 0, 1e-4f);
    destroy(aimCast);

    auto strokeCast = instantiate(*entry->GetSkillOrg(24), unit->transform().position(), Quaternion());
    ASSERT_TRUE(strokeCast);
    auto bars = strokeCast->getComponent<Eff_SamuraiShotControl>();
    ASSERT_TRUE(bars);
    engine.step();
    ASSERT_EQ(bars->_m.size(), 2u);
    const float dt = 1.0f / 60;
    EXPECT_NEAR(bars->_off, 0.25f + dt / 0.2f, 1e-4f);
    auto shown = [&](size_t i) {
        return bars->_m[i]->textureOffset("_MaskTex").x - bars->_materialStartOffset[i].x;
    };
    EXPECT_NEAR(shown(0), bars->_off, 1e-4f);
    EXPECT_NEAR(shown(1), bars->_off, 1e-4f);
    for (int f = 0; f < 14; ++f) engine.step();
    EXPECT_FLOAT_EQ(bars->_off, 1);
    EXPECT_FALSE(bars->_uvMoveActive);
    EXPECT_NEAR(shown(0), 1, 1e-4f);
    destroy(strokeCast);
}

// A picture of each body at its peak, and all of them on one contact sheet, so that one can tell
// a skill from another in one frame.
TEST_F(SweepSkills, PictureOfEachBodyAtItsPeak) {
    BRAXO_NEED_GPU(world.ready, world.error);
    Testing::LogCapture log;
    addEnemy(Vector3(0, 0, 4));
    engine.step();
    const std::string dir = std::string(BRAXO_BINARY_DIR) + "/tests/battle/skills";
    std::filesystem::create_directories(dir);
    constexpr int kShrink = 3, kColumns = 7;
    constexpr int kW = 576 / kShrink, kH = 1024 / kShrink;
    const int rows = (static_cast<int>(std::size(CASES)) + kColumns - 1) / kColumns;
    Image sheet(kW * kColumns, kH * rows);
    int n = 0;
    for (const SkillCase& c : CASES) {
        SCOPED_TRACE(caseName(c.id));
        enemyObj->transform().setPosition(c.pictured);
        give(c);
        const sSkillRow* row = FindSkillRow(c.id);
        // The peak: the cast effect still shows and the skill's objects are out.
        const int peak = c.peak > 0 ? c.peak : row && row->typeB ? 45 : 24;
        fire(c, peak);
        Image shot = pictureOfNextFrame();
        std::string problem;
        EXPECT_TRUE(savePng(shot, dir + "/" + format("skill{0:D3}.png", c.id), problem)) << problem;
        const int ox = (n % kColumns) * kW, oy = (n / kColumns) * kH;
        for (int y = 0; y < kH && y * kShrink < shot.height; ++y)
            for (int x = 0; x < kW && x * kShrink < shot.width; ++x) {
                const uint8_t* from = shot.at(x * kShrink, y * kShrink);
                uint8_t* to = sheet.row(oy + y) + size_t(ox + x) * 4;
                std::copy(from, from + 4, to);
            }
        ++n;
        wipe();
    }
    std::string problem;
    EXPECT_TRUE(savePng(sheet, dir + "/skills_sheet.png", problem)) << problem;
    EXPECT_FALSE(log.contains("error")) << log.text();
}

}  // namespace
}  // namespace Braxo::Play
