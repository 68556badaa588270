// The battle object info that every battle object carries: the collision layer it belongs to, its
// whole-object invincibility with a cause, and the hit intervals that keep one attacker from hitting
// it again until the interval has run out. Also the layer scheme the collision code is organised by.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Braxo::Play {

// One container object under "GameSpace" per layer, named by the identifier; index = value.
enum class eCollisionLayer : int32_t {
    NONE = 0,
    ENEMY = 1,
    PLAYER = 2,
    ENEMY_BULLET = 3,
    BREAKABLE_BULLET = 4,
    PLAYER_BULLET = 5,
    PLAYER_SPECIAL = 6,
    MAP_GIMMICK = 7,
    ITEM = 8,
    ITEM_AREA = 9,
    EFFECT = 10,
    SHOCK_CHAIN = 11,
    MONSTER_GIMMICK = 12,
    PLAYER_AREA = 13,
    STAGE_GIMMICK = 14,
    DESTROY_ENEMY_BULLET = 15,
    KASLI_CHOICE = 16,
    BARRAGE_GUARD = 17,
    ENEMY_LASER = 18,
    DAMAGE_OBSTACLE = 19,
    DAMAGE_FLOOR = 20,
    PAIN_TRAIL = 21,
    ENERGY_EXPLOSION = 22,
    TOMB_STONE = 23,
    OGRE = 24,
    PLAYER_LASER = 25,
    PLAYER_SHIELD = 26,
    ROTATING_SAW = 27,
    PAIR_ANNIHILATION = 28,
    PLAYER_LASER2 = 29,
    BURNING_FIRE = 30,
    SAMURAI_AREA = 31,
    MAX_VALUE = 32,
};
BRAXO_ENUM(eCollisionLayer, NONE, ENEMY, PLAYER, ENEMY_BULLET, BREAKABLE_BULLET, PLAYER_BULLET,
           PLAYER_SPECIAL, MAP_GIMMICK, ITEM, ITEM_AREA, EFFECT, SHOCK_CHAIN, MONSTER_GIMMICK, PLAYER_AREA,
           STAGE_GIMMICK, DESTROY_ENEMY_BULLET, KASLI_CHOICE, BARRAGE_GUARD, ENEMY_LASER, DAMAGE_OBSTACLE,
           DAMAGE_FLOOR, PAIN_TRAIL, ENERGY_EXPLOSION, TOMB_STONE, OGRE, PLAYER_LASER, PLAYER_SHIELD,
           ROTATING_SAW, PAIR_ANNIHILATION, PLAYER_LASER2, BURNING_FIRE, SAMURAI_AREA, MAX_VALUE)

inline constexpr int COLLISION_LAYER_NUM = static_cast<int>(eCollisionLayer::MAX_VALUE);

// Layers whose leaves are the particles of their bullet containers: 3, 4, 5, 8, 11, 24 and 28.
bool isParticleLayer(eCollisionLayer layer);
// Layers whose leaves are built from the colliders of child bullet objects: 18, 25, 26 and 29.
bool isColliderLayer(eCollisionLayer layer);

enum class eCauseInvincible : int32_t { NONE = 0, DAMAGE_INTERVAL = 1, REVIVE = 2, BOMB = 3 };
BRAXO_ENUM(eCauseInvincible, NONE, DAMAGE_INTERVAL, REVIVE, BOMB)

// One hit interval: attacker `m_InstanceId` (0 marks a spent record), part `m_SubIdx`, seconds left.
struct cLifeTime {
    int32_t m_InstanceId = 0;
    int32_t m_SubIdx = 0;
    float m_Life = 0;

    static void describe(Type<cLifeTime>& type);
};

class mbInfo final : public Component {
    BRAXO_OBJECT(mbInfo, Component)
  public:
    static constexpr int LIFE_TIME_UNIT = 16;  // initial size and growth step of m_InvLife

    eCollisionLayer m_CollisionLayer = eCollisionLayer::NONE;
    std::string m_Comment;
    bool m_LikeGate = false;           // not a wall for the launch collider
    bool m_NonPenetrableWall = false;  // stops the piercing shots that pass other walls
    bool m_NotSkillObjClear = false;   // left in place when the HUD clears skill objects
    bool m_InvincibleBusy = false;
    float m_Invincible = 0;  // seconds
    eCauseInvincible m_Cause = eCauseInvincible::NONE;
    std::vector<cLifeTime> m_InvLife;  // empty while absent
    int m_InvLifeIdx = 0;              // records in use at the front of m_InvLife

    // Starts the invincibility when none runs; while one runs only a BOMB cause adds its time.
    void SetInvincible(float timer, eCauseInvincible cause);
    bool Invincible() const { return m_Invincible > 0; }
    eCauseInvincible CauseInvincible() const { return m_Cause; }
    float InvincibleTime() const { return m_Invincible; }

    void SetIntervalInvincible(float timer, int instanceId, int subIdx);
    // The first record of that attacker and part decides; none recorded is false.
    bool IsInvincible(int instanceId, int subIdx) const;

    // The nearest object from startObj upward (itself included) that carries mbInfo.
    static Ref<GameObject> GetRootObject(const GameObject* startObj);
    static Ref<GameObject> GetRootObject(const Ref<GameObject>& startObj) {
        return GetRootObject(startObj.get());
    }
    // True when every object from startObj up to the nearest mbInfo carrier, that one included, is active.
    static bool GetActive(const GameObject* startObj);

    void onUpdate() override;  // ages the hit intervals

    static void describe(Type<mbInfo>& type);

  private:
    Routine InvincibleAction();
    void AgeIntervals(float dt);
};

}  // namespace Braxo::Play
