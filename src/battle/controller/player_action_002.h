// The directional controller of aiming units: the body turns, within a short time, toward the
// nearest target in front; the laser variant picks each volley's target and length in PreShot.
#pragma once

#include <vector>

#include "battle/controller/player_action_base.h"

namespace Braxo::Play {

class mbRotateY;

class mbPlayerAction002 : public mbPlayerActionBase {
    BRAXO_OBJECT(mbPlayerAction002, mbPlayerActionBase)
  public:
    static constexpr int DIRECTION_NUM = 8;
    static constexpr float LAUNCH_POS_SIDE = 3.09f;
    static constexpr float LAUNCH_POS_UP = 4.2f;
    static constexpr float LAUNCH_POS_DOWN = 1.37f;
    static constexpr float OUT_VAL_X_MINUS = -20;
    static constexpr float OUT_VAL_X_PLUS = 20;
    static constexpr float OUT_VAL_Z_PLUS = 26;
    static constexpr float OUT_VAL_Z_MINUS = -20;
    static constexpr float BIG_VAL = 100000;

    float m_MoveTimeMax = 0.15f;
    float m_FrontAngle = 0;
    Vector3 m_FrontPosition;
    bool m_HunterOpr = false;
    float m_moveTime = 0;
    int m_LastIndex = -1;
    Ref<mbRotateY> m_RotY;  // the unit's vertical-axis rotator
    bool m_ForceFront = false;
    bool m_Hunter004 = false;
    bool m_Hunter010 = false;
    Ref<GameObject> m_RotBody;

    void UpdateAngle();
    void CalculatePlayerAngle();
    void CalculatePlayerAngle04();
    void SetLaunchPos(Vector3 eulerAngles);
    float PreShot(Ref<GameObject>& target) override;

    static void describe(Type<mbPlayerAction002>& type);

  protected:
    void onStart() override;
    void onUpdate() override;

  private:
    struct LaserCandidate {
        Ref<GameObject> object;
        Vector3 position;
        float value = 0;
        int order = 0;
    };
    std::vector<LaserCandidate> laserCandidates() const;
};

}  // namespace Braxo::Play
