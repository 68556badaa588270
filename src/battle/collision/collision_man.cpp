/*
 * Runs the frame's hit tests between collision layers and has the hits resolved. Each frame it
 * copies the layers' leaf counts, tests the pairs of layers in a fixed table, sorts the hits by
 * time and passes them to handlers chosen by the first layer. Layer containers are reached through
 * the bullet manager, and no pair is tested until InitAction has found the player manager. The
 * danger, security and other checks follow in the same update, and the HUD is served last.
 */
#include "battle/collision/collision_man.h"

#include "battle/bullets/bullet_man.h"
#include "battle/hud/ui_man.h"
#include "battle/party/calc.h"
#include "battle/party/etc_eigenvalue.h"
#include "battle/party/player_man.h"
#include "battle/runtime/entry_man.h"
#include "engine/base/log.h"
#include "engine/base/sort.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {

namespace {
Ref<mbCollisionMan> s_Instance;
}

// Orders hits by time, earlier first; a null argument sorts before this hit.
int cHitInfo::CompareTo(const cHitInfo* other) const {
    if (!other) return 1;
    if (m_Time < other->m_Time) return -1;
    if (m_Time > other->m_Time) return 1;
    return 0;
}

void mbCollisionMan::describe(Type<mbCollisionMan>&) {}

mbCollisionMan* mbCollisionMan::Instance() {
    return s_Instance.get();
}

void mbCollisionMan::onStart() {
    for (int& count : m_LayersCount) count = 0;
    m_HitArray.clear();
    m_HitArray.reserve(HITS_NUM);
    startRoutine(InitAction());
    s_Instance = Ref<mbCollisionMan>(this);
}

void mbCollisionMan::onDestroy() {
    logDebug("collision manager destroyed");
    // A manager started later replaces the pointer in onStart, so an older one must not clear it
    // when it goes.
    if (s_Instance.get() == this) s_Instance.reset();
}

Routine mbCollisionMan::InitAction() {
    // Waits a frame at a time until all three managers exist, because the player manager is
    // dereferenced below. CheckCollision stays idle meanwhile, as m_PlayerMan is still empty.
    while (!mbBulletMan::Instance() || !mbEntryMan::Instance() || !mbPlayerMan::Instance())
        co_await nextFrame();
    m_BulletMan = Ref<mbBulletMan>(mbBulletMan::Instance());
    m_EntryMan = Ref<mbEntryMan>(mbEntryMan::Instance());
    m_PlayerMan = mbPlayerMan::Instance();
    if (m_EntryMan) m_EntryTable = m_EntryMan->EntryTable();
    const auto& etc = *m_PlayerMan->etc();
    auto fill = [](std::vector<bool>& table, const auto& ids) {
        table.assign(static_cast<size_t>(ShotID::MAX_ID), false);
        for (auto id : ids) {
            const int value = static_cast<int>(id);
            if (value >= 0 && value < static_cast<int>(ShotID::MAX_ID))
                table[static_cast<size_t>(value)] = true;
        }
    };
    fill(m_PenetrateTable, etc.PENETRATE_ALL);
    fill(m_PenetrateEnemyTable, etc.PENETRATE_ENEMY);
}

void mbCollisionMan::onUpdate() {
    CheckCollision();
    CheckDanger();
    CheckSecurity();
    CheckBarrageGuard();
    CheckKasliChoice();
    if (auto* hud = mbUIMan::Instance()) {
        hud->FlashPlayerChange();
        hud->m_KasliBerserk = m_Danger2;
    }
}

// The layer's enum value is the index into m_LayersObj. Null means no bullet manager, an index
// outside the list or an empty entry, so callers must test the result.
GameObject* mbCollisionMan::LayerObject(eCollisionLayer layer) const {
    const int index = static_cast<int>(layer);
    auto* bullets = m_BulletMan.get();
    if (!bullets || index < 0 || index >= static_cast<int>(bullets->m_LayersObj.size())) return nullptr;
    return bullets->m_LayersObj[static_cast<size_t>(index)].get();
}

mbCollisionInfo* mbCollisionMan::LayerInfo(eCollisionLayer layer) const {
    GameObject* container = LayerObject(layer);
    return container ? container->getComponent<mbCollisionInfo>().get() : nullptr;
}

// Looks at direct children and compares instance ids, which leaves keep in m_ObjIdx. A destroyed
// child counts as not found, which is how ResolveHits drops it.
Ref<GameObject> mbCollisionMan::FindTransform(const GameObject* container, int id) {
    if (!container) return {};
    const Transform& t = container->transform();
    for (size_t i = 0; i < t.childCount(); ++i) {
        GameObject& child = t.child(i).gameObject();
        if (static_cast<int>(child.instanceId()) == id && !child.isDestroyed())
            return Ref<GameObject>(&child);
    }
    return {};
}

float mbCollisionMan::GetBreakEffectSize(int idx) {
    switch (idx) {
        case 4:
        case 5:
        case 9:
        case 10:
        case 11:
            return EFFECT_00_SIZE2;
        default:
            return EFFECT_00_SIZE1;
    }
}

// The id's number is compared with fixed values and ranges, so renumbering ShotID changes the
// answer. The gaps matter: 24 and 26 pass, 25 does not.
bool mbCollisionMan::IsShot(ShotID id) {
    const int v = static_cast<int>(id);
    if (v == 0 || v == 1 || v == 2 || v == 5 || v == 6 || v == 10) return true;
    if (v >= 21 && v <= 24) return true;
    if (v >= 26 && v <= 30) return true;
    if (v >= 67 && v <= 93) return true;
    if (v >= 98 && v <= 110) return true;
    if (v >= 112 && v <= 114) return true;
    return v >= 117 && v <= 124;
}

void mbCollisionMan::BreakEffect(Vector3 pos, int containerId) const {
    if (auto* bullets = m_BulletMan.get())
        bullets->LaunchBulletType2(pos, EFFECT_00, 0, 0, mbBulletMan::eBulletType::EFFECT,
                                   GetBreakEffectSize(containerId));
}

// ---- the frame's pair tests

namespace {

using L = eCollisionLayer;

struct PairGroup {
    L first;
    // When true, the group is skipped while its first layer has no leaves. PLAYER has false
    // because TestPairs checks that layer in a branch of its own.
    bool firstCounted;
    std::vector<L> second;
};

// Built on the first call and shared afterwards. A pair is directed, as its first layer selects
// the handler in ResolveHit. Rows are tested in this order, which also decides between hits at the
// same time.
const std::vector<PairGroup>& pairTable() {
    static const std::vector<PairGroup> table = {
        {L::PLAYER,
         false,
         {L::ENEMY, L::ENEMY_BULLET, L::BREAKABLE_BULLET, L::ENEMY_LASER, L::OGRE, L::DAMAGE_FLOOR,
          L::PAIN_TRAIL, L::ENERGY_EXPLOSION, L::ROTATING_SAW, L::BURNING_FIRE}},
        {L::PLAYER_BULLET,
         true,
         {L::ENEMY, L::BREAKABLE_BULLET, L::MAP_GIMMICK, L::MONSTER_GIMMICK, L::TOMB_STONE,
          L::DAMAGE_OBSTACLE, L::BURNING_FIRE}},
        {L::PAIR_ANNIHILATION,
         true,
         {L::ENEMY, L::ENEMY_BULLET, L::BREAKABLE_BULLET, L::MAP_GIMMICK, L::MONSTER_GIMMICK, L::TOMB_STONE,
          L::DAMAGE_OBSTACLE, L::BURNING_FIRE}},
        {L::PLAYER_LASER,
         true,
         {L::ENEMY, L::BREAKABLE_BULLET, L::MAP_GIMMICK, L::MONSTER_GIMMICK, L::TOMB_STONE,
          L::DAMAGE_OBSTACLE, L::BURNING_FIRE}},
        {L::PLAYER_LASER2,
         true,
         {L::ENEMY, L::ENEMY_BULLET, L::BREAKABLE_BULLET, L::MAP_GIMMICK, L::MONSTER_GIMMICK, L::TOMB_STONE,
          L::DAMAGE_OBSTACLE, L::BURNING_FIRE}},
        {L::PLAYER_SHIELD, true, {L::ENEMY_BULLET, L::BREAKABLE_BULLET}},
        {L::MAP_GIMMICK, true, {L::ENEMY_BULLET, L::BREAKABLE_BULLET, L::ITEM}},
        {L::TOMB_STONE, true, {L::ENEMY_BULLET, L::BREAKABLE_BULLET, L::ITEM}},
        {L::PLAYER_SPECIAL,
         true,
         {L::ENEMY, L::BREAKABLE_BULLET, L::ENEMY_BULLET, L::MAP_GIMMICK, L::MONSTER_GIMMICK, L::TOMB_STONE,
          L::DAMAGE_OBSTACLE, L::BURNING_FIRE}},
        {L::SHOCK_CHAIN,
         true,
         {L::ENEMY, L::BREAKABLE_BULLET, L::MAP_GIMMICK, L::MONSTER_GIMMICK, L::TOMB_STONE,
          L::DAMAGE_OBSTACLE, L::BURNING_FIRE}},
        {L::ROTATING_SAW,
         true,
         {L::ENEMY, L::BREAKABLE_BULLET, L::MAP_GIMMICK, L::MONSTER_GIMMICK, L::TOMB_STONE}},
    };
    return table;
}

}  // namespace

void mbCollisionMan::CheckCollision() {
    if (!m_PlayerMan) return;
    // The layer objects come from the bullet manager, so a frame without one just fetches it and
    // leaves the testing to a later frame.
    if (!m_BulletMan) {
        m_BulletMan = Ref<mbBulletMan>(mbBulletMan::Instance());
        return;
    }
    for (int layer = 1; layer < COLLISION_LAYER_NUM; ++layer) {
        mbCollisionInfo* info = LayerInfo(static_cast<L>(layer));
        m_LayersCount[layer] = info ? info->m_LeafNum : 0;
    }
    m_DeltaTime = gameTime().deltaTime();
    m_AABBTestCount = 0;
    m_TestCount = 0;
    m_HitArray.clear();
    TestPairs();
    if (m_HitArray.empty()) {
        m_HitInfo.clear();
        return;
    }
    m_HitInfo = m_HitArray;
    // The sort is stable, so hits with equal times stay in test order: A at 0.02, B at 0.01 and C
    // at 0.02 become B, A, C. m_HitArray keeps the unsorted order.
    if (m_HitInfo.size() >= 2)
        stableSort(m_HitInfo, [](const cHitInfo& a, const cHitInfo& b) { return a.m_Time < b.m_Time; });
    ResolveHits();
}

void mbCollisionMan::TestPairs() {
    // Asked once for the whole table. An invincible unit drops just the PLAYER group; the bullet
    // and laser groups are still tested.
    const bool invincible = m_PlayerMan->Invincible();
    const bool noExplosion = m_PlayerMan->HaveSpecialSpec(GM::eSpecialSpec::EnergyExplosionInvalid, -1);
    const bool obstacleSpec = m_PlayerMan->HaveSpecialSpec(GM::eSpecialSpec::DamageObstacleInvalid, -1);
    for (const PairGroup& group : pairTable()) {
        if (group.first == L::PLAYER) {
            // An empty PLAYER layer keeps its old tree: a unit in a wormhole must not be hit there.
            if (invincible || m_LayersCount[static_cast<int>(L::PLAYER)] == 0) continue;
        } else if (group.firstCounted && m_LayersCount[static_cast<int>(group.first)] <= 0) {
            continue;
        }
        for (L second : group.second) {
            if (m_LayersCount[static_cast<int>(second)] <= 0) continue;
            if (group.first == L::PLAYER && second == L::ENERGY_EXPLOSION && noExplosion) continue;
            // Without obstacleSpec these two layers are not tested against damage obstacles; the
            // bullet and laser groups have no such condition.
            if ((group.first == L::PLAYER_SPECIAL || group.first == L::SHOCK_CHAIN) &&
                second == L::DAMAGE_OBSTACLE && !obstacleSpec)
                continue;
            CheckCollisionSub(LayerObject(group.first), LayerObject(second));
        }
    }
}

// Looks the objects up again for each hit, so a first-layer object destroyed since the test is
// passed over. The loop runs over m_HitInfo itself, so a handler must not add or remove entries
// there.
void mbCollisionMan::ResolveHits() {
    for (const cHitInfo& hit : m_HitInfo) {
        if (hit.m_Layer1 == L::NONE) continue;
        GameObject* layer1 = LayerObject(hit.m_Layer1);
        if (!layer1) continue;
        mbCollisionInfo* info1 = layer1->getComponent<mbCollisionInfo>().get();
        // The limit is the size of the leaf table, which can exceed m_LeafNum. The index means the
        // leaf that was tested only while the layer has not been rebuilt since.
        if (!info1 || hit.m_Leaf1 < 0 || hit.m_Leaf1 >= static_cast<int>(info1->m_CollisionLeaf.size()))
            continue;
        Ref<GameObject> attacker =
            FindTransform(layer1, info1->m_CollisionLeaf[static_cast<size_t>(hit.m_Leaf1)].m_ObjIdx);
        if (!attacker) continue;
        GameObject* layer2 = LayerObject(hit.m_Layer2);
        if (!layer2) continue;
        ResolveHit(hit, *attacker, *layer2);
    }
}

// The second object is not looked up here; the handler gets its layer container and the hit. For
// PLAYER, the attacker argument is a child of the PLAYER layer, not the thing that struck it.
void mbCollisionMan::ResolveHit(const cHitInfo& hit, GameObject& attacker, GameObject& targetLayer) {
    switch (hit.m_Layer1) {
        case L::PLAYER:
            HitPlayer(hit, attacker, targetLayer);
            break;
        case L::PLAYER_BULLET:
        case L::PLAYER_LASER:
        case L::PAIR_ANNIHILATION:
        case L::PLAYER_LASER2:
            HitPlayerBullet(hit, attacker, targetLayer);
            break;
        case L::PLAYER_SPECIAL:
            HitSkillObject(hit, attacker, targetLayer);
            break;
        case L::SHOCK_CHAIN:
            HitShockChain(hit, attacker, targetLayer);
            break;
        case L::PLAYER_SHIELD:
            HitShield(hit, attacker, targetLayer);
            break;
        case L::MAP_GIMMICK:
        case L::TOMB_STONE:
            HitWall(hit, attacker, targetLayer);
            break;
        case L::ROTATING_SAW:
            HitSaw(hit, attacker, targetLayer);
            break;
        // Each first layer in pairTable has a case above. A new row there needs one too, or its
        // hits are found and then ignored here.
        default:
            break;
    }
}

}  // namespace Braxo::Play
