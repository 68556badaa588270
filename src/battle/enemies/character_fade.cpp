/*
 * Fades a figure by walking its renderers' materials, swapping shaders by name and writing the
 * alpha into their color. Hide and Apply share one walk, which handles the shadow itself and
 * passes the other materials to a visitor. Without a shader pair the alpha is still written, but
 * no shader changes.
 */
#include "battle/enemies/character_fade.h"

#include "battle/effects/markers.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/render/shape.h"

namespace Braxo::Play {

namespace {

void setFadeAlpha(Material& material, float alpha) {
    Color c = material.color("_Color");
    c.a = alpha;
    material.setColor("_Color", c);
}

// The figure's materials but those of its own "Shadow", whose disc instead shows its authored
// opacity times the figure's.
template <class Visit>
void eachMaterial(GameObject& figure, float alpha, Visit visit) {
    for (const auto& renderer : figure.getComponentsInChildren<Renderer>(true)) {
        if (renderer->gameObject().name() == "Shadow") {
            auto shape = renderer->gameObject().getComponent<Shape>();
            // Worked out from the shape's own color at each call, so repeated fades do not
            // compound: an authored 0.5 at alpha 0.5 gives 0.25.
            for (const auto& material : renderer->materials())
                if (material && shape) setFadeAlpha(*material, shape->color().a * alpha);
            continue;
        }
        for (const auto& material : renderer->materials())
            if (material) visit(*material, material->shader() ? material->shader()->name() : std::string());
    }
}

}  // namespace

void CharacterFade::Hide(GameObject& figure) const {
    eachMaterial(figure, 0, [&](Material& material, const std::string& shader) {
        if (shader != opaque) return;
        if (pair && pair->m_Shader2) material.setShader(pair->m_Shader2);
        setFadeAlpha(material, 0);
    });
}

void CharacterFade::Apply(GameObject& figure, float alpha, float previous) const {
    eachMaterial(figure, alpha, [&](Material& material, const std::string& shader) {
        // The test is for exactly 1, so a fade that ends at 0.99 keeps the transparent shader.
        if (alpha == 1 && shader == transparent) {
            if (pair && pair->m_Shader1) material.setShader(pair->m_Shader1);
        } else if (previous == 1 && shader == opaque) {
            if (pair && pair->m_Shader2) material.setShader(pair->m_Shader2);
        }
        setFadeAlpha(material, alpha);
    });
}

}  // namespace Braxo::Play
