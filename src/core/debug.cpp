/*
 * Carries log lines to the platform's writer, draws debug lines in the scene, turns values into
 * text for the log and measures the frame rate. Messages from cDebug and cLog end in cLog::print,
 * the one place that drops or formats a line before the writer gets it. DrawLine builds a
 * short-lived scene object for each line and needs a running engine. cMeasureFps keeps its own
 * clock mark and ring of samples, and relies on one Update call per frame.
 */
#include "core/debug.h"

#include "core/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/base/debugger.h"
#include "engine/base/log.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

namespace Braxo::Sys {
namespace {

// None would fall into the default and come out as Error, but print() drops it before asking for
// the engine's level.
LogLevel engineLevel(cLog::eLevel level) {
    switch (level) {
        case cLog::eLevel::Verbose:
            return LogLevel::Verbose;
        case cLog::eLevel::Debug:
            return LogLevel::Debug;
        case cLog::eLevel::Info:
            return LogLevel::Info;
        case cLog::eLevel::Warning:
            return LogLevel::Warning;
        default:
            return LogLevel::Error;
    }
}

float realSeconds() {
    return Engine::exists() ? static_cast<float>(gameTime().realtimeSinceStartup()) : 0.0f;
}

// Debug lines are thin enough to read as lines at battle distances.
constexpr float kDebugLineWidth = 0.05f;

// Drawn over everything: no depth test, after the transparent queue. Made once the drawing has
// its shader programs; until then a line is drawn like any other.
Ref<Material> lineOnTopMaterial() {
    // Kept for the life of the process once made. A failed shader leaves it null, so the next call
    // tries again.
    static std::shared_ptr<Material> material;
    if (!material) {
        ShaderOptions options;
        options.program = "unlit";
        options.blend = BlendMode::Alpha;
        options.zWrite = false;
        options.zTest = false;
        options.cull = CullMode::Off;
        options.queue = kOverlayQueue - 1;
        Ref<Shader> shader = Shader::find("Braxo/Debug Line On Top");
        if (!shader) shader = Shader::define("Braxo/Debug Line On Top", options);
        if (!shader) return {};
        material = Material::create(shader);
        material->setName("Debug Line On Top");
    }
    return material;
}

}  // namespace

void cLog::print(eLevel level, std::string_view format, std::span<const FormatArg> values) {
    const int index = static_cast<int>(level);
    // The bounds check drops None, whose value is -1, and values past the last entry of Method.
    if (!plugin || index < 0 || index >= static_cast<int>(std::size(Method))) return;
    if (values.empty()) {
        plugin(engineLevel(level), format);
    } else {
        plugin(engineLevel(level), formatList(format, values));
    }
}

void cDebug::LogException(const std::exception& exception, std::string_view where) {
    LogException(std::string_view(exception.what()), where);
}

void cDebug::LogException(std::string_view message, std::string_view where) {
    // The finished text goes to LogError, which does not format again, so braces inside an
    // exception's message come out unchanged.
    LogError(Braxo::format("{0}\n{1}", message, where));
}

void cDebug::Assert(bool condition, std::string_view message) {
    if (!condition) LogError(std::string("Asserts:").append(message));
}

bool cDebug::isDebugBuild() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

void cDebug::Break() {
    debugBreak();
}

void cDebug::DrawLine(Vector3 start, Vector3 end, Color color, float duration, bool depthTest) {
    if (!Engine::exists()) return;
    auto line = GameObject::create("DebugLine");
    auto renderer = line->addComponent<LineRenderer>();
    renderer->setPositions({start, end});
    renderer->setWidth(kDebugLineWidth, kDebugLineWidth);
    renderer->setColors(color, color);
    // Without the on-top material the line keeps the renderer's own one and is still drawn.
    if (!depthTest)
        if (auto onTop = lineOnTopMaterial()) renderer->setSharedMaterial(onTop);
    if (duration > 0) {
        destroy(line, duration);
    } else {
        // Gone at the start of the next frame, after this one has drawn it.
        Engine::current().post([line] { destroy(line); });
    }
}

void cDebug::DrawRay(Vector3 start, Vector3 direction, Color color, float duration, bool depthTest) {
    DrawLine(start, start + direction, color, duration, depthTest);
}

std::string cDump::ToString(const AnimatorStateInfo& state) {
    std::string text;
    text += " len:" + toString(state.length);
    text += " loop:" + toString(state.loop);
    text += " mTime:" + toString(state.normalizedTime);
    text += " sHash:" + std::to_string(state.shortNameHash);
    text += " speed:" + toString(state.speed);
    text += " speedMultiplier:" + toString(state.speedMultiplier);
    text += " tagHash:" + std::to_string(state.tagHash);
    return text;
}

// An object named "Hero" of class GameObject gives "Hero (GameObject)". In a list, a null second
// item after it gives "Length:2[Hero (GameObject),]".
std::string cDump::textOf(const Object* object) {
    if (!object) return {};
    std::string text = object->name();
    text += " (";
    text += object->type().shortName();
    text += ")";
    return text;
}

std::string cDump::ToString(const std::vector<Ref<Object>>* items) {
    if (!items) return std::string(ARG_IS_NULL);
    std::string text = "Length:" + std::to_string(items->size()) + "[";
    for (size_t i = 0; i < items->size(); ++i) {
        if (i > 0) text += ",";
        text += textOf((*items)[i].get());
    }
    return text + "]";
}

// The numbers 3 and 5 give "Length:2[3,5]"; an empty list gives "Length:0[]", which keeps it apart
// from a null one.
std::string cDump::ToString(const std::vector<int>* numbers) {
    if (!numbers) return std::string(ARG_IS_NULL);
    std::string text = "Length:" + std::to_string(numbers->size()) + "[";
    for (size_t i = 0; i < numbers->size(); ++i) {
        if (i > 0) text += ",";
        text += std::to_string((*numbers)[i]);
    }
    return text + "]";
}

std::string cDump::ToString(const std::vector<std::string>* texts) {
    if (!texts) return std::string(ARG_IS_NULL);
    std::string text = "Length:" + std::to_string(texts->size()) + "\n";
    for (const auto& item : *texts) text += item + "\n";
    return text;
}

// Until enough samples are in, FPS() returns the target frame rate, or 100 when the target is
// negative.
cMeasureFps::cMeasureFps(float measureInterval) : m_measureInterval(measureInterval) {
    m_oldTime = realSeconds();
    const int target = cSys::targetFrameRate();
    m_FPS = target < 0 ? 100.0f : static_cast<float>(target);
}

void cMeasureFps::Update() {
    ++m_frameCount;
    const float now = realSeconds();
    const float elapsed = now - m_oldTime;
    if (elapsed < m_measureInterval) return;
    const int slot = (m_rateIndex + 1) % RATE_SIZE;
    // Dividing by the time that really passed, not by the interval, keeps a late sample right: 33
    // frames in 0.55 seconds give 60.
    const float sample = static_cast<float>(m_frameCount) / elapsed;
    // The running sum takes in the new sample and gives up the one it replaces. Slots start at 0,
    // so the sum also holds while the ring is filling.
    m_rateAmount += sample - m_rate[slot];
    m_rate[slot] = sample;
    if (m_rateSize >= RATE_SIZE) {
        // The factor is one over RATE_SIZE, so the two must change together. The first eight
        // samples only fill the ring; the ninth is the first to publish an average.
        m_FPS = m_rateAmount * 0.125f;
    } else {
        ++m_rateSize;
    }
    m_oldTime = now;
    m_frameCount = 0;
    m_rateIndex = slot;
}

}  // namespace Braxo::Sys
