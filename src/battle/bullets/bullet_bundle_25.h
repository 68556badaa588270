// A single player bullet that moves by its launch base with turning, target guidance and a late speed
// change, with one of three special behaviours: the nightwalker's stab (rides beside the unit, then
// thrusts), the mad-blood bullet (locks on, stops on its hit, then heals the unit) and the magic
// bubble (bursts into an area bullet on a hit, fires a volley when its life runs out).
#pragma once

#include "battle/bullets/bullet_base.h"

namespace Braxo::Play {

class mbBulletBundle25 final : public mbBulletBase {
    BRAXO_OBJECT(mbBulletBundle25, mbBulletBase)
  public:
    static constexpr float OUT_VAL_X_MINUS = -20;
    static constexpr float OUT_VAL_X_PLUS = 20;
    static constexpr float OUT_VAL_Z_PLUS = 26;
    static constexpr float OUT_VAL_Z_MINUS = -20;
    static constexpr float MAD_BLOOD_HEAL_LIFE_TIME = 1.5f;
    static constexpr float MAD_BLOOD_FADE_TIME = 1;
    static constexpr int MAD_BLOOD_STATE_START = 0;
    static constexpr int MAD_BLOOD_STATE_LOCKON = 1;
    static constexpr int MAD_BLOOD_STATE_HIT = 2;
    static constexpr int MAD_BLOOD_STATE_RECOVERY = 3;
    static constexpr int MAD_BLOOD_STATE_END = 4;
    static constexpr int MAGIC_BUBBLE_ID = 3091;

    bool NotDestroyOnAgeOver = false;
    bool m_NoFadeAxisX = false;
    bool m_NoFadeAxisY = false;
    bool m_NoFadeAxisZ = false;
    bool m_FollowUnit = false;
    int m_MadBloodState = MAD_BLOOD_STATE_START;
    float m_MadBloodTimeHit = 0;
    float m_MadBloodHitTimer = 0;
    float m_MadBloodRecoveryRate = 0;
    int m_MadBloodHealIdx = 0;
    float m_MadBloodFadeCount = 0;
    float SHOT_NON_ENTITY_ALPHA = 0.1f;
    float m_LaunchSpeed = 1;
    float m_StartScale = 1;
    int m_PlayIndex = 0;
    Vector3 m_LastPlayerPos;
    bool isNightwalkerStab1 = false;
    bool isNightwalkerStab2 = false;
    float m_MoveLength = 0;
    bool m_StabOn = false;

    void OnDestroyBullet(int idx, Vector3 pos, const Ref<mbInfo>& info2) override;
    void OnAscensionBullet(int idx) override;
    // The _effScale of the meteor line on obj's child "control".
    static void SetObjectScale(GameObject* obj, float scale);
    // Tints the element look of targetObj by attribute atr when colorResourceObj is a bullet container.
    static void setColor(GameObject* targetObj, GameObject* colorResourceObj, int atr);

    void onStart() override;
    void onUpdate() override;

    static void describe(Type<mbBulletBundle25>& type);

  private:
    void Stab(float a);
    // The mad-blood states; true when the frame stops there.
    bool MadBlood(float dt);
    bool Turn(float a, float f, float& step, bool& frameStep);
};

}  // namespace Braxo::Play
