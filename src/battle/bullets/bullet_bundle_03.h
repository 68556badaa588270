// The container of collectable items (coins, big coins, orbs, crystals and cups): each item is thrown
// up, falls, bounces on the floor and slides out, is drawn where the camera sees it on the floor,
// casts a shadow particle, bounces off map gimmicks, is drawn in to the unit within its pickup radius
// and hands the pickup to the party manager; an item not collected stops, blinks and fades. An item
// launched with a coin target flies flat to that object instead and is consumed there.
#pragma once

#include "battle/bullets/bullet_base.h"

namespace Braxo::Play {

// The state of one item slot that the bullet record cannot hold.
class cCoinWork {
  public:
    enum class eCoinState : int32_t { START = 0, STOP = 1, BLINK = 2, FADE = 3 };

    bool m_Bounded = false;
    bool m_Suction = false;
    bool m_Done = false;
    float m_Distance = 0;
    float m_Speed = 0;  // horizontal, along m_V1
    float m_WaitTime = 0;
    Vector3 m_Vel;
    Vector3 m_Pos;  // y is the height above the floor
    eCoinState m_Phase = eCoinState::START;
    Vector2 m_V1;
    Vector2 m_HitPos;
    int m_HitCount = 0;

    static void describe(Type<cCoinWork>& type);
};

class mbBulletBundle03 final : public mbBulletBase {
    BRAXO_OBJECT(mbBulletBundle03, mbBulletBase)
  public:
    static constexpr float OUT_VAL_Z_PLUS = 30;
    static constexpr float OUT_VAL_Z_MINUS = -20;
    static constexpr float FADE_SPEED = 5;
    static constexpr float BOUND_MIN_Y = 0.1f;
    static constexpr int COIN_ID = 0;
    static constexpr int BIG_COIN_ID = 13;

    bool m_DontSuction = false;
    float m_WallXLeft = -15;
    float m_WallXRight = 15;
    float FLOOR_POS_Y = 0.3f;
    float m_StartVyMin = 15;
    float m_StartVyMax = 30;
    float m_Restitution = 0.7f;
    float m_Gravity = -30;
    float m_ShadowPosY = 0.1f;
    float m_BoundPosY = 0.2f;
    float m_SuctionRadius = 10;
    float m_SuctionSpeed = 1;
    float m_InRadius = 1;
    float m_Resistance = 0.1f;
    float m_TimeLimit = 3;
    float m_BlinkTime2 = 3;
    float m_FadeTime = 1;
    float m_MoveLimit = 100;
    float m_ShadowScale = 1.5f;
    bool m_Initilized = false;
    Ref<GameObject> m_BodyObj;
    Ref<GameObject> m_ShadowObj;
    Ref<ParticleSystem> m_Shuriken2;
    std::vector<Particle> m_Particles2;
    std::vector<cCoinWork> m_CoinWork;
    float m_Alpha1 = 1;
    float m_Alpha2 = 1;
    bool m_NoShadow = false;

    // A contact of item idx with a map gimmick or a tomb stone in this frame, at hitPos.
    void Reflect(int idx, Vector3 hitPos);

    void onStart() override;
    void onUpdate() override;

    static void describe(Type<mbBulletBundle03>& type);

  private:
    Routine InitAction();
    void LaunchItem(int i, Vector3 drift);

    std::vector<bool> m_Launched;  // per slot: the item has had its throw
};

}  // namespace Braxo::Play
