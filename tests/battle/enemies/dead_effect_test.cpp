// The death burst of the baked small enemies and bosses: the death sequence switches on the burst
// under the model, which asks the spawn manager for its pooled effect; nothing shows before. A boss
// also carries the particles of its attack, whose picture is in the effect kit.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "battle/enemies/enemy_event.h"
#include "battle/runtime/entry_man.h"
#include "battle/runtime/gen_effect.h"
#include "battle/types.h"
#include "core/platform.h"
#include "engine/animation/animator.h"
#include "engine/assets/asset_store.h"
#include "engine/assets/asset_types.h"
#include "engine/device/prefs.h"
#include "engine/log_capture.h"
#include "engine/particles/particles.h"
#include "engine/physics/physics.h"
#include "engine/scene/game_object.h"
#include "kit_bundle.h"
#include "offscreen.h"

namespace Braxo::Play {
namespace {

TEST(EnemyDeadEffect, TheDeathSequenceShowsTheBurstOfTheTemplate) {
    Testing::LogCapture log;
    registerAssetTypes();
    registerRenderTypes();
    registerPhysicsTypes();
    registerParticleTypes();
    registerType<Animator>();
    registerType<AnimationClip>();
    registerType<AnimatorController>();
    registerBattleTypes();
    // The pooled effects read the effects-off option from the device's preferences.
    char pattern[] = "/tmp/braxo-dead-effect-test-XXXXXX";
    const std::filesystem::path folder = mkdtemp(pattern);
    auto prefs = std::make_unique<Prefs>(folder / "prefs.json");
    Sys::PlatformServices services;
    services.prefs = prefs.get();
    services.dataFolder = folder;
    Sys::Platform::install(services);
    struct Restore {
        std::filesystem::path folder;
        ~Restore() {
            Sys::Platform::install({});
            std::filesystem::remove_all(folder);
        }
    } restore{folder};
    Shot::OffscreenWorld world;
    AssetStore store;
    std::string error;
    std::vector<Ref<LoadedBundle>> bundles;
    for (const char* kit : {"kitfigure", "kiteffect", "enemykit"}) {
        bundles.push_back(store.open(Shot::bakeBundle(BRAXO_SOURCE_DIR "/assets", kit).bytes, error));
        ASSERT_TRUE(bundles.back()) << kit << ": " << error;
    }
    auto man = GameObject::create("Spawn")->addComponent<mbEntryMan>();
    world.engine.step();
    std::vector<std::shared_ptr<GameObject>> bursts;
    for (int id = 0; id < mbEntryMan::EFFECT_KIND; ++id) {
        bursts.push_back(GameObject::createTemplate("Burst" + std::to_string(id)));
        man->m_EffectOrgs[static_cast<size_t>(id)] = Ref<GameObject>(bursts.back());
    }
    // A blue drop bursts small, a drake large, the shade golem in smoke; a boss bursts large.
    struct Row {
        std::string bundle;
        int effect;
    };
    for (const Row& row :
         {Row{"enemy0001", 0}, Row{"enemy0006", 1}, Row{"enemy0009", 6}, Row{"boss0001", 1}}) {
        SCOPED_TRACE(row.bundle);
        for (auto& pooled : man->m_HitEffectObj)
            if (pooled) destroy(pooled);
        world.engine.step();
        man->m_HitEffectObj.assign(man->m_EffectOrgs.size(), Ref<GameObject>());
        bundles.push_back(store.open(Shot::bakeBundle(BRAXO_SOURCE_DIR "/assets", row.bundle).bytes, error));
        ASSERT_TRUE(bundles.back()) << error;
        Ref<GameObject> source;
        for (const std::string& path : bundles.back()->assetPaths())
            if (path.ends_with(".prefab")) source = bundles.back()->load<GameObject>(path);
        ASSERT_TRUE(source);
        Ref<GameObject> enemy = instantiate(*source);
        auto event = enemy->getComponentInChildren<mbEnemyEvent>(true);
        ASSERT_TRUE(event);
        ASSERT_TRUE(event->m_DeadEffect);
        EXPECT_FALSE(event->m_DeadEffect->activeSelf());
        EXPECT_TRUE(event->m_DeadEffect->getComponent<mbGenEffect>());
        for (int i = 0; i < 5; ++i) world.engine.step();
        for (const auto& pooled : man->m_HitEffectObj) EXPECT_FALSE(pooled);  // alive: no burst

        event->StartSinking();
        world.engine.step();
        for (int id = 0; id < mbEntryMan::EFFECT_KIND; ++id)
            EXPECT_EQ(static_cast<bool>(man->m_HitEffectObj[static_cast<size_t>(id)]), id == row.effect)
                << "effect " << id;
        for (int i = 0; i < 120; ++i) world.engine.step();
        EXPECT_FALSE(enemy) << "the death sequence removes the enemy";
    }
    EXPECT_FALSE(log.contains("error")) << log.text();
}

}  // namespace
}  // namespace Braxo::Play
