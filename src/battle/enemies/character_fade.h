// The character shaders the figures are drawn with, and the fade that the cloak and the alter egos
// play on a figure: its materials swap from the opaque character shader to the transparent one while
// they show less than full opacity, and back once they are whole again.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Braxo::Play {

class mbShader;

// The opaque character shader (the toon shader with its outline) and its transparent twin; the
// renderer's shader library defines both.
inline constexpr const char* CHARA_SHADER_OPAQUE = "Oskerby/Common/Chara/CharaVertexRimShader";
inline constexpr const char* CHARA_SHADER_TRANSPARENT =
    "Oskerby/Common/Chara/CharaVertexRimTransparentShader";

// The names of a figure's two character shaders, and the pair that a shader holder gives.
struct CharacterFade {
    std::string opaque;
    std::string transparent;
    const mbShader* pair = nullptr;

    // Every material of the opaque shader takes the transparent one, unseen (alpha 0).
    void Hide(GameObject& figure) const;
    // Every material shows `alpha` (from `previous`): at 1 the transparent ones take the opaque
    // shader again, and leaving 1 the opaque ones take the transparent shader. The figure's own
    // "Shadow" keeps its shader and fades from its authored opacity.
    void Apply(GameObject& figure, float alpha, float previous) const;
};

}  // namespace Braxo::Play
