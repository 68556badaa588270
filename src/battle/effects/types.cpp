/*
 * Gathers the headers of the battle's effect components and hands each class listed below to
 * registerType from the single function registerEffectTypes. That function takes no arguments,
 * tests no conditions and returns nothing, so its whole effect is the sum of its calls. The list
 * carries no details of the classes: a component brings its own static describe, as Eff_Vortex and
 * Eff_WebMagic do, and is only named here. The group comments sort the calls by subject and have
 * no effect at run time.
 */
#include "battle/effects/types.h"

#include "battle/effects/animator_memo.h"
#include "battle/effects/auto_bone.h"
#include "battle/effects/barriers.h"
#include "battle/effects/bomb_effects.h"
#include "battle/effects/camera_effects.h"
#include "battle/effects/change_color.h"
#include "battle/effects/color_joint.h"
#include "battle/effects/combined_mesh.h"
#include "battle/effects/earthquake.h"
#include "battle/effects/effect_helpers.h"
#include "battle/effects/event_receivers.h"
#include "battle/effects/fade_color.h"
#include "battle/effects/flash_color.h"
#include "battle/effects/fog.h"
#include "battle/effects/follow.h"
#include "battle/effects/gimmick_effects.h"
#include "battle/effects/laser_control.h"
#include "battle/effects/lifetime.h"
#include "battle/effects/markers.h"
#include "battle/effects/material_color.h"
#include "battle/effects/particle_helpers.h"
#include "battle/effects/particle_switches.h"
#include "battle/effects/piece_movers.h"
#include "battle/effects/radius_rotation.h"
#include "battle/effects/rotate.h"
#include "battle/effects/scale_up_shots.h"
#include "battle/effects/skill_bullet_effects.h"
#include "battle/effects/skill_effects.h"
#include "battle/effects/tex_atlas_offset.h"
#include "battle/effects/tornado.h"
#include "battle/effects/treil_move.h"
#include "battle/effects/two_pos_trail.h"
#include "battle/effects/vortex.h"
#include "battle/effects/web_magic.h"
#include "battle/effects/will_render.h"
#include "battle/effects/wizard_look_at.h"
#include "engine/reflect/type.h"

namespace Braxo::Play {

// A new component needs two edits here: an include of the header that defines it and one
// registerType call. The class is a template argument, so a misspelt or removed class stops the
// build, whereas a forgotten call compiles without complaint and simply leaves that class out of
// this registration.
void registerEffectTypes() {
    registerType<mbAnimatorMode>();
    registerType<mbAnimatorSpeed>();
    registerType<mbFollow>();
    // Element tinting, atlas animation, trails.
    registerType<Eff_ColorJoint>();
    // Eff_WebMagic, further down, reads its element colour from a linked Eff_MaterialColor and
    // writes tint and alpha into Eff_ColorJoint components, so a change to either of these two
    // types reaches the web effects as well.
    registerType<Eff_MaterialColor>();
    registerType<Eff_TexAtlasOffset>();
    // The trail's header only forward-declares Eff_MaterialColor and Eff_TexAtlasOffset, to which
    // the trail holds references. Their own headers are therefore included above as well, rather
    // than relying on two_pos_trail.h to bring them in.
    registerType<Eff_TwoPosTrail>();
    // Shields.
    registerType<Eff_PlayerBarrier>();
    registerType<Eff_EnemyBarrier>();
    registerType<Eff_ShieldFlash>();
    // Map and monster gimmicks.
    registerType<Eff_AttackMarkArea>();
    registerType<Eff_MineMapGimmick>();
    registerType<Eff_StealthMineMapGimmick>();
    registerType<Eff_GraVeMapGimmick>();
    registerType<Eff_FalseGod>();
    registerType<Eff_EnergyBurst>();
    registerType<Eff_KnockBack>();
    // Growing shots and particle and material helpers.
    registerType<Eff_XScaleUPShot>();
    registerType<Eff_XScaleUPShot2xzPosition>();
    registerType<Eff_XYScaleUPShot>();
    registerType<Eff_YScaleUPShot>();
    registerType<Eff_ParticleScale>();
    registerType<Eff_ShaderHandleTime>();
    registerType<Eff_priorityLayer>();
    registerType<Eff_PlayerMaterialAction>();
    registerType<Eff_SeeObjectDamageColor>();
    // Lasers.
    registerType<Eff_LaserControl>();
    registerType<mbLaserLength>();
    registerType<Eff_LaserCharge>();
    registerType<Eff_LineRendererControl>();
    // Skills, bombs and skill bullets.
    registerType<Eff_MagicSword>();
    registerType<Eff_LockOnMagic>();
    registerType<Eff_LockOnMagicCursor>();
    registerType<Eff_LockOnMagicSub>();
    registerType<Eff_SamuraiShotControl>();
    registerType<Eff_SkillDelayTime>();
    registerType<Eff_SkillStartEffect>();
    registerType<Eff_Saint>();
    registerType<Eff_hujo_messatu>();
    registerType<Eff_CrazyShuriken>();
    registerType<Eff_FireDance>();
    registerType<Eff_Kessammusho>();
    registerType<Eff_Invincible>();
    registerType<Eff_BombFlash>();
    registerType<Eff_MeteorLine>();
    // The capital F in the prefix belongs to the class name. C++ is case-sensitive, so the call
    // must spell it exactly as the class is declared.
    registerType<EFf_AimBomb>();
    registerType<Eff_StickyVolt>();
    registerType<Eff_HuntingDeone>();
    registerType<Eff_BigShuriken>();
    registerType<Eff_BurstScale>();
    // Animator, afterimage and alpha helpers; animation-event receivers; camera helpers.
    registerType<Eff_AnimatorTrigger>();
    registerType<Eff_BossMapEffectColtrol>();
    registerType<Eff_BoundAfterimage>();
    registerType<Eff_SlowField>();
    registerType<mbAlphaControl>();
    registerType<Eff_DistanceSpark>();
    registerType<Eff_DistanceSparkSub>();
    registerType<Eff_AnimationNameParticlePlay>();
    registerType<Eff_ColorChangeEvent>();
    registerType<Eff_EventPertilce>();
    registerType<Eff_EventTrigger>();
    registerType<Eff_ItemControl>();
    registerType<Eff_Billboard>();
    registerType<Eff_CameraDimFade>();
    registerType<Eff_CameraIn>();
    registerType<Eff_Change_Size>();
    // Screen shake
    registerType<mbQuake>();
    registerType<mbEarthquake>();
    registerType<mbEarthquakeEvent>();
    // Colour flashes, fades and changes
    registerType<mbColors>();
    registerType<mbFlashColor>();
    registerType<mbFadeColor>();
    registerType<mbChangeColor>();
    // Following, velocity, fog
    registerType<mbVelocity>();
    registerType<mbFog>();
    // Time control and lifetime
    registerType<mbTimeControl>();
    registerType<mbDestroy>();
    registerType<mbLeave>();
    registerType<mbParticleSystemTime>();
    // Visibility, combined-mesh pieces, markers
    registerType<mbWillRender>();
    registerType<mbCombinedMeshController>();
    registerType<mbDummyMeshFillter>();
    registerType<mbShader>();
    registerType<mbElement>();
    registerType<mbRefer>();
    registerType<mbOlaWandorHave>();
    registerType<mbGardenOfThorns>();
    registerType<mbEmit>();
    // Rotation and effect movers
    registerType<mbRotate>();
    registerType<mbRotateY>();
    registerType<mbRotAnim>();
    registerType<Eff_Rotational_Speed>();
    registerType<Eff_RotationMove>();
    registerType<Eff_Radius_Rotation>();
    registerType<Eff_TreilMove>();
    registerType<Eff_Tornado>();
    // Spring bones
    registerType<Velk::App::cAutoBoneCollider>();
    // The spring-bone classes live outside Braxo::Play, so they are written with their namespace,
    // while the other calls find their classes by ordinary lookup from inside Braxo::Play.
    registerType<Velk::App::cAutoBone>();
    registerType<Velk::App::cAutoBone2>();
    registerType<Velk::App::cAutoBoneWindSource>();
    registerType<Velk::App::cAutoBoneManager>();
    // Piece movers, vortex, lock-on web
    registerType<Eff_UDLR_Translate>();
    registerType<Eff_UIDamageMove>();
    // Besides its fields, Eff_Vortex describes its spawn step Eff_Instantiate as a method. The
    // described names are strings, so renaming a C++ member does not change them.
    registerType<Eff_Vortex>();
    // The three web classes share one header. Eff_WebMagic searches the pieces it instantiates for
    // Eff_WebMagicSub and drives them through their flags. LockOnRing, defined in the same source,
    // has no entry here; its functions work purely on the arguments they are given.
    registerType<Eff_WebMagicSub>();
    registerType<Eff_WebMagic>();
    registerType<Eff_WebMagicShot>();
    registerType<Eff_WizardLookAt>();
    // Particle playback switches and area effects
    registerType<Eff_ParticlePlayTime>();
    registerType<Eff_ParticleSystemTriggerPlay>();
    registerType<Eff_PoisonPuddle>();
    registerType<Eff_SlowMapGimmick>();
}

}  // namespace Braxo::Play
