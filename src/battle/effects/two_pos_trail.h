// The ribbon a moving blade, staff or beam leaves behind: two points on the moving object are
// sampled every frame, the history of their midpoints and of the vector between them is smoothed by
// a Catmull-Rom spline, and a mesh of three vertices across and a fixed number of columns along is
// rebuilt after animation in a separate world-space object.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Braxo {
class Material;
class Mesh;
class MeshHolder;
class MeshRenderer;
}  // namespace Braxo

namespace Braxo::Play {

class Eff_MaterialColor;
class Eff_TexAtlasOffset;
class Eff_TwoPosTrail;

// One sample of the two points.
struct Element {
    Vector3 _pointStart, _pointEnd;
    Vector3 Pos() const { return (_pointStart + _pointEnd) * 0.5f; }
};

// A stack of free samples.
class ElementPool {
  public:
    explicit ElementPool(int count);
    Element* Get();
    void Release(Element* element);
    int CountAll() const { return m_CountAll; }
    int CountInactive() const { return static_cast<int>(m_Free.size()); }
    int CountActive() const { return CountAll() - CountInactive(); }

  private:
    std::vector<std::unique_ptr<Element>> m_All;
    std::vector<Element*> m_Free;
    int m_CountAll = 0;
};

class Spline;

class SplineControlPoint {
  public:
    Vector3 Position, Normal;
    int ControlPointIndex = -1;
    int SegmentIndex = -1;
    float Dist = 0;
    Spline* mSpline = nullptr;

    SplineControlPoint* NextControlPoint() const;
    SplineControlPoint* PreviousControlPoint() const;
    Vector3 NextPosition() const;
    Vector3 PreviousPosition() const;
    Vector3 NextNormal() const;
    Vector3 PreviousNormal() const;
    // The next point's next position, starting from this point when it has no next one.
    Vector3 SecondNextPosition() const;
    Vector3 SecondNextNormal() const;
    Vector3 Interpolate(float t) const;
    Vector3 InterpolateNormal(float t) const;
};

class Spline {
  public:
    int _trailLine = 20;  // kept in step with the trail's; nothing reads it

    SplineControlPoint* AddControlPoint(Vector3 position, Vector3 normal);
    void Clear();
    void RefreshSpline();
    // The segment that holds length fraction t and the local fraction within it.
    SplineControlPoint* LenToSegment(float t, float& localF) const;
    Vector3 InterpolateByLen(float t) const;
    Vector3 InterpolateNormalByLen(float t) const;
    static Vector3 CatmulRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t);

    const std::vector<std::unique_ptr<SplineControlPoint>>& ControlPoints() const { return mControlPoints; }
    const std::vector<SplineControlPoint*>& Segments() const { return mSegments; }
    SplineControlPoint* operator[](int index) const;

  private:
    friend class Eff_TwoPosTrail;
    std::vector<std::unique_ptr<SplineControlPoint>> mControlPoints;
    std::vector<SplineControlPoint*> mSegments;
};

class VertexPool;

// One block of vertices and indices in a pool.
struct VertexSegment {
    int VertStart = 0, IndexStart = 0, VertCount = 0, IndexCount = 0;
    VertexPool* Pool = nullptr;
};

class VertexPool {
  public:
    static constexpr int BlockSize = 108;

    std::vector<Vector3> Vertices;
    std::vector<int> Indices;
    std::vector<Vector2> UVs;
    std::vector<Color> Colors;
    bool IndiceChanged = true, ColorChanged = true, UVChanged = true, VertChanged = true;
    Ref<GameObject> trailObj;
    int VertexTotal = 0, VertexUsed = 0, IndexTotal = 0, IndexUsed = 0;
    bool FirstUpdate = true;
    bool VertCountChanged = false;
    float BoundsScheduleTime = 1;
    float ElapsedTime = 0;
    Eff_TwoPosTrail* _owner = nullptr;
    Ref<MeshHolder> _meshFilter;
    Ref<Material> _material;

    VertexPool(Ref<Material> material, Eff_TwoPosTrail& owner);
    VertexSegment GetVertices(int vcount, int icount);
    // Writes what changed into the mesh.
    void LateUpdate(float dt);
    void Destroy();

  private:
    void Grow(int vertices, int indices);
    std::shared_ptr<Mesh> m_Mesh;
};

class Eff_TwoPosTrail final : public Component {
    BRAXO_OBJECT(Eff_TwoPosTrail, Component)
  public:
    bool _trailStrat = true;  // built on the first frame and its head follows the points
    bool _normalChange = false;
    bool _laserChange = false;
    int32_t SortingOrder = 0;
    Ref<GameObject> _pointStart, _pointEnd;
    float _maxTime = 1;
    int32_t _polygon = 60;
    float _fps = 60;
    Ref<Eff_MaterialColor> _eff_MaterialColor;
    std::vector<Color> _attributeColors;
    Ref<Material> _none_attributeMaterial, _flame_attributeMaterial, _aqua_attributeMaterial,
        _breeze_attributeMaterial, _light_attributeMaterial, _dark_attributeMaterial;
    Ref<Material> _myMaterial;
    bool _twoPointUpdate = false;

    // Run-time.
    float mTrailWidth = 0;
    std::vector<Element*> mSnapshotList;
    std::unique_ptr<ElementPool> mElemPool;
    Spline mSpline;
    float mFadeT = 1;
    float mElapsedTime = 0;
    std::unique_ptr<VertexPool> mVertexPool;
    VertexSegment mVertexSegment;
    bool mInited = false;
    Color _myColor = Color::white();
    int32_t MaxFrame = 0;
    int32_t _trailLine = 0;
    Ref<Eff_TexAtlasOffset> _eff_TexAtlasOffset;
    float _startPointPosOld = 0;
    bool _attributeColorStop = false;

    Eff_TwoPosTrail();
    ~Eff_TwoPosTrail() override;

    float UpdateInterval() const { return 1 / _fps; }
    Vector3 CurHeadPos() const;
    // The number of snapshots for a history of `maxTime` at frame time `dt` (1/60 s when it is 0).
    static int32_t MaxFrameFor(float maxTime, float dt);

    void Init();
    void UpdateIndices();
    void UpdateVertex();

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onLateUpdate() override;
    void onDestroy() override;

    static void describe(Type<Eff_TwoPosTrail>& type);

  private:
    void RecordCurElem();
    void RefreshSplinePoints();
    std::shared_ptr<Material> m_OwnCopy;  // keeps the trail's own copy of its material
};

}  // namespace Braxo::Play
