/*
 * Registers the fields of the marker components with their type descriptions; mbEmit::onStart is
 * the one method here that acts on other objects.
 */
#include "battle/effects/markers.h"

#include "engine/particles/particle_system.h"

namespace Braxo::Play {

void mbShader::describe(Type<mbShader>& type) {
    type.link("m_Shader1", &mbShader::m_Shader1);
    type.link("m_Shader2", &mbShader::m_Shader2);
}

void mbElement::describe(Type<mbElement>& type) {
    type.field("m_Element", &mbElement::m_Element);
}

void mbRefer::describe(Type<mbRefer>& type) {
    type.link("m_Target", &mbRefer::m_Target);
    type.field("m_Index", &mbRefer::m_Index);
}

void mbGardenOfThorns::describe(Type<mbGardenOfThorns>& type) {
    type.field("m_HitCount", &mbGardenOfThorns::m_HitCount);
}

// Empty references in the list are skipped, and a system listed twice emits twice.
void mbEmit::onStart() {
    for (auto& system : m_Targets)
        if (system) system->emit(1);
}

void mbEmit::describe(Type<mbEmit>& type) {
    type.field("m_Targets", &mbEmit::m_Targets);
}

}  // namespace Braxo::Play
