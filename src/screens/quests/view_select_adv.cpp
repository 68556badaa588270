#include "screens/quests/view_select_adv.h"

#include <algorithm>
#include <charconv>

#include "content/asset_names.h"
#include "content/icon_classes.h"
#include "content/resources.h"
#include "core/debug.h"
#include "core/local_value.h"
#include "engine/base/format.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/picture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "framework/view_controller.h"
#include "framework/window_controller.h"
#include "screens/quests/adventure_directions.h"
#include "screens/quests/adventure_stage_icon.h"
#include "screens/screen_kit.h"
#include "server/error_code.h"
#include "server/global_value.h"
#include "server/network_listener_manager.h"
#include "server/records/stage_records.h"
#include "server/records/unit_records.h"
#include "server/stage_id_converter.h"
#include "story/ui_tutorial.h"

namespace Braxo::View {

using Direction::mbOpenStageUnitDirection;
using GM::eDifficulty;
using GM::eStageCategory;
using Network::cNetworkListenerManager;
using Sys::cGlobalValue;
using UI::mbUI_AdventureStageIcon;

namespace {

constexpr std::string_view POINT_PREFIX = "Image-";
constexpr size_t kChapterOrderStart = 7;  // the last two chapter digits, then the order's three
constexpr int kSlotsToTry = 4;            // party members whose model the map may show

using ScreenKit::logError;

// The map is built while it is still hidden, before its rectangles have first placed their
// objects: the placeholders' positions are read from their rectangles, and a new point's rectangle
// is told its position, so that it keeps it when it first places its object.
Vector3 placedPosition(Transform& placeholder) {
    if (auto rect = placeholder.gameObject().getComponent<RectTransform>()) rect->refresh();
    return placeholder.localPosition();
}

constexpr std::string_view kModelLayer = "Player";

void setLayerOfShownParts(GameObject& object, int layer) {
    if (layer < 0 || !object.activeSelf()) return;
    object.setLayer(layer);
    for (Transform* child : object.transform().children()) setLayerOfShownParts(child->gameObject(), layer);
}

void placeAt(Transform& object, Vector3 local) {
    auto rect = object.gameObject().getComponent<RectTransform>();
    if (rect) rect->refresh();
    object.setLocalPosition(local);
    if (rect) rect->setAnchoredPosition(rect->anchoredPosition());
}

}  // namespace

void mbView_SelectAdv::describe(Type<mbView_SelectAdv>& type) {
    type.link("m_mapRoadParent", &mbView_SelectAdv::m_mapRoadParent);
    type.link("m_bgViewTrans", &mbView_SelectAdv::m_bgViewTrans);
    type.link("m_bgImageParent", &mbView_SelectAdv::m_bgImageParent);
    type.field("m_unitOffsetPos", &mbView_SelectAdv::m_unitOffsetPos);
    type.link("m_bgDummyButton", &mbView_SelectAdv::m_bgDummyButton);
    type.link("m_selectDifficulty", &mbView_SelectAdv::m_selectDifficulty);
    type.link("m_normalStagePrefab", &mbView_SelectAdv::m_normalStagePrefab);
    type.link("m_bossStagePrefab", &mbView_SelectAdv::m_bossStagePrefab);
    type.link("m_passPrefab", &mbView_SelectAdv::m_passPrefab);
    type.method("OnClick_Difficulty", &mbView_SelectAdv::OnClick_Difficulty);
    type.method("OnClick_OpenNormal", &mbView_SelectAdv::OnClick_OpenNormal);
    type.method("OnClick_OpenArrange", &mbView_SelectAdv::OnClick_OpenArrange);
    type.method("OnClick_CloseWindow", &mbView_SelectAdv::OnClick_CloseWindow);
    type.method("OnClick_Back", &mbView_SelectAdv::OnClick_Back);
}

int mbView_SelectAdv::chapterOrderOf(const std::string& pointName) {
    if (pointName.size() <= kChapterOrderStart) return 0;
    int value = 0;
    const char* begin = pointName.data() + kChapterOrderStart;
    std::from_chars(begin, pointName.data() + pointName.size(), value);
    return value;
}

bool mbView_SelectAdv::isBossPoint(const std::string& pointName) {
    if (pointName.size() <= POINT_PREFIX.size()) return false;
    int64_t value = 0;
    const char* begin = pointName.data() + POINT_PREFIX.size();
    std::from_chars(begin, pointName.data() + pointName.size(), value);
    return value % 10 == 4;
}

// ---------------------------------------------------------------- entering and leaving

void mbView_SelectAdv::onEnable() {
    activate();
}

void mbView_SelectAdv::activate() {
    m_isWindow = false;
    m_isRunLateStart = false;
    auto& session = cGlobalValue::instance();
    if (auto& list = session.adventureStageList) {
        setEnableDifficulty(list->getOpenDifficulty());
        m_isOpenNext = m_isStartOpen ? list->isOpenNextStage() : false;
    }
    m_isStartOpen = false;
    if (!m_isLoadedBg && !m_isLoadingBg) startRoutine(loadBackground());
    setUnitPose();
}

void mbView_SelectAdv::OnEnter(OnEnterHandler handler) {
    mbView_Base::OnEnter(std::move(handler));
    activate();
    createRoad();
    if (auto* button = m_bgDummyButton.get()) button->setActive(false);
    CreateGenericShortcut(nullptr);
    if (m_isLoadedBg && !m_isWaitOpen) startRoutine(enterDirectionNextFrame());
    if (auto* map = m_bgViewTrans.get()) {
        if (auto* views = mbViewController::instance())
            if (auto canvas = views->getBgCanvas()) map->transform().setParent(&canvas->transform(), false);
        map->setActive(true);
    }
    startRoutine(Story::mbUI_Tutorial::CoCreate(GM::eTutorialType::AdvQuestFirst, 1.0f, "", -1, false));
    auto& session = cGlobalValue::instance();
    GameObject* point = getStageObj(session.playChapter(), session.playOrder());
    if (!point || session.playCategory() != eStageCategory::Regular) return;
    setUnitParameter(point);
    auto& list = session.adventureStageList;
    if (!list) return;
    if (auto icon = point->getComponentInChildren<mbUI_AdventureStageIcon>(true))
        icon->setClearRank(list->getClearRank(session.getStageId()));
    if (m_isOpeningStage) {
        if (auto icon = point->getComponentInChildren<mbUI_AdventureStageIcon>(true)) icon->skipDirection();
        m_isOpeningStage = false;
    }
    setEnableScrollMap(true);
}

Routine mbView_SelectAdv::enterDirectionNextFrame() {
    co_await nextFrame();
    startCurrentViewDirection(true, false);
}

void mbView_SelectAdv::OnLeave(OnLeaveHandler handler) {
    mbView_Base::OnLeave(std::move(handler));
    if (auto* map = m_bgViewTrans.get()) map->setActive(false);
    if (m_unitObj) destroy(m_unitObj);
    m_unitObj = nullptr;
    m_UnitId = -1;
}

// ---------------------------------------------------------------- the road and its background

void mbView_SelectAdv::createRoad() {
    if (m_isCreatedRoad) return;
    auto* road = m_mapRoadParent.get();
    if (!road || !m_normalStagePrefab || !m_bossStagePrefab) return;
    m_isCreatedRoad = true;
    for (Transform* placeholder : road->transform().children()) {
        const std::string name = placeholder->gameObject().name();
        const GameObject& prefab = isBossPoint(name) ? *m_bossStagePrefab : *m_normalStagePrefab;
        Ref<GameObject> point = instantiate(prefab, &road->transform());
        point->setName(name);
        placeAt(point->transform(), placedPosition(*placeholder));
        point->transform().setLocalScale(Vector3::one());
        point->transform().setLocalRotation(Quaternion::identity());
        point->transform().setSiblingIndex(placeholder->siblingIndex());
        auto icon = point->getComponentInChildren<mbUI_AdventureStageIcon>(true);
        GameObject* passes = icon ? icon->passParent().get() : nullptr;
        if (passes && m_passPrefab)
            for (Transform* dot : placeholder->children()) {
                Ref<GameObject> pass = instantiate(*m_passPrefab, &passes->transform());
                placeAt(pass->transform(), placedPosition(*dot));
                pass->transform().setLocalScale(Vector3::one());
                pass->transform().setLocalRotation(Quaternion::identity());
            }
        placeholder->gameObject().setName("Placeholder");
        destroy(Ref<GameObject>(&placeholder->gameObject()));
    }
}

Routine mbView_SelectAdv::loadBackground() {
    auto self = std::static_pointer_cast<mbView_SelectAdv>(shared_from_this());
    self->m_isLoadingBg = true;
    Common::cSelectAdvAtlas::Download();
    while (!Common::cSelectAdvAtlas::IsDownloaded()) co_await nextFrame();
    int n = 1;
    if (auto* tiles = self->m_bgImageParent.get())
        for (Transform* tile : tiles->transform().children()) {
            auto material = Common::cSelectAdvAtlas::GetMaterial(n);
            if (!material) continue;
            if (auto picture = tile->gameObject().getComponent<Picture>()) {
                picture->setMaterial(material);
                picture->setSprite(Common::cSelectAdvAtlas::GetSprite(n));
            }
            ++n;
        }
    self->m_isLoadedBg = true;
    self->setStageParameter();
    self->m_isLoadingBg = false;
}

// The registry destroys a released atlas's pictures at once, so the map keeps its atlas for as
// long as the view object shows the tiles, which are loaded once per view object.
void mbView_SelectAdv::onDestroy() {
    if (m_isLoadedBg || m_isLoadingBg) Common::cSelectAdvAtlas::Unload();
    mbView_SelectStageBase::onDestroy();
}

// ---------------------------------------------------------------- the lists

void mbView_SelectAdv::getStageList() {
    auto& session = cGlobalValue::instance();
    auto* w = ScreenKit::windows();
    if (!session.adventureStageList) {
        if (w) w->OpenLoading(&gameObject(), nullptr);
        cNetworkListenerManager::GetStageList(this, eStageCategory::Regular);
    }
    if (!session.partyList) {
        m_partyListRefused = false;
        cNetworkListenerManager::getPartyList(this);
        if (w) w->OpenLoading(&gameObject(), nullptr);
    }
    setStageParameter();
}

void mbView_SelectAdv::onSuccessGetStageList(Network::cReply<Network::cStageInfoList> stageList) {
    if (!stageList) {
        onFailedGetStageList(Network::cErrorCode::Error_Unknown);
        return;
    }
    auto& session = cGlobalValue::instance();
    session.adventureStageList = stageList;
    if (session.playDifficulty() == eDifficulty::None) session.setPlayDifficulty(eDifficulty::Easy);
    setEnableDifficulty(stageList->getOpenDifficulty());
    setStageParameter();
}

void mbView_SelectAdv::onSuccessGetPartyList(Network::cReply<Network::cPartyList> partyList) {
    cGlobalValue::instance().partyList = partyList;
    setStageParameter();
}

// The map comes in without its leader.
void mbView_SelectAdv::onFailedGetPartyList(int errorCode) {
    logError(errorCode);
    if (auto* w = ScreenKit::windows()) w->CloseLoading();
    m_partyListRefused = true;
    setStageParameter();
}

// The map stays usable: every point as authored, and every tap still leads to its stage.
void mbView_SelectAdv::onFailedGetStageList(int errorCode) {
    logError(errorCode);
    if (auto* w = ScreenKit::windows()) w->CloseLoading();
    startCurrentViewDirection(true, false);
    auto* road = m_mapRoadParent.get();
    if (!road) return;
    road->setActive(true);
    for (Transform* child : road->transform().children()) {
        auto button = child->gameObject().getComponentInChildren<Button>();
        if (!button) continue;
        Ref<mbView_SelectAdv> self(this);
        const int id = chapterOrderOf(child->gameObject().name());
        button->onClick().addListener([self, id] {
            if (auto* view = self.get()) view->OnClick_StageButton(id);
        });
    }
}

// ---------------------------------------------------------------- layout

void mbView_SelectAdv::setStageParameter() {
    auto& session = cGlobalValue::instance();
    auto list = session.adventureStageList;
    if (!list || (!session.partyList && !m_partyListRefused) || !m_isLoadedBg) return;
    bool first = false;
    if (session.playChapter() == 0 || session.playCategory() != eStageCategory::Regular) {
        const int64_t stored = Sys::cLocalValue::adventureStageId();
        session.setPlayCategory(eStageCategory::Regular);
        session.setPlayChapter(static_cast<int>(Network::cStageIdConverter::getStageChapter(stored)));
        session.setPlayOrder(static_cast<int>(Network::cStageIdConverter::getStageOrder(stored)));
        session.setPlayDifficulty(
            static_cast<eDifficulty>(Network::cStageIdConverter::getStageDifficulty(stored)));
        setEnableDifficultyButton(session.playDifficulty());
        first = true;
    }
    if (static_cast<int>(list->getOpenDifficulty()) < static_cast<int>(session.playDifficulty()))
        session.setPlayDifficulty(list->getOpenDifficulty());
    const int c = list->getNextChapter(session.playDifficulty());
    const int o = list->getNextOrder(session.playDifficulty(), c);
    const int next = c * 1000 + o;
    if (c < session.playChapter()) {
        session.setPlayChapter(c);
        session.setPlayOrder(o);
    } else if (c == session.playChapter() && session.playOrder() >= o) {
        session.setPlayOrder(o);
    }
    session.setPlayCategory(eStageCategory::Regular);
    const int chosen = session.playChapter() * 1000 + session.playOrder();

    auto* road = m_mapRoadParent.get();
    if (!road) return;
    road->setActive(true);
    for (Transform* child : road->transform().children()) {
        GameObject& point = child->gameObject();
        if (point.name().find("Clone") != std::string::npos) continue;
        const int id = chapterOrderOf(point.name());
        if (auto button = point.getComponentInChildren<Button>(true)) {
            button->onClick().removeAllListeners();
            Ref<mbView_SelectAdv> self(this);
            button->onClick().addListener([self, id] {
                if (auto* view = self.get()) view->OnClick_StageButton(id);
            });
        }
        if (auto icon = point.getComponentInChildren<mbUI_AdventureStageIcon>(true))
            icon->setClearRank(list->getClearRankList(eStageCategory::Regular, id));
        if (id > next || (m_isOpenNext && id == next)) {
            point.setActive(false);
            continue;
        }
        point.setActive(true);
        if (id != chosen) continue;
        setUnitParameter(&point);
        if (first || !checkContainInCamera(point.transform().position())) centre(point);
    }
    m_isWaitOpen = false;
    startCurrentViewDirection(true, false);
}

// ---------------------------------------------------------------- the leader on the map

void mbView_SelectAdv::setUnitParameter(GameObject* parent) {
    if (m_isRunningLoadUnit || !parent) return;
    auto& session = cGlobalValue::instance();
    // Only a load that starts holds the flag, so that a placement without a party list does not
    // refuse every later one.
    if (!session.partyList) return;
    const auto& parties = session.partyList->party_list;
    const int index = session.PartyId();
    if (index < 0 || static_cast<size_t>(index) >= parties.size()) return;
    m_isRunningLoadUnit = true;
    startRoutine(loadUnitAssetBundle(
        Ref<GameObject>(parent), std::make_shared<Network::cPartyInfo>(parties[static_cast<size_t>(index)])));
}

Routine mbView_SelectAdv::loadUnitAssetBundle(Ref<GameObject> parent,
                                              std::shared_ptr<Network::cPartyInfo> party) {
    auto self = std::static_pointer_cast<mbView_SelectAdv>(shared_from_this());
    auto* w = ScreenKit::windows();
    int64_t id = -1;
    int slot = -1;
    const bool fadedOut = !w || w->IsFadeOutEnd();
    while (!Sys::cAssetNameManager::LoadUnitAsset(static_cast<int>(id))) {
        // No member of the party has a model: the map goes on without one.
        if (slot + 1 >= kSlotsToTry) {
            if (w) w->CloseLoading();
            self->m_isRunningLoadUnit = false;
            co_return;
        }
        ++slot;
        id = party->GetUnitId(slot);
        if (id <= 0) continue;
        if (w) w->OpenLoading(&self->gameObject(), nullptr);
        Sys::cAssetNameManager::DownloadUnitAssetBundle(static_cast<int>(id), false);
        while (Sys::cResources::IsLoading()) co_await nextFrame();
    }
    GameObject* holder = parent.get();
    if (!holder) {
        if (w) w->CloseLoading();
        self->m_isRunningLoadUnit = false;
        co_return;
    }
    if (id != self->m_UnitId || !self->m_unitObj) {
        if (self->m_unitObj) destroy(self->m_unitObj);
        self->m_unitObj = Sys::cAssetNameManager::LoadUnitAssetInstance(static_cast<int>(id));
        if (auto* unit = self->m_unitObj.get()) {
            setLayerOfShownParts(*unit, Layers::fromName(kModelLayer));
            unit->transform().setParent(&holder->transform(), false);
            unit->transform().setLocalScale(unit->transform().localScale() * static_cast<float>(kUnitScale));
        }
        self->setUnitPose();
    } else {
        self->m_unitObj->transform().setParent(&holder->transform(), false);
        if (fadedOut) self->setUnitPose();
    }
    if (auto* unit = self->m_unitObj.get()) {
        unit->transform().setLocalPosition(self->m_unitOffsetPos);
        unit->transform().setLocalRotation(Quaternion::identity());
    }
    if (self->m_UnitId == -1) self->centre(*holder);
    self->m_UnitId = id;
    if (w) w->CloseLoading();
    self->m_isRunningLoadUnit = false;
}

void mbView_SelectAdv::setUnitPose() {
    auto* unit = m_unitObj.get();
    if (!unit) return;
    auto direction = unit->getComponent<mbOpenStageUnitDirection>();
    if (!direction) direction = unit->addComponent<mbOpenStageUnitDirection>();
    direction->SetPose();
}

// ---------------------------------------------------------------- difficulty

void mbView_SelectAdv::setEnableDifficulty(eDifficulty difficulty) {
    auto* selector = m_selectDifficulty.get();
    if (selector) {
        selector->gameObject().setActive(difficulty != eDifficulty::Easy);
        if (difficulty != eDifficulty::Easy)
            selector->setEnableDifficulty(
                static_cast<int>(difficulty) > static_cast<int>(eDifficulty::Normal),
                difficulty == eDifficulty::Ultra);
    }
    setEnableDifficultyButton(cGlobalValue::instance().playDifficulty());
}

void mbView_SelectAdv::setEnableDifficultyButton(eDifficulty difficulty) {
    cGlobalValue::instance().setPlayDifficulty(difficulty);
    if (auto* selector = m_selectDifficulty.get()) selector->selectDifficulty(difficulty, false);
}

void mbView_SelectAdv::OnClick_Difficulty(int difficulty) {
    startRoutine(changeDifficulty(static_cast<eDifficulty>(difficulty)));
}

Routine mbView_SelectAdv::changeDifficulty(eDifficulty difficulty) {
    auto self = std::static_pointer_cast<mbView_SelectAdv>(shared_from_this());
    if (auto* selector = self->m_selectDifficulty.get()) selector->closeDirection();
    auto* w = ScreenKit::windows();
    if (w) {
        Transform* parent = self->transform().parent();
        w->FadeOut(parent ? &parent->gameObject() : &self->gameObject());
        while (!w->IsFadeOutEnd()) co_await nextFrame();
    }
    self->setEnableDifficultyButton(difficulty);
    self->setStageParameter();
    if (w) w->FadeIn(&self->gameObject());
}

// ---------------------------------------------------------------- after entry

void mbView_SelectAdv::onLateUpdate() {
    auto* w = ScreenKit::windows();
    auto& session = cGlobalValue::instance();
    if (w && !w->windowObj() && m_isWindow) {
        setUnitParameter(getStageObj(session.playChapter(), session.playOrder()));
        m_isWindow = false;
    }
    if (m_isRunLateStart) return;
    m_isRunLateStart = true;
    auto& list = session.adventureStageList;
    if (!list) return;
    if (list->isOpenNextStage()) setStageParameter();
    if (list->getOpenDifficulty() != eDifficulty::Easy) setEnableDifficulty(list->getOpenDifficulty());
    if (auto* road = m_mapRoadParent.get())
        for (Transform* child : road->transform().children())
            if (auto icon = child->gameObject().getComponentInChildren<mbUI_AdventureStageIcon>(true)) {
                icon->setReleaseHard(list->isOpenedDifficulty(eDifficulty::Hard));
                icon->setReleaseUltra(list->isOpenedDifficulty(eDifficulty::Ultra));
            }
}

// ---------------------------------------------------------------- look-ups and scrolling

int mbView_SelectAdv::getStageTransformIndex(int chapter, int order) const {
    auto* road = m_mapRoadParent.get();
    if (!road) return -1;
    const std::string name = format("Image-{0:D3}{1:D3}", chapter, order);
    for (size_t i = 0; i < road->transform().childCount(); ++i)
        if (road->transform().child(i).gameObject().name() == name) return static_cast<int>(i);
    return -1;
}

GameObject* mbView_SelectAdv::getStageObj(int chapter, int order) const {
    const int index = getStageTransformIndex(chapter, order);
    if (index < 0) return nullptr;
    return &m_mapRoadParent->transform().child(static_cast<size_t>(index)).gameObject();
}

ScrollRect* mbView_SelectAdv::mapScroll() const {
    auto* map = m_bgViewTrans.get();
    if (!map) return nullptr;
    auto scroll = map->getComponent<ScrollRect>();
    return scroll ? scroll.get() : nullptr;
}

float mbView_SelectAdv::mapHeight() const {
    auto* map = m_bgViewTrans.get();
    if (!map) return 0;
    auto group = map->getComponentInChildren(typeOf<LayoutGroup>(), true);
    if (!group) return 0;
    auto rect = group->gameObject().getComponent<RectTransform>();
    return rect ? rect->rect().height : 0;
}

float mbView_SelectAdv::pointY(const GameObject& point) {
    float y = point.transform().localPosition().y;
    if (Transform* parent = point.transform().parent())
        if (Transform* grandparent = parent->parent()) y += grandparent->localPosition().y;
    return y;
}

float mbView_SelectAdv::getStagePointNormalizePosition(const GameObject& point) const {
    const float h = mapHeight();
    if (h <= kViewHeight) return 0.5f;
    return std::clamp(pointY(point) / (h - kViewHeight) + 0.5f, 0.f, 1.f);
}

void mbView_SelectAdv::centre(const GameObject& point) {
    if (auto* scroll = mapScroll())
        scroll->setVerticalNormalizedPosition(getStagePointNormalizePosition(point));
}

bool mbView_SelectAdv::checkContainInCamera(Vector3 pos) const {
    if (!m_unitObj) return false;
    Scene* scene = gameObject().scene();
    if (!scene) return true;
    for (auto& root : scene->rootObjects())
        for (auto& found : root->getComponentsInChildren(typeOf<Camera>(), false)) {
            if (found->gameObject().name().find("BG") == std::string::npos) continue;
            const Vector3 viewport = found.as<Camera>()->worldToViewportPoint(pos);
            return viewport.y >= 0.1f && viewport.y <= 0.9f;
        }
    return true;
}

void mbView_SelectAdv::setEnableScrollMap(bool enable) {
    if (auto* scroll = mapScroll()) scroll->setVertical(enable);
}

// ---------------------------------------------------------------- windows and leaving

void mbView_SelectAdv::OnClick_OpenNormal() {
    CheckArrange();
}

void mbView_SelectAdv::OnClick_OpenArrange() {
    CheckArrange();
}

void mbView_SelectAdv::CheckArrange() {
    OpenWin(WINDOW_QUEST_SORITE_PREPARATIONS, nullptr);
    m_isWindow = true;
    SetGenericShortcutAsLastSibling();
}

void mbView_SelectAdv::OnClick_CloseWindow() {
    ActiveWin(false);
    if (auto* w = ScreenKit::windows()) w->setWindowObj(nullptr);
}

void mbView_SelectAdv::OnClick_Back() {
    auto* views = mbViewController::instance();
    if (!views) return;
    Ref<mbView_SelectAdv> self(this);
    views->BackView(true, true, [self] {
        if (auto* view = self.get()) view->ActiveGenericShortcut(true);
    });
}

}  // namespace Braxo::View
