/*
 * Builds a ribbon mesh behind two moving points. Init creates the element pool, the mesh object
 * and a spline with a fixed number of control points. Each onLateUpdate records the current pair
 * of points, copies the snapshots into the spline, samples it at evenly spaced columns of three
 * vertices and uploads the mesh. onUpdate refreshes the width and the head snapshot and hands the
 * atlas scales and offsets to the material. Nothing is recorded or drawn until Init has succeeded,
 * which needs both points.
 */
#include "battle/effects/two_pos_trail.h"

#include <algorithm>
#include <cmath>

#include "battle/effects/effect_kit.h"
#include "battle/effects/material_color.h"
#include "battle/effects/tex_atlas_offset.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace Braxo::Play {

// ---- ElementPool

ElementPool::ElementPool(int count) {
    // m_All owns the elements while m_Free holds plain pointers to the idle ones, so an element
    // lives as long as the pool, whoever is using it.
    for (int i = 0; i < count; ++i) {
        m_All.push_back(std::make_unique<Element>());
        m_Free.push_back(m_All.back().get());
        ++m_CountAll;
    }
}

Element* ElementPool::Get() {
    if (!m_Free.empty()) {
        Element* e = m_Free.back();
        m_Free.pop_back();
        return e;
    }
    // An empty free list makes the pool grow instead of failing.
    m_All.push_back(std::make_unique<Element>());
    ++m_CountAll;
    return m_All.back().get();
}

void ElementPool::Release(Element* element) {
    if (!m_Free.empty() && m_Free.back() == element)
        logError("Internal error. Trying to destroy object that is already released to pool.");
    // The caller must not use the element after this, because the next Get hands out the one
    // released last.
    m_Free.push_back(element);
}

// ---- Spline

SplineControlPoint* SplineControlPoint::NextControlPoint() const {
    const auto& cps = mSpline->ControlPoints();
    const int i = ControlPointIndex + 1;
    // Null past the last control point. The position and normal getters below then fall back on
    // the point's own value, which gives the curve usable neighbours at both ends.
    return i >= 0 && i < static_cast<int>(cps.size()) ? cps[static_cast<size_t>(i)].get() : nullptr;
}

SplineControlPoint* SplineControlPoint::PreviousControlPoint() const {
    const auto& cps = mSpline->ControlPoints();
    const int i = ControlPointIndex - 1;
    return i >= 0 && i < static_cast<int>(cps.size()) ? cps[static_cast<size_t>(i)].get() : nullptr;
}

Vector3 SplineControlPoint::NextPosition() const {
    auto* n = NextControlPoint();
    return n ? n->Position : Position;
}
Vector3 SplineControlPoint::PreviousPosition() const {
    auto* p = PreviousControlPoint();
    return p ? p->Position : Position;
}
Vector3 SplineControlPoint::NextNormal() const {
    auto* n = NextControlPoint();
    return n ? n->Normal : Normal;
}
Vector3 SplineControlPoint::PreviousNormal() const {
    auto* p = PreviousControlPoint();
    return p ? p->Normal : Normal;
}
Vector3 SplineControlPoint::SecondNextPosition() const {
    auto* n = NextControlPoint();
    // If the next point is the last one, its own position is returned; if there is no next point,
    // this point's is.
    return n ? n->NextPosition() : NextPosition();
}
Vector3 SplineControlPoint::SecondNextNormal() const {
    auto* n = NextControlPoint();
    return n ? n->NextNormal() : NextNormal();
}

// Covers the stretch from this point, at t 0, to the next one, at t 1. The outer two positions
// only shape the curve, and t is clamped, so it never runs past the stretch.
Vector3 SplineControlPoint::Interpolate(float t) const {
    return Spline::CatmulRom(PreviousPosition(), Position, NextPosition(), SecondNextPosition(), clamp01(t));
}

Vector3 SplineControlPoint::InterpolateNormal(float t) const {
    return Spline::CatmulRom(PreviousNormal(), Normal, NextNormal(), SecondNextNormal(), clamp01(t));
}

// Points are held by unique_ptr, so the returned pointer stays valid while the list grows, until
// Clear. Each point keeps the address of this spline, which therefore must not move while it has
// points.
SplineControlPoint* Spline::AddControlPoint(Vector3 position, Vector3 normal) {
    auto cp = std::make_unique<SplineControlPoint>();
    cp->Position = position;
    cp->Normal = normal;
    cp->mSpline = this;
    cp->ControlPointIndex = static_cast<int>(mControlPoints.size());
    mControlPoints.push_back(std::move(cp));
    return mControlPoints.back().get();
}

void Spline::Clear() {
    mControlPoints.clear();
    // The segments are plain pointers into the control points, so they have to go together with
    // them.
    mSegments.clear();
}

// Has to run after control points have moved, as the lookups by length use the Dist values stored
// here. A segment is a control point with a successor, so the last point starts none.
void Spline::RefreshSpline() {
    mSegments.clear();
    for (const auto& cp : mControlPoints) {
        if (!cp->NextControlPoint()) continue;
        cp->SegmentIndex = static_cast<int>(mSegments.size());
        mSegments.push_back(cp.get());
    }
    // Dist is the straight-line distance from the first point to the start of the segment. Points
    // at 0, 1 and 3 on a line give two segments with Dist 0 and 1.
    for (size_t i = 0; i < mSegments.size(); ++i)
        mSegments[i]->Dist = i == 0 ? 0.0f
                                    : mSegments[i - 1]->Dist +
                                          (mSegments[i]->Position - mSegments[i - 1]->Position).magnitude();
}

// Indexes segments, not control points, and gives null outside their range.
SplineControlPoint* Spline::operator[](int index) const {
    return index >= 0 && index < static_cast<int>(mSegments.size()) ? mSegments[static_cast<size_t>(index)]
                                                                    : nullptr;
}

SplineControlPoint* Spline::LenToSegment(float t, float& localF) const {
    localF = 0;
    if (mSegments.empty()) return nullptr;
    // The length is measured to the start of the last segment, so t 1 stands for that place.
    const float d = clamp01(t) * mSegments.back()->Dist;
    size_t found = 0;
    while (found < mSegments.size() && mSegments[found]->Dist < d) ++found;
    if (found >= mSegments.size()) found = mSegments.size() - 1;
    if (found == 0) return mSegments[0];
    // The search stops at the first segment starting at or beyond d, so d lies in the one before
    // it. With Dist 0, 1 and 3 and t 0.5, d is 1.5 and the result is segment 1 with localF 0.5 / 2
    // = 0.25.
    SplineControlPoint* seg = mSegments[found - 1];
    const float span = mSegments[found]->Dist - seg->Dist;
    localF = span != 0 ? (d - seg->Dist) / span : 0.0f;
    return seg;
}

Vector3 Spline::InterpolateByLen(float t) const {
    float f = 0;
    auto* seg = LenToSegment(t, f);
    return seg ? seg->Interpolate(f) : Vector3();
}

Vector3 Spline::InterpolateNormalByLen(float t) const {
    float f = 0;
    auto* seg = LenToSegment(t, f);
    return seg ? seg->InterpolateNormal(f) : Vector3();
}

// Catmull-Rom cubic, multiplied out and nested in t. It passes through p1 at t 0 and p2 at t 1;
// values 0, 0, 1, 1 give 0.5 halfway.
Vector3 Spline::CatmulRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    auto one = [t](float a0, float a1, float a2, float a3) {
        return a1 + t * (-0.5f * a0 + 0.5f * a2 +
                         t * ((a0 - 2.5f * a1 + 2 * a2 - 0.5f * a3) +
                              t * (-0.5f * a0 + 1.5f * a1 - 1.5f * a2 + 0.5f * a3)));
    };
    return {one(p0.x, p1.x, p2.x, p3.x), one(p0.y, p1.y, p2.y, p3.y), one(p0.z, p1.z, p2.z, p3.z)};
}

// ---- VertexPool

VertexPool::VertexPool(Ref<Material> material, Eff_TwoPosTrail& owner) : _owner(&owner), _material(material) {
    const std::string name = material ? material->name() : std::string();
    // The mesh gets an object of its own, with no parent set here, because the vertices written
    // later are world positions.
    trailObj = GameObject::create("Trail(material:" + name + ")");
    trailObj->setLayer(owner.gameObject().layer());
    _meshFilter = trailObj->addComponent<MeshHolder>();
    auto renderer = trailObj->addComponent<MeshRenderer>();
    renderer->setSharedMaterial(material);
    // Read once, so the owner's SortingOrder has to be settled before the pool is built.
    renderer->setSortingOrder(owner.SortingOrder);
    m_Mesh = Mesh::create();
    _meshFilter->setSharedMesh(m_Mesh);
    // VertexTotal and IndexTotal have to match the array sizes, because Grow resizes the arrays
    // from them.
    VertexTotal = 4;
    IndexTotal = 6;
    Vertices.assign(4, {});
    UVs.assign(4, {});
    Colors.assign(4, Color::white());
    Indices.assign(6, 0);
}

void VertexPool::Grow(int vertices, int indices) {
    if (vertices > 0) {
        VertexTotal += vertices;
        Vertices.resize(static_cast<size_t>(VertexTotal));
        UVs.resize(static_cast<size_t>(VertexTotal));
        Colors.resize(static_cast<size_t>(VertexTotal), Color::white());
    }
    if (indices > 0) {
        IndexTotal += indices;
        // New indices are 0, and a triangle using one vertex three times has no area, so unused
        // space draws nothing.
        Indices.resize(static_cast<size_t>(IndexTotal), 0);
    }
    IndiceChanged = ColorChanged = UVChanged = VertChanged = true;
    // Makes the next LateUpdate clear the mesh and upload all the arrays, so that old indices
    // never meet a new vertex count.
    VertCountChanged = true;
}

VertexSegment VertexPool::GetVertices(int vcount, int icount) {
    int growV = 0, growI = 0;
    // Grows by the next whole multiple of BlockSize above the request, so one growth is enough for
    // it. An exact fit grows as well.
    if (VertexUsed + vcount >= VertexTotal) growV = (vcount / BlockSize) * BlockSize + BlockSize;
    if (IndexUsed + icount >= IndexTotal) growI = (icount / BlockSize) * BlockSize + BlockSize;
    if (growV || growI) Grow(growV, growI);
    // The segment records where its share starts; the counters then move on, so later segments do
    // not overlap it.
    VertexSegment seg{VertexUsed, IndexUsed, vcount, icount, this};
    VertexUsed += vcount;
    IndexUsed += icount;
    return seg;
}

void VertexPool::LateUpdate(float dt) {
    auto* mesh = m_Mesh.get();
    if (!mesh) return;
    // Clearing comes first, since it empties the mesh; the vertices follow before the triangles
    // that index them. The other arrays are uploaded only when flagged or after a clear.
    if (VertCountChanged) mesh->clear();
    mesh->setVertices(Vertices);
    if (UVChanged || VertCountChanged) mesh->setUvs(UVs);
    if (ColorChanged || VertCountChanged) {
        // The mesh takes colours in the Color32 form, so they are converted on the way.
        std::vector<Color32> colors(Colors.begin(), Colors.end());
        mesh->setColors(std::move(colors));
    }
    if (IndiceChanged || VertCountChanged) {
        std::vector<uint32_t> tris(Indices.begin(), Indices.end());
        mesh->setTriangles(std::move(tris));
    }
    ElapsedTime += dt;
    if (ElapsedTime > BoundsScheduleTime || FirstUpdate) {
        mesh->recalculateBounds();
        ElapsedTime = 0;
    }
    IndiceChanged = ColorChanged = UVChanged = VertChanged = VertCountChanged = false;
}

void VertexPool::Destroy() {
    // The mesh object was created apart from the trail, so it has to be destroyed explicitly.
    if (trailObj) destroy(trailObj);
}

// ---- Eff_TwoPosTrail

Eff_TwoPosTrail::Eff_TwoPosTrail() : _attributeColors(EffectKit::DefaultElementColors()) {}

Eff_TwoPosTrail::~Eff_TwoPosTrail() = default;

// The number of snapshots that covers maxTime with 30 percent to spare: 0.5 seconds at 60 frames a
// second gives about 39. The minimum of 2 leaves RecordCurElem a head entry to insert behind, even
// after it drops the oldest.
int32_t Eff_TwoPosTrail::MaxFrameFor(float maxTime, float dt) {
    // In a pause or a cut-in the frame time is 0; the history is sized for a normal frame then.
    if (dt <= 0) dt = 1.0f / 60.0f;
    return toInt(std::max(maxTime * 1.3f / dt, 2.0f));
}

// The midpoint of the two ends, or the origin when either is missing.
Vector3 Eff_TwoPosTrail::CurHeadPos() const {
    if (!_pointStart || !_pointEnd) return {};
    return (_pointStart->transform().position() + _pointEnd->transform().position()) * 0.5f;
}

void Eff_TwoPosTrail::onCreate() {
    MaxFrame = MaxFrameFor(_maxTime, EffectKit::FrameTime());
    // A ribbon of n strips has n + 1 columns.
    _trailLine = _polygon + 1;
    if (_myMaterial) {
        // onUpdate writes texture scales and offsets into the material, so a copy keeps them from
        // reaching other users of the authored one.
        m_OwnCopy = Material::copy(*_myMaterial);
        _myMaterial = m_OwnCopy;
    }
    _eff_TexAtlasOffset = getComponent<Eff_TexAtlasOffset>();
    // Has to be set before Init, whose VertexPool reads it for the renderer.
    if (_eff_MaterialColor) SortingOrder = _eff_MaterialColor->_orderInLayer;
}

void Eff_TwoPosTrail::onStart() {
    mInited = false;
    // Without this link Init is not called here; onUpdate then does it, provided _trailStrat is
    // off.
    if (!_eff_MaterialColor) return;
    const int element = static_cast<int>(_eff_MaterialColor->_attributeID);
    // The order follows the values of _attributeID, 0 to 5.
    const Ref<Material> slots[6] = {_none_attributeMaterial,  _flame_attributeMaterial,
                                    _aqua_attributeMaterial,  _breeze_attributeMaterial,
                                    _light_attributeMaterial, _dark_attributeMaterial};
    if (element >= 0 && element <= 5 && slots[element]) {
        // Chosen before Init because the renderer gets its material there. An element with its own
        // material keeps white vertices; the others are tinted from _attributeColors.
        _myMaterial = slots[element];
        _attributeColorStop = true;
    }
    Init();
    if (_attributeColorStop || _attributeColors.empty())
        _myColor = Color::white();
    else
        _myColor = _attributeColors[static_cast<size_t>(
            std::clamp(element, 0, static_cast<int>(_attributeColors.size()) - 1))];
    SortingOrder = _eff_MaterialColor->_orderInLayer;
}

void Eff_TwoPosTrail::Init() {
    // The guard lets onUpdate call this every frame; it also retries until both points exist.
    if (mInited || !_pointStart || !_pointEnd) return;
    mElemPool = std::make_unique<ElementPool>(MaxFrame);
    const Vector3 a = _pointStart->transform().position(), b = _pointEnd->transform().position();
    mTrailWidth = (a - b).magnitude();
    mVertexPool = std::make_unique<VertexPool>(_myMaterial, *this);
    // Three vertices for each column and twelve indices for each gap between columns: a _polygon
    // of 10 gives 11 columns, 33 vertices and 120 indices.
    mVertexSegment = mVertexPool->GetVertices(_trailLine * 3, _trailLine * 12 - 12);
    UpdateIndices();
    for (Element* e : mSnapshotList) mElemPool->Release(e);
    mSnapshotList.clear();
    // Two entries from the start, so slot 0 exists for onUpdate to overwrite and for RecordCurElem
    // to insert behind.
    for (int k = 0; k < 2; ++k) {
        Element* e = mElemPool->Get();
        e->_pointStart = a;
        e->_pointEnd = b;
        mSnapshotList.push_back(e);
    }
    mSpline._trailLine = _trailLine;
    mSpline.Clear();
    // The number of control points stays fixed from here on. Those that have no snapshot yet stay
    // at this starting position, so a young trail reaches back to it.
    for (int i = 0; i < MaxFrame; ++i) mSpline.AddControlPoint(CurHeadPos(), a - b);
    mInited = true;
}

// Joins each column to the next with four triangles, two on either side of the middle line.
// _normalChange picks the same triangles with two corners swapped, which turns their front to the
// other side.
void Eff_TwoPosTrail::UpdateIndices() {
    if (!mVertexPool) return;
    auto& idx = mVertexPool->Indices;
    for (int i = 0; i < _trailLine - 1; ++i) {
        // a is the first vertex of this column and b that of the next. For the first gap of a
        // segment starting at 0 they are 0 and 3, and the first plain triangle is 3, 4, 0.
        const int a = mVertexSegment.VertStart + 3 * i, b = a + 3;
        const size_t at = static_cast<size_t>(mVertexSegment.IndexStart + 12 * i);
        const int plain[12] = {b, b + 1, a, b + 1, a + 1, a, b + 1, b + 2, a + 1, b + 2, a + 2, a + 1};
        const int flipped[12] = {b, a, b + 1, b + 1, a, a + 1, b + 1, a + 1, b + 2, b + 2, a + 1, a + 2};
        const int* use = _normalChange ? flipped : plain;
        for (size_t k = 0; k < 12; ++k)
            if (at + k < idx.size()) idx[at + k] = use[k];
    }
    mVertexPool->IndiceChanged = true;
}

void Eff_TwoPosTrail::onUpdate() {
    if (!_pointStart || !_pointEnd) return;
    if (_twoPointUpdate)
        mTrailWidth = (_pointStart->transform().position() - _pointEnd->transform().position()).magnitude();
    if (_trailStrat) {
        if (!mInited) return;
        // Moves the head entry with the points on each frame, even when the interval below has not
        // passed.
        mSnapshotList[0]->_pointStart = _pointStart->transform().position();
        mSnapshotList[0]->_pointEnd = _pointEnd->transform().position();
        mElapsedTime += EffectKit::FrameTime();
        if (mElapsedTime < UpdateInterval()) return;
        // Subtracting keeps the remainder, so the average rate holds: 0.025 elapsed at an interval
        // of 0.02 carries 0.005 over. Returning early delays only the texture settings, as
        // recording happens in onLateUpdate.
        mElapsedTime -= UpdateInterval();
    } else {
        Init();
    }
    auto* atlas = _eff_TexAtlasOffset.get();
    auto* m = _myMaterial.get();
    if (atlas && m) {
        // The property checks keep names that the shader lacks from being set.
        if (m->hasProperty("_MainTex")) {
            m->setTextureScale("_MainTex", atlas->_ext_Scale);
            m->setTextureOffset("_MainTex", atlas->_ext_Offset);
        }
        for (const char* name : {"_DecalTex", "_MaskTex"})
            if (m->hasProperty(name)) {
                m->setTextureScale(name, atlas->_ext_AlphaScale);
                m->setTextureOffset(name, atlas->_ext_AlphaOffset);
            }
    }
}

void Eff_TwoPosTrail::RecordCurElem() {
    Element* e = mElemPool->Get();
    e->_pointStart = _pointStart->transform().position();
    e->_pointEnd = _pointEnd->transform().position();
    // At the limit the oldest entry, at the back, returns to the pool before the new one goes in,
    // so the list never exceeds MaxFrame.
    if (static_cast<int>(mSnapshotList.size()) >= MaxFrame) {
        mElemPool->Release(mSnapshotList.back());
        mSnapshotList.pop_back();
    }
    // Newest first, but behind slot 0, which onUpdate rewrites when _trailStrat is on.
    mSnapshotList.insert(mSnapshotList.begin() + 1, e);
}

void Eff_TwoPosTrail::RefreshSplinePoints() {
    const auto& cps = mSpline.ControlPoints();
    // Stops at the shorter of the two lists; the lengths are then rebuilt because the points have
    // moved.
    for (size_t k = 0; k < mSnapshotList.size() && k < cps.size(); ++k) {
        cps[k]->Position = mSnapshotList[k]->Pos();
        cps[k]->Normal = mSnapshotList[k]->_pointEnd - mSnapshotList[k]->_pointStart;
    }
    mSpline.RefreshSpline();
}

void Eff_TwoPosTrail::UpdateVertex() {
    auto& pool = *mVertexPool;
    const auto& segs = mSpline.Segments();
    const float total = segs.empty() ? 0.0f : segs.back()->Dist;
    // The columns run along the spline in order, so the segment search goes on from the last one.
    size_t found = 0;
    for (int i = 0; i < _trailLine; ++i) {
        // Runs from 0 at the head column to 1 at the last. With 11 columns, column 5 gets 0.5.
        const float c = _trailLine > 1 ? static_cast<float>(i) / static_cast<float>(_trailLine - 1) : 0.0f;
        // mFadeT scales the length that is sampled, so a smaller value pulls the ribbon in towards
        // the head while the column count stays the same.
        const float L = mFadeT * c;
        Vector3 p, n;
        if (!segs.empty()) {
            const float d = clamp01(L) * total;
            while (found < segs.size() && segs[found]->Dist < d) ++found;
            // The same lookup as LenToSegment, including the case of the first segment; a change
            // to one has to be made in the other. Here the search index survives between columns,
            // which works because d never decreases.
            size_t at = std::min(found, segs.size() - 1);
            SplineControlPoint* seg;
            float f = 0;
            if (at == 0) {
                seg = segs[0];
            } else {
                seg = segs[at - 1];
                const float span = segs[at]->Dist - seg->Dist;
                f = span != 0 ? (d - seg->Dist) / span : 0.0f;
            }
            p = seg->Interpolate(f);
            // Normalising keeps the ribbon at mTrailWidth, whatever the distance between the
            // points was when the snapshot was taken.
            n = seg->InterpolateNormal(f).normalized();
        }
        const size_t v = static_cast<size_t>(mVertexSegment.VertStart + 3 * i);
        const Vector3 half = n * (mTrailWidth / 2);
        pool.Vertices[v] = p + half;
        pool.Vertices[v + 1] = p;
        pool.Vertices[v + 2] = p - half;
        for (size_t k = 0; k < 3; ++k) pool.Colors[v + k] = _myColor;
        // The texture runs along the ribbon by column and across it from 0 to 1, with the middle
        // line at 0.5. It uses c and not L, so a shortened ribbon still shows the full texture.
        pool.UVs[v] = {c, 0};
        pool.UVs[v + 1] = {c, 0.5f};
        pool.UVs[v + 2] = {c, 1};
    }
    pool.VertChanged = pool.ColorChanged = pool.UVChanged = true;
}

void Eff_TwoPosTrail::onLateUpdate() {
    // A trail that was never built has nothing to record or draw.
    if (!mInited || !_pointStart || !_pointEnd) return;
    if (_laserChange) {
        const float x = _pointStart->transform().position().x;
        const float d = x - _startPointPosOld;
        // The sign of the x movement picks the winding. Without movement the last choice stays and
        // the indices are not rebuilt.
        if (d > 0 || d < 0) {
            _normalChange = d < 0;
            UpdateIndices();
        }
        _startPointPosOld = x;
    }
    // The order matters: the spline is rebuilt from the new snapshot, the vertices are sampled
    // from the spline, and only then is the mesh uploaded.
    RecordCurElem();
    RefreshSplinePoints();
    UpdateVertex();
    mVertexPool->LateUpdate(EffectKit::FrameTime());
}

void Eff_TwoPosTrail::onDestroy() {
    if (mInited && mVertexPool) mVertexPool->Destroy();
}

// Only the two end points are marked as required; the other links may stay empty, and the code
// above checks the ones it follows. The snapshots, the spline and the mesh are not registered.
void Eff_TwoPosTrail::describe(Type<Eff_TwoPosTrail>& type) {
    using T = Eff_TwoPosTrail;
    type.field("_trailStrat", &T::_trailStrat);
    type.field("_normalChange", &T::_normalChange);
    type.field("_laserChange", &T::_laserChange);
    type.field("SortingOrder", &T::SortingOrder);
    type.link("_pointStart", &T::_pointStart).required();
    type.link("_pointEnd", &T::_pointEnd).required();
    type.field("_maxTime", &T::_maxTime);
    type.field("_polygon", &T::_polygon);
    type.field("_fps", &T::_fps);
    type.link("_eff_MaterialColor", &T::_eff_MaterialColor);
    type.field("_attributeColors", &T::_attributeColors);
    type.link("_none_attributeMaterial", &T::_none_attributeMaterial);
    type.link("_flame_attributeMaterial", &T::_flame_attributeMaterial);
    type.link("_aqua_attributeMaterial", &T::_aqua_attributeMaterial);
    type.link("_breeze_attributeMaterial", &T::_breeze_attributeMaterial);
    type.link("_light_attributeMaterial", &T::_light_attributeMaterial);
    type.link("_dark_attributeMaterial", &T::_dark_attributeMaterial);
    type.link("_myMaterial", &T::_myMaterial);
    type.field("_twoPointUpdate", &T::_twoPointUpdate);
}

}  // namespace Braxo::Play
