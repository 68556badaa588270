// The party beaten: `check party-falls [SECONDS] [into-fire]` lets the battle play, the unit standing
// where it came in (or, with into-fire, dragged by a finger into the nearest enemy bullets), and
// watches the party fall: each unit's life runs out in turn, the next unit takes the field after
// each, and once the last has fallen the battle offers its continue, the field dimmed behind the
// fallen unit.
// The items dropped: `check drop-items` throws a plain and a rare item onto the field; each box
// shows the item's icon, and the rare one the rare backdrop. Then a chest gives a rare item: it
// counts among the chests' items, wears its gold ring, and its landing raises its item controller's
// moment for the pop.
#include "battle/bullets/bullet_bundle_29.h"
#include "battle/bullets/bullet_man.h"
#include "battle/effects/camera_effects.h"
#include "battle/effects/event_receivers.h"
#include "battle/party/calc.h"
#include "battle/party/player_information.h"
#include "battle/party/player_man.h"
#include "battle/runtime/test_main.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/layers.h"
#include "sweep_battle.h"

namespace Braxo::Sweep {

namespace {

using eStatus = Play::mbTestMain::eStatus;

int64_t lifeOf(const Play::mbPlayerMan& party, size_t k) {
    const auto& info = party.m_PlayerInfo[k];
    if (!info) return 0;
    return static_cast<int>(k) == party.PlayIndex() ? party.HP() : info->hP;
}

// The last fall dims the field and the revive camera shows the fallen unit over the dim.
void expectDimmed(Field& field) {
    field.seconds(0.6f);
    auto camera = Play::cCalc::GetMainCamera(false);
    expect(static_cast<bool>(camera), "no battle camera");
    auto dim = camera->gameObject().getComponentInChildren<Play::Eff_CameraDimFade>(true);
    expect(static_cast<bool>(dim), "the battle camera has no dim");
    expect(dim->_dimOn && dim->_time >= 1, "the field is not dimmed after the last fall");
    expect(dim->_cameraObject && dim->_cameraObject->activeInHierarchy(), "the dim's cover is not shown");
    Transform* revive = camera->transform().find("ReviveCamera1");
    expect(revive && revive->gameObject().activeInHierarchy(), "the revive camera is not on");
    auto reviveCamera = revive->gameObject().getComponent<Camera>();
    auto* bullets = Play::mbBulletMan::Instance();
    expect(reviveCamera && bullets && bullets->m_PlayerObj, "no revive camera or no unit");
    for (const auto& renderer : bullets->m_PlayerObj->getComponentsInChildren<Renderer>())
        expect(
            reviveCamera->seesLayer(renderer->gameObject().layer()),
            format("the revive camera does not show the fallen unit's {0}", renderer->gameObject().name()));
}

void partyFallsCheck(const Drive::BattleHost& host, const Words& words) {
    const float limit = words.empty() ? 300 : std::stof(words[0]);
    Field field(host);
    field.waitForPlay();
    if (words.size() > 1 && words[1] == "into-fire") field.intoFire();
    auto party = Play::mbPlayerMan::Instance();
    expect(static_cast<bool>(party), "no party");
    const size_t units = party->m_PlayerInfo.size();
    expect(units >= 2, "the party has a single unit");
    std::vector<int> fellAt(units, -1);
    std::vector<int> order;
    for (int f = 0; f < static_cast<int>(limit * 120); ++f) {
        field.step();
        auto* main = Play::mbTestMain::Instance();
        expect(main != nullptr, "the battle went");
        int fallenNow = 0;
        for (size_t k = 0; k < units; ++k) {
            if (fellAt[k] >= 0 || lifeOf(*party, k) > 0) continue;
            fellAt[k] = f;
            order.push_back(static_cast<int>(k));
            ++fallenNow;
        }
        expect(fallenNow <= 1, "two units fell in one frame");
        if (main->m_status == eStatus::UIContinue) {
            expect(order.size() == units,
                   format("the continue came with {0} of {1} units fallen", order.size(), units));
            // One after another: the unit on the field fell first, then each that took its place.
            for (size_t i = 1; i < order.size(); ++i)
                expect(fellAt[static_cast<size_t>(order[i])] > fellAt[static_cast<size_t>(order[i - 1])],
                       "two units fell together");
            expectDimmed(field);
            return;
        }
        expect(main->m_status == eStatus::Play || main->m_status == eStatus::Lose,
               format("the battle ended otherwise (status {0})", static_cast<int>(main->m_status)));
    }
    const Vector3 at = Field::unit().value_or(Vector3());
    fail("the party was not beaten in {0} s ({1} of {2} units fell; the unit at {3}, {4} with {5} HP)", limit,
         order.size(), units, at.x, at.z, party->HP());
}

void dropItemsCheck(const Drive::BattleHost& host, const Words&) {
    Field field(host);
    field.waitForPlay();
    field.quiet();
    auto* bullets = Play::mbBulletMan::Instance();
    expect(bullets != nullptr, "no bullet manager");
    auto plain = bullets->LaunchDropItem({-3, 0, 4}, GM::eItemCategory::Gem, 1, GM::eRarity::_1);
    auto rare = bullets->LaunchDropItem({3, 0, 4}, GM::eItemCategory::Gem, 1, GM::eRarity::_4);
    expect(plain && rare, "the drop items were not launched");
    auto cubeOf = [](GameObject& item) {
        Ref<Renderer> cube;
        for (const auto& renderer : item.getComponentsInChildren<Renderer>(true))
            if (!cube && renderer->gameObject().name() == "Cube") cube = renderer;
        expect(cube && cube->sharedMaterial(), "a drop item without its cube");
        return cube->sharedMaterial();
    };
    auto plainFace = cubeOf(*plain);
    auto rareFace = cubeOf(*rare);
    expect(plainFace.get() != rareFace.get(), "two drop items share one face");
    expect(plainFace->texture() && plainFace->texture().get() == rareFace->texture().get(),
           "the two boxes do not show the same icon");
    expect(plainFace->textureScale("_MainTex").x < 1, "the icon is not one cell of its atlas");
    Transform* rareBack = rare->transform().find("Body/CubeRare");
    expect(rareBack != nullptr, "the drop item has no rare backdrop");
    auto rareMaterial = rareBack->gameObject().getComponent<Renderer>()->sharedMaterial();
    expect(rareFace->texture("_BGTex").get() == rareMaterial->texture("_BGTex").get(),
           "the rare item does not show the rare backdrop");
    expect(plainFace->texture("_BGTex").get() != rareMaterial->texture("_BGTex").get(),
           "the plain item shows the rare backdrop");
    field.seconds(1);
    auto party = Play::mbPlayerMan::Instance();
    expect(party != nullptr, "no party manager");
    party->startRoutine(party->ChestAction({0, 0, 6}, GM::eItemCategory::Gem, 1, GM::eRarity::_4));
    field.seconds(0.1f);
    Ref<GameObject> fromChest;
    for (Transform* child :
         bullets->m_LayersObj[static_cast<size_t>(Play::eCollisionLayer::ITEM)]->transform().children())
        if (auto drop = child->gameObject().getComponentInChildren<Play::mbBulletBundle29>(true);
            drop && drop->from_chest)
            fromChest = Ref<GameObject>(&child->gameObject());
    expect(static_cast<bool>(fromChest), "the chest's item does not count among the chests' items");
    auto ringOf = [](GameObject& item) {
        auto control = item.getComponentInChildren<Play::Eff_ItemControl>(true);
        expect(control && control->_rareObject, "a drop item without its rare decoration");
        return control;
    };
    auto chestControl = ringOf(*fromChest);
    expect(chestControl->_rareActive && chestControl->_rareObject->activeSelf(),
           "the chest's rare item does not wear its ring");
    expect(!ringOf(*plain)->_rareObject->activeSelf(), "the plain item wears the rare ring");
    field.until([&] { return chestControl && chestControl->_rareSE; }, 3,
                "the rare item's landing never gave the moment of its pop");
}

}  // namespace

void addPartyChecks(Checks& checks) {
    checks["party-falls"] = partyFallsCheck;
    checks["drop-items"] = dropItemsCheck;
}

}  // namespace Braxo::Sweep
