/*
 * Looks up the node, the main camera and the billboard child once at start. Each late update then
 * moves the origin to the node, turns it to the target and, last, rebuilds the child's rotation
 * from the camera direction.
 */
#include "battle/effects/wizard_look_at.h"

#include "battle/effects/camera_effects.h"
#include "core/text_util.h"
#include "engine/render/camera.h"

namespace Braxo::Play {

Quaternion Eff_WizardLookAt::Mat2Quat(Vector3 x, Vector3 y, Vector3 z) {
    return Eff_Billboard::Mat2Quat(x, y, z);
}

void Eff_WizardLookAt::onStart() {
    if (Transform* parent = transform().parent())
        _nodeObj = Sys::sFindDeep::FindDeep(parent->gameObject(), _nodeName, false);
    // A linked camera stays in use when there is no main camera at start.
    if (Ref<Camera> camera = Camera::main()) _cam = camera->object();
    if (_originObj)
        if (Transform* bill = _originObj->transform().find("Zpos"))
            _BillObj = Ref<GameObject>(&bill->gameObject());
}

void Eff_WizardLookAt::onLateUpdate() {
    if (_nodeObj && _originObj) _originObj->transform().setPosition(_nodeObj->transform().position());
    // The position is set first, because the look direction is taken from where the origin now
    // stands.
    if (_targetObj && _originObj) _originObj->transform().lookAt(_targetObj->transform().position());
    GameObject* bill = _BillObj.get();
    if (!bill) return;
    Vector3 v, f, r, u;
    if (_cam) {
        v = (_cam->transform().position() - bill->transform().position()).normalized();
        // The child keeps its own forward f; r is square to f and the view direction, so only the
        // roll changes.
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
