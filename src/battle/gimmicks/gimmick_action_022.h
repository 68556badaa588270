// Rotating-saw wall (map gimmick 22): a wall segment that slides in from a screen edge and moves between
// three positions, carrying a spinning saw that hurts the unit and cuts through enemies and gimmicks.
// Its pillars become obstacles of their own. The approaching wall (23) is the same without the saw.
#pragma once

#include "battle/gimmicks/gimmick_action_base.h"

namespace Braxo::Play {

class mbGimmickAction022 : public mbGimmickActionBase {
    BRAXO_OBJECT(mbGimmickAction022, mbGimmickActionBase)
  public:
    static constexpr float SCREEN_LEFT_X = 0;
    static constexpr float SCREEN_CENTER_X = 0.5f;
    static constexpr float SCREEN_RIGHT_X = 1;
    static constexpr float SCREEN_TOP_Y = 0.95f;
    static constexpr float SCREEN_BOTTOM_Y = -0.1f;
    static constexpr float WORLD_TO_VIEW_X = 0.05f;

    std::vector<float> m_WallPos{0, 1, 10};  // initial, A, B in record units
    std::vector<float> m_Width{0, 1, 10};    // the same as local z offsets, world units
    std::vector<float> m_Wait{1, 1, 1};
    float m_WallSpeed = 1;
    int m_WallDirection = 0;
    int m_LoopNum = 1;
    int m_Znum = 1;
    Ref<GameObject> m_SawObj;
    Ref<GameObject> m_PosObj;
    Ref<GameObject> m_EntryObj;
    bool m_SawObjOn = false;
    bool m_Moving = false;
    static inline bool m_MovingAll = false;  // the moving-wall loop plays, for all walls
    Vector3 m_OffsetPos;

    void SetParams(const std::vector<float>& vals) override;
    void HitPlayer(Ref<GameObject> obj) override;
    void onUpdate() override;
    void onDestroy() override;

    void SetParamSub(int offset, const std::vector<float>& vals, bool removeSaw);
    void StartMoveAction();
    Routine MoveAction();
    void KeepSawOnWall();

    static void describe(Type<mbGimmickAction022>& type);

  private:
    void PlaceOnScreenEdge();
    void ExtendAlong();
    void SeparatePillars();
    void SeparateSaw();
    static std::vector<mbGimmickAction022*> WallsInLayer();
    Routine MoveBetween(int from, int to);
    Routine HoldFor(float seconds);
    void UpdateMovingSe();
};

}  // namespace Braxo::Play
