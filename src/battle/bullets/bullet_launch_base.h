// One volley of a launch table: how many bullets, of which kind, in which directions, how fast, how
// they age, turn and spawn children. The merged table shares these records with the data templates
// that hold them, so a write through either is seen by both for the rest of the battle.
#pragma once

#include <string>

#include "engine/particles/particle.h"
#include "engine/reflect/type.h"

namespace Braxo::Play {

class cBulletLaunchBase {
  public:
    std::string m_Name = "name";
    bool m_LaunchAgeCorrection = true;
    float m_LaunchCenterAngle = 0;  // degrees added to the base direction 270
    bool m_SpawnRelative = true;
    bool m_LaunchAimPlayer = true;
    bool m_MaintainAngle = false;
    float m_LaunchRandomAngle = 0;
    float m_LaunchRangeAngle = 0;  // width of the fan, degrees
    int m_BulletNum = 1;
    int m_Kind = 0;  // kind within the launch's bullet type; a shot id for player shots
    int m_Life = 1;
    float m_LaunchSpeed = 10;  // units per second
    float m_SubstantiationTime = 0;
    float m_TimeAfterLaunch = 0;
    float m_AccelValAfterLaunch = 0;
    float m_AccelTimeAfterLaunch = 0;
    float m_RandomAddSpeed = 0;
    float m_TimeChangeDirection = 0;
    bool m_GuidanceSwitch = false;
    float m_TurningTimer = 0;
    float m_TurningRate = 10;     // seconds between two turning steps
    float m_TurningRotation = 0;  // degrees per turning step
    float m_LifeTime = 600;
    bool m_UseSpawn = false;
    int m_SpawnId = -1;  // merged pattern index of the child pattern
    float m_SpawnTime = 0;
    bool m_PierceSwitch = false;
    float m_HitFrequency = 0;
    float m_Power = 100;  // percent
    float m_TurningAddRotation = 0;
    bool m_IgnoreCancelLaunch = false;
    float m_CurveScale = 0;
    float m_CurveCycle = 0;
    ParticleCurve m_Curve;  // no keys: none
    float m_LaserScale = 1;

    // No acceleration, no turning and no child spawn: the bullet flies straight at constant speed.
    bool IsSimple() const {
        return m_AccelValAfterLaunch == 0 && m_TurningRotation == 0 && (!m_UseSpawn || m_SpawnId < 0);
    }
    bool HasCurve() const { return m_CurveCycle > 0 && m_CurveScale != 0 && !m_Curve.keys.empty(); }

    static void describe(Type<cBulletLaunchBase>& type);
};

}  // namespace Braxo::Play
