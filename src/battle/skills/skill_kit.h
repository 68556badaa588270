// What the skill bodies share: the battle's managers, the unit's skill values read safely, the
// skill's launch bases, the cast effect, the tag on the objects a skill launches, and the small
// steps that several bodies repeat (shadow removal, the drone's release look).
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "content/gm_enums.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Braxo::Play {

class cBulletLaunchBase;
class mbBulletBase;
class mbBulletMan;
class mbEntryMan;
class mbLaunchPosition;
class mbPlayerActionBase;
class mbPlayerMan;
class mbSkillInfo;
class mbUIMan;

namespace SkillKit {

// Collision layers the skills place their objects under.
inline constexpr int PLAYER_LAYER = 2;
inline constexpr int PLAYER_SPECIAL_LAYER = 6;
inline constexpr int EFFECT_LAYER = 10;
inline constexpr int PLAYER_LASER_LAYER = 25;
inline constexpr int PLAYER_SHIELD_LAYER = 26;
inline constexpr int SKILL1 = 3;             // the attack type of skill hits
inline constexpr float LASER_LENGTH = 1000;  // the laser length every skill volley passes

inline constexpr float kLeast = 0.01f;          // the least a skill's speed, range or interval is taken as
inline constexpr float kLeastCoolDown = 0.01f;  // seconds
inline constexpr float kPercent = 0.01f;        // a skill value in percent, as a fraction
inline constexpr std::string_view kShadow = "Shadow";              // the child that casts a unit's shadow
inline constexpr std::string_view kShotPosition = "shotPosition";  // the child a drone shoots from
inline constexpr Vector3 kThrowAhead{0, 0, 1};  // the way a thrown skill object leaves the unit

mbBulletMan* bulletMan();
mbPlayerMan* playerMan();
mbEntryMan* entryMan();
mbUIMan* hud();
float frameTime();
bool tutorialPaused();

// Element k of the unit on the field's actionParam; a missing element reads as 0.
float actionParam(std::size_t k);
std::size_t actionParamCount();
// The party index of the unit on the field (0 outside a battle) and its life.
int playIndex();
int64_t unitHP();
// The element of the unit on the field.
GM::eElement unitElement();

// The merged index of launch base k of "ActionSkillBullet", or -1 without bullet manager.
int mergedBase(int k);
// That launch base, or none outside the merged table.
cBulletLaunchBase* launchBase(int k);
// A layer container object of the bullet manager, or none.
Ref<GameObject> layerObject(int layer);
// Ends what runs of launch bases `bases` (offsets of "ActionSkillBullet"): every direct child of
// layer container `layer` whose bullet container is of one of their kinds, base by base.
void destroyContainersOfKind(int layer, std::span<const int> bases);

// One player-shot volley of launch base k at a position (the position launch), attacker the unit
// on the field; none when nothing was launched.
Ref<GameObject> launchAt(Vector3 pos, int k, float offsetAngle, GM::eElement element, int attacker,
                         int attackIndex = SKILL1, std::span<const Vector2> rates = {});
// The same anchored on an object (the transform launch).
Ref<GameObject> launchOn(GameObject& anchor, int k, float offsetAngle, GM::eElement element, int attacker,
                         int attackIndex = SKILL1);
// A launch-shot volley of base k from the positions; the objects it made (none on failure).
std::vector<Ref<GameObject>> launchShot(std::span<const Vector3> positions, int k, GM::eElement element);

// The cast effect: action-skill effect `id` at the unit object, its child, gone after `life`.
Ref<GameObject> showCastEffect(int id, float life);
// The same at and under another object (the hunter's launch effect on the unit controller).
Ref<GameObject> showEffectOn(int id, float life, GameObject& host);

// The point of launch-position object `posId` of the unit, else `fallback`.
Vector3 launchPoint(const mbLaunchPosition* positions, int posId, Vector3 fallback);
// The first component of a type below the object, the object itself included.
template <class T>
Ref<T> first(const Ref<GameObject>& obj) {
    return obj ? obj->getComponentInChildren<T>(true) : Ref<T>();
}

// The object's mbSkillInfo (added when `add` and it has none), owned by the unit on the field and
// hitting as a skill.
Ref<mbSkillInfo> tagSkillInfo(const Ref<GameObject>& obj, bool add);
// Gives every Eff_MaterialColor below the object the element (only the first with `firstOnly`).
void tintElement(const Ref<GameObject>& obj, GM::eElement element, bool firstOnly);
// On maps without shadows, removes the renderers of the objects of that name below `obj`.
void removeShadows(const Ref<GameObject>& obj, std::string_view shadowName);
// The drone's release look: its first child off, its second on.
void releaseLook(const Ref<GameObject>& drone);
// The first animator below the object takes the trigger.
void fireTrigger(const Ref<GameObject>& obj, std::string_view trigger);
// The first descendant of that name, depth first, the object itself included.
Ref<GameObject> findNamed(const Ref<GameObject>& obj, std::string_view name);
// The life a blood skill costs a unit at `hP` of `boostLife` for the rate: none below 2, else the
// share of the maximum life, cut, but never the last point.
int64_t LifeCost(int64_t hP, int64_t boostLife, float rate);
// The unit on the field pays that cost through its controller, as a hit without its voice.
void PayLife(mbPlayerActionBase* action, float rate);
// The uses of a count-limited skill that the unit on the field has made so far, or -1 outside the
// party's slots.
int skillUses();
// The least of those uses after which the unit's cool-down starts (0 outside the party's slots).
int skillUsesMax();
// One more use for the unit on the field, shown on the HUD's skill button.
void countUse();
// A count from a unit value: the value cut toward zero, but at least 1 (also for a value that is
// not a number); a value beyond the range of int counts as its largest.
int CountAtLeastOne(float value);
// A short-lived empty object at `pos` that volleys are anchored on; it goes `life` seconds later.
Ref<GameObject> launchAnchor(std::string_view name, Vector3 pos, float life = 0.1f);

}  // namespace SkillKit
}  // namespace Braxo::Play
