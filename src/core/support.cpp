#include "core/support.h"

#include <algorithm>
#include <cctype>

#include "content/localize.h"
#include "core/debug.h"
#include "core/debug_setting.h"
#include "core/game_config.h"
#include "core/local_value.h"
#include "core/platform.h"
#include "engine/base/base64.h"
#include "engine/base/cipher.h"
#include "engine/base/datetime.h"
#include "engine/base/format.h"
#include "engine/base/json.h"
#include "engine/device/settings.h"
#include "engine/device/system.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "server/global_value.h"
#include "server/stage_id_converter.h"
#include "server/user_records.h"

namespace Braxo::Sys {
namespace {

// The application's package, as the publisher knows it.
constexpr std::string_view kPackageName = "com.torvane.qmrx";

void showAlert(std::string_view title, std::string_view message, std::vector<std::string> buttons,
               std::string_view objectName, std::string_view methodName) {
    Alert alert{std::string(title), std::string(message), std::move(buttons)};
    std::string object(objectName), method(methodName);
    Platform::alerts().show(std::move(alert), [object, method](int button) {
        sendToObject(object, method, std::to_string(button));
    });
}

bool unreserved(unsigned char c, std::string_view extra) {
    return std::isalnum(c) || extra.find(static_cast<char>(c)) != std::string_view::npos;
}

std::string percentEncode(std::string_view text, std::string_view keep) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (unreserved(c, keep)) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += digits[c >> 4];
            out += digits[c & 15];
        }
    }
    return out;
}

}  // namespace

bool sendToObject(std::string_view objectName, std::string_view method, const std::string& argument) {
    Ref<GameObject> receiver = GameObject::find(objectName);
    if (!receiver) return false;
    return receiver->sendMessage(method, Value(argument));
}

void cAlertView::Open(std::string_view title, std::string_view message, std::string_view buttonTitle,
                      std::string_view objectForButtonCB, std::string_view methodForButtonCB) {
    showAlert(title, message, {std::string(buttonTitle)}, objectForButtonCB, methodForButtonCB);
}

void cAlertView::Open(std::string_view title, std::string_view message, std::string_view button0Title,
                      std::string_view button1Title, std::string_view objectForButtonCB,
                      std::string_view methodForButtonCB) {
    showAlert(title, message, {std::string(button0Title), std::string(button1Title)}, objectForButtonCB,
              methodForButtonCB);
}

void mbAlertView::describe(Type<mbAlertView>& type) {
    type.field("m_title", &mbAlertView::m_title);
    type.field("m_message", &mbAlertView::m_message);
    type.field("m_objectForButtonCB", &mbAlertView::m_objectForButtonCB);
    type.field("m_methodForButtonCB", &mbAlertView::m_methodForButtonCB);
    type.field("m_buttons", &mbAlertView::m_buttons);
}

void mbAlertView::onCreate() {
    m_buttons.clear();
    m_rect = {38, 291, WINDOW_WIDTH, 10};
    const float width = static_cast<float>(Input::screenWidth());
    const float height = static_cast<float>(Input::screenHeight());
    const float s = height / LAYOUT_HEIGHT;
    m_guiMatrix = Matrix4x4::trs({(width - s * LAYOUT_WIDTH) / 2, 0, 0}, Quaternion::identity(), {s, s, 1});
}

Rect mbAlertView::screenRect() const {
    const Vector3 corner = m_guiMatrix.multiplyPoint3x4({m_rect.x, m_rect.y, 0});
    const Vector3 far = m_guiMatrix.multiplyPoint3x4({m_rect.x + m_rect.width, m_rect.y + m_rect.height, 0});
    return {corner.x, corner.y, far.x - corner.x, far.y - corner.y};
}

void mbAlertView::onOverlayGui() {
    // The window grows to hold its caption, one row a line of the message and the button row.
    const float scale = m_guiMatrix.multiplyPoint3x4({1, 0, 0}).x - m_guiMatrix.multiplyPoint3x4({0, 0, 0}).x;
    const size_t lines = 1 + static_cast<size_t>(std::count(m_message.begin(), m_message.end(), '\n'));
    const float rows = static_cast<float>(lines + (m_buttons.empty() ? 1 : 2));
    m_rect.height = std::max(10.0f, rows * OverlayGui::kRowHeight / (scale > 0 ? scale : 1));
    const Rect window = screenRect();
    const float row = OverlayGui::kRowHeight;
    OverlayGui::label({window.x, window.y, window.width, row}, m_title);
    OverlayGui::label({window.x, window.y + row, window.width, row * static_cast<float>(lines)}, m_message);
    if (m_buttons.empty()) return;
    const float buttonWidth = window.width / static_cast<float>(m_buttons.size());
    const float buttonTop = window.y + row * static_cast<float>(lines + 1);
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        const Rect place{window.x + buttonWidth * static_cast<float>(i), buttonTop, buttonWidth, row};
        if (OverlayGui::button(place, m_buttons[i])) {
            press(static_cast<int>(i));
            return;
        }
    }
}

void mbAlertView::SetCallback(std::string objectName, std::string methodName) {
    m_objectForButtonCB = std::move(objectName);
    m_methodForButtonCB = std::move(methodName);
}

void mbAlertView::press(int index) {
    sendToObject(m_objectForButtonCB, m_methodForButtonCB, std::to_string(index));
    destroy(object());
}

std::string cMail::TO_ADDRESS() {
    return Platform::settings().text("support_mail");
}

std::string cMail::getSubject() const {
    return format(GM::cLocalize::Get(format(SUBJECT_KEY_FMT, enumName(m_type))),
                  cGlobalValue::instance().userId());
}

std::string cMail::getFooter() {
    const DeviceInfo device = deviceInfo();
    return format("Device :{0}\nOS :{1}\nApp Ver:{2}\n", device.model, device.operatingSystem,
                  cGameConfig::GetVersionString());
}

std::string cMail::getBody() const {
    return format(GM::cLocalize::Get(format(BODY_KEY_FMT, enumName(m_type))), getFooter());
}

std::string cMail::encode(std::string_view text) {
    return percentEncode(text, "-_.!~*'()");
}

std::string cMail::recipient() {
    return GM::cLocalize::Get(TO_ADDRESS());
}

std::string cMail::address() const {
    return format("mailto:{0}?subject={1}&body={2}", recipient(), encode(getSubject()), encode(getBody()));
}

std::shared_future<bool> cMail::Send() {
    const std::string url = address();
    cDebug::LogFormat("OpenURL({0}", url);
    return openAddressAnswered(url);
}

std::string cHtml::GetUrl(std::string_view pageName) {
    const std::string text = GM::cLocalize::Get(pageName);
    if (text.starts_with("http://") || text.starts_with("https://")) return text;
    return format("{0}?{1:D10}", pageName, cGlobalValue::instance().htmlNum);
}

std::string CSHelper::gameID() {
    return Platform::settings().text("support_game_id");
}

std::string CSHelper::AppVersion() {
    return cGameConfig::GetVersionString();
}

std::string CSHelper::PackageName() {
    return std::string(kPackageName);
}

std::string CSHelper::CsUrl(int64_t usrID) {
    return CsUrl(std::to_string(usrID));
}

std::string CSHelper::parameterText(std::string_view usrID) {
    const DeviceInfo device = deviceInfo();
    const std::pair<const char*, std::string> values[] = {
        {"dm", device.model},
        {"dn", device.name},
        {"dt", device.kind},
        {"gd", "0"},  // the driver gives no device number
        {"gn", device.graphicsDeviceName},
        {"os", device.operatingSystem},
        {"usrID", std::string(usrID)},
        {"gameID", gameID()},
        {"make", std::to_string(DateTime::now().ticks())},
        {"ver", AppVersion()},
        {"bi", PackageName()},
    };
    std::string text = "{";
    for (size_t i = 0; i < std::size(values); ++i) {
        if (i > 0) text += ", ";
        text += Json(values[i].first).dump() + ":" + Json(values[i].second).dump();
    }
    return text + " }";
}

std::string CSHelper::CsUrl(std::string_view usrID) {
    std::string site = Platform::settings().text("support_site");
    if (!site.empty() && site.back() == '/') site.pop_back();
    const std::string page = site + "/Brimfall/default.aspx";
    const std::string key = Platform::settings().text("support_key");
    const std::string text = parameterText(usrID);
    auto sealed = tripleDesEcbEncrypt(asBytes(text), asBytes(key));
    if (!sealed) {
        cDebug::LogError("the support key is not 24 characters");
        return page;
    }
    const std::string url = page + "?param=" + percentEncode(base64Encode(*sealed), "-_.~");
    // The parameter opens the support page as this user: the log gets the page only.
    cDebug::LogWarning(page);
    return url;
}

std::string cUUID::Create() {
    return cLocalValue::deviceId();
}

std::string cKeyChain::Get(std::string_view key, std::string_view defaultValue) {
    return cSettingBase::getString(key, defaultValue);
}

void cKeyChain::Set(std::string_view key, std::string_view value) {
    cSettingBase::setString(key, value);
}

void cKeyChain::Delete(std::string_view key) {
    std::string name(key);
    cSettingBase::deleteKeys(std::span<const std::string>(&name, 1));
}

bool cActivityIndicator::s_shown = false;

void cTracker::Send(int eventId) {
    (void)cDebugSetting::isNoTracker();  // nothing is transmitted either way
    cDebug::LogWarning("cTrack.Send(" + std::to_string(eventId) + ")");
}

void cTracker::SendOnce(int eventId) {
    if (cLocalValue::IsSendTracker(eventId)) return;
    cLocalValue::SetSendTracker(eventId);
    Send(eventId);
}

namespace {

using StageParts = Network::cStageIdConverter::Parts;

StageParts partsOf(int64_t stageId) {
    return Network::cStageIdConverter::extract(stageId);
}

bool firstRegular(const StageParts& s, int64_t order) {
    return s.category == 1 && s.chapter == 1 && s.order == order && s.difficulty == 1;
}

}  // namespace

void cTracker::SendPlayStory(int64_t stageId, int storyIndex) {
    if (storyIndex == 200 && firstRegular(partsOf(stageId), 1)) SendOnce(BOSS_BATTLE_ID);
}

void cTracker::SendStageStart(int64_t stageId) {
    const StageParts parts = partsOf(stageId);
    if (firstRegular(parts, 2)) SendOnce(STAGE2_STARTED_ID);
    if (firstRegular(parts, 3)) SendOnce(STAGE3_STARTED_ID);
}

void cTracker::SendStageClear(int64_t stageId) {
    const StageParts parts = partsOf(stageId);
    if (firstRegular(parts, 2)) SendOnce(STAGE2_CLEARED_ID);
    if (firstRegular(parts, 3)) SendOnce(STAGE3_CLEARED_ID);
}

void mbGrowthbeat::SetTag(std::string_view, std::string_view) {
    (void)cDebugSetting::isNoGrowthbeat();
}

void mbGrowthbeat::TrackEvent(std::string_view, std::string_view) {
    (void)cDebugSetting::isNoGrowthbeat();
}

void mbGrowthbeat::SetTagIfChange(std::string_view tagName, std::string_view value) {
    const std::string text(value);
    if (cLocalValue::IsGrowthbeatTag(tagName, &text)) return;
    SetTag(tagName, value);
    cLocalValue::SetGrowthbeatTag(tagName, &text);
}

void mbGrowthbeat::SetTagIfChange(std::string_view tagName, bool value) {
    SetTagIfChange(tagName, std::string_view(value ? "True" : "False"));
}

void mbGrowthbeat::SendUserInfo(const Network::cUserInfo* user) {
    if (!user) return;
    SetTagIfChange(IS_PURCHASED, user->is_purchased);
    SetTagIfChange("UserLevel", format("{0:D4}", user->level));
    SetTagIfChange("CreateNew", user->create_date);
    SetTagIfChange(BEGINNER1, user->buy_beginner_pack1);
    SetTagIfChange(BEGINNER2, user->buy_beginner_pack2);
    SetTagIfChange("MugenQuestClearFloor", format("{0:D4}", user->cleared_infinite_try_floor));
}

void mbGrowthbeat::TrackEventWithDate(std::string_view eventName) {
    TrackEvent(eventName, DateTime::now().toString());
}

void mbGrowthbeat::TrackEventPurchase(int storeId) {
    if (storeId != 13 && storeId != 14) TrackEvent("Purchase", format("{0:D4}", storeId));
    TrackEventWithDate(format("Purchase{0:D4}", storeId));
    SetTagIfChange(IS_PURCHASED, true);
}

void mbGrowthbeat::TrackEventStageStart(int64_t stageId) {
    const StageParts parts = partsOf(stageId);
    if (parts.category != 4 || parts.chapter != 1 || parts.order < 1 || parts.order > 5) return;
    if (cLocalValue::IsSendTracker("MugenQuestPlay1-5")) return;
    cLocalValue::SetSendTracker("MugenQuestPlay1-5");
    TrackEventWithDate("MugenQuestPlay1-5");
}

}  // namespace Braxo::Sys
