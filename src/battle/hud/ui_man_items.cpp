// The four timed orbs' icons and the banners that name what the unit picked up.
#include <algorithm>
#include <cmath>
#include <vector>

#include "battle/bullets/bullet_man.h"
#include "battle/hud/hud_util.h"
#include "battle/hud/ui_man.h"
#include "battle/party/player_man.h"
#include "battle/runtime/entry_man.h"
#include "battle/runtime/stage_play_info.h"
#include "content/localize.h"
#include "content/master/master_data.h"
#include "core/sound/se.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "engine/base/sort.h"
#include "engine/ui/picture.h"
#include "engine/ui/rect_transform.h"

namespace Braxo::Play {

namespace {

// Shows a timer icon while an orb's effect runs and puts up a text banner near the player to name
// a pickup. The orb entries start an OrbAction routine, which keeps reading the party's counter,
// so the icon follows the effect and not just its own clock. The banner entries go through
// GenInfo, which creates, places and stacks the banner, and then SetItemNameSub, which writes the
// text. An event item also adds to m_Points and refreshes both point counters.
constexpr int kPowerOrbIcon = 4, kBerserkIcon = 5, kTimeStopIcon = 6, kVanishIcon = 7;
constexpr int kOrbIconCategory = 2;
constexpr float kOrbPoll = 0.1f;
constexpr Vector2 kBannerSize{145, 69};
constexpr int kLastPointItem = 9;

// Returns the first picture under the icon with either name. A null result is allowed: OrbAction
// then runs the icon without a gauge.
Ref<Picture> orbGauge(const Ref<GameObject>& icon) {
    if (!icon) return {};
    for (auto& image : icon->getComponentsInChildren<Picture>(true)) {
        const std::string& name = image->gameObject().name();
        if (name == "Image-Icon_CoolTime" || name == "Image-Icon_PassiveSkill") return image;
    }
    return {};
}

}  // namespace

// Zero also stands for a missing party, so OrbAction removes its icon at the next poll once the
// party is gone.
float mbUIMan::PowerOrbCounter() const {
    auto player = party();
    return player ? player->PowerOrbCounter() : 0.0f;
}
float mbUIMan::BerserkOrbCounter() const {
    auto player = party();
    return player ? player->BerserkOrbCounter() : 0.0f;
}
float mbUIMan::TimeStopOrbCounter() const {
    auto player = party();
    return player ? player->TimeStopOrbCounter() : 0.0f;
}
float mbUIMan::VanishOrbCounter() const {
    auto player = party();
    return player ? player->VanishOrbCounter() : 0.0f;
}

void mbUIMan::GenCoolDown(float duration) {
    // The icon starts only while the rate is still 1, so this has to run before the orb changes
    // it.
    if (auto player = party(); player && player->PowerOrbRate() == 1)
        startRoutine(OrbAction([this] { return PowerOrbCounter(); }, duration, kPowerOrbIcon));
}

void mbUIMan::GenBerserkOrb(float duration) {
    // The counter must still be zero for the first orb to get its icon and loop sound, so this
    // runs before the party starts counting. A later orb skips both, and the live icon picks up
    // the refreshed counter.
    if (BerserkOrbCounter() == 0) {
        startRoutine(OrbAction([this] { return BerserkOrbCounter(); }, duration, kBerserkIcon));
        if (mbEntryMan* entry = mbEntryMan::Instance()) entry->PlaySe(Sys::eSeId::UI_BTL_berserk_loop);
    }
    m_Berserk = true;
}

void mbUIMan::GenTimeStopOrb(float duration) {
    // The loop sound is counted: one start for each release that the end of the orb gives, so an orb
    // taken while one runs only refreshes the counter.
    if (TimeStopOrbCounter() == 0) {
        startRoutine(OrbAction([this] { return TimeStopOrbCounter(); }, duration, kTimeStopIcon));
        if (mbEntryMan* entry = mbEntryMan::Instance()) entry->PlaySe(Sys::eSeId::UI_BTL_timestop_loop);
    }
    m_TimeStop = true;
}

void mbUIMan::GenVanishOrb(float duration) {
    if (VanishOrbCounter() == 0)
        startRoutine(OrbAction([this] { return VanishOrbCounter(); }, duration, kVanishIcon));
}

// Counts down every frame for a smooth gauge and replaces that estimate with the party's counter
// about ten times a second. The counter has to be running by the first poll, or the icon goes away
// then.
Routine mbUIMan::OrbAction(onGetConter counter, float duration, int iconId) {
    Ref<GameObject> icon = GenPassiveSkillIcon(iconId, kOrbIconCategory, 0, false);
    Ref<Picture> gauge = orbGauge(icon);
    float left = duration;
    // The full gauge stays tied to the orb that made the icon. With a duration of 5, a refresh to
    // 8 gives 1.6, clamped to 1 until less than 5 is left.
    const float max = duration;
    float poll = kOrbPoll;
    while (true) {
        if (left <= 0) {
            destroyImmediate(Ref<Object>(icon));
            AlignIcon();
            co_return;
        }
        const float dt = hud::deltaTime();
        left -= dt;
        poll -= dt;
        if (poll < 0) {
            // Adding the interval carries the overshoot over: at -0.02 the next poll is due in
            // 0.08 seconds.
            poll += kOrbPoll;
            left = counter();
        }
        if (gauge) gauge->setFillAmount(max > 0 ? clamp01(left / max) : 0.0f);
        co_await nextFrame();
    }
}

// Returns null when the prefab, the parent or the instance is missing, and SetItemNameSub ignores
// that null. Without a camera or a player the banner is still returned, but it is neither placed
// nor stacked.
Ref<GameObject> mbUIMan::GenInfo(const Ref<GameObject>& prefab, float distance) {
    if (!prefab || !m_InfoObj) return {};
    Ref<GameObject> banner = instantiate(*prefab, &m_InfoObj->transform(), false);
    if (!banner) return {};
    mbBulletMan* bullets = mbBulletMan::Instance();
    if (m_mainCamera && bullets && bullets->m_PlayerObj) {
        Vector3 at = bullets->m_PlayerObj->transform().position();
        // The shift goes towards x = 0 and is made before projection: with a distance of 2, a
        // player at 3 gives 1 and one at -3 gives -1.
        at.x += at.x > 0 ? -distance : distance;
        hud::placeLocal(*banner, ConvToUIPos(at, false));
        StackBanners(*banner);
    }
    return banner;
}

// Pickups that come close together would put their banners on one spot: the banners still fading
// above or around the newest are lifted, from the lowest up, until each clears the one below it.
void mbUIMan::StackBanners(GameObject& newest) {
    const Vector3 spot = newest.transform().localPosition();
    std::vector<Transform*> older;
    for (Transform* child : m_InfoObj->transform().children()) {
        const Vector3 at = child->localPosition();
        if (child != &newest.transform() && std::abs(at.x - spot.x) < kBannerSize.x &&
            at.y > spot.y - kBannerSize.y)
            older.push_back(child);
    }
    stableSort(older, [](const Transform* a, const Transform* b) {
        return a->localPosition().y < b->localPosition().y;
    });
    // With the newest at y = 100 and older ones at 40, 100 and 400, the first rises to 169, the
    // second to 238, and the third stays, as it already clears 307.
    float floor = spot.y;
    for (Transform* banner : older) {
        Vector3 at = banner->localPosition();
        at.y = std::max(at.y, floor + kBannerSize.y);
        banner->setLocalPosition(at);
        floor = at.y;
    }
}

void mbUIMan::SetItemNameSub(const Ref<GameObject>& banner, std::string_view text) {
    if (!banner) return;
    for (auto& rect : banner->getComponentsInChildren<RectTransform>(true))
        if (rect->gameObject().name() == "Image-ItemGet") rect->setSizeDelta(kBannerSize);
    for (auto& label : banner->getComponentsInChildren<Text>(true))
        if (label->gameObject().name() == "Text-Message") label->setText(std::string(text));
}

void mbUIMan::SetItemName(const Ref<GameObject>& banner, GM::eItemCategory category, int64_t itemId) {
    SetItemNameSub(banner, GM::cLocalize::GetItemShortName(category, itemId));
}

void mbUIMan::GenItemGet(GM::eItemCategory category, int64_t itemId) {
    SetItemName(GenInfo(m_ItemGetOrg, m_ItemGetOfsX), category, itemId);
}

void mbUIMan::GenRareItemGet(GM::eItemCategory category, int64_t itemId) {
    SetItemName(GenInfo(m_RareItemGetOrg, m_ItemGetOfsX), category, itemId);
}

void mbUIMan::GenOrbGet(GM::eTreasureItem orb) {
    SetItemNameSub(GenInfo(m_ItemGetOrg, m_ItemGetOfsX),
                   GM::cLocalize::GetTreasureItemEffect(static_cast<int>(orb)));
}

void mbUIMan::GenEventItemGet(GM::eEventItem item) {
    Sys::cSe::PlayOneShot(Sys::eSeId::UI_BTL_get_crystal);
    const int id = static_cast<int>(item);
    // Ids outside 1 to 9 get the sound but no banner and no points.
    if (id < 1 || id > kLastPointItem) return;
    Ref<GameObject> banner = GenInfo(m_ItemGetOrg, m_ItemGetOfsX);
    const int points = GM::cEventItem::GetPoint(item);
    View::cStagePlayInfo::GetPoint(id, points);
    // The total is raised before the counters are written, so both sides show this item's points,
    // even when no banner could be made.
    m_Points += points;
    for (const Ref<GameObject>& counter : {m_PointCounterLObj, m_PointCounterRObj}) {
        if (!counter) continue;
        for (auto& text : counter->getComponentsInChildren<Text>(true))
            if (text->gameObject().name() == "Text-PointNumber") {
                text->setText(format("{0}", m_Points));
                break;
            }
    }
    SetItemNameSub(banner, GM::cEventItem::GetEffectStr(item));
}

}  // namespace Braxo::Play
