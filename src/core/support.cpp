/*
 * Talks to the player's phone: alerts, the customer-service address, stored strings and a busy
 * flag. An alert is shown either by the platform or by the in-engine window, and both report the
 * pressed button through sendToObject, which finds the receiver by name at that moment. The
 * customer-service address is built in one pass: device and user values become JSON text, which is
 * encrypted, base64-encoded and percent-encoded into a query parameter. The small string store
 * sits directly on cSettingBase.
 */
#include "core/support.h"

#include <algorithm>
#include <cctype>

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

namespace Braxo::Sys {
namespace {

// The application's package, as the publisher knows it.
constexpr std::string_view kPackageName = "com.torvane.qmrx";

// The button list order fixes the index reported: the first title answers "0", the second "1".
void showAlert(std::string_view title, std::string_view message, std::vector<std::string> buttons,
               std::string_view objectName, std::string_view methodName) {
    Alert alert{std::string(title), std::string(message), std::move(buttons)};
    // The names arrive as views, and the press comes after this call has returned, so the callback
    // captures its own copies.
    std::string object(objectName), method(methodName);
    Platform::alerts().show(std::move(alert), [object, method](int button) {
        sendToObject(object, method, std::to_string(button));
    });
}

// Takes an unsigned char because std::isalnum is undefined for negative values, which bytes of
// UTF-8 text could be where char is signed.
bool unreserved(unsigned char c, std::string_view extra) {
    return std::isalnum(c) || extra.find(static_cast<char>(c)) != std::string_view::npos;
}

}  // namespace

// Works on bytes, not characters, so a multi-byte UTF-8 character becomes several escapes: é,
// stored as C3 A9, gives %C3%A9.
std::string percentEncode(std::string_view text, std::string_view keep) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (unreserved(c, keep)) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // The high four bits come first, then the low four: '+' is 0x2B, so it gives "2" and
            // "B".
            out += digits[c >> 4];
            out += digits[c & 15];
        }
    }
    return out;
}

// The lookup is by name on each call and nothing is cached, so a receiver destroyed since the
// alert opened gives false. If it is found, the result is that of sendMessage.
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

// The matrix and the rectangle are not registered, because onCreate computes them from the screen.
void mbAlertView::describe(Type<mbAlertView>& type) {
    type.field("m_title", &mbAlertView::m_title);
    type.field("m_message", &mbAlertView::m_message);
    type.field("m_objectForButtonCB", &mbAlertView::m_objectForButtonCB);
    type.field("m_methodForButtonCB", &mbAlertView::m_methodForButtonCB);
    type.field("m_buttons", &mbAlertView::m_buttons);
}

void mbAlertView::onCreate() {
    // Buttons present before this runs are dropped, so add them after creation.
    m_buttons.clear();
    m_rect = {38, 291, WINDOW_WIDTH, 10};
    const float width = static_cast<float>(Input::screenWidth());
    const float height = static_cast<float>(Input::screenHeight());
    // The scale comes from the height alone, and the leftover width is split evenly on both sides.
    // On an 800 x 1364 screen s is 2 and the offset is (800 - 766) / 2 = 17, so the window's left
    // edge is at 38 * 2 + 17 = 93 pixels.
    const float s = height / LAYOUT_HEIGHT;
    m_guiMatrix = Matrix4x4::trs({(width - s * LAYOUT_WIDTH) / 2, 0, 0}, Quaternion::identity(), {s, s, 1});
}

// Transforming two opposite corners is enough because the matrix only scales and moves, so the
// rectangle stays upright.
Rect mbAlertView::screenRect() const {
    const Vector3 corner = m_guiMatrix.multiplyPoint3x4({m_rect.x, m_rect.y, 0});
    const Vector3 far = m_guiMatrix.multiplyPoint3x4({m_rect.x + m_rect.width, m_rect.y + m_rect.height, 0});
    return {corner.x, corner.y, far.x - corner.x, far.y - corner.y};
}

void mbAlertView::onOverlayGui() {
    // The window grows to hold its caption, one row a line of the message and the button row.
    const float scale = m_guiMatrix.multiplyPoint3x4({1, 0, 0}).x - m_guiMatrix.multiplyPoint3x4({0, 0, 0}).x;
    // An empty message still takes one row, and each newline adds another.
    const size_t lines = 1 + static_cast<size_t>(std::count(m_message.begin(), m_message.end(), '\n'));
    // The extra rows are the caption and, if there are buttons, the button row: two message lines
    // with buttons make 4 rows.
    const float rows = static_cast<float>(lines + (m_buttons.empty() ? 1 : 2));
    // Row height is in screen pixels but m_rect is in design space, hence the division; screenRect
    // multiplies the scale back in. Four rows at scale 2 are stored as two row heights. The height
    // never falls below 10, and a scale of zero or less counts as 1.
    m_rect.height = std::max(10.0f, rows * OverlayGui::kRowHeight / (scale > 0 ? scale : 1));
    const Rect window = screenRect();
    const float row = OverlayGui::kRowHeight;
    OverlayGui::label({window.x, window.y, window.width, row}, m_title);
    OverlayGui::label({window.x, window.y + row, window.width, row * static_cast<float>(lines)}, m_message);
    // Must come before the width is divided by the number of buttons.
    if (m_buttons.empty()) return;
    const float buttonWidth = window.width / static_cast<float>(m_buttons.size());
    const float buttonTop = window.y + row * static_cast<float>(lines + 1);
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        const Rect place{window.x + buttonWidth * static_cast<float>(i), buttonTop, buttonWidth, row};
        if (OverlayGui::button(place, m_buttons[i])) {
            // A press destroys the window's own object, so the loop ends here and does not touch
            // m_buttons again.
            press(static_cast<int>(i));
            return;
        }
    }
}

void mbAlertView::SetCallback(std::string objectName, std::string methodName) {
    m_objectForButtonCB = std::move(objectName);
    m_methodForButtonCB = std::move(methodName);
}

// The receiver is told first, while the window still exists. The result is ignored, so the window
// goes even when no receiver is found.
void mbAlertView::press(int index) {
    sendToObject(m_objectForButtonCB, m_methodForButtonCB, std::to_string(index));
    destroy(object());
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

// The array fixes the order of the entries. Every value is written as a JSON string, numbers
// included, and dump adds the quotes and escapes. "make" holds the current ticks, so the text
// differs from one moment to the next.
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
    // The path added below begins with a slash, so one trailing slash is removed to avoid a double
    // one. The empty test comes first because back() needs at least one character.
    if (!site.empty() && site.back() == '/') site.pop_back();
    const std::string page = site + "/Brimfall/default.aspx";
    const std::string key = Platform::settings().text("support_key");
    const std::string text = parameterText(usrID);
    // When encryption fails, the caller still gets a usable page address, but without the
    // parameter.
    auto sealed = tripleDesEcbEncrypt(asBytes(text), asBytes(key));
    if (!sealed) {
        cDebug::LogError("the support key is not 24 characters");
        return page;
    }
    // Base64 can contain '+', '/' and '=', which have their own meaning in a query, so they become
    // %2B, %2F and %3D.
    const std::string url = page + "?param=" + percentEncode(base64Encode(*sealed), "-_.~");
    // The parameter opens the support page as this user: the log gets the page only.
    cDebug::LogWarning(page);
    return url;
}

// Creates nothing itself: the answer is whatever cLocalValue::deviceId gives.
std::string cUUID::Create() {
    return cLocalValue::deviceId();
}

// Keys go to cSettingBase without a prefix, so they share one store with its other users, such as
// the token under Helper::UUID_TOKEN. A new key must not collide with theirs.
std::string cKeyChain::Get(std::string_view key, std::string_view defaultValue) {
    return cSettingBase::getString(key, defaultValue);
}

void cKeyChain::Set(std::string_view key, std::string_view value) {
    cSettingBase::setString(key, value);
}

void cKeyChain::Delete(std::string_view key) {
    // deleteKeys takes a span of strings, so the view is copied into a local string that serves as
    // a list of one.
    std::string name(key);
    cSettingBase::deleteKeys(std::span<const std::string>(&name, 1));
}

// A plain flag, not a counter: one Stop ends any number of Starts.
bool cActivityIndicator::s_shown = false;

}  // namespace Braxo::Sys
