// What the drawing code shares about the GL ES 3 context, without GL headers: whether there is one,
// the vertex attribute slots every program uses, and program building. Engine-internal.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/property_id.h"

namespace Braxo {
class Material;
class Shader;
class Texture;
}  // namespace Braxo

namespace Braxo::detail {

// Vertex attribute locations, the same in every program.
enum Attribute : uint32_t {
    kAttribPosition = 0,
    kAttribNormal = 1,
    kAttribUv = 2,
    kAttribColor = 3,
    kAttribClip = 4,
    kAttribFlash = 5,
};

// True while a GL ES 3 context is attached to the drawing (see Graphics::attachGpu); objects that own
// GL names only create or delete them then.
bool gpuReady();
void setGpuReady(bool ready);
// Bumped whenever a context is attached, so that objects notice their GL names belong to an old one.
uint32_t gpuGeneration();

// An active uniform of a linked program.
struct UniformSlot {
    std::string name;
    int location = -1;
    uint32_t glType = 0;
    int count = 1;
    // The material property it shows: the one of its name, or for N_ST the texture N's.
    PropertyId property;
    bool textureTransform = false;  // N_ST
};

struct ProgramInfo {
    uint32_t program = 0;
    uint32_t generation = 0;
    std::vector<UniformSlot> uniforms;
    // Locations of the engine's own uniforms (-1 when the program does not use them).
    int model = -1, viewProjection = -1, cameraPosition = -1, lightDirection = -1, lightColor = -1,
        ambient = -1, fogColor = -1, fogRange = -1, time = -1;
};

// Compiles and links a program from GLSL ES 3.00 sources (the "#version" line is added). On failure
// returns 0 and says why.
uint32_t buildProgram(std::string_view vertex, std::string_view fragment, std::string& error);
// Fills `info` with the program's uniforms.
void describeProgram(uint32_t program, ProgramInfo& info);

void deleteTextureName(uint32_t name, uint32_t generation);
void deleteBufferName(uint32_t name, uint32_t generation);
void deleteFramebufferName(uint32_t name, uint32_t generation);
void deleteRenderbufferName(uint32_t name, uint32_t generation);
void deleteProgramName(uint32_t name, uint32_t generation);

// What one draw call drew: its program, material and picture (any may be null), whether it joined
// several draws into one, and how many indices it drew.
struct DrawCallNote {
    const Shader* shader = nullptr;
    const Material* material = nullptr;
    const Texture* texture = nullptr;
    bool joined = false;
    uint32_t indices = 0;
};
// Counts a draw call of the frame being drawn, and tells the watcher what it drew.
void countDrawCall(const DrawCallNote& note);
int& drawCallCounter();
// Told of every draw call while set (the benchmark lists the calls of a frame with it); empty stops.
void setDrawCallWatcher(std::function<void(const DrawCallNote&)> watcher);

}  // namespace Braxo::detail
