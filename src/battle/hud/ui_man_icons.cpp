// The status-icon column's stage-gimmick, support-item and passive-skill icons: how an icon is made,
// which routine each passive skill's icon follows, and the conditions that switch icons on and off.
#include <algorithm>
#include <cmath>

#include "battle/hud/hud_util.h"
#include "battle/hud/ui_man.h"
#include "battle/party/calc.h"
#include "battle/party/etc_eigenvalue.h"
#include "battle/party/hunter_eigenvalue.h"
#include "battle/party/knight_eigenvalue.h"
#include "battle/party/nightwalker_eigenvalue.h"
#include "battle/party/player_information.h"
#include "battle/party/player_man.h"
#include "battle/party/tuning_tables.h"
#include "battle/party/wizard_eigenvalue.h"
#include "content/icon_classes.h"
#include "content/localize.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/ui/picture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Braxo::Play {

using GM::ePassiveSkill;

namespace {

// The values index m_IconPassiveSkillOrgs, so their order must match the order of the prefabs
// there.
enum class eIconSlot : int { Condition = 0, Active = 1, Counter = 2, CoolDown = 3 };
// Callers pass these as plain numbers, and IconActionOnOff compares with 1 directly, so the values
// must not be renumbered on their own.
enum class eIconCategory : int { StageGimmick = 0, PassiveSkill = 1, SupportItem = 2 };

// PinchChance2 has its own id for its scope and its routine but is drawn with the icon of
// PinchChance.
constexpr int kPinchChance2 = 181, kPinchChance = 10;
constexpr int kNightwalkerPartySkill1 = 91;
// Support items with ids from 1 to this one have a picture to load.
constexpr int kLastSupportItemPicture = 5;
// Above this share IconAction3 draws the gauge as completely full.
constexpr float kActiveFullShown = 0.95f;
// Widths of the plate behind the percentage: the short one for a single digit, the long one from
// 10% on.
constexpr float kNumberWidthShort = 40, kNumberWidthLong = 55;

// The gauge picture goes by either of two names, depending on the prefab. The first match wins,
// and an icon without one just has no gauge.
Ref<Picture> iconGauge(const Ref<GameObject>& icon) {
    if (!icon) return {};
    for (auto& image : icon->getComponentsInChildren<Picture>(true)) {
        const std::string& name = image->gameObject().name();
        if (name == "Image-Icon_CoolTime" || name == "Image-Icon_PassiveSkill") return image;
    }
    return {};
}

void removeIcon(Ref<GameObject>& icon) {
    // Destroyed at once because GenPassiveSkillIcon places a new icon by counting the parent's
    // children; one still waiting to be destroyed would be counted too. Clearing the reference
    // lets the routines see that they have no icon.
    if (icon) destroyImmediate(Ref<Object>(icon));
    icon = {};
}

// Turns a share of the unit's boosted life into hit points: 1000 at a rate of 0.25 gives 250.
// Without parameters the limit is 0.
int64_t hpLimit(const mbPlayerMan& player, float rate) {
    const auto& param = player.Param();
    const float life = param ? static_cast<float>(param->boostLife) : 0.0f;
    return toLong(life * rate);
}

// Marks an id's on/off or state routine as running for as long as the routine lives.
struct RunningIcon {
    std::vector<int32_t>* ids;
    int32_t id;
    RunningIcon(std::vector<int32_t>& list, int32_t which) : ids(&list), id(which) { ids->push_back(id); }
    ~RunningIcon() {
        // Takes out one entry only, so if the same id were listed twice the other routine would
        // still count as running.
        auto it = std::find(ids->begin(), ids->end(), id);
        if (it != ids->end()) ids->erase(it);
    }
    // A copy would take the id out a second time when it is destroyed.
    RunningIcon(const RunningIcon&) = delete;
    RunningIcon& operator=(const RunningIcon&) = delete;
};

}  // namespace

// The picture's number need not be the skill's id; the tuning table decides which one is shown.
int mbUIMan::GetPassiveSkillIcon(int id) {
    return static_cast<int>(IconSkill(EtcTable(), static_cast<ePassiveSkill>(id)));
}

// Makes an icon from the slot's prefab and puts it at the end of the column. A bad slot, a missing
// prefab or a missing parent gives an empty result, so callers must test it. With skip the
// pictures are left as the prefab has them, for a caller that dresses them itself.
Ref<GameObject> mbUIMan::GenPassiveSkillIcon(int slot, int category, int id, bool skip) {
    if (slot < 0 || static_cast<size_t>(slot) >= m_IconPassiveSkillOrgs.size() ||
        !m_IconPassiveSkillOrgs[static_cast<size_t>(slot)] || !m_IconParentObj)
        return {};
    Ref<GameObject> icon = instantiate(*m_IconPassiveSkillOrgs[static_cast<size_t>(slot)]);
    if (!icon) return {};
    icon->setName(format("IconPassiveSkill{0:D2}_{1:D2}", category, id));
    // Counted before the new icon is attached, so it does not count itself. With two icons present
    // it goes to m_IconPos.y plus two steps.
    const size_t n = m_IconParentObj->transform().childCount();
    icon->transform().setParent(&m_IconParentObj->transform(), false);
    icon->transform().setAsLastSibling();
    hud::placeLocal(*icon, {m_IconPos.x, m_IconPos.y + static_cast<float>(n) * m_IconStepY, 0});

    Ref<Sprite> sprite;
    Ref<Material> material;
    switch (static_cast<eIconCategory>(category)) {
        case eIconCategory::SupportItem:
            // An item outside the range still gets its icon, but with the prefab's own picture.
            if (id < 1 || id > kLastSupportItemPicture) return icon;
            sprite = Common::cConsumeItemIcon::GetSprite(id);
            material = Common::cConsumeItemIcon::GetMaterial(id);
            break;
        case eIconCategory::PassiveSkill: {
            const int shown = GetPassiveSkillIcon(id);
            sprite = Common::cPassiveSkillIcon::GetSprite(shown);
            material = Common::cPassiveSkillIcon::GetMaterial(shown);
            break;
        }
        case eIconCategory::StageGimmick:
            sprite = Common::cStageGimmickIcon::GetSprite(id);
            material = Common::cStageGimmickIcon::GetMaterial(id);
            break;
    }
    if (skip) return icon;
    for (auto& image : icon->getComponentsInChildren<Picture>(true)) {
        const std::string& name = image->gameObject().name();
        if (name == "Image-Icon_PassiveSkillBG" || name == "Image-Icon_PassiveSkill") {
            image->setSprite(sprite);
            image->setMaterial(material);
            // An icon the atlas does not know shows nothing rather than a blank tile.
            image->setEnabled(bool(sprite));
        }
    }
    return icon;
}

// The position comes from the caller's slot, not from the number of children as in
// GenPassiveSkillIcon.
Ref<GameObject> mbUIMan::AddStageGimmickIcon(int id, int slot) {
    if (!m_IconStageGimmickminiOrg || !m_IconParentObj) return {};
    Ref<GameObject> icon = instantiate(*m_IconStageGimmickminiOrg, &m_IconParentObj->transform(), false);
    if (!icon) return {};
    hud::placeLocal(*icon, {m_IconPos.x, m_IconPos.y + m_IconStepY * static_cast<float>(slot), 0});
    if (auto image = hud::first<Picture>(icon)) {
        image->setSprite(Common::cStageGimmickIcon::GetSprite(id));
        image->setMaterial(keepCopy(Common::cStageGimmickIcon::GetMaterial(id)));
        image->setEnabled(bool(image->sprite()));
    }
    // Its name stays beside it for the whole battle, as the start presentation gave it: a sealed
    // shot, above all, would otherwise read as a unit that is broken.
    if (auto label = icon->getComponentInChildren<Text>(true))
        label->setText(GM::cLocalize::GetStageGimmickName(id));
    return icon;
}

// Gimmick and item icons are made at once and returned. For a passive skill the result is empty: a
// routine is started instead, which makes and removes the icon as the skill's state demands.
Ref<GameObject> mbUIMan::AddIcon(int category, int id) {
    switch (static_cast<eIconCategory>(category)) {
        case eIconCategory::StageGimmick: {
            Ref<GameObject> icon = AddStageGimmickIcon(id, m_IconSlot);
            // The slot advances only when an icon was made, so a failed one leaves no gap.
            if (icon) m_IconSlot += 1;
            return icon;
        }
        case eIconCategory::SupportItem:
            return GenPassiveSkillIcon(static_cast<int>(eIconSlot::Condition), category, id, false);
        case eIconCategory::PassiveSkill:
            break;
        default:
            return {};
    }
    const auto& knight = KnightTable();
    const auto& wizard = WizardTable();
    // Three kinds of routine serve the passive skills: onOff polls a condition, timer counts down
    // a time read once at the start, and active follows the player's live value for as long as the
    // unit stays in play.
    auto onOff = [this, id](bool (mbUIMan::*check)() const) {
        // A condition icon's routine lasts as long as its scope; it is not started twice.
        if (std::find(m_RunningIconIds.begin(), m_RunningIconIds.end(), id) != m_RunningIconIds.end()) return;
        startRoutine(IconActionOnOff([this, check] { return (this->*check)(); }, 1, id));
    };
    // coolDown chooses which of the player's time tables is read and which icon prefab is used.
    auto timer = [this, id](float max, bool coolDown) { startRoutine(IconAction2(max, id, coolDown)); };
    auto active = [this, id](float max) { startRoutine(IconAction3(max, id)); };
    switch (static_cast<ePassiveSkill>(id)) {
        case ePassiveSkill::PinchChance:
            onOff(&mbUIMan::checkPinchChance);
            break;
        case ePassiveSkill::BurnOnesBoats:
            onOff(&mbUIMan::checkBurnOnesBoats);
            break;
        case ePassiveSkill::Masochism:
            onOff(&mbUIMan::checkMasochism);
            break;
        case ePassiveSkill::CrisisFood:
            onOff(&mbUIMan::checkCrisisFood);
            break;
        case ePassiveSkill::CriticalHeal:
            timer(knight.CRITICAL_HEAL_COOL_DOWN_TIME, true);
            break;
        case ePassiveSkill::DamageRecovery:
            timer(knight.DAMAGE_RECOVERY_COOL_DOWN_TIME, true);
            break;
        case ePassiveSkill::DesperateSituationHeal:
            // This routine enters itself in the same list as the onOff ones, so it needs the same
            // test against a second start.
            if (std::find(m_RunningIconIds.begin(), m_RunningIconIds.end(), id) == m_RunningIconIds.end())
                startRoutine(IconActionDesperateSituationHeal());
            break;
        case ePassiveSkill::BarrageGuard:
            active(knight.BARRAGE_GUARD_REMAIN_TIME);
            break;
        case ePassiveSkill::IndomitableSoul:
            timer(knight.INDOMITABLE_SOUL_TIME1, false);
            break;
        case ePassiveSkill::LifeAbsorption:
            timer(knight.LIFE_ABSORPTION_COOL_DOWN_TIME, true);
            break;
        case ePassiveSkill::Ochoshimono:
            startRoutine(IconActionOchoshimono());
            break;
        case ePassiveSkill::CrisisIsCoin:
            onOff(&mbUIMan::checkCrisisIsCoin);
            break;
        case ePassiveSkill::KasliChoice:
            onOff(&mbUIMan::checkKasliChoice);
            break;
        case ePassiveSkill::RisingLabor:
            onOff(&mbUIMan::checkRisingLabor);
            break;
        case ePassiveSkill::HitCombo:
            onOff(&mbUIMan::checkHitCombo);
            break;
        case ePassiveSkill::PerfectPlay:
            onOff(&mbUIMan::checkPerfectPlay);
            break;
        case ePassiveSkill::DamageBarrier:
            timer(wizard.DAMAGE_BARRIER_TIME, false);
            break;
        case ePassiveSkill::NutritionalFortification:
            timer(wizard.NUTRITIONAL_FORTIFICATION_TIME, false);
            break;
        case ePassiveSkill::Revelation:
            timer(wizard.REVELATION_TIME, false);
            break;
        case ePassiveSkill::FutileStruggle:
            onOff(&mbUIMan::checkFutileStruggle);
            break;
        case ePassiveSkill::ShakingWithExcitement:
            active(wizard.SHAKING_WITH_EXCITEMENT_TIME);
            break;
        case ePassiveSkill::SeverePain:
            timer(wizard.OVERCONFIDENCE_TIME, false);
            break;
        case ePassiveSkill::Overconfidence:
            timer(wizard.OVERCONFIDENCE_TIME, false);
            break;
        case ePassiveSkill::HighRiskHighReturn:
            onOff(&mbUIMan::checkHighRiskHighReturn);
            break;
        case ePassiveSkill::PinchChance2:
            // Shares the condition of PinchChance; IconActionOnOff swaps the picture.
            onOff(&mbUIMan::checkPinchChance);
            break;
        default:
            break;
    }
    return {};
}

bool mbUIMan::checkPinchChance() const {
    auto player = party();
    // The limit itself counts: with 1000 boosted life and a rate of 0.25 the condition holds from
    // 250 downwards.
    return player && player->HP() <= hpLimit(*player, KnightTable().PINCH_CHANCE_RATE);
}
bool mbUIMan::checkBurnOnesBoats() const {
    auto player = party();
    return player && player->HP() <= hpLimit(*player, KnightTable().BURN_ONES_BOATS_RATE);
}
bool mbUIMan::checkMasochism() const {
    auto player = party();
    return player && player->HP() <= hpLimit(*player, KnightTable().MASOCHISM_RATE);
}
bool mbUIMan::checkCrisisFood() const {
    auto player = party();
    return player && player->HP() <= hpLimit(*player, KnightTable().CRISIS_FOOD_RATE);
}
bool mbUIMan::checkCrisisIsCoin() const {
    auto player = party();
    return player && player->HP() <= hpLimit(*player, HunterTable().CRISIS_IS_COIN_RATE);
}
bool mbUIMan::checkFutileStruggle() const {
    auto player = party();
    return player && player->HP() <= hpLimit(*player, WizardTable().FUTILE_STRUGGLE_RAT);
}
bool mbUIMan::checkPerfectPlay() const {
    auto player = party();
    // Holds only at exactly full boosted life; a single lost point ends it.
    return player && player->Param() && player->HP() == player->Param()->boostLife;
}
bool mbUIMan::checkRisingLabor() const {
    return GetComboNum() >= HunterTable().RISING_LABOR_NUM;
}
bool mbUIMan::checkHitCombo() const {
    const int32_t combo = GetComboNum();
    // The icon shows while the combo is being built up: with HIT_COMBO_NUM at 50 it is on from 1
    // to 49 and goes off at 50.
    return combo >= 1 && combo < HunterTable().HIT_COMBO_NUM;
}
bool mbUIMan::checkKasliChoice() const {
    auto player = party();
    return player && player->KasliChoiceHit;
}
bool mbUIMan::checkHighRiskHighReturn() const {
    auto player = party();
    return player && player->KasliChoiceHit;
}

// Watches the condition each frame and shows or removes the icon to match, until the unit in play
// falls outside the skill's scope. The id stays in m_RunningIconIds for the whole run, icon or
// not, which is what keeps AddIcon from starting a second routine.
Routine mbUIMan::IconActionOnOff(onCheckIconOk callback, int category, int id) {
    // Entered before the first possible exit, and taken out by the destructor however the routine
    // ends.
    RunningIcon running(m_RunningIconIds, id);
    const int shown = id == kPinchChance2 ? kPinchChance : id;
    auto player = party();
    if (!player) co_return;
    int unit = player->m_PlayIndex;
    // One bit for each unit the icon applies to. A passive skill asks GetScopes; anything else
    // belongs to the current unit alone, so unit 2 gives 4.
    const int mask =
        category == 1 ? cCalc::GetScopes(static_cast<ePassiveSkill>(id), unit, false) : 1 << unit;
    Ref<GameObject> icon;
    while (player) {
        // A change of unit is noticed by comparing indexes, and only then is the scope tested.
        // With a mask of 3, going from unit 0 to 1 keeps the routine alive, while going to unit 2
        // ends it.
        if (player->m_PlayIndex != unit) {
            unit = player->m_PlayIndex;
            if ((mask & (1 << unit)) == 0) break;
        } else if (category != 1 && player->HP() == 0) {
            break;
        }
        const bool holds = callback();
        if (holds && !icon) {
            // Aligned before the new icon is made and again after a removal, because
            // GenPassiveSkillIcon places by count, which only fits a column without gaps.
            AlignIcon();
            icon = GenPassiveSkillIcon(static_cast<int>(eIconSlot::Condition), category, shown, false);
        } else if (!holds && icon) {
            removeIcon(icon);
            AlignIcon();
        }
        co_await nextFrame();
    }
    // Each way out of the loop comes through here, with or without an icon showing.
    removeIcon(icon);
    AlignIcon();
}

// Reads the time left once and counts it down itself, so a later change to the player's table does
// not reach an icon already running. The icon survives a change of unit within the scope, still
// counting the time of the unit it began with.
Routine mbUIMan::IconAction2(float timerMax, int id, bool coolDown) {
    auto player = party();
    if (!player) co_return;
    int unit = player->m_PlayIndex;
    const int mask = cCalc::GetScopes(static_cast<ePassiveSkill>(id), unit, true);
    const size_t skill = static_cast<size_t>(id);
    auto& times = coolDown ? player->PassiveSkillCoolDownTime() : player->PassiveSkillActiveTime();
    // The skill is checked against the first row only, which relies on all units' rows having the
    // same length.
    if (unit < 0 || static_cast<size_t>(unit) >= times.size() || skill >= times[0].size()) co_return;
    float left = times[static_cast<size_t>(unit)][skill];
    // Nothing is left to count, so no icon is made. The skill's time must therefore be set before
    // AddIcon is called.
    if (left == 0) co_return;
    Ref<GameObject> icon = GenPassiveSkillIcon(
        static_cast<int>(coolDown ? eIconSlot::CoolDown : eIconSlot::Active), 1, id, false);
    Ref<Picture> gauge = iconGauge(icon);
    while (left > 0 && player) {
        if (player->m_PlayIndex != unit) {
            unit = player->m_PlayIndex;
            if ((mask & (1 << unit)) == 0) break;
        }
        left -= hud::deltaTime();
        // The gauge shows the share that is left: 3 of 12 seconds fill a quarter. A time above
        // timerMax shows as full, and a maximum of 0 as empty.
        if (gauge) gauge->setFillAmount(timerMax != 0 ? clamp01(left / timerMax) : 0.0f);
        co_await nextFrame();
    }
    removeIcon(icon);
    AlignIcon();
}

// Reads the remaining time afresh every frame, so a skill that is renewed refills its gauge and
// one that starts again gets a new icon. It is tied to one unit and ends when that unit leaves
// play or falls.
Routine mbUIMan::IconAction3(float timerMax, int id) {
    auto player = party();
    if (!player) co_return;
    const int unit = player->m_PlayIndex;
    Ref<GameObject> icon;
    Ref<Picture> gauge;
    while (player && player->m_PlayIndex == unit && player->HP() > 0) {
        const float a = player->GetPassiveSkillActiveTime(static_cast<ePassiveSkill>(id));
        if (a > 0) {
            if (!icon) {
                icon = GenPassiveSkillIcon(static_cast<int>(eIconSlot::Active), 1, id, false);
                gauge = iconGauge(icon);
            } else if (gauge) {
                // Close to the start the gauge is held at full: 19.4 of 20 seconds is 0.97 and
                // shows as 1, while 18 of 20 shows as 0.9.
                const float rate = timerMax != 0 ? a / timerMax : 1.0f;
                gauge->setFillAmount(rate > kActiveFullShown ? 1.0f : rate);
            }
        } else if (icon) {
            removeIcon(icon);
            // The gauge belonged to the icon just destroyed, so its reference is dropped along
            // with it.
            gauge = {};
            AlignIcon();
        }
        co_await nextFrame();
    }
    removeIcon(icon);
    AlignIcon();
    co_await nextFrame();
}

// Not tied to one unit: the flag of whichever unit is in play is read each frame, so a change of
// unit switches the icon without starting a new routine.
Routine mbUIMan::IconActionDesperateSituationHeal() {
    RunningIcon running(m_RunningIconIds, static_cast<int32_t>(ePassiveSkill::DesperateSituationHeal));
    auto player = party();
    Ref<GameObject> icon;
    while (player) {
        const size_t unit = static_cast<size_t>(player->m_PlayIndex);
        // A negative index becomes huge by the cast and fails the size test, which reads as off.
        const bool on = unit < player->m_DesperateSituation.size() && player->m_DesperateSituation[unit];
        if (on && !icon) {
            AlignIcon();
            icon = GenPassiveSkillIcon(static_cast<int>(eIconSlot::Condition), 1,
                                       static_cast<int>(ePassiveSkill::DesperateSituationHeal), false);
        } else if (!on && icon) {
            removeIcon(icon);
            AlignIcon();
        }
        co_await nextFrame();
    }
}

// Shows a level that grows with the combo, for the unit in play at the start only. A broken combo
// removes the icon but not the routine, so the icon returns once the combo has grown again.
Routine mbUIMan::IconActionOchoshimono() {
    auto player = party();
    if (!player) co_return;
    const int unit = player->m_PlayIndex;
    const auto& hunter = HunterTable();
    Ref<GameObject> icon;
    Ref<Text> label;
    while (player && player->m_PlayIndex == unit && player->HP() > 0) {
        const int step = hunter.OCHOSIMONO_STEP;
        // Whole steps count: a combo of 57 with a step of 20 is level 2, capped at the maximum
        // level. A step of 0 gives level 0 and so no icon.
        const int level = step != 0 ? std::min(GetComboNum() / step, hunter.OCHOSIMONO_MAX_LEVEL) : 0;
        if (level > 0) {
            if (!icon) {
                icon = GenPassiveSkillIcon(static_cast<int>(eIconSlot::Counter), 1,
                                           static_cast<int>(ePassiveSkill::Ochoshimono), false);
                label = hud::first<Text>(icon);
            } else if (label) {
                label->setText(format("{0}", level));
            }
        } else if (icon) {
            removeIcon(icon);
            label = {};
            AlignIcon();
        }
        co_await nextFrame();
    }
    removeIcon(icon);
    AlignIcon();
    co_await nextFrame();
}

void mbUIMan::AddIconNightwalkerPS1() {
    startRoutine(IconActionNightwalkerPS1());
}

// Runs for as long as there is a player, whichever unit is in play. The number shows the rise
// reached so far and the ring the progress towards the next one.
Routine mbUIMan::IconActionNightwalkerPS1() {
    const auto& nightwalker = NightwalkerTable();
    const float maxRise = nightwalker.PARTY_SKILL1_ATTACK_UP_MAX;
    const float cycle = nightwalker.PARTY_SKILL1_REDUCE_LIFE_TIME;
    float lastShown = 0;
    Ref<GameObject> icon;
    Ref<Picture> gauge;
    Ref<RectTransform> numberBack;
    auto player = party();
    while (player) {
        // Normally true in the first frame only. If making the icon fails, it is tried again in
        // the next frame.
        if (!icon) {
            icon =
                GenPassiveSkillIcon(static_cast<int>(eIconSlot::Counter), 1, kNightwalkerPartySkill1, true);
            if (icon) {
                const int shown = GetPassiveSkillIcon(kNightwalkerPartySkill1);
                Ref<Sprite> sprite = Common::cPassiveSkillIcon::GetSprite(shown);
                Ref<Material> material = Common::cPassiveSkillIcon::GetMaterial(shown);
                for (auto& image : icon->getComponentsInChildren<Picture>(true)) {
                    const std::string& name = image->gameObject().name();
                    if (name == "Image-Icon_PassiveSkillBG") {
                        image->setSprite(sprite);
                        if (material) {
                            Ref<Shader> shader =
                                image->material() ? image->material()->shader() : Ref<Shader>();
                            // The back takes the skill's material but keeps the shader its prefab
                            // gave it. The shader is set on a copy, since changing the original
                            // would alter every picture that uses it.
                            Ref<Material> copy = keepCopy(material);
                            if (shader) copy->setShader(shader);
                            image->setMaterial(copy);
                        }
                    } else if (name == "Image-Icon_PassiveSkill") {
                        image->setSprite(sprite);
                        image->setMaterial(material);
                        // The fill amount has an effect only on a filled picture, so the type is
                        // set before the gauge is used.
                        image->setImageType(ImageType::Filled);
                        image->setFillMethod(FillMethod::Radial360);
                        image->setFillClockwise(true);
                        image->setFillAmount(0);
                        gauge = image;
                    } else if (name == "Image-Icon_NumberBG") {
                        numberBack = image->gameObject().getComponent<RectTransform>();
                    }
                }
                lastShown = player->m_NightwalkerPS1Count2;
                if (auto label = hud::first<Text>(icon)) label->setText("0%");
                if (numberBack) numberBack->setSizeDelta({kNumberWidthShort, numberBack->sizeDelta().y});
            }
        }
        if (icon) {
            // The text is rebuilt only when the value has changed, not in every frame.
            if (player->m_NightwalkerPS1Count2 != lastShown) {
                // Halves go to the even number: a rise of 0.125 is 12.5 and shows as 12%.
                const int v = roundEvenToInt(player->m_NightwalkerPS1Count2 * 100);
                if (auto label = hud::first<Text>(icon)) label->setText(format("{0}%", v));
                if (v > 9 && numberBack)
                    numberBack->setSizeDelta({kNumberWidthLong, numberBack->sizeDelta().y});
                lastShown = player->m_NightwalkerPS1Count2;
            }
            if (gauge)
                gauge->setFillAmount(lastShown >= maxRise ? 1.0f
                                     : cycle != 0         ? (cycle - player->m_NightwalkerPS1Count) / cycle
                                                          : 0.0f);
        }
        co_await nextFrame();
    }
}

}  // namespace Braxo::Play
