// How the game reaches the phone outside its own screens: the native alert, the customer-service
// page with its encrypted parameter, the device identifier, a small string store and the busy
// indicator. The support mail, the information pages and the tracking and marketing hooks, which
// speak of the player, are the server folder's (server/support.h).
#pragma once

#include <cstdint>
#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/reflect/enum.h"
#include "engine/scene/component.h"
#include "engine/ui/overlay_gui.h"

namespace Braxo::Sys {

// The platform's alert; the pressed button comes back later as a call of the named method on the
// scene object of that name, with the button's index as text.
class cAlertView {
  public:
    static void Open(std::string_view title, std::string_view message, std::string_view buttonTitle,
                     std::string_view objectForButtonCB, std::string_view methodForButtonCB);
    static void Open(std::string_view title, std::string_view message, std::string_view button0Title,
                     std::string_view button1Title, std::string_view objectForButtonCB,
                     std::string_view methodForButtonCB);
};

// An in-engine window with the alert's contract, for an authored object: drawn every frame over
// everything, in a 383 x 682 design space centred on the screen and filling its height.
class mbAlertView final : public Component, public OverlayGuiDrawer {
    BRAXO_OBJECT(mbAlertView, Component)
  public:
    static constexpr float LAYOUT_WIDTH = 383;
    static constexpr float LAYOUT_HEIGHT = 682;
    static constexpr float WINDOW_WIDTH = 306;

    void onCreate() override;
    void onOverlayGui() override;
    // The window in screen pixels, from the top left, as last drawn.
    Rect screenRect() const;

    const std::string& title() const { return m_title; }
    void setTitle(std::string v) { m_title = std::move(v); }
    const std::string& message() const { return m_message; }
    void setMessage(std::string v) { m_message = std::move(v); }
    void AddButton(std::string text) { m_buttons.push_back(std::move(text)); }
    void ClearButton() { m_buttons.clear(); }
    void SetCallback(std::string objectName, std::string methodName);
    // Button i was pressed: the receiver hears i, and the window goes.
    void press(int index);

    static void describe(Type<mbAlertView>& type);

  private:
    Matrix4x4 m_guiMatrix;                   // design space to screen pixels
    Rect m_rect{38, 291, WINDOW_WIDTH, 10};  // in design space; its height grows to fit
    std::string m_title;
    std::string m_message;
    std::string m_objectForButtonCB;
    std::string m_methodForButtonCB;
    std::vector<std::string> m_buttons;
};

// Calls a method by name on the scene object of that name with one text; false when neither is
// found.
bool sendToObject(std::string_view objectName, std::string_view method, const std::string& argument);

// Letters, digits and the bytes of `keep` stay; every other byte becomes %XX.
std::string percentEncode(std::string_view text, std::string_view keep);

// The customer-service page, with a Triple-DES parameter that describes the device and the user.
// Its site address, game id and key are settings ("support_site", "support_game_id",
// "support_key").
class CSHelper {
  public:
    static std::string CsUrl(int64_t usrID);
    static std::string CsUrl(std::string_view usrID);
    // The JSON text that is encrypted into the parameter.
    static std::string parameterText(std::string_view usrID);
    static std::string AppVersion();
    static std::string PackageName();
    static std::string gameID();
};

class cUUID {
  public:
    static std::string Create();
};

class cKeyChain {
  public:
    static std::string Get(std::string_view key, std::string_view defaultValue);
    static void Set(std::string_view key, std::string_view value);
    static void Delete(std::string_view key);
};

class cActivityIndicator {
  public:
    static void Start() { s_shown = true; }
    static void Stop() { s_shown = false; }

  private:
    static bool s_shown;
};

}  // namespace Braxo::Sys
