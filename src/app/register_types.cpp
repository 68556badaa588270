#include "app/register_types.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/controller.h"
#include "engine/assets/asset_types.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particles.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/graphics.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/mask.h"
#include "engine/ui/picture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace Braxo {

namespace {

void registerUiTypes() {
    registerType<RectTransform>();
    registerType<Canvas>();
    registerType<CanvasScaler>();
    registerType<CanvasGroup>();
    registerType<Text>();
    registerType<Picture>();
    registerType<Shadow>();
    registerType<Outline>();
    registerType<Mask>();
    registerType<Button>();
    registerType<Toggle>();
    registerType<ToggleGroup>();
    registerType<Slider>();
    registerType<Scrollbar>();
    registerType<Dropdown>();
    registerType<InputField>();
    registerType<ScrollRect>();
    registerType<EventTrigger>();
    registerType<LayoutElement>();
    registerType<HorizontalLayoutGroup>();
    registerType<VerticalLayoutGroup>();
    registerType<GridLayoutGroup>();
    registerType<ContentSizeFitter>();
}

void registerMotionTypes() {
    registerType<Animator>();
    registerType<AnimationClip>();
    registerType<AnimatorController>();
    registerType<ClipPlayer>();
    registerType<Body>();
    registerType<SphereCollider>();
    registerType<BoxCollider>();
    registerType<CapsuleCollider>();
}

void registerSoundTypes() {
    registerType<AudioClip>();
    registerType<AudioMixer>();
    registerType<AudioMixerGroup>();
    registerType<AudioSource>();
}

}  // namespace

void registerAllTypes() {
    registerType<GameObject>();
    registerType<Component>();
    registerAssetTypes();
    registerRenderTypes();
    registerParticleTypes();
    registerUiTypes();
    registerMotionTypes();
    registerSoundTypes();
}

}  // namespace Braxo
