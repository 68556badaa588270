/*
 * Each frame turns and scales a pivot, then rebuilds a flat band mesh that follows marker objects.
 * onUpdate advances the angle, reads the markers for the start angle and the two radii, and passes
 * the radii to BuildRing, which places its vertices through VectorPos. The start angle travels
 * through the member _pangle, so it has to be set before BuildRing runs. One mesh and its buffers
 * are kept and refilled from frame to frame.
 */
#include "battle/effects/radius_rotation.h"

#include <algorithm>
#include <cmath>

#include "battle/effects/effect_kit.h"
#include "battle/effects/material_color.h"
#include "engine/render/renderer.h"

namespace Braxo::Play {

Eff_Radius_Rotation::Eff_Radius_Rotation() : _attributeColors(Eff_MaterialColor::DefaultAttributeColors()) {}

// The head stays hidden from creation until onStart has moved it out to its distance, so it does
// not show at its old place first.
void Eff_Radius_Rotation::onCreate() {
    if (_yataMeshRenderer) _yataMeshRenderer->setEnabled(false);
}

void Eff_Radius_Rotation::onStart() {
    if (_yataPos) _yataPos->transform().setLocalPosition(Vector3(-_pos_X, 0, 0));
    _mesh = Mesh::create();
    if (_yataMeshRenderer) _yataMeshRenderer->setEnabled(true);
}

// Vertices come in pairs along a spoke: i / 2 is an integer division, so 2j and 2j + 1 share an
// angle and differ in lengh alone. With 360 degrees, 16 splits and _pangle 0, i = 8 is spoke 4, at
// 4 * 22.5 - 90 = 0 degrees, which is the point (lengh, 0, 0).
Vector3 Eff_Radius_Rotation::VectorPos(int i, float lengh) const {
    const int n = std::max(_meshsplit, 1);
    const float theta =
        (_pangle + static_cast<float>(i / 2) * (_meshAngle / static_cast<float>(n)) - 90) * kDeg2Rad;
    return {std::cos(theta) * lengh, 0, std::sin(theta) * lengh};
}

void Eff_Radius_Rotation::ShaderHandOver() {
    Material* m = _material.get();
    if (!m) return;
    m->setVector("_LT", Vector4(-50, 100, 0, 0));
    m->setVector("_RT", Vector4(50, 100, 0, 0));
    m->setVector("_LB", Vector4(-100, 0, 0, 0));
    m->setVector("_RB", Vector4(100, 0, 0, 0));
}

void Eff_Radius_Rotation::BuildRing(float r1, float r2, int element) {
    // Covers a call that comes before onStart has made the mesh.
    if (!_mesh) _mesh = Mesh::create();
    const int n = std::max(_meshsplit, 1);
    // n segments need n + 1 spokes of two vertices: 16 splits give 34 vertices and 96 indices. A
    // full circle does not share its first and last spoke, because they need different u values (0
    // and 1).
    const size_t count = static_cast<size_t>(2 * n + 2);
    _vertices.resize(count);
    for (size_t i = 0; i < count; ++i) _vertices[i] = VectorPos(static_cast<int>(i), i % 2 ? r2 : r1);
    m_Indices.clear();
    m_Indices.reserve(static_cast<size_t>(6 * n));
    vid.clear();
    // Two triangles fill a segment and wind the same way, so both face the same side: j = 0 gives
    // 0, 1, 2 and 1, 3, 2. vid is a signed copy of the list, kept for the registered field.
    for (int j = 0; j < n; ++j) {
        const uint32_t b = static_cast<uint32_t>(2 * j);
        for (uint32_t index : {b, b + 1, b + 2, b + 1, b + 3, b + 2}) {
            m_Indices.push_back(index);
            vid.push_back(static_cast<int32_t>(index));
        }
    }
    m_Uvs.resize(count);
    for (int j = 0; j <= n; ++j) {
        const float u = static_cast<float>(j) / static_cast<float>(n);
        m_Uvs[static_cast<size_t>(2 * j)] = Vector2(u, 1);
        m_Uvs[static_cast<size_t>(2 * j + 1)] = Vector2(u, 0);
    }
    // Element Nothing and anything outside the table show entry 0, as the colour lookup does.
    const Color tint = Eff_MaterialColor::AttributeColor(_attributeColors, element);
    // The blend runs by vertex index, not by spoke, and divides by count, so the last vertex stops
    // just short of the full tint: 33/34 with 16 splits.
    m_VertexColors.resize(count);
    for (size_t j = 0; j < count; ++j)
        m_VertexColors[j] =
            Color32(Color::lerp(Color::white(), tint, static_cast<float>(j) / static_cast<float>(count)));
    // The old triangles go first, as they could point past the end of a vertex list that
    // _meshsplit has made shorter.
    _mesh->clear();
    _mesh->setVertices(_vertices);
    _mesh->setUvs(m_Uvs);
    _mesh->setColors(m_VertexColors);
    _mesh->setTriangles(m_Indices);
}

void Eff_Radius_Rotation::onUpdate() {
    const float dt = EffectKit::FrameTime();
    _time += dt * _pow;
    if (_rotObj) _rotObj->transform().setLocalEulerAngles(Vector3(0, _time, 0));
    // Full size is reached after 180 degrees of turning, whatever the speed: _pow = 360 adds 2 per
    // second and takes half a second.
    if (_fadeScaleTime < 1)
        _fadeScaleTime += dt * _pow / 180;
    else
        _fadeScaleTime = 1;
    if (_rotObj) _rotObj->transform().setLocalScale(Vector3::one() * _fadeScaleTime);
    if (_fadeOut) {
        // A fade time of zero or less takes off the whole 1 at once, so the head vanishes in one
        // frame. The floor at 0 in the scale below keeps a later negative value from mirroring the
        // head.
        _fadeYataScaleTime -= _fadeOutTime > 0 ? dt / _fadeOutTime : 1.0f;
        if (_yataPos) _yataPos->transform().setLocalScale(Vector3(std::max(_fadeYataScaleTime, 0.0f), 1, 1));
    }
    float r1 = 0, r2 = 0;
    // The angle is measured from the local y axis, with the sign turned round: a marker at local
    // (1, 0) gives -90. Without _point1 the angle keeps its last value and r1 stays 0, so the band
    // reaches in to the centre.
    if (_point1) {
        const Vector3 local = _point1->transform().localPosition();
        _pangle = -std::atan2(local.x, local.y) * 57.29578f;
        if (_point0) r1 = Vector3::distance(_point1->transform().position(), _point0->transform().position());
    }
    if (_point2 && _point0)
        r2 = Vector3::distance(_point2->transform().position(), _point0->transform().position());
    const int element = _effMaterialColor ? static_cast<int>(_effMaterialColor->_attributeID) : 0;
    BuildRing(r1, r2, element);
    if (_meshObj) _meshObj->setSharedMesh(Ref<Mesh>(_mesh));
}

void Eff_Radius_Rotation::describe(Type<Eff_Radius_Rotation>& type) {
    type.field("_pos_X", &Eff_Radius_Rotation::_pos_X);
    type.field("_pow", &Eff_Radius_Rotation::_pow);
    type.field("_fadeOut", &Eff_Radius_Rotation::_fadeOut);
    type.link("_point1", &Eff_Radius_Rotation::_point1);
    type.link("_point2", &Eff_Radius_Rotation::_point2);
    type.field("_meshAngle", &Eff_Radius_Rotation::_meshAngle);
    type.field("_meshsplit", &Eff_Radius_Rotation::_meshsplit);
    type.field("_fadeOutTime", &Eff_Radius_Rotation::_fadeOutTime);
    type.link("_meshObj", &Eff_Radius_Rotation::_meshObj);
    type.link("_yataPos", &Eff_Radius_Rotation::_yataPos);
    type.link("_rotObj", &Eff_Radius_Rotation::_rotObj);
    type.link("_point0", &Eff_Radius_Rotation::_point0);
    type.field("_vertices", &Eff_Radius_Rotation::_vertices);
    type.field("vid", &Eff_Radius_Rotation::vid);
    type.link("_material", &Eff_Radius_Rotation::_material);
    type.link("_yataMeshRenderer", &Eff_Radius_Rotation::_yataMeshRenderer);
    type.link("_effMaterialColor", &Eff_Radius_Rotation::_effMaterialColor);
    type.field("_attributeColors", &Eff_Radius_Rotation::_attributeColors);
    type.field("_time", &Eff_Radius_Rotation::_time);
    type.field("_pangle", &Eff_Radius_Rotation::_pangle);
    type.field("_fadeScaleTime", &Eff_Radius_Rotation::_fadeScaleTime);
    type.field("_fadeYataScaleTime", &Eff_Radius_Rotation::_fadeYataScaleTime);
    type.method("ShaderHandOver", &Eff_Radius_Rotation::ShaderHandOver);
}

}  // namespace Braxo::Play
