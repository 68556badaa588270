// The colour mixer of one renderer: each of several effect components and animations owns one colour
// source; after animation the joint multiplies them and writes the product into the renderer's own
// material colour "_Color", only when it changed.
#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Braxo {
class Renderer;
class Material;
}  // namespace Braxo

namespace Braxo::Play {

class Eff_ColorJoint final : public Component {
    BRAXO_OBJECT(Eff_ColorJoint, Component)
  public:
    Color _matColor = Color::white();        // material source, as a rule the element colour
    Color _animColor = Color::white();       // animation source
    Color _barrierColor = Color::white();    // barrier source (animated only)
    Color _treilMoveColor = Color::white();  // trail-mover source
    Color _stickyVoltColor = Color::white();
    Color _meteorLine = Color::white();      // marker source
    Color _effScriptColor = Color::white();  // effect-script source
    Ref<Renderer> _renderer;
    Ref<Material> mat;  // the renderer's own material, taken on the first frame
    Color mcOld = Color::white();
    Color mc = Color::white();

    // The product of every source.
    Color Product() const;

    void onStart() override;
    void onLateUpdate() override;

    static void describe(Type<Eff_ColorJoint>& type);
};

}  // namespace Braxo::Play
