// The floor navigation of the map: for every part kind it reads the floor mesh of the part template
// into triangle leaves under a bounding-volume tree, builds the invisible wall obstacles, tracks
// which placed parts are in view, and answers where walking and flying objects may stand and
// where a move that would leave the floor ends.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/collision/collision_info.h"
#include "engine/scene/component.h"

namespace Braxo::Play {

class mbMapEntry;

// One floor triangle: 24 bytes.
struct cFloorLeaf {
    Rect m_AABB;  // on the XZ plane, grown by 0.01 on every side
    int16_t m_Triangle = 0;
    uint8_t m_WalkEdge = 0;
    uint8_t m_FlyEdge = 0;
    Color32 m_Color{255, 255, 255, 255};
};

// The floor of one part kind.
struct cFloorNavi {
    std::vector<cFloorLeaf> m_FloorLeaf;
    int m_LeafNum = 0;
    std::vector<int> m_LeafIndex;
    std::vector<cCollisionNode> m_Nodes;  // node 0 is the root
    std::vector<Vector3> m_Vertices;      // template space
    std::vector<int> m_Triangles;
    int m_NodeIndex = 0;
    int m_NodeNum = 0;
    Ref<GameObject> m_ObstacleObj;
};

class mbFloorNavi final : public Component {
    BRAXO_OBJECT(mbFloorNavi, Component)
  public:
    struct IndexValue {
        int index = 0;
        float value = 0;
        IndexValue() = default;
        IndexValue(int index_, float value_) : index(index_), value(value_) {}
    };
    enum class eCheckType { WALKING_TYPE = 0, FLOATING_TYPE = 1, UNCONDITIONAL_TYPE = 2, WALL_TYPE = 3 };

    static constexpr float NEAR_MAX = 1000000;
    static constexpr int GRID_YR = 16;
    static constexpr float GRID_Y = 0.0625f;
    static constexpr int GRID_XZR = 256;
    static constexpr float GRID_XZ = 0.00390625f;
    static constexpr float ON_THE_LINE = 0.01f;
    static constexpr int MIN_OBJECTS_PER_LEAF = 1;
    static constexpr float XMIN_DEF = -20;
    static constexpr float XMAX_DEF = 20;
    static constexpr float XMIN_TL = -12.584f;
    static constexpr float XMAX_TL = 12.584f;
    static constexpr float ZMIN = -25.02f;
    static constexpr float ZMAX = 25.02f;
    static constexpr float VZMIN = -24.99f;
    static constexpr float VZMAX = 24.99f;

    float XMIN = XMIN_TL;
    float XMAX = XMAX_TL;
    const std::string COLLISION_NAME = "collision";
    std::vector<cFloorNavi> m_FloorNavi;  // by part kind
    int m_MapXMin = 0;
    int m_MapZMin = 0;
    int m_MapXMax = 0;
    int m_MapZMax = 0;
    Rect m_Screen;  // the field seen by the camera on the floor plane
    std::vector<IndexValue> m_Iv;
    std::vector<int> m_StackBuff;
    Ref<mbMapEntry> m_MapEntry;
    std::vector<bool> m_Obstacles;  // per grid cell: an obstacle instance stands for it

    static mbFloorNavi* Instance();

    // ---- building and the visible range (floor_navi.cpp)
    void Init(int num);
    void CheckMap(int id);
    void MakeBVTree(int id, int NodeIndex, int LeafIndex, int numObj);
    void CalcAABB(int id, int idx, int numObj, Rect& aabb);
    void Setup();
    void Rewind();

    // ---- queries (floor_navi_queries.cpp)
    float GetY(int id, int triangle) const;
    bool TestLeaf(int id, int triangle, Vector2 pos, float room) const;
    bool BVHCollision(int id, int idx1, Vector2 pos, eCheckType mode, float room, int& triangle);
    bool GetFloor0(int id, Vector3 pos1, eCheckType mode, float room, int& cacheTri);
    bool GetFloorOne(Vector3 pos1, eCheckType mode, float room, int& cacheMap, int& cacheTri);
    float GetNearest(int id, int idx1, Vector2 pos, float radius, eCheckType mode, int& triangle,
                     Vector3& ansPos);
    float SqDistanceLeaf(int id, int triangle, Vector2 pos, Vector3& pos2) const;
    bool GetNearestFloor(Vector3 pos1, eCheckType mode, float radius, int& cacheMap, int& cacheTri,
                         Vector3& ansPos);
    Vector3 GetFloor(Vector3 pos1, Vector3 pos2, eCheckType mode, float radius, int& cacheMap, int& cacheTri);
    Vector3 CalcTriangleLinePosSpecial(int mapIdx, int triangle, Vector3 pos1, Vector3 pos2) const;
    Vector3 CalcTriangleLinePos(int mapIdx, int triangle, Vector3 pos1, Vector3 pos2) const;
    Color32 GetFloorAttribute(int mapIdx, int triIdx) const;
    static uint32_t ConvVector3ToUint(Vector3 p);
    static Vector3 ConvUintToVector3(uint32_t v);
    static uint64_t Pair(uint32_t a, uint32_t b) { return static_cast<uint64_t>(b) << 32 | a; }

    static void describe(Type<mbFloorNavi>& type);

  protected:
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

  private:
    std::vector<std::shared_ptr<GameObject>> m_ObstacleTemplates;  // keeps the obstacle templates alive

    void buildObstacle(int id);
    void makeDefaultFloor(int id);
    bool partOfCell(int cell, Vector3& partPos, int& kind) const;
    // The floor of a placed part whose triangle index is in range, with the part's position; none
    // for an index out of range.
    const cFloorNavi* floorOfTriangle(int mapIdx, int triangle, Vector3& partPos) const;
    bool cellOverlapsScreen(int cell) const;
    void updateStrip();
    void updateGrid();
    Vector2 localPoint(int cell, Vector3 pos) const;
};

}  // namespace Braxo::Play
