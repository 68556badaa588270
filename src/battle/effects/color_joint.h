// The colour mixer of one renderer: several effects each own one colour source, and the product
// of the sources is the renderer's "_Color".
#pragma once

#include "engine/base/math.h"
#include "engine/render/renderer.h"
#include "engine/scene/component.h"

namespace Braxo::Play {

class Eff_ColorJoint : public Component {
    BRAXO_OBJECT(Eff_ColorJoint, Component)
  public:
    Color _matColor = Color::white();
    Color _animColor = Color::white();
    Color _barrierColor = Color::white();
    Color _treilMoveColor = Color::white();
    Color _stickyVoltColor = Color::white();
    Color _meteorLine = Color::white();
    Color _effScriptColor = Color::white();
    Ref<Renderer> _renderer;

    static void describe(Type<Eff_ColorJoint>& type);
};

}  // namespace Braxo::Play
