// Three particle movers that fly bullets by the ordinary motion rules of their launch base. 05 homes
// on the unit, ends bullets off the field and fires child volleys; 06 homes on the enemy nearest to
// the unit, honours slow fields and growth, and its child volleys keep the aim of their first shot;
// 13 turns toward the unit only outside the central area and has no child volleys or field limit.
#pragma once

#include "battle/bullets/bullet_base.h"

namespace Braxo::Play {

class mbBulletBundle05 final : public mbBulletBase {
    BRAXO_OBJECT(mbBulletBundle05, mbBulletBase)
  public:
    static constexpr float OUT_VAL_X_MINUS = -20;
    static constexpr float OUT_VAL_X_PLUS = 20;
    static constexpr float OUT_VAL_Z_PLUS = 26;
    static constexpr float OUT_VAL_Z_MINUS = -20;

    bool m_Initilized = false;

    void onStart() override;
    void onUpdate() override;

    static void describe(Type<mbBulletBundle05>& type);

  private:
    Routine InitAction();
};

class mbBulletBundle06 final : public mbBulletBase {
    BRAXO_OBJECT(mbBulletBundle06, mbBulletBase)
  public:
    static constexpr float OUT_VAL_X_MINUS = -20;
    static constexpr float OUT_VAL_X_PLUS = 20;
    static constexpr float OUT_VAL_Z_PLUS = 26;
    static constexpr float OUT_VAL_Z_MINUS = -20;

    bool m_Initilized = false;
    std::vector<Ref<GameObject>> m_targetEnemy;  // per slot, the enemy part it homes on
    int m_emitCountMemo = 0;

    // The small enemy or boss part nearest to the unit within 52, or none.
    Ref<GameObject> getTargetEnemy() const;

    void onStart() override;
    void onUpdate() override;

    static void describe(Type<mbBulletBundle06>& type);

  private:
    Routine InitAction();
};

class mbBulletBundle13 final : public mbBulletBase {
    BRAXO_OBJECT(mbBulletBundle13, mbBulletBase)
  public:
    static constexpr float OUT_VAL_X_MINUS = -20;
    static constexpr float OUT_VAL_X_PLUS = 20;
    static constexpr float OUT_VAL_Z_PLUS = 26;
    static constexpr float OUT_VAL_Z_MINUS = -20;
    static constexpr float CENTER_X_MIN = -8;
    static constexpr float CENTER_X_MAX = 8;
    static constexpr float CENTER_Z_MIN = -10;
    static constexpr float CENTER_Z_MAX = 10;

    bool m_Initilized = false;

    void onStart() override;
    void onUpdate() override;

    static void describe(Type<mbBulletBundle13>& type);

  private:
    Routine InitAction();
};

}  // namespace Braxo::Play
