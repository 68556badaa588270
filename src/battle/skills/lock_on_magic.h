// Lock-on and web magic. While the unit is on the field a marker floats ahead of it; every enemy,
// boss part or lockable gimmick that comes inside the marker's area is locked, up to the unit's
// number of locks, a target again and again while the expected damage leaves it alive. Each use
// fires one homing ray per lock, the unused ones fanned out without a target. LockOnMagic locks
// inside a rectangle around the marker; WebMagic, the same class with its own launch bases, inside
// a triangle (the web) that opens forward from the marker.
#pragma once

#include <vector>

#include "battle/skills/player_skill_base.h"
#include "engine/base/math.h"

namespace Braxo {
class Camera;
}

namespace Braxo::Play {

class mbBulletMan;
class mbPlayerMan;

class mbPlayerSkill029 : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill029, mbPlayerSkillBase)
  public:
    static constexpr int SKILL_ID = 31;
    static constexpr float LIFE_TIME = 2;
    static constexpr int LOCK_ON_SLOT_NUM_MAX = 20;
    static constexpr float CURSOR_LIFE = 100000;
    static constexpr float LASER_SPEED = 50;
    static constexpr float FIRING_TIME = 1.5f;  // no new lock is taken for this long after a use
    static constexpr float FLASH_LIFE = 2;

    int LASER_BASE_ID = 34;   // the ray fired per lock
    int CURSOR_BASE_ID = 38;  // the marker that carries the lock area
    int MARKER_BASE_ID = 39;  // the flash at a target when a lock is taken
    int ACTIVE_BASE_ID = 40;  // the cursor that stays on a locked target

    Ref<Camera> m_c1;
    int m_element = 0;  // the unit's element - 1
    int m_LockOnSlotNumMax = 1;
    int m_LockOnSlotNum = 0;
    int m_LockOnNum = 0;
    int m_LastLockOnNum = -1;
    Ref<GameObject> m_CursorObj;
    std::vector<Ref<GameObject>> m_LockOnObjs;
    std::vector<int64_t> m_Damages;
    std::vector<float> m_LockOnTimers;
    std::vector<int> m_LockOnTimes;
    std::vector<Ref<GameObject>> m_LockOnCursorObjs;
    Ref<mbPlayerMan> m_Pman;
    Ref<mbBulletMan> m_Bman;
    bool skillActionBusy = false;
    float aw = 1;  // half sizes of the lock rectangle
    float ah = 1;

    bool IsLockOnMagic() const { return LASER_BASE_ID == 34; }

    // One use: a ray at every lock and the rest fanned out.
    void Launch() override;
    void StartCursor();
    Routine CursorAction();
    Routine BusyAction();
    Routine SkillAction();
    // Tries one lock on t; true once every lock is taken.
    bool CheckLockOn(Transform& t, Vector3 pos, bool useCollider, int64_t health, bool isBoss);
    // Whether t's colliders lie in the lock area (the last one examined decides); tPos is left at
    // the floor point of that collider.
    bool IsInRange(Transform& t, Vector3 pos, Vector3& tPos);
    void DestroyLockon(int i, float lifeTime);

    void onDestroy() override;
    static void describe(Type<mbPlayerSkill029>& type);

    // The number of locks for the unit's value: at least 1, cut, at most 20.
    static int SlotCount(float value);
    // The fan place of the k-th ray of a use of `slots` rays, 0 for the first to 1 for the last; a
    // single ray flies straight ahead.
    static float FanPlace(int k, int slots);
    // The lock area's verdict for one collider (floor point c, radius r) after `before`: the
    // rectangle of half sizes (aw, ah) around the marker point p, or the web of far width w and
    // length h opening forward from it.
    static bool AreaVerdict(bool lockOn, Vector3 p, float aw, float ah, float w, float h, Vector3 c, float r,
                            bool before);

  protected:
    void FirstFrame() override;
    void PerFrame() override;

  private:
    bool Invalid(int i) const;
    void Compact();
    void Search(Vector3 pos);
    void ShowLocks(int count);
    Ref<GameObject> HitTarget(const Ref<GameObject>& target) const;
    Ref<GameObject> LaunchRay(GameObject& unit);
    int UsedSlots() const;
};

class mbPlayerSkill030 final : public mbPlayerSkill029 {
    BRAXO_OBJECT(mbPlayerSkill030, mbPlayerSkill029)
  public:
    static void describe(Type<mbPlayerSkill030>&) {}

  protected:
    void FirstFrame() override;
};

}  // namespace Braxo::Play
