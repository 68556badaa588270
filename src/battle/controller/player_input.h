// The touch input of the unit on the field: relative drag movement, taps on the bomb button, the
// unit-change bar and the play area, the pause, and slow play while no finger touches. The input
// state is held once for the battle in class-level fields, shared by whichever unit is on the field.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Braxo {
class Animator;
class Camera;
}  // namespace Braxo

namespace Braxo::Play {

class mbPlayerActionBase;
class mbPlayerMan;

class mbPlayerInput : public Component {
    BRAXO_OBJECT(mbPlayerInput, Component)
  public:
    static constexpr int TAP_NUM = 11;
    static constexpr int MOUSE_ID = 0;
    static constexpr int FINGER_ID = 1;
    static constexpr int COLL_NUM = 8;
    static constexpr float RADIUS_OFFSET = -0.1f;
    static constexpr int SPLASH_ID = 5;

    // Shared state, reset by BeginStage.
    static inline float m_MoveZan = 0;
    static inline int m_CurrentID = -1;
    static inline Vector3 playerPos;
    static inline Vector3 mousePos;
    static inline Vector2 currentPos;
    static inline Vector3 nowPos{-1, 0, 0};
    static inline float m_TapTimer = 0;
    static inline std::vector<float> m_TapTimes;
    static inline std::vector<Vector3> m_TapPos;
    static inline float m_FrontTimer = 0;
    static inline std::vector<Vector3> m_PosHists;
    static inline float m_LastDelta = 0;
    static inline int m_HistIdx = 0;
    static inline float m_HitWallCount = 0;
    static inline float m_HitWallCountSub = 0;
    static inline std::vector<Vector3> m_CollisionPoint;
    static inline std::vector<Vector3> m_CollisionNormal;
    static inline int m_HitCount = 0;
    static inline int m_LastHitCount = 0;
    static inline int m_CacheMap = -1;
    static inline int m_CacheTri = -1;
    static inline float m_DoubleTapTimer = 0;
    static inline bool resolutionAdjustmentHasEnabled = false;
    static inline bool isDisableSlow = false;

    int HIST_NUM = 64;
    int OLD_POS_IDX = 10;
    float STOP_RADIUS = 1;
    std::string STATE_DEAD = "Dead";
    std::string STATE_RESTART = "Restart";
    std::string STATE_SKILL1_START = "Skill01";
    std::string STATE_BOMB_START = "Skill03";
    float m_LeftWall = 0.1f;
    float m_RightWall = 0.9f;
    float m_ForwardWall = 0.9f;
    float m_BackWall = 0.1f;
    float m_MaxSpeed = 100;
    float m_HitWait = 0.1f;
    float m_PlayerRadius = 1.5f;
    float m_InputScale = 1;
    Vector2 m_InputCenter{0.5f, 0.5f};
    float m_TapDecisionTime = 0.15f;
    float m_TapDecisionLength = 0.05f;
    bool m_OnWater = false;
    Vector3 m_WaterPos;
    float m_SpeedRate = 1;
    bool m_ForceButtonDown = false;
    Vector3 m_TargetPos;
    Ref<Animator> m_Anim;
    Ref<mbPlayerActionBase> m_ActionBase;
    Ref<mbPlayerMan> m_PlayerMan;
    bool m_DeadTrigger = false;
    bool m_mouseDown = false;
    bool m_mouseMove = false;
    bool m_SlowMode = false;
    bool m_MoveRelative = false;  // relative finger movement, switched by a developer toggle
    bool m_EscapeKey = false;
    Vector2 inputPos;
    Vector3 checkPos;

    static void BeginStage(Vector3 pos);
    static void EndStage();
    void SetTarget(Vector3 target, float zan);
    static void ResetTap() { m_TapTimer = 0; }
    bool CheckTapRect(Rect r1);
    bool CheckPause();
    // One wall contact of the unit's collider, its normal pointing from the wall toward the unit;
    // `otherIsBox` when the wall's collider is a box.
    void HitWall(Vector3 point, Vector3 normal, bool enter, bool otherIsBox);
    void OnFloorEvent();
    Ref<Animator> Anim() const { return m_Anim; }

    // The movement of one frame, and its helpers.
    void playerMoveRelative();
    void CheckTouch(int& liftID, int& currentID);
    Vector3 GetScaledPos(Vector3 viewportPoint) const;
    float CheckWindEffect();
    Vector3 CheckStaticWindEffect(bool& inWind);
    void CheckVelAngle();
    // Pushes the goal of this frame's step out of the walls last touched, sliding along them.
    void slideAlongWalls(Vector3 start, Vector3& goal);

    Routine IdleSpeedAction();

    static void describe(Type<mbPlayerInput>& type);

  protected:
    void onStart() override;
    void onUpdate() override;
    void onApplicationPause(bool paused) override;

  private:
    void CheckAlive();
    void handleTaps(Rect bombRect, Rect changeRect, Rect playRect, bool doubleTap, float aspect);
    void applyTap(Vector3 point, Rect bombRect, Rect changeRect, Rect playRect, bool doubleTap,
                  bool checkRoster, bool& changed);
    void updateSlowPlay();
    void resetDrag();
    void updateHeading();
    Vector3 viewportOf(Vector3 world) const;
    Vector3 floorUnder(Vector3 viewport) const;
    Ref<Camera> m_Camera;
};

}  // namespace Braxo::Play
