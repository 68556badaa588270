// The state of one shooting routine of the unit: its pattern, its values for this unit, the family
// flags of its shot kind and its sub-frame clock. Shared by the shooting loop and the volley launch.
#pragma once

#include <memory>
#include <vector>

#include "battle/controller/player_action_base.h"

namespace Braxo {
class Camera;
}

namespace Braxo::Play {

class cBulletLaunchPattern;
class cBulletPos;
class cPlayerInformation;
class mbLaunchPosition;

struct mbPlayerActionBase::LaunchWork {
    int idx = -1;
    int bpIdx = 0;
    int selectInterval = 1;
    int selectSpeed = 1;
    int addShotIdx = 0;

    int playIndex = 0;
    int level = 0;
    Ref<Camera> camera;
    cBulletLaunchPattern* pat = nullptr;  // a merged pattern; the merged table lives for the battle
    std::shared_ptr<cPlayerInformation> unit;

    float range1 = 0, range2 = 0, range3 = 0;
    float shotIntervalD = 0, shotInterval2D = 0;
    int shotNumLimitD = 0;
    float shotIntervalBerserk = 0, shotInterval2Berserk = 0;
    int shotNumLimitBerserk = 0;
    float shotInterval = 0, shotInterval2 = 0;
    int shotNumLimit = 0;
    float shotSpeed = 0, shotSpeed2 = 0;
    float addRange = 0, shotRapid = 0, addSpeed = 0;
    int idx1 = 0, idx2 = 1;
    int swidx = 0;

    bool isPear = false, isDoubleLance = false, isTripleThrust = false, isArch = false;
    bool isNightwalkerSaw = false, isIaido = false, isSeparateShot = false;
    bool isNightwalkerStab1 = false, isNightwalkerStab2 = false, isBat = false;

    float subTime = 0, nextTime = 0, nextTime1 = 0;
    int flipIdx = 0;
    float SawTurningPoint = 15;
    int SawBatNum = 3;
    int SawBatCount = 0;
    float SawBatInterval = 0.1f;
    float SawBatIntervalBerserk = 0.1f;
    bool isPearStop = false;

    const std::vector<int>* table = nullptr;
    const std::vector<cBulletPos>* positions = nullptr;
    Ref<mbLaunchPosition> launchPosition;
    float ShotIntervalReduce = 0;
    float FutileStruggleRate = 0;
    Vector3 bodyPos;
    int i = 0;

    Vector3 launchVelocity;
    Ref<GameObject> launchTransform;
    bool shotOver = false;
    float interval = 0;
    int shotNum = 0;

    // Of the current volley.
    Vector3 position;
    Vector3 offset;
    float laserLength = 0;
    Ref<GameObject> target;
    float waitStart = 0;
    int num = 0;
};

}  // namespace Braxo::Play
