// A drop item: one reward item that falls out of an enemy or a chest, steps aside from bosses, other
// drop items, tomb stones and avoided gimmicks, waits for the unit, is drawn in, reports the pickup,
// and flies into a row of item slots at the top of the screen for the rest of the battle. The class
// keeps the list of items got over a run of endless floors.
#pragma once

#include "battle/bullets/bullet_base.h"

namespace Braxo {
class Material;
}

namespace Braxo::Play {

class mbMapEntry;

class mbBulletBundle29 final : public mbBulletBase {
    BRAXO_OBJECT(mbBulletBundle29, mbBulletBase)
  public:
    enum class ePhase : int32_t {
        APPEAR = 0,
        IDLE = 1,
        SUCTION = 2,
        MOVE_WAIT = 3,
        MOVE_TO_SLOT = 4,
        IN_SLOT = 5
    };

    static constexpr float OUT_VAL_Z_MINUS = -20;
    static constexpr int SLOT_NUM = 8;
    static constexpr float FADE_TIME = 1;

    float FADE_SPEED = 5;
    Ref<GameObject> m_RareObject;
    float m_WaitTime = 0;
    ParticleCurve m_CurveTime{{{0, 0}, {1, 1}}};
    ParticleCurve m_CurveX{{{0, 0}, {1, 0}}};
    ParticleCurve m_CurveY{{{0, 0}, {1, 0}}};
    ParticleCurve m_CurveZ{{{0, 0}, {0.5f, 1}, {1, 0}}};
    Vector3 m_CurveScale{1, 1, 1};
    float BOUND_TIME = 0.5f;
    float m_SuctionSpeed = 1;
    float m_MoveSpeed = 50;
    float m_InRadius = 1;
    Vector3 m_SlotLeft{3.78f, 0, 20.25f};
    float m_SlotRight = 9.7f;
    GM::eItemCategory item_category{};
    int64_t item_id = 0;
    GM::eRarity rarity = GM::eRarity::None;
    bool from_chest = false;
    std::vector<Ref<GameObject>> m_FadeObjects;
    std::vector<Ref<Material>> m_Materials;
    std::vector<Ref<Material>> m_Materials2;
    std::vector<float> m_FadeAlpha;
    Vector3 m_TargetPos;
    Vector3 m_AvoidPos;
    bool m_Avoid = false;
    static std::optional<std::vector<cBulletItemInfo>> m_GotItem;  // absent: not recorded
    static int m_GotItemCount;
    static int m_GotItemCount0;
    Ref<mbMapEntry> m_MapEntry;
    float m_SuctionRadius = 2;
    ePhase m_Phase = ePhase::APPEAR;
    float m_Distance = 0;
    int m_SlotId = 0;
    int m_LastDropCount = 0;
    float m_MoveTime = 1;
    float m_LapTime = 0;
    Vector3 m_SucPos;
    bool m_DispOn = true;
    float m_Alpha1 = 1;
    bool m_NoShadow = false;

    // Consumables 14 to 32 are runes.
    static bool IsRune(GM::eItemCategory category, int64_t id);
    static void ClearDropIcon();
    static void ResetDropIcon();
    static void SetupDropIcon();

    void onStart() override;
    void onUpdate() override;

    static void describe(Type<mbBulletBundle29>& type);

  private:
    // Steps aside from what it lies on; true when the pass goes on with the fade.
    bool StepAside(float dt);
    // The phase's work; true when the pass goes on with the drift.
    bool PhaseStep(float dt);
    void Arrive();
    Vector3 SlotPosition(int n) const;
};

}  // namespace Braxo::Play
