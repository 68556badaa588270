/*
 * Holds the level arithmetic and the small display steps that the unit windows share. cLevelTable
 * reads a borrowed table of experience totals, and its Land and LandDown turn a sum of experience
 * into a level and a bar fraction. The other functions choose icon numbers, fill in pictures and
 * texts handed to them, or run as routines that wait frame by frame for a transition or a voice.
 * Nothing is kept here between calls.
 */
#include "screens/units/unit_detail_common.h"

#include <algorithm>

#include "content/icon_classes.h"
#include "content/icon_manager.h"
#include "core/sound/voice.h"
#include "engine/base/format.h"
#include "engine/render/sprite.h"
#include "engine/scene/game_object.h"
#include "engine/ui/picture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/view_direction.h"
#include "screens/quests/test_play.h"
#include "server/global_value.h"
#include "server/pellorin_ui_manager.h"
#include "server/records/growth_records.h"
#include "server/records/unit_records.h"

namespace Braxo::UI {

int cLevelTable::size() const {
    return m_Entries ? static_cast<int>(m_Entries->size()) : 0;
}

int64_t cLevelTable::at(int index) const {
    return holds(index) ? (*m_Entries)[static_cast<size_t>(index)].exp : 0;
}

// With entries 0, 100, 300, level 2 spans 100 to 300, so 150 experience gives 50 / 200 = 0.25. The
// clamp holds experience from outside the level at an empty or a full bar.
float cLevelTable::Fraction(int level, int64_t exp) const {
    if (!holds(level) || !holds(level - 1)) return 1;
    const int64_t span = at(level) - at(level - 1);
    if (span <= 0) return 1;
    return std::clamp(static_cast<float>(exp - at(level - 1)) / static_cast<float>(span), 0.0f, 1.0f);
}

// Climbs one level at a time while the sum reaches the start of the next. With entries 0, 100,
// 300, a unit at level 1 with 150 gains one level and lands on level 2 at 0.25. The test for one
// entry further on stops the climb at the last index, so a level inside the table never leaves it.
cLevelTable::Landing cLevelTable::Land(int level, int64_t exp) const {
    Landing landing;
    while (holds(level + landing.gained + 1) && exp >= at(level + landing.gained)) ++landing.gained;
    landing.level = level + landing.gained;
    // At the table's last level, experience past its end fills the bar.
    landing.fraction = holds(landing.level) ? Fraction(landing.level, exp) : 1;
    if (landing.level == size() - 1 && exp >= at(landing.level)) landing.fraction = 1;
    return landing;
}

// The border is treated differently from Land. With entries 0, 100, 300, exactly 100 experience
// walked down from level 2 ends on level 1 with a full bar, where Land gives level 2 with an empty
// one. A negative `gained` counts as 0.
cLevelTable::Landing cLevelTable::LandDown(int level, int gained, int64_t exp) const {
    Landing landing;
    landing.gained = std::max(0, gained);
    while (landing.gained >= 1 && at(level + landing.gained - 1) >= exp) --landing.gained;
    landing.level = level + landing.gained;
    landing.fraction = Fraction(landing.level, exp);
    return landing;
}

int GetCorrectionShotLevel(int rarity) {
    switch (rarity) {
        case 4:
            return 1;
        case 5:
        case 6:
            return 2;
        default:
            return 0;
    }
}

int ElementBgIcon(GM::eElement element) {
    switch (element) {
        case GM::eElement::Flame:
            return 39;
        case GM::eElement::Aqua:
            return 38;
        case GM::eElement::Breeze:
            return 40;
        case GM::eElement::Light:
            return 41;
        case GM::eElement::Dark:
            return 42;
        default:
            return 0;
    }
}

bool HasElementImage(GM::eElement element) {
    return element != GM::eElement::Nothing;
}

// These numbers cannot be derived from the background ones by a fixed offset: Aqua is 13 apart,
// Flame 12 and Breeze 14. A new element needs its own case in both functions.
int ElementImageIcon(GM::eElement element) {
    switch (element) {
        case GM::eElement::Flame:
            return 27;
        case GM::eElement::Aqua:
            return 25;
        case GM::eElement::Breeze:
            return 26;
        case GM::eElement::Light:
            return 28;
        case GM::eElement::Dark:
            return 29;
        default:
            return 0;
    }
}

void SetClassLabel(Picture* image, GM::eUnitClass unitClass) {
    if (!image) return;
    switch (unitClass) {
        case GM::eUnitClass::Hunter:
            Common::cIconManager::GetIconRelatedUnit(image, 23);
            break;
        case GM::eUnitClass::Wizard:
            Common::cIconManager::GetIconRelatedUnit(image, 21);
            break;
        case GM::eUnitClass::Healer:
            Common::cIconManager::PutUIAtlasSprite(image, format("Info{0:D3}", 166));
            break;
        case GM::eUnitClass::Samurai:
            Common::cIconManager::PutUIAtlasSprite(image, format("Info{0:D3}", 171));
            break;
        case GM::eUnitClass::Nightwalker:
            Common::cIconManager::PutUIAtlasSprite(image, format("Info{0:D3}", 172));
            break;
        // The later classes have plates of their own, one after another from "Info173".
        case GM::eUnitClass::Bard:
        case GM::eUnitClass::Ninja:
        case GM::eUnitClass::DollMaster:
        case GM::eUnitClass::Shaman:
        case GM::eUnitClass::Assassin:
        case GM::eUnitClass::Necromancer:
        case GM::eUnitClass::Sniper:
        case GM::eUnitClass::Engineer:
            // The sprite number is counted from Bard, so Bard gives "Info173". This holds only
            // while the enum values from Bard to Engineer are consecutive and the sprites follow
            // the same order; a class inserted between them shifts the later ones.
            Common::cIconManager::PutUIAtlasSprite(
                image, format("Info{0:D3}",
                              173 + static_cast<int>(unitClass) - static_cast<int>(GM::eUnitClass::Bard)));
            break;
        default:
            Common::cIconManager::GetIconRelatedUnit(image, 22);
            break;
    }
    // Runs after the switch so that the size is taken from the sprite just chosen; an image
    // without a sprite keeps its size.
    if (auto sprite = image->sprite())
        if (auto* rect = image->gameObject().getComponent<RectTransform>().get())
            rect->setSizeDelta(sprite->rect().size());
}

// Without a cover, or with a cover that has no transition, the stage starts at once. The
// references are tested again after waiting because the objects may be destroyed meanwhile; with
// the host gone nothing starts.
Routine DirectionTestRoom(Ref<GameObject> black, Ref<GameObject> host, int unitId) {
    if (auto* cover = black.get()) {
        cover->setActive(true);
        if (auto direction = cover->getComponent<View::mbViewDirection>()) {
            Ref<View::mbViewDirection> dir(direction.get());
            dir->startDirection(true, false, false);
            while (dir && dir->isRunDirection()) co_await nextFrame();
        }
    }
    if (auto* owner = host.get()) View::cTestPlay::Start(owner, unitId);
}

// Each round asks for the unit afresh and only then for the kind, so an id of 0 ends the routine
// without moving the kind on. The voice is loaded before it is played, and a click made during
// loading stays raised until the voice plays, which it then cuts.
Routine PlayVoiceCycle(std::function<int()> unitId, std::function<Sys::eVoiceKind()> nextKind,
                       bool* clicked) {
    using Sys::cVoice;
    for (;;) {
        const int id = unitId();
        if (id == 0) co_return;
        const Sys::eVoiceKind kind = nextKind();
        cVoice::Preload(id, kind);
        while (!cVoice::IsDonePreload()) co_await nextFrame();
        cVoice::Play(id, kind);
        for (;;) {
            if (!cVoice::IsPlaying(id, kind)) {
                cVoice::Stop(id, kind);
                co_return;
            }
            // Lowering the flag makes one click advance by one kind; left raised, it would cut the
            // next voice too.
            if (*clicked) {
                cVoice::Stop(id, kind);
                *clicked = false;
                break;
            }
            co_await nextFrame();
        }
    }
}

void OpenUnitShare() {
    if (auto* share = Network::PellorinUIManager::Instance()) share->OpenSocialShareArea();
}

// An addition of 0 or less hides its text and leaves the old content in it. The score point keeps
// two decimals, so 0.5 shows as "+0.50".
void ShowCustomSkillCorrection(const Network::cUnitData& unit, const Ref<Text>& attack, const Ref<Text>& life,
                               const Ref<Text>& score) {
    auto one = [](const Ref<Text>& text, bool on, const std::string& value) {
        if (auto* t = text.get()) {
            t->gameObject().setActive(on);
            if (on) t->setText(value);
        }
    };
    one(attack, unit.custom_skill_correct_attack > 0, format("+{0}", unit.custom_skill_correct_attack));
    one(life, unit.custom_skill_correct_life > 0, format("+{0}", unit.custom_skill_correct_life));
    one(score, unit.custom_skill_correct_score_point > 0,
        format("+{0:F2}", unit.custom_skill_correct_score_point));
}

// Both pictures share one material, which is set together with the sprite from the same unit's
// screenshots.
void ShowUnitScreenShots(int unitId, const Ref<Picture>& skill, const Ref<Picture>& shot) {
    if (!Common::cUnitScreenShot::IsDownloaded(unitId)) return;
    const Ref<Material> material = Common::cUnitScreenShot::GetMaterial(unitId);
    if (auto* img = skill.get()) {
        img->setSprite(Common::cUnitScreenShot::GetSkillSprite(unitId));
        img->setMaterial(material);
    }
    if (auto* img = shot.get()) {
        img->setSprite(Common::cUnitScreenShot::GetShotSprite(unitId));
        img->setMaterial(material);
    }
}

}  // namespace Braxo::UI
