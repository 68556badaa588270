#include "battle/effects/wizard_look_at.h"

#include <cmath>

#include "core/text_util.h"
#include "engine/render/camera.h"

namespace Braxo::Play {

Quaternion Eff_WizardLookAt::Mat2Quat(Vector3 m1, Vector3 m2, Vector3 m3) {
    // m[row][column] = column's component; the columns are the three axes.
    const float m00 = m1.x, m10 = m1.y, m20 = m1.z;
    const float m01 = m2.x, m11 = m2.y, m21 = m2.z;
    const float m02 = m3.x, m12 = m3.y, m22 = m3.z;
    const float e[4] = {m00 - m11 - m22 + 1, -m00 + m11 - m22 + 1, -m00 - m11 + m22 + 1, m00 + m11 + m22 + 1};
    int largest = 0;
    for (int i = 1; i < 4; ++i)
        if (e[i] > e[largest]) largest = i;
    if (e[largest] < 0) return Quaternion::identity();
    const float v = std::sqrt(e[largest]) * 0.5f;
    const float k = 0.25f / v;
    switch (largest) {
        case 0:
            return {v, (m01 + m10) * k, (m02 + m20) * k, (m21 - m12) * k};
        case 1:
            return {(m01 + m10) * k, v, (m12 + m21) * k, (m02 - m20) * k};
        case 2:
            return {(m02 + m20) * k, (m12 + m21) * k, v, (m10 - m01) * k};
        default:
            return {(m21 - m12) * k, (m02 - m20) * k, (m10 - m01) * k, v};
    }
}

void Eff_WizardLookAt::onStart() {
    if (Transform* parent = transform().parent())
        _nodeObj = Sys::sFindDeep::FindDeep(parent->gameObject(), _nodeName, false);
    if (Ref<Camera> camera = Camera::main()) _cam = camera->object();
    if (_originObj)
        if (Transform* bill = _originObj->transform().find("Zpos"))
            _BillObj = Ref<GameObject>(&bill->gameObject());
}

void Eff_WizardLookAt::onLateUpdate() {
    if (_nodeObj && _originObj) _originObj->transform().setPosition(_nodeObj->transform().position());
    if (_targetObj && _originObj) _originObj->transform().lookAt(_targetObj->transform().position());
    GameObject* bill = _BillObj.get();
    if (!bill) return;
    Vector3 v, f, r, u;
    if (_cam) {
        v = (_cam->transform().position() - bill->transform().position()).normalized();
        f = bill->transform().forward().normalized();
        r = Vector3::cross(v, f).normalized();
        u = Vector3::cross(f, r).normalized();
    }
    const Quaternion q = Mat2Quat(r, u, f);
    bill->transform().setRotation(q.normalized());
}

void Eff_WizardLookAt::describe(Type<Eff_WizardLookAt>& type) {
    type.field("_nodeName", &Eff_WizardLookAt::_nodeName);
    type.link("_originObj", &Eff_WizardLookAt::_originObj);
    type.link("_targetObj", &Eff_WizardLookAt::_targetObj);
    type.link("_cam", &Eff_WizardLookAt::_cam);
    type.link("_BillObj", &Eff_WizardLookAt::_BillObj);
    type.link("_nodeObj", &Eff_WizardLookAt::_nodeObj);
}

}  // namespace Braxo::Play
