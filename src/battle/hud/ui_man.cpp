// The HUD manager's start-up, per-frame refresh and end, the layout switch, the projection into the
// HUD grid and the effects-off rule.
#include "battle/hud/ui_man.h"

#include <cctype>

#include "battle/bullets/bullet_base.h"
#include "battle/bullets/bullet_bundle_29.h"
#include "battle/bullets/bullet_man.h"
#include "battle/collision/collision_man.h"
#include "battle/collision/info.h"
#include "battle/hud/hud_util.h"
#include "battle/hud/ui_combo.h"
#include "battle/party/calc.h"
#include "battle/party/player_information.h"
#include "battle/party/player_man.h"
#include "battle/runtime/entry_man.h"
#include "content/asset_holders.h"
#include "content/icon_classes.h"
#include "content/resources.h"
#include "core/debug.h"
#include "core/game_enums.h"
#include "core/game_setting.h"
#include "core/text_util.h"
#include "engine/assets/asset_store.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/picture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "server/global_value.h"

namespace Braxo::Play {

using GM::eStageCategory;

namespace {

// The constructor copies these into m_EffectOffShadowLayer, which UpdateEffectOff walks when the
// effects setting changes.
constexpr eCollisionLayer kEffectOffShadowLayers[] = {
    eCollisionLayer::ENEMY,      eCollisionLayer::PLAYER, eCollisionLayer::MAP_GIMMICK,
    eCollisionLayer::ITEM,       eCollisionLayer::EFFECT, eCollisionLayer::DAMAGE_OBSTACLE,
    eCollisionLayer::TOMB_STONE,
};

constexpr eCollisionLayer kTimeStopLayers[] = {
    eCollisionLayer::ENEMY,        eCollisionLayer::MAP_GIMMICK,      eCollisionLayer::MONSTER_GIMMICK,
    eCollisionLayer::ENEMY_LASER,  eCollisionLayer::DAMAGE_OBSTACLE,  eCollisionLayer::DAMAGE_FLOOR,
    eCollisionLayer::PAIN_TRAIL,   eCollisionLayer::ENERGY_EXPLOSION, eCollisionLayer::OGRE,
    eCollisionLayer::ROTATING_SAW, eCollisionLayer::EFFECT,           eCollisionLayer::BURNING_FIRE,
};

// The layers whose unit shots stop taking new volleys when berserk ends (also cleared before a bomb).
constexpr eCollisionLayer kSkillObjLayers[] = {
    eCollisionLayer::PLAYER_BULLET,     eCollisionLayer::PLAYER_SPECIAL, eCollisionLayer::SHOCK_CHAIN,
    eCollisionLayer::PLAYER_LASER,      eCollisionLayer::PLAYER_LASER2,  eCollisionLayer::PLAYER_SHIELD,
    eCollisionLayer::PAIR_ANNIHILATION,
};

// Places of the bomb button's and the unit icons' parents in the reversed layout; in the normal
// one ChangeLayout puts both at the origin.
constexpr Vector3 kReversedBombPos{402.6f, 0, 0};
constexpr Vector3 kReversedIconPos{-172.5f, 0, 0};
// Only this many digits after "Item" make up the kind; whatever follows them is ignored.
constexpr int kItemKindDigits = 3;
// One bit of m_ClassLevel, added by markBerserkShots without disturbing the other bits.
constexpr int kRetiredByBerserk = 0x20;

Ref<GameObject> loadTemplate(std::string_view path) {
    // With neither source of assets running, the result is an empty reference and the loader is
    // not called, so a template made this way has to be tested before use.
    if (!Sys::cResources::exists() && !AssetStore::exists()) return {};
    return Sys::cPlayAsset::Load<GameObject>(path);
}

// The whole number that `text` holds, or nothing when it holds anything else.
std::optional<int> wholeNumber(std::string_view text) {
    // Nine digits at most keep the value inside a 32-bit int: 999999999 still fits, while ten
    // digits could overflow.
    if (text.empty() || text.size() > 9) return std::nullopt;
    int value = 0;
    for (char c : text) {
        // The cast is needed because isdigit is undefined for negative values, which a plain char
        // outside ASCII can have.
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// Changes only the enabled flag of renderers whose object's name the predicate accepts; the others
// keep their state, and no object is activated or deactivated.
void setRenderers(GameObject& obj, bool on, const std::function<bool(std::string_view)>& chosen) {
    for (auto& renderer : obj.getComponentsInChildren<Renderer>())
        if (chosen(renderer->gameObject().name())) renderer->setEnabled(on);
}

}  // namespace

mbUIMan::mbUIMan()
    : m_EffectOffShadowLayer(std::begin(kEffectOffShadowLayers), std::end(kEffectOffShadowLayers)),
      m_TimeStopLayer(std::begin(kTimeStopLayers), std::end(kTimeStopLayers)) {}

mbUIMan::~mbUIMan() {
    // Only the registered instance clears the pointer, so the end of an old HUD cannot wipe out
    // one that has already taken its place.
    if (s_Instance == this) s_Instance = nullptr;
}

// The strings are the members' names in the class schema. They do not follow a rename of the C++
// member, so the two have to be kept in step by hand.
void mbUIMan::describe(Type<mbUIMan>& type) {
    type.field("m_DefaultColor", &mbUIMan::m_DefaultColor);
    type.field("m_DarkColor", &mbUIMan::m_DarkColor);
    type.field("m_FpsObj", &mbUIMan::m_FpsObj);
    type.field("m_BackGroundObj", &mbUIMan::m_BackGroundObj);
    type.field("m_TestroomObj", &mbUIMan::m_TestroomObj);
    type.field("m_PointCounterLObj", &mbUIMan::m_PointCounterLObj);
    type.field("m_PointCounterRObj", &mbUIMan::m_PointCounterRObj);
    type.field("m_CoinNumName", &mbUIMan::m_CoinNumName);
    type.field("m_ScoreNumName", &mbUIMan::m_ScoreNumName);
    type.field("m_CriticalColor1", &mbUIMan::m_CriticalColor1);
    type.field("m_CriticalColor2", &mbUIMan::m_CriticalColor2);
    type.field("m_CriticalBlinkSpeed", &mbUIMan::m_CriticalBlinkSpeed);
    type.field("m_CriticalFadeTime", &mbUIMan::m_CriticalFadeTime);
    type.field("m_CriticalScale", &mbUIMan::m_CriticalScale);
    type.field("m_CriticalWColor1", &mbUIMan::m_CriticalWColor1);
    type.field("m_CriticalWColor2", &mbUIMan::m_CriticalWColor2);
    type.field("m_CriticalWBlinkSpeed", &mbUIMan::m_CriticalWBlinkSpeed);
    type.field("m_CriticalWScale", &mbUIMan::m_CriticalWScale);
    type.field("m_CriticalRColor1", &mbUIMan::m_CriticalRColor1);
    type.field("m_CriticalRColor2", &mbUIMan::m_CriticalRColor2);
    type.field("m_CriticalRBlinkSpeed", &mbUIMan::m_CriticalRBlinkSpeed);
    type.field("m_CriticalRScale", &mbUIMan::m_CriticalRScale);
    type.field("m_NormalColor", &mbUIMan::m_NormalColor);
    type.field("m_NormalScale", &mbUIMan::m_NormalScale);
    type.field("m_ResistColor", &mbUIMan::m_ResistColor);
    type.field("m_ResistScale", &mbUIMan::m_ResistScale);
    type.field("m_WeakColor", &mbUIMan::m_WeakColor);
    type.field("m_WeakScale", &mbUIMan::m_WeakScale);
    type.field("m_ItemGetOfsX", &mbUIMan::m_ItemGetOfsX);
    type.field("m_InfoObj", &mbUIMan::m_InfoObj);
    type.field("m_EtcObj", &mbUIMan::m_EtcObj);
    type.field("m_FadeObj", &mbUIMan::m_FadeObj);
    type.field("m_OverlayObj", &mbUIMan::m_OverlayObj);
    type.field("m_ZuZeObj", &mbUIMan::m_ZuZeObj);
    type.field("m_DarknessObj", &mbUIMan::m_DarknessObj);
    type.field("m_CutInObj", &mbUIMan::m_CutInObj);
    type.field("m_CutInPauseTime", &mbUIMan::m_CutInPauseTime);
    type.field("m_BarObj", &mbUIMan::m_BarObj);
    type.field("m_SkillObj", &mbUIMan::m_SkillObj);
    type.field("m_BombParentObj", &mbUIMan::m_BombParentObj);
    type.field("m_EnemyNumberObj", &mbUIMan::m_EnemyNumberObj);
    type.field("m_EnemyBarObj", &mbUIMan::m_EnemyBarObj);
    type.field("m_PlayerIconObj", &mbUIMan::m_PlayerIconObj);
    type.field("m_PlayerNumberObj", &mbUIMan::m_PlayerNumberObj);
    type.field("m_ComboPos", &mbUIMan::m_ComboPos);
    type.field("m_IconParentObj", &mbUIMan::m_IconParentObj);
    type.field("m_IconPos", &mbUIMan::m_IconPos);
    type.field("m_IconStepY", &mbUIMan::m_IconStepY);
    type.field("m_StageStartIconPosX", &mbUIMan::m_StageStartIconPosX);
    type.field("m_StageStartIconPosY", &mbUIMan::m_StageStartIconPosY);
    type.field("m_StageStartIconStepX", &mbUIMan::m_StageStartIconStepX);
    type.field("STAGE_CLEAR_WAIT", &mbUIMan::STAGE_CLEAR_WAIT);
    type.field("m_GetPointsObj", &mbUIMan::m_GetPointsObj);
    type.field("m_TutorialObj", &mbUIMan::m_TutorialObj);
    type.field("m_EffectOffShadowName", &mbUIMan::m_EffectOffShadowName);
    type.field("m_DPSObjs", &mbUIMan::m_DPSObjs);
    // This list is registered, unlike the other templates that loadTemplates fills, which is why
    // that method leaves it alone when it already has entries.
    type.field("m_IconPassiveSkillOrgs", &mbUIMan::m_IconPassiveSkillOrgs);
    type.field("p_UI_Continue", &mbUIMan::p_UI_Continue);
    type.field("p_UI_Result", &mbUIMan::p_UI_Result);
    type.field("p_UI_StageClearParent", &mbUIMan::p_UI_StageClearParent);
    type.field("p_UI_StageClear", &mbUIMan::p_UI_StageClear);
    type.field("p_UI_StageClearEffect", &mbUIMan::p_UI_StageClearEffect);
    type.field("p_UI_StageStart", &mbUIMan::p_UI_StageStart);
    type.field("p_UI_Warning", &mbUIMan::p_UI_Warning);
    type.field("p_bossHp", &mbUIMan::p_bossHp);
    type.field("p_bossTime", &mbUIMan::p_bossTime);
    type.field("p_stageTime", &mbUIMan::p_stageTime);
    type.field("p_scoreDrain", &mbUIMan::p_scoreDrain);
    type.field("p_UI_WarningDown", &mbUIMan::p_UI_WarningDown);
    type.field("p_UI_WarningLeft", &mbUIMan::p_UI_WarningLeft);
    type.field("p_UI_WarningRight", &mbUIMan::p_UI_WarningRight);
    type.method("UsePause", &mbUIMan::UsePause);
    type.method("TestroomButtonShotOn", &mbUIMan::TestroomButtonShotOn);
    type.method("TestroomButtonShotOff", &mbUIMan::TestroomButtonShotOff);
    type.method("TestroomButtonShot01", &mbUIMan::TestroomButtonShot01);
    type.method("TestroomButtonShot02", &mbUIMan::TestroomButtonShot02);
    type.method("TestroomButtonShot03", &mbUIMan::TestroomButtonShot03);
    type.method("TestroomButtonEndOn", &mbUIMan::TestroomButtonEndOn);
    type.method("UseBomb", &mbUIMan::UseBomb);
    type.method("UseSkill1", &mbUIMan::UseSkill1);
    type.method("PhenixFeather", &mbUIMan::PhenixFeather);
    type.method("PhenixFeatherIcon", &mbUIMan::PhenixFeatherIcon);
}

void mbUIMan::_Start() {
    m_TutorialRevive = 0;
    // Starting from the current setting makes UpdateEffectOff act only on a later change.
    m_LastEffectOff = Sys::cGameSetting::isEffectOff();
    startRoutine(StartAction());
    startRoutine(FadeAction());
}

void mbUIMan::loadTemplates() {
    m_ChestTimerOrg = loadTemplate("Play/Scene/UI/GimmickIcon/ChestTimer");
    m_EnemyHPOrg = loadTemplate("Play/Scene/UI/EnemyHP");
    m_EnemyDamageNumberOrg = loadTemplate("Play/Scene/UI/EnemyDamageNumber");
    m_PlayerDamageNumberOrg = loadTemplate("Play/Scene/UI/PlayerDamageNumber");
    m_PlayerHealNumberOrg = loadTemplate("Play/Scene/UI/PlayerHealNumber");
    // Builds the names Icon_PassiveSkill01 to Icon_PassiveSkill08, and only when the list did not
    // arrive filled. Entry n - 1 holds icon n, even if its template is empty.
    if (m_IconPassiveSkillOrgs.empty())
        for (int n = 1; n <= 8; ++n)
            m_IconPassiveSkillOrgs.push_back(
                loadTemplate(format("Play/Scene/UI/Icon_PassiveSkill{0:D2}", n)));
    m_IconStageGimmickOrg = loadTemplate("Play/Scene/UI/Icon_StageGimmick01");
    m_IconStageGimmickminiOrg = loadTemplate("Play/Scene/UI/Icon_StageGimmickmini01");
    m_ComboOrg = loadTemplate("Play/Scene/UI/Combo");
    m_CharaStockIconOrg = loadTemplate("Play/Scene/UI/CharaStockIcon/CharaStockIcon0001");
    // Cached before the cut-ins because their choice needs the roster; StartAction reads it again
    // for the test room.
    m_PlayerMan = mbPlayerMan::Instance();
    // One entry for each character slot, in roster order. An entry stays empty when the slot has
    // no unit or there is no player manager, so the indexes still match.
    m_BombCutInOrgs.assign(CHARA_SLOT_NUM, Ref<GameObject>());
    if (m_PlayerMan) {
        const auto& roster = m_PlayerMan->m_PlayerInfo;
        // Bounded by both lists, since the roster's size need not equal the number of slots. The
        // unit's element picks the cut-in: element 3 loads BombCutIn003.
        for (size_t i = 0; i < roster.size() && i < m_BombCutInOrgs.size(); ++i)
            if (roster[i])
                m_BombCutInOrgs[i] = loadTemplate(
                    format("Play/Scene/UI/BombCutIn/BombCutIn{0:D3}", static_cast<int>(roster[i]->element)));
    }
    m_SkillIconOrg = loadTemplate("Play/Scene/UI/SkillIcon/SkillIcon0001");
    m_BombIconOrg = loadTemplate("Play/Scene/UI/BombIcon/BomButton0001");
    m_ItemGetOrg = loadTemplate("Play/Scene/UI/ItemGet");
    m_RareItemGetOrg = loadTemplate("Play/Scene/UI/RareItemGet");
    m_BossDeadActionOrg = loadTemplate("Play/Scene/UI/BossDeadAction");
    m_BossDeadActionObj = {};
}

void hud::makeIconSlots(mbUIMan& ui) {
    // Makes the slots once: a list that already has entries returns here, so a repeated call adds
    // no second set. Without the strip object nothing is made.
    if (!ui.m_PlayerIconObj || !ui.m_PlayerIconObjs.empty()) return;
    for (int i = 0; i < mbUIMan::CHARA_SLOT_NUM; ++i) {
        // A rectangle of no size at the strip's pivot, so that an icon's anchors and its place in
        // the strip count from there.
        Ref<GameObject> slot = GameObject::create(format("slot{0}", i));
        slot->addComponent<RectTransform>()->setSizeDelta({0, 0});
        slot->transform().setParent(&ui.m_PlayerIconObj->transform(), false);
        hud::placeLocal(*slot);
        ui.m_PlayerIconObjs.push_back(slot);
    }
}

// Builds the HUD in stages as the managers it depends on come up, sets the counters for the stage
// category, then stays alive to keep the icons aligned. Steps between two waits run in one go, so
// other per-frame code meets the HUD only in the states it has at a co_await.
Routine mbUIMan::StartAction() {
    Common::cUnitIcon::Download();
    co_await until([] { return mbBulletMan::Instance() != nullptr; });
    co_await until([] { return mbEntryMan::Instance() != nullptr; });
    // Opens onUpdate. No wait lies between here and the one for the gimmick flag, so the first
    // update that gets past its gate already finds the templates, the instance and the counter
    // objects set up.
    m_isStartDone = true;
    if (m_PlayerIconObj) m_PlayerIconObj->setActive(true);
    hud::makeIconSlots(*this);
    m_mainCamera = cCalc::GetMainCamera(false);
    // The canvas gets the camera found on the main camera's CANVAS_CAMERA child; if any link of
    // that chain is missing, it keeps the camera it has.
    if (auto canvas = getComponent<Canvas>(); canvas && m_mainCamera) {
        if (auto canvasCamera = hud::child(m_mainCamera->object(), CANVAS_CAMERA))
            if (auto camera = canvasCamera->getComponent<Camera>()) canvas->setWorldCamera(camera);
    }
    loadTemplates();
    // Instance() answers with this HUD from here on, with its templates loaded but the widgets of
    // setupUI still to come. That is why setupUI applies the clock requests made in between.
    s_Instance = this;
    // A value other than 0 makes the next onUpdate refresh the players' HP, which then sets it
    // back to 0.
    m_HPdirty = 15;
    if (m_BackGroundObj) {
        Transform& t = m_BackGroundObj->transform();
        // Looks for the two counters by their configured names among the direct children only; if
        // two share a name, the later one wins.
        for (size_t i = 0; i < t.childCount(); ++i) {
            GameObject& c = t.child(i).gameObject();
            if (c.name() == m_CoinNumName) m_CoinNumObj = Ref<GameObject>(&c);
            if (c.name() == m_ScoreNumName) m_ScoreNumObj = Ref<GameObject>(&c);
        }
    }
    // Sized in advance so that every character slot has a valid, still empty entry to index.
    m_PlayerObjs.assign(CHARA_SLOT_NUM, Ref<GameObject>());

    // The icons, the bar and the combo widget wait for the entry manager to set its gimmick flag.
    // Instance() is tested again on each poll, so the manager may be absent meanwhile.
    co_await until([] { return mbEntryMan::Instance() && mbEntryMan::Instance()->m_StageGimmickFlag != 0; });
    SetPlayerIcons(true, true);
    hud::show(m_BarObj, true);
    if (m_ComboOrg && m_PlayerNumberObj) {
        m_ComboObj = instantiate(*m_ComboOrg);
        if (m_ComboObj) {
            if (m_EtcObj) m_ComboObj->transform().setParent(&m_EtcObj->transform(), true);
            hud::placeLocal(*m_ComboObj, m_ComboPos);
            // Stays empty when the made object carries no mbUICombo, which SetTimer allows for.
            m_Combo = m_ComboObj->getComponent<mbUICombo>();
        }
    }
    setupUI();
    co_await nextFrame();

    // Comes after setupUI and a frame's wait, and places the bomb button and the unit icons for
    // the chosen layout before the category's own set-up.
    ChangeLayout();
    m_isTestroomEnd = false;
    auto& global = Sys::cGlobalValue::instance();
    const eStageCategory category = global.playCategory();
    if (category == eStageCategory::Test) {
        if (m_TestroomObj) {
            Transform& t = m_TestroomObj->transform();
            for (size_t i = 0; i < t.childCount(); ++i) {
                Ref<GameObject> button(&t.child(i).gameObject());
                SetupTestroom(button, "Button-ShotOn", m_TestroomShotOnOn, m_TestroomShotOnOff);
                SetupTestroom(button, "Button-ShotOff", m_TestroomShotOffOn, m_TestroomShotOffOff);
                SetupTestroom(button, "Button-Shot01", m_TestroomShot01On, m_TestroomShot01Off);
                SetupTestroom(button, "Button-Shot02", m_TestroomShot02On, m_TestroomShot02Off);
                SetupTestroom(button, "Button-Shot03", m_TestroomShot03On, m_TestroomShot03Off);
            }
        }
        TestroomButtonShotOff();
        // Without a first unit the count is 0 and shot 1 is chosen; an overlimit count of 2
        // chooses shot 3.
        const int overlimit =
            m_PlayerMan && !m_PlayerMan->m_PlayerInfo.empty() && m_PlayerMan->m_PlayerInfo[0]
                ? m_PlayerMan->m_PlayerInfo[0]->m_OverlimitCount
                : 0;
        SetTestroomButtonShotNumber(overlimit + 1, false);
        m_TestroomShot = overlimit + 1;
    } else if (category == eStageCategory::InfiniteTry) {
        // A block of five floors shares its totals and its list of items got. A play that starts
        // inside a block (a floor fought again alone) starts its own: the totals of an earlier play
        // are not its to report.
        if (global.playFloor() % 5 == 1 || global.getStageId() == global.infiniteTryStartStageId) {
            m_CoinNum = 0;
            m_ScoreNum = 0;
            mbBulletBundle29::ClearDropIcon();
        } else {
            mbBulletBundle29::SetupDropIcon();
        }
    } else {
        if (category == eStageCategory::GetPoint) {
            // The points counter stands on the left in the reversed layout and on the right
            // otherwise.
            const bool reversed = Sys::cGameSetting::isReverseLayout();
            if (reversed && m_PointCounterLObj) m_PointCounterLObj->setActive(true);
            if (!reversed && m_PointCounterRObj) m_PointCounterRObj->setActive(true);
            m_Points = 0;
        }
        m_CoinNum = 0;
        m_ScoreNum = 0;
        mbBulletBundle29::ResetDropIcon();
    }
    // This loop has no exit: the icons are realigned every tenth of a second for as long as the
    // routine runs, so code placed after it would not be reached.
    while (true) {
        AlignIcon();
        co_await seconds(0.1f);
    }
}

// Carries m_FadeColor over to the fade picture. Code that wants a fade only writes that colour,
// and this loop passes a change on once per frame.
Routine mbUIMan::FadeAction() {
    Color last = m_FadeColor;
    while (true) {
        if (m_FadeObj && !(m_FadeColor == last)) {
            // A fully transparent picture is switched off instead of being drawn, and any alpha
            // above 0 switches it on again before the new colour is set.
            if (m_FadeObj->activeSelf() && m_FadeColor.a == 0)
                m_FadeObj->setActive(false);
            else if (!m_FadeObj->activeSelf() && m_FadeColor.a > 0)
                m_FadeObj->setActive(true);
            if (auto image = hud::first<Picture>(m_FadeObj)) image->setColor(m_FadeColor);
            // Stored only inside the branch, so a colour changed while there is no fade object
            // stays pending and is applied once one exists.
            last = m_FadeColor;
        }
        co_await nextFrame();
    }
}

// Makes a widget under its parent and hands back an animator for it: the object's own, else one
// from its children, else a new one. So whenever an object is made, `anim` is filled; when none is
// made, `anim` keeps its former value.
Ref<GameObject> mbUIMan::setupUI(const Ref<GameObject>& prefab, Ref<Animator>& anim,
                                 const Ref<GameObject>& parent) {
    Ref<GameObject> made = Sys::cPrefabUtil::Create(prefab.get(), parent.get(), false);
    if (!made) return {};
    hud::placeLocal(*made);
    anim = made->getComponent<Animator>();
    if (!anim) anim = made->getComponentInChildren<Animator>(true);
    if (!anim) anim = made->addComponent<Animator>();
    return made;
}

void mbUIMan::setupUI() {
    setupUI(p_bossHp, m_bossHp, m_EtcObj);
    setupUI(p_bossTime, m_bossTime, m_EtcObj);
    setupUI(p_stageTime, m_stageTime, m_EtcObj);
    // The stage's clock starts as soon as the HUD answers, which may be before this: what it asked
    // to be shown shows now.
    if (m_SingleBossTimeShown) SetSingleBossTimeActive(true);
    if (m_StageTimeShown) SetStageTimeActive(true);
    setupUI(p_UI_Continue, m_UI_Continue, m_EtcObj);
    setupUI(p_UI_Result, m_UI_Result, m_EtcObj);
    setupUI(p_UI_StageClear, m_UI_StageClear, p_UI_StageClearParent);
    setupUI(p_scoreDrain, m_scoreDrain, m_EtcObj);
    // Only these two widgets are kept as objects as well; the others made here are held through
    // their animators.
    p_UI_StageStartClone = setupUI(p_UI_StageStart, m_UI_StageStart, m_EtcObj);
    p_UI_WarningClone = setupUI(p_UI_Warning, m_UI_Warning, m_EtcObj);
}

// Sets fixed places from the current setting and toggles nothing, so it can be called at any time
// and repeated without the parts drifting.
void mbUIMan::ChangeLayout() {
    const bool reversed = Sys::cGameSetting::isReverseLayout();
    if (m_BombParentObj)
        m_BombParentObj->transform().setLocalPosition(reversed ? kReversedBombPos : Vector3{});
    if (m_PlayerIconObj)
        m_PlayerIconObj->transform().setLocalPosition(reversed ? kReversedIconPos : Vector3{});
    // Exactly one of the two counters is meant to show, so both are written: a switch of layout
    // must hide the old side too.
    if (Sys::cGlobalValue::instance().playCategory() == eStageCategory::GetPoint) {
        hud::show(m_PointCounterLObj, reversed);
        hud::show(m_PointCounterRObj, !reversed);
    }
}

void mbUIMan::UpdateEffectOff(bool value) {
    // `value` is true for effects off. An unchanged setting returns here, which spares the walk
    // through the layers and makes frequent calls cheap.
    if (value == m_LastEffectOff) return;
    const bool visible = !value;
    for (eCollisionLayer layer : m_EffectOffShadowLayer) SetShadowActiveLayer(layer, visible);
    mbEntryMan* entry = mbEntryMan::Instance();
    // While the entry manager reports the mesh screen busy, its renderer is left as it is. With no
    // entry manager there is nobody to ask and it is switched.
    if (!(entry && entry->IsMeshScreenBusy()) && m_mainCamera) {
        for (auto& mesh : m_mainCamera->gameObject().getComponentsInChildren<MeshRenderer>())
            if (mesh->gameObject().name() == "MeshScreen") mesh->setEnabled(visible);
    }
    m_LastEffectOff = value;
}

bool mbUIMan::IsShadowName(std::string_view name) const {
    // The whole name has to match, including its case; a longer name that only contains a listed
    // one does not count.
    for (const std::string& shadow : m_EffectOffShadowName)
        if (shadow == name) return true;
    return false;
}

// Chooses by the object's name which renderers below it to switch. Numbered hit effects and items
// of certain kinds have rules of their own, and all other objects use the list of shadow names.
// `val` true shows the renderers, false hides them.
void mbUIMan::SetShadowActive(const Ref<GameObject>& obj, bool val) {
    if (!obj) return;
    const std::string& name = obj->name();
    constexpr std::string_view kHitEffect = "HitEffect";
    constexpr std::string_view kItem = "Item";
    // A name that starts with these words but carries no number falls through to the shadow rule.
    if (name.size() > 9 && name.starts_with(kHitEffect)) {
        // Everything after the prefix must be digits: "HitEffect12" is kind 12, whereas
        // "HitEffect1(Clone)" yields no number and goes on to the shadow rule at the end.
        if (auto kind = wholeNumber(std::string_view(name).substr(kHitEffect.size()))) {
            // Kind 4 is left entirely alone, whatever `val` says.
            if (*kind == 4) return;
            // For kinds 0 and 1 one named renderer is spared and the rest are switched. For other
            // kinds `kept` is empty, and the test below then accepts every renderer.
            std::string_view kept = *kind == 1 ? "Burst_Big" : *kind == 0 ? "Eff_Ba_En_Death_S" : "";
            setRenderers(*obj, val, [kept](std::string_view n) { return kept.empty() || n != kept; });
            return;
        }
    } else if (name.size() > 4 && name.starts_with(kItem)) {
        std::string_view digits = std::string_view(name).substr(kItem.size());
        // Taking three digits at most lets "Item02305" count as kind 23, just like "Item023".
        // "Item23" also reads as 23 but is turned away by the length test, since its number is too
        // short.
        if (auto kind = wholeNumber(digits.substr(0, kItemKindDigits));
            kind && digits.size() >= kItemKindDigits) {
            // Of this kind only the renderers named "Critical (1)" are switched; returning here
            // keeps the shadow list from being applied as well.
            if (*kind == 23) {
                setRenderers(*obj, val, [](std::string_view n) { return n == "Critical (1)"; });
                return;
            }
            // Kind 4, as in "Item004", switches only its "Number" renderers. The other item kinds
            // reach the shadow rule below.
            if (*kind == 4) {
                setRenderers(*obj, val, [](std::string_view n) { return n == "Number"; });
                return;
            }
        }
    }
    setRenderers(*obj, val, [this](std::string_view n) { return IsShadowName(n); });
}

void mbUIMan::SetShadowActiveLayer(eCollisionLayer layer, bool val) {
    mbBulletMan* bullets = mbBulletMan::Instance();
    // The layer's enum value is its index in m_LayersObj, so a change to the enum's order has to
    // be matched there. A layer outside the list or without an object is skipped.
    const size_t index = static_cast<size_t>(layer);
    if (!bullets || index >= bullets->m_LayersObj.size() || !bullets->m_LayersObj[index]) return;
    // Passes on the direct children one by one, because the naming rules apply to each battle
    // object's own name; the search for renderers below it happens in SetShadowActive.
    for (Transform* c : bullets->m_LayersObj[index]->transform().children())
        SetShadowActive(Ref<GameObject>(&c->gameObject()), val);
}

Ref<mbPlayerMan> mbUIMan::party() const {
    // loadTemplates fills m_PlayerMan only partway through the start, so earlier callers get the
    // live instance, which may itself be empty.
    return m_PlayerMan ? m_PlayerMan : mbPlayerMan::Instance();
}

Ref<Material> mbUIMan::keepCopy(const Ref<Material>& material) {
    if (!material) return {};
    // The HUD can alter the copy without touching the shared material. The list holds a reference
    // to each copy made, so every call with a material adds one more entry.
    m_MaterialCopies.push_back(Material::copy(*material));
    return m_MaterialCopies.back();
}

void mbUIMan::SetTimer(float val) {
    // Sets the seconds left of a running combo. The combo's end steps run when mbUICombo counts
    // down from above 0, so a small positive value, not 0, brings a combo to its usual end.
    if (m_Combo) m_Combo->m_Timer = val;
}

// Called by onUpdate when berserk ends. It only marks the unit's shots and destroys none of them;
// the launches held in reserve are dropped first.
void mbUIMan::markBerserkShots() {
    mbBulletMan* bullets = mbBulletMan::Instance();
    if (!bullets) return;
    bullets->ClearLaunchShotReserve();
    for (eCollisionLayer layer : kSkillObjLayers) {
        const size_t index = static_cast<size_t>(layer);
        if (index >= bullets->m_LayersObj.size() || !bullets->m_LayersObj[index]) continue;
        for (auto& info : bullets->m_LayersObj[index]->getComponentsInChildren<mbInfo>()) {
            // Objects with this flag opt out and keep their class level, even on the layers listed
            // above.
            if (info->m_NotSkillObjClear) continue;
            auto container = info->getComponent<mbBulletBase>();
            // An mbInfo without a bullet component, or one whose id is not a shot's, is passed
            // over. The bit is or-ed in, so 0x03 becomes 0x23 and a second marking changes
            // nothing.
            if (container && mbCollisionMan::IsShot(container->m_ID))
                container->m_ClassLevel |= kRetiredByBerserk;
        }
    }
}

void mbUIMan::onUpdate() {
    // StartAction raises this flag once the bullet and entry managers exist; before that the HUD
    // has nothing to refresh.
    if (!m_isStartDone) return;
    if (m_HPdirty != 0) {
        SetPlayerHP();
        m_HPdirty = 0;
    }
    // Text is rebuilt only when the number differs from the one last handled, so other code may
    // change m_CoinNum freely within a frame. Coins are grouped by thousands, 12345 showing as
    // 12,345, while the score below is plain.
    if (m_CoinNum != m_LastCoinNum) {
        if (auto text = m_CoinNumObj ? m_CoinNumObj->getComponent<Text>() : Ref<Text>())
            text->setText(format("{0:#,0}", m_CoinNum));
        m_LastCoinNum = m_CoinNum;
    }
    if (m_ScoreNum != m_LastScoreNum) {
        if (auto text = m_ScoreNumObj ? m_ScoreNumObj->getComponent<Text>() : Ref<Text>())
            text->setText(format("{0}", m_ScoreNum));
        m_LastScoreNum = m_ScoreNum;
    }
    // Reacts to both directions of the change, the start and the end of a time stop.
    if (m_TimeStop != m_TimeStopOld) applyTimeStop();
    const bool berserk = Berserk();
    // Acts on the change, not on the state: the shots are marked once, in the update where berserk
    // goes from on to off, and its start is merely recorded.
    if (berserk != m_LastBerserk) {
        if (!berserk) markBerserkShots();
        m_LastBerserk = berserk;
    }
}

void mbUIMan::releaseUnitIcons() {
    // The flag lets the icons be released early, with onDestroy calling this again later: Unload
    // still runs only once for the Download that StartAction makes.
    if (m_UnitIconsReleased) return;
    m_UnitIconsReleased = true;
    Common::cUnitIcon::Unload();
}

void mbUIMan::onDestroy() {
    Sys::cDebug::Log("mbUIMan destroyed");
    releaseUnitIcons();
    // Cleared here as well as in the destructor, so that Instance() stops returning this HUD as
    // soon as it is destroyed, even if references keep the object itself alive for longer.
    if (s_Instance == this) s_Instance = nullptr;
}

}  // namespace Braxo::Play
