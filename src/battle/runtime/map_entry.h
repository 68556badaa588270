// The map of a stage: builds the map from part templates, either as a strip along z (scroll mode)
// or as a grid of columns and rows (timeline mode), and moves it under the fixed camera. Every
// moving battle object asks it how fast the ground moves.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Braxo {
class Camera;
}  // namespace Braxo

namespace Braxo::Play {

class mbFloorNavi;
struct cFloorNavi;

class mbMapEntry final : public Component {
    BRAXO_OBJECT(mbMapEntry, Component)
  public:
    static constexpr float LEFT_POS_X = -20;
    static constexpr float RIGHT_POS_X = 20;
    static constexpr float LINE_POS_Y1 = 0.1f;
    static constexpr int MAP_PART_MAX = 10;
    static constexpr float FORWARD_SIZE = 50;  // length of a strip part without mbMapInfo
    static constexpr int PARTS_SIZE = 100;
    static constexpr int ARRAY_ROOM = 8;
    static constexpr float MAX_SPEED = 100;
    const std::string COLLISION_NAME = "collision";

    int m_Size = 0;  // parts of the strip; rows of the grid
    // Part kind per cell. Grid: column c, row r is element c * m_Size + r; -1 is an empty cell.
    std::vector<int> m_Index;
    int m_MapID = 0;
    float m_StartLine = 0;  // scroll distance, or start time in seconds on a timeline
    float m_EndLine = 100;
    float m_ScrollSpeed = 0.1f;  // units per second
    Ref<GameObject> m_MapRoot;
    bool m_PauseScroll = false;
    bool m_EndScroll = false;
    Ref<Camera> m_MainCamera;
    Vector3 m_StartPos;
    Vector3 m_EndPos;
    float m_Distance = 0;
    float m_LapTime = 0;
    float m_RateSpeed = 0;
    float m_CurrentSpeed = 0;
    int m_MaxMapKind = 0;
    std::vector<Ref<GameObject>> m_PartsOrgs;
    std::vector<Ref<GameObject>> m_PartsObj;
    std::vector<cFloorNavi> m_FloorNavi;  // declared; the map does not use it
    bool m_Loop = false;
    float m_RestartLine = 0;
    bool m_UseTimeLine = false;
    int m_SizeX = 0;             // grid columns
    Vector2 m_StartPosition;     // start x of the map root, and the z offset of its start
    Vector2 m_GridSize{25, 50};  // column width and row length
    Vector2 m_StartSpeed{0, 2.5f};
    Vector3 m_Speed{0, 0, 2.5f};  // the root moves by minus this per second
    bool m_LoadDone = false;      // set by the spawn manager when its loading ends
    Ref<mbFloorNavi> m_Navi;
    bool m_NoShadow = false;
    bool m_isStartDone = false;

    mbMapEntry();
    ~mbMapEntry() override;

    static mbMapEntry* Instance();

    void _Start();
    void CreateMap(bool isNeedUpdateParams, bool fromInspector);
    Vector3 GetSpeed() const;
    void SetSpeed();
    void PauseScroll(bool f);
    static Vector3 MoveDirection(int direction, float speed);
    void ChangeMoveDirection(int direction, float speed, float inTime, float skip);

    const std::vector<Ref<GameObject>>& PartsOrgs() const { return m_PartsOrgs; }
    const std::vector<Ref<GameObject>>& PartsObj() const { return m_PartsObj; }
    float LapTime() const { return m_LapTime; }
    Vector3 StartPos() const { return m_StartPos; }
    bool IsPauseScroll() const { return m_PauseScroll; }

    static void describe(Type<mbMapEntry>& type);

  protected:
    void onUpdate() override;
    void onDestroy() override;

  private:
    Routine ChangeMoveAct(Vector3 nextSpeed, float inTime, float skip);
    Routine CheckShadowAction();
};

}  // namespace Braxo::Play
