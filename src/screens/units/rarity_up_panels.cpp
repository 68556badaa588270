/*
 * Shows a rarity up before it is confirmed, plays it back afterwards, and presents an over limit
 * in much the same way. The confirmation works in two steps: SetDisplay clears the panel, writes
 * the current values and asks the server, and the reply brings the gains, the cost and the stars.
 * The two presentations hide their holder, load the unit's large picture over several frames in a
 * routine, and show the holder once the picture is placed. Star rows share one rule: copies go in
 * front of the templates, so a row is cleared from its front and keeps its last children.
 */
#include "screens/units/rarity_up_panels.h"

#include "content/asset_names.h"
#include "content/resources.h"
#include "core/debug.h"
#include "engine/animation/animator.h"
#include "engine/base/format.h"
#include "engine/render/sprite.h"
#include "engine/scene/game_object.h"
#include "engine/ui/picture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "screens/units/item_info.h"
#include "screens/units/unit_param_bar.h"
#include "server/error_code.h"
#include "server/network_listener_manager.h"
#include "server/records/growth_records.h"
#include "server/records/unit_records.h"

namespace Braxo::UI {

using Network::cUnitData;

namespace {

void put(const Ref<Text>& text, const std::string& value) {
    if (auto* t = text.get()) t->setText(value);
}

// Depth first with the root itself included, so the first match in child order wins; an empty
// reference means that no object has the name. Active state plays no part, which lets a hidden
// part be found and shown.
Ref<GameObject> findNamed(GameObject& root, std::string_view name) {
    if (root.name() == name) return Ref<GameObject>(&root);
    for (Transform* child : root.transform().children())
        if (auto found = findNamed(child->gameObject(), name)) return found;
    return {};
}

// Stars shown are the base rarity plus the rarity ups done: rarity 3 with 1 rarity up gives 4.
int64_t shownRarity(const cUnitData& unit) {
    return static_cast<int64_t>(unit.rarity) + unit.rarityup_count;
}

// A copy of `star` as the first child of `row`, placed as the template is, and shown.
void cloneStar(GameObject& star, GameObject& row) {
    Ref<GameObject> copy = instantiate(star, &row.transform(), false);
    if (!copy) return;
    copy->transform().setLocalScale(star.transform().localScale());
    copy->transform().setLocalPosition(star.transform().localPosition());
    copy->transform().setLocalRotation(star.transform().localRotation());
    // First place keeps the templates at the end of the row, which clearRow counts on when it
    // keeps the last children.
    copy->transform().setAsFirstSibling();
    copy->setActive(true);
}

// Destroys the children of `row` but its last `keep`.
void clearRow(GameObject* row, size_t keep) {
    if (!row) return;
    const std::vector<Transform*> children = row->transform().children();
    // Adding keep to i instead of taking it from the size avoids an unsigned wrap when the row has
    // fewer children than keep. With 5 children and keep 2, numbers 0, 1 and 2 go; with 1 child
    // nothing goes.
    for (size_t i = 0; i + keep < children.size(); ++i) destroy(Ref<GameObject>(&children[i]->gameObject()));
}

GameObject* parentOf(const Ref<GameObject>& object) {
    Transform* parent = object ? object->transform().parent() : nullptr;
    return parent ? &parent->gameObject() : nullptr;
}

// The picture that shows the unit in a large picture's part: the part's own image when it has a
// sprite, else the first image below it that has one.
Ref<Picture> portraitOf(GameObject& part) {
    for (const Ref<Picture>& picture : part.getComponentsInChildren<Picture>(true))
        if (picture->sprite()) return picture;
    return {};
}

void setBarValue(mbUI_UnitParamBar& bar, const cUnitData& unit) {
    switch (bar.GetParamGauge()) {
        case eParamGauge::Life:
            bar.SetGaugeValue(static_cast<float>(unit.life), 0);
            break;
        case eParamGauge::Atk:
            bar.SetGaugeValue(static_cast<float>(unit.attack), 0);
            break;
        case eParamGauge::Score:
            bar.SetGaugeValue(unit.score_point, 0);
            break;
        default:
            break;
    }
}

}  // namespace

Ref<GameObject> PlaceLargePicture(int64_t unitId, GameObject& holder) {
    // The prefab must be loadable by now: both LoadPrefab routines start the bundle download and
    // wait for it before they call this. A missing prefab or a failed copy gives an empty
    // reference, which they take as no picture.
    auto source = Sys::cResources::Load<GameObject>(
        Sys::cAssetNameManager::GetUnitLargeIconPrefabPath(static_cast<int>(unitId)));
    if (!source) return {};
    Ref<GameObject> picture = instantiate(*source, &holder.transform(), false);
    if (!picture) return {};
    picture->setName(source->name());
    picture->transform().setLocalPosition({0, 0, 0});
    picture->transform().setLocalScale({1, 1, 1});
    picture->transform().setLocalEulerAngles({0, 0, 0});
    picture->transform().setAsFirstSibling();
    if (auto unit = findNamed(*picture, "unit")) unit->setActive(true);
    if (auto home = findNamed(*picture, "home")) home->setActive(false);
    return picture;
}

// ---------------------------------------------------------------- the rarity-up confirmation

void mbUI_RarityUpInfo::describe(Type<mbUI_RarityUpInfo>& type) {
    type.link("m_Rare", &mbUI_RarityUpInfo::m_Rare);
    type.link("m_AfterRarity", &mbUI_RarityUpInfo::m_AfterRarity);
    type.link("m_Level", &mbUI_RarityUpInfo::m_Level);
    type.link("m_LevelMax", &mbUI_RarityUpInfo::m_LevelMax);
    type.link("m_Life", &mbUI_RarityUpInfo::m_Life);
    type.link("m_Atk", &mbUI_RarityUpInfo::m_Atk);
    type.link("m_Score", &mbUI_RarityUpInfo::m_Score);
    type.link("m_AfterLevel", &mbUI_RarityUpInfo::m_AfterLevel);
    type.link("m_AfterLevelMax", &mbUI_RarityUpInfo::m_AfterLevelMax);
    type.link("m_AfterLife", &mbUI_RarityUpInfo::m_AfterLife);
    type.link("m_AfterAtk", &mbUI_RarityUpInfo::m_AfterAtk);
    type.link("m_AfterScore", &mbUI_RarityUpInfo::m_AfterScore);
    type.link("m_AfterLifePlus", &mbUI_RarityUpInfo::m_AfterLifePlus);
    type.link("m_AfterAtkPlus", &mbUI_RarityUpInfo::m_AfterAtkPlus);
    type.link("m_AfterScorePlus", &mbUI_RarityUpInfo::m_AfterScorePlus);
    type.link("m_AfterLevelMaxPlus", &mbUI_RarityUpInfo::m_AfterLevelMaxPlus);
    type.field("m_UnitParams", &mbUI_RarityUpInfo::m_UnitParams);
    type.field("m_UnitAddParams", &mbUI_RarityUpInfo::m_UnitAddParams);
    type.field("m_NeedItems", &mbUI_RarityUpInfo::m_NeedItems);
    type.link("m_NeedCoin", &mbUI_RarityUpInfo::m_NeedCoin);
}

// Removes the star copies of the last fill. SetDisplayUpState only adds stars, so a second fill
// without this would show both sets.
void mbUI_RarityUpInfo::Init() {
    // The current row keeps its template; the next row keeps its two templates.
    clearRow(parentOf(m_Rare), 1);
    clearRow(parentOf(m_AfterRarity), 2);
}

void mbUI_RarityUpInfo::SetDisplay(std::shared_ptr<cUnitData> unit,
                                   std::shared_ptr<Network::cItemInfoList> items) {
    m_Unit = std::move(unit);
    m_OwnedItems = std::move(items);
    // The last unit's cost goes first and the cost area is redrawn without one, so old figures do
    // not stand while the new answer is awaited.
    m_Cost.reset();
    showCost();
    Init();
    if (!m_Unit) return;
    // The request comes after the unit is stored and the cost reset, since the reply handler needs
    // m_Unit and fills m_Cost. The stars and the values after the rarity up wait for that reply.
    Network::cNetworkListenerManager::getRarityUpState(this, m_Unit->unit_id);
    const cUnitData& u = *m_Unit;
    put(m_Level, format("{0}", u.level));
    put(m_LevelMax, format("/{0}", u.max_level));
    put(m_Life, format("{0}", u.life));
    put(m_Atk, format("{0}", u.attack));
    put(m_Score, format("{0:F2}", u.score_point));
}

void mbUI_RarityUpInfo::onSuccessRarityUpParam(Network::cReply<Network::cRarityUpParam> param) {
    if (!param || !m_Unit) return;
    m_Cost = cGrowthCost{param->item_list, param->coin};
    showCost();
    SetDisplayUpState(*param);
}

void mbUI_RarityUpInfo::showCost() {
    cGrowthCost::Show(m_Cost ? &*m_Cost : nullptr, m_OwnedItems.get(), m_NeedItems, m_NeedCoin.get());
}

std::string mbUI_RarityUpInfo::ShortOfText() const {
    // An empty text can also mean that the server has not answered, so it does not prove by itself
    // that the account has enough.
    return m_Cost ? cGrowthCost::ShortOfText(*m_Cost, m_OwnedItems.get()) : std::string();
}

void mbUI_RarityUpInfo::SetDisplayUpState(const Network::cRarityUpParam& param) {
    const cUnitData& u = *m_Unit;
    GameObject* row = parentOf(m_Rare);
    GameObject* afterRow = parentOf(m_AfterRarity);
    // Each copy goes to the front of the row, so the star to be gained is placed first and the
    // current stars then come before it. With 3 current stars the next row reads 3 copies of
    // m_Rare, 1 of m_AfterRarity, then the templates.
    if (m_AfterRarity && afterRow) cloneStar(*m_AfterRarity, *afterRow);
    for (int64_t i = 0; i < shownRarity(u); ++i) {
        if (!m_Rare) break;
        if (row) cloneStar(*m_Rare, *row);
        if (afterRow) cloneStar(*m_Rare, *afterRow);
    }
    auto pair = [this](size_t k, size_t part) -> RectTransform* {
        // The flat list holds two entries a pair: pair 1 uses entries 2 and 3. A missing entry
        // gives null and is passed to the bar as such.
        const size_t at = 2 * k + part;
        if (at >= m_UnitAddParams.size() || !m_UnitAddParams[at]) return nullptr;
        return m_UnitAddParams[at]->getComponent<RectTransform>().get();
    };
    for (size_t k = 0; k < m_UnitParams.size(); ++k) {
        mbUI_UnitParamBar* bar = m_UnitParams[k].get();
        if (!bar) continue;
        setBarValue(*bar, u);
        // Bars 0 to 2 show the current state, the rest the state after, with their rise on top of
        // the current value set above. The test also keeps the unsigned k - 3 from wrapping; bar 4
        // takes overlay pair 1.
        if (k >= 3) {
            float after = 0;
            switch (bar->GetParamGauge()) {
                case eParamGauge::Life:
                    after = static_cast<float>(u.life + param.life);
                    break;
                case eParamGauge::Atk:
                    after = static_cast<float>(u.attack + param.attack);
                    break;
                case eParamGauge::Score:
                    after = u.score_point + param.score_point;
                    break;
                default:
                    break;
            }
            bar->CalculateRarityUpRizeGauge(after, pair(k - 3, 0), pair(k - 3, 1));
        }
        bar->ChangeImageLength();
    }
    // The level is repeated unchanged. The cap comes whole from the reply, while life, attack and
    // score come as gains to be added: a cap of 50 answered with 60 reads /60 with a gain of 10.
    put(m_AfterLevel, format("{0}", u.level));
    put(m_AfterLevelMax, format("/{0}", param.max_level));
    put(m_AfterLife, format("{0}", u.life + param.life));
    put(m_AfterAtk, format("{0}", u.attack + param.attack));
    put(m_AfterScore, format("{0:F2}", u.score_point + param.score_point));
    put(m_AfterLevelMaxPlus, format("{0}", param.max_level - u.max_level));
    put(m_AfterAtkPlus, format("+{0}", param.attack));
    put(m_AfterLifePlus, format("+{0}", param.life));
    put(m_AfterScorePlus, "+" + format("{0:F2}", param.score_point));
}

void mbUI_RarityUpInfo::onFailedRarityUpParam(int errorCode) {
    Sys::cDebug::LogError(Network::cErrorCode::GetErrorInfo(errorCode));
}

// ---------------------------------------------------------------- the rarity-up presentation

void mbUI_RarityUp::describe(Type<mbUI_RarityUp>& type) {
    type.link("m_RareBase", &mbUI_RarityUp::m_RareBase);
    type.link("m_Level", &mbUI_RarityUp::m_Level);
    type.link("m_LevelMax", &mbUI_RarityUp::m_LevelMax);
    type.link("m_Life", &mbUI_RarityUp::m_Life);
    type.link("m_Atk", &mbUI_RarityUp::m_Atk);
    type.link("m_Score", &mbUI_RarityUp::m_Score);
    type.link("m_EffObj", &mbUI_RarityUp::m_EffObj);
    type.link("m_LightObj", &mbUI_RarityUp::m_LightObj);
    type.link("m_UnitImage", &mbUI_RarityUp::m_UnitImage);
    type.field("m_UnitParams", &mbUI_RarityUp::m_UnitParams);
    type.link("m_PosObj", &mbUI_RarityUp::m_PosObj);
}

void mbUI_RarityUp::Init() {
    GameObject* row = parentOf(m_RareBase);
    // The last two children stay, and the star copies, which stand before them, go. A row of two
    // or fewer has no copies to remove.
    if (row && row->transform().childCount() >= 3) clearRow(row, 2);
}

void mbUI_RarityUp::SetPlusTxt(GameObject* parent, int64_t plusNum) {
    if (!parent) return;
    auto texts = parent->getComponentsInChildren<Text>(true);
    // The value's own text comes first and the gain text second, so an object with a single text
    // has nowhere to show a gain and is left alone.
    if (texts.size() < 2) return;
    texts[1]->setEnabled(plusNum > 0);
    if (plusNum > 0) texts[1]->setText(format("+{0}", plusNum));
}

void mbUI_RarityUp::SetDisplay(const cUnitData& unit, const cUnitData& unitBefore) {
    Init();
    SetUnit(unit.unit_id);
    put(m_Level, format("{0}", unit.level));
    put(m_LevelMax, format("/{0}", unit.max_level));
    auto object = [](const Ref<Text>& text) { return text ? &text->gameObject() : nullptr; };
    SetPlusTxt(object(m_LevelMax), unit.max_level - unitBefore.max_level);
    put(m_Life, format("{0}", unit.life));
    SetPlusTxt(object(m_Life), unit.life - unitBefore.life);
    put(m_Atk, format("{0}", unit.attack));
    SetPlusTxt(object(m_Atk), unit.attack - unitBefore.attack);
    put(m_Score, format("{0:F2}", unit.score_point));
    // SetPlusTxt takes whole numbers, so the score's gain is handled here. A gain below 0.01, the
    // smallest step two decimals can write, is hidden: 0.004 would otherwise read +0.00.
    if (GameObject* score = object(m_Score)) {
        auto texts = score->getComponentsInChildren<Text>(true);
        const float gain = unit.score_point - unitBefore.score_point;
        if (texts.size() > 1) {
            texts[1]->setEnabled(gain >= 0.01f);
            texts[1]->setText("+" + format("{0:F2}", gain));
        }
    }
    GameObject* row = parentOf(m_RareBase);
    // One copy fewer than the stars to show: a total of 4 adds 3 copies to what Init left in the
    // row.
    for (int64_t i = 1; i < shownRarity(unit); ++i)
        if (m_RareBase && row) cloneStar(*m_RareBase, *row);
    for (const auto& bar : m_UnitParams)
        if (auto* b = bar.get()) setBarValue(*b, unit);
}

void mbUI_RarityUp::SetUnit(int64_t unitId) {
    // The holder stays hidden until LoadPrefab has placed a picture in it, so the last unit is not
    // seen under the new values.
    if (auto* holder = m_PosObj.get()) holder->setActive(false);
    m_UnitId = unitId;
    startRoutine(LoadPrefab());
}

Routine mbUI_RarityUp::LoadPrefab() {
    if (!m_PosObj || m_UnitId <= 0) co_return;
    m_Loading = true;
    // The old picture is only set aside here and is destroyed at the end, after the new one has
    // been placed.
    Ref<GameObject> old = m_ImageObj;
    m_ImageObj = {};
    co_await nextFrame();
    Sys::cAssetNameManager::DownloadUnitLargeIconAssetBundle(static_cast<int>(m_UnitId));
    co_await nextFrame();
    while (Sys::cResources::IsLoading()) co_await nextFrame();
    if (GameObject* holder = m_PosObj.get()) m_ImageObj = PlaceLargePicture(m_UnitId, *holder);
    if (GameObject* picture = m_ImageObj.get()) {
        if (auto unit = findNamed(*picture, "unit")) {
            if (auto* image = m_UnitImage.get()) {
                if (auto portrait = portraitOf(*unit)) {
                    image->setSprite(portrait->sprite());
                    image->setMaterial(portrait->material());
                }
                image->transform().setLocalScale(unit->transform().localScale());
            }
        }
        m_PosObj->setActive(true);
        // A picture placed in this frame is laid out at its end: the flash takes its place from
        // the picture once it stands where it is drawn.
        Ref<GameObject> placed = m_ImageObj;
        co_await nextFrame();
        // The picture is reached through its own reference and tested again, since it may have
        // been destroyed during the wait.
        if (GameObject* picture = placed.get())
            if (auto unit = findNamed(*picture, "unit"); unit && unit->transform().childCount() > 0)
                if (auto* image = m_UnitImage.get())
                    image->transform().setPosition(unit->transform().child(0).position());
    } else {
        m_UnitId = 0;
    }
    if (old) destroy(old);
    // Reset when no picture was found as well, so a caller that waits on IsLoading is let go.
    m_Loading = false;
}

// ---------------------------------------------------------------- the over-limit presentation

void mbUI_ClassChangeAction::describe(Type<mbUI_ClassChangeAction>& type) {
    type.link("m_UnitWhiteImage", &mbUI_ClassChangeAction::m_UnitWhiteImage);
    type.link("m_BackEff", &mbUI_ClassChangeAction::m_BackEff);
    type.link("m_FrontEff", &mbUI_ClassChangeAction::m_FrontEff);
    type.link("m_UnitObj", &mbUI_ClassChangeAction::m_UnitObj);
    type.field("m_AwakenImages", &mbUI_ClassChangeAction::m_AwakenImages);
    type.link("m_PosObj", &mbUI_ClassChangeAction::m_PosObj);
}

void mbUI_ClassChangeAction::SetDisplay(const cUnitData& unit) {
    // m_OldObj is the picture of an earlier run, handed over at the end of LoadPrefab or by
    // SkipProcess; it is destroyed before the next one loads.
    if (m_OldObj) destroy(m_OldObj);
    m_OldObj = {};
    SetUnit(unit.unit_id);
}

void mbUI_ClassChangeAction::SetUnit(int64_t unitId) {
    if (auto* holder = m_PosObj.get()) holder->setActive(false);
    startRoutine(LoadPrefab(unitId));
}

Routine mbUI_ClassChangeAction::LoadPrefab(int64_t unitId) {
    if (!m_PosObj || unitId < 1) co_return;
    m_ImageObj = {};
    co_await nextFrame();
    Sys::cAssetNameManager::DownloadUnitLargeIconAssetBundle(static_cast<int>(unitId));
    co_await nextFrame();
    while (Sys::cResources::IsLoading()) co_await nextFrame();
    GameObject* holder = m_PosObj.get();
    m_ImageObj = holder ? PlaceLargePicture(unitId, *holder) : Ref<GameObject>();
    GameObject* picture = m_ImageObj.get();
    if (!picture) {
        m_OldObj = {};
        co_return;
    }
    auto images = picture->getComponentsInChildren<Picture>(true);
    // The picture's first image is switched off for the first half of the animation and comes back
    // after the loop below.
    Ref<Picture> shadow = images.empty() ? Ref<Picture>() : images.front();
    if (shadow) shadow->setEnabled(false);
    if (auto unit = findNamed(*picture, "unit")) {
        if (auto* white = m_UnitWhiteImage.get()) {
            if (auto portrait = portraitOf(*unit)) {
                white->setSprite(portrait->sprite());
                white->setMaterial(portrait->material());
            }
            white->transform().setLocalScale(unit->transform().localScale());
        }
    }
    holder->setActive(true);
    // As in the rarity-up presentation, the silhouette takes its place once the picture is laid out.
    co_await nextFrame();
    if (auto* white = m_UnitWhiteImage.get(); white && m_ImageObj && !images.empty() && images.back())
        white->transform().setPosition(images.back()->transform().position());
    for (;;) {
        // The animator is fetched anew each frame, so a holder or animator that goes away ends the
        // wait instead of being used. At 0.5, half of the animation, the first image returns.
        auto animator = m_PosObj ? m_PosObj->getComponent<Animator>() : Ref<Animator>();
        if (!animator || animator->normalizedTime() >= 0.5f) break;
        co_await nextFrame();
    }
    if (shadow) shadow->setEnabled(true);
    m_OldObj = m_ImageObj;
}

void mbUI_ClassChangeAction::SkipProcess() {
    // Hands the current picture over as LoadPrefab does at its end, so the next SetDisplay removes
    // it even when the presentation is cut short.
    m_OldObj = m_ImageObj;
    for (const Ref<Picture>& image : m_AwakenImages) {
        Picture* p = image.get();
        if (!p) continue;
        // The colour is read, changed in alpha only and written back, which keeps the mark's tint;
        // each mark ends opaque and at full size.
        Color c = p->color();
        c.a = 1;
        p->setColor(c);
        p->transform().setLocalScale({1, 1, 1});
    }
}

}  // namespace Braxo::UI
