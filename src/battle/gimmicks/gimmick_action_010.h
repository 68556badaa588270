// Slow magic circle (map gimmick 10): slows the unit while it stands inside. The speed-up circle (21)
// shares its shape and differs in a few rules.
#pragma once

#include "battle/gimmicks/gimmick_action_base.h"

namespace Braxo::Play {

class mbGimmickAction010 : public mbGimmickActionBase {
    BRAXO_OBJECT(mbGimmickAction010, mbGimmickActionBase)
  public:
    float m_SensorRadius = 3.3f;
    bool m_PlaySe = false;  // the circle's loop plays (this class's own flag)

    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

    Routine SlowAction();

    static void describe(Type<mbGimmickAction010>& type);

  protected:
    // What tells the two circles apart.
    struct Rules {
        float radius;
        float unseenLimit;          // seconds unseen before the circle stops acting
        bool unseenHeldByTimeStop;  // the unseen clock stands still during a time stop
        bool sensorHeldByTimeStop;  // the sensor pauses during a time stop
        bool counteredBySpec;       // a unit with the counter spec is not affected
        bool speedUp;
    };
    virtual Rules CircleRules() const;
    void SetCircleLoop(bool on);
};

}  // namespace Braxo::Play
