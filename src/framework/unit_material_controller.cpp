/*
 * Fades the renderers under an object and gives them back their recorded colours. setAlpha and
 * resetColor first make sure the renderers and colours are collected, then write to the material
 * copies, matching the two lists by index.
 */
#include "framework/unit_material_controller.h"

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"

namespace Braxo::View {

bool mbUI_UnitMaterialController::checkRendererList() {
    if (m_collected) return true;
    m_rendererList = gameObject().getComponentsInChildren<Renderer>(true);
    m_defaultColorList.clear();
    for (const Ref<Renderer>& renderer : m_rendererList) {
        Ref<Material> shared = renderer ? renderer->sharedMaterial() : Ref<Material>();
        // A missing renderer or material still gets an entry, white, so that index i means the
        // same renderer in both lists.
        m_defaultColorList.push_back(shared ? shared->color() : Color{1, 1, 1, 1});
    }
    m_collected = true;
    return true;
}

void mbUI_UnitMaterialController::setAlpha(float alpha) {
    checkRendererList();
    for (size_t i = 0; i < m_rendererList.size(); ++i) {
        auto* renderer = m_rendererList[i].get();
        if (!renderer || !renderer->sharedMaterial()) continue;
        if (Ref<Material> own = renderer->material()) {
            Color c = own->color();
            // Scales the recorded alpha, not the current one, so calls don't add up: 0.5 recorded
            // and 0.5 passed give 0.25 however often it is set.
            c.a = m_defaultColorList[i].a * alpha;
            own->setColor(c);
        }
    }
}

void mbUI_UnitMaterialController::resetColor() {
    checkRendererList();
    for (size_t i = 0; i < m_rendererList.size(); ++i) {
        auto* renderer = m_rendererList[i].get();
        if (!renderer || !renderer->sharedMaterial()) continue;
        if (Ref<Material> own = renderer->material()) own->setColor(m_defaultColorList[i]);
    }
}

void mbUI_UnitMaterialController::onDestroy() {
    for (const Ref<Renderer>& renderer : gameObject().getComponentsInChildren<Renderer>(true)) {
        auto* r = renderer.get();
        // A material that the renderer does not own may be in use elsewhere and is left alone.
        if (!r || !r->ownsMaterial(0)) continue;
        if (Ref<Material> own = r->sharedMaterial()) destroyImmediate(Ref<Object>(own));
    }
}

}  // namespace Braxo::View
