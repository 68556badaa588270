// The GL state the drawing code sets for a shader and a material, cached so that runs of draws with
// the same material cost one set-up. Engine-internal; no GL headers.
#pragma once

#include <cstdint>

#include "engine/base/math.h"
#include "engine/render/gpu.h"

namespace Braxo {
class Shader;
class Material;
class Texture;
struct ShaderOptions;
}  // namespace Braxo

namespace Braxo::detail {

// What every program may read about the camera and the scene while one camera draws.
struct FrameUniforms {
    Matrix4x4 viewProjection;
    Vector3 cameraPosition;
    Vector3 lightDirection{0.3f, -0.8f, 0.5f};
    Color lightColor{1, 1, 1, 1};
    Color ambient{0.3f, 0.3f, 0.36f, 1};
    Color fogColor{0.5f, 0.5f, 0.6f, 1};
    Vector4 fog;  // start, end, mode (0 off, 1 linear, 2 exponential, 3 exponential squared), density
    float time = 0;
};

// Sets the uniforms that programs read for the frame; draws after it pick them up.
void setFrameUniforms(const FrameUniforms& frame);

// Forgets the cached GL state (after someone else touched GL, or at the start of a frame).
void resetStateCache();
void applyRenderState(const ShaderOptions& options);
// Binds the shader's program with the material's values (the shader's defaults where the material
// has none, or with no material). `mainTexture`, when given, stands in for "_MainTex". Null when the
// program cannot be used.
const ProgramInfo* useMaterial(const Shader& shader, const Material* material,
                               const Texture* mainTexture = nullptr);
// The picture that the shader's sampler `name` reads for the material: `mainTexture` for "_MainTex"
// when given, else the material's own, else the shader's default (white or black).
const Texture* boundTexture(const Shader& shader, const Material* material, const Texture* mainTexture,
                            PropertyId name);
void setModelMatrix(const ProgramInfo& program, const Matrix4x4& model);
// Sets the program's view-projection to something other than the camera's (the 2D batch); the next
// use of the program for a mesh sets the camera's again.
void overrideViewProjection(const ProgramInfo& program, const Matrix4x4& viewProjection);

}  // namespace Braxo::detail
