// What the bullet containers share: the particle pass (bind the particle system once the first
// launch has filled the buffer, read it, park dead slots, write it back or clear it) and the kit of
// motions read from a launch base (acceleration ramp, turning window, homing step, blink, child
// volleys). Internal to the bullets.
#pragma once

#include <cmath>
#include <span>
#include <string_view>

#include "battle/bullets/bullet_base.h"
#include "battle/bullets/bullet_launch_base.h"
#include "battle/bullets/bullet_launch_pattern.h"

namespace Braxo::Play::BulletKit {

inline constexpr float OUT_X = 20;
inline constexpr float OUT_Z_PLUS = 26;
inline constexpr float OUT_Z_MINUS = -20;
inline constexpr Vector3 PARK{-20, 0, -20};
inline constexpr float ONE_FRAME = 1.0f / 60.0f;

// Binds `system` (or the first particle system under the container) and hands it the buffer's first
// m_EmitNum particles. Bullet systems never emit by themselves.
void Bind(mbBulletBase& c, Ref<ParticleSystem> system = {});
// Reads the live particle set into m_Particles; the count read.
int Read(mbBulletBase& c);
// Writes n particles back when any was live, else empties the container so that its next frame
// finds it empty.
void Finish(mbBulletBase& c, int n, bool anyLive);
// A free slot: no speed, no size, far off the field.
void Park(Particle& p, Vector3 at = PARK);
// The per-second fade of the party's containers: true while the bullet still shows.
bool FadeStep(cBulletWork& w, Particle& p, float amount);

inline float Rad(float degrees) {
    return degrees * kDeg2Rad;
}
inline Vector3 Dir(float degrees) {
    return {std::cos(Rad(degrees)), 0, std::sin(Rad(degrees))};
}
// The angle brought back once: 180 or more loses 360, -180 or less gains 360.
float WrapOnce(float a);
// Turns `angle` toward `target` by at most `step`; false when they already agree.
bool Home(float& angle, float target, float step);
float AngleTo(Vector3 from, Vector3 to);
bool OffField(Vector3 p);

// The acceleration after launch: the speed from `speed` at age t, and whether it applies.
float Accelerate(const cBulletLaunchBase& B, float speed, float t, bool& changed);
// The turning window at age t with a clock step s: false outside it. Inside, `due` says whether a
// turn falls due; the caller then calls EndTurn.
bool TurnWindow(cBulletWork& w, const cBulletLaunchBase& B, float t, float s, bool& due, float& h);
inline void EndTurn(cBulletWork& w, const cBulletLaunchBase& B, float h, bool due) {
    w.m_SubTimer = due ? h + B.m_TurningRate : h;
}
// The turn of one due step: scaled by the frame when the rate is below one frame.
inline float TurnStep(const cBulletLaunchBase& B, float s) {
    return B.m_TurningRate < ONE_FRAME ? s * 60 * B.m_TurningRotation : B.m_TurningRotation;
}
// The blink value at age t, 1 without blinking.
float Blink(const mbBulletBase& c, float t);
// A blinking container's particle takes the blink value at age t as its alpha; without blinking the
// particle keeps its authored colour.
void BlinkAlpha(const mbBulletBase& c, Particle& p, float t);

// A launch base and its child pattern, or none.
const cBulletLaunchBase* BaseOf(int idx);
const cBulletLaunchPattern* ChildPattern(const cBulletLaunchBase& B);
// The unbounded child series of a party or mover bullet: shot k every interval from the pattern's
// start, while the bullet lives and is on screen. With `keepAim`, shot 0 measures the aim and the
// later ones reuse it.
void ChildSeries(mbBulletBase& c, cBulletWork& w, Vector3 at, float t, float dt, bool keepAim);

// The effect look of a bullet, reached by its class name ("Eff_LaserControl"), and its float and
// bool fields by name; nothing when no such look is on the object.
Ref<Component> FindEffect(const GameObject& obj, std::string_view className);
bool SetEffectFloat(Component& effect, std::string_view field, float value);
bool SetEffectBool(Component& effect, std::string_view field, bool value);
bool SetEffectVector3(Component& effect, std::string_view field, Vector3 value);
Vector3 EffectVector3(const Component& effect, std::string_view field);
float EffectFloat(const Component& effect, std::string_view field, float fallback = 0);
bool EffectBool(const Component& effect, std::string_view field);

}  // namespace Braxo::Play::BulletKit
