// A game scene in small: the view manager with its views under a view parent, the window manager,
// the back key and an event system, stepped frame by frame on a fresh engine.
#pragma once

#include <string>
#include <vector>

#include "content/localization.h"
#include "engine/device/events.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/back_button_manager.h"
#include "framework/common_dialog.h"
#include "framework/view_controller.h"
#include "framework/window_controller.h"
#include "server/session_fixture.h"

namespace Braxo::Testing {

// A view that counts its entries and leaves.
class mbTestView : public View::mbView_Base {
    BRAXO_OBJECT(mbTestView, View::mbView_Base)
  public:
    int entered = 0;
    int left = 0;
    void OnEnter(OnEnterHandler handler) override {
        ++entered;
        mbView_Base::OnEnter(std::move(handler));
    }
    void OnLeave(OnLeaveHandler handler) override {
        ++left;
        mbView_Base::OnLeave(std::move(handler));
    }
    static void describe(Type<mbTestView>&) {}
};

class ScreensTest : public SessionStateTest {
  protected:
    explicit ScreensTest(std::vector<std::string> views = {"Title", "Home", "Quest", "Unit"}) {
        Sys::cLocalization::table().load(
            "Key,English\nWindowButtonText_Decide,Decide\n"
            "WindowButtonText_Cancel,Back out\nWindowButtonText_Confirm,Got it\n"
            "RecoveryStaminaTime,{0}:{1} {2}:{3}:{4}\nRecoveryStaminaFull,Full up\n");
        Sys::cLocalization::setLanguage("English");
        events = GameObject::create("EventSystem")->addComponent<EventSystem>();
        root = GameObject::create("ViewController");
        parent = GameObject::create("Views", &root->transform());
        for (const std::string& name : views) {
            auto view = GameObject::create("VIEW_" + name, &parent->transform());
            GameObject::create("Content", &view->transform());
            auto component = view->addComponent<mbTestView>();
            component->m_ViewObj = Ref<GameObject>(&view->transform().child(0).gameObject());
            byName.push_back(component);
        }
        windows = root->addComponent<View::mbWindowController>();
        back = root->addComponent<Sys::mbBackButtonManager>();
        manager = root->addComponent<View::mbViewController>();
        manager->m_viewParent = parent;
        step();
    }

    mbTestView& view(size_t i) { return *byName.at(i); }
    View::eView current() const { return manager->GetCurrentView(); }
    // Steps until no transition runs and the view has settled.
    void settle() { step(30); }
    // The device's back key pressed and let go, a frame each (the input must be installed).
    void pressBack() {
        DeviceEvent down;
        down.kind = EventKind::KeyDown;
        down.key = Key::Back;
        Input::feed(down);
        step();
        DeviceEvent up = down;
        up.kind = EventKind::KeyUp;
        Input::feed(up);
        step();
    }

    // A window template in no scene, named "WINDOW_" and `name`.
    Ref<GameObject> windowTemplate(const std::string& name) {
        auto made = GameObject::createTemplate("WINDOW_" + name);
        templates.push_back(made);
        return Ref<GameObject>(made.get());
    }

    // The common dialog's template: the dialog with its title, text and three buttons, each with a
    // label.
    Ref<GameObject> dialogTemplate() {
        auto t = windowTemplate("Common");
        auto dialog = t->addComponent<View::mbWindow_CommonDialog>();
        for (const char* name : {"OK", "Cancel", "Confirm"}) {
            auto button = GameObject::create(name, &t->transform());
            GameObject::create("Label", &button->transform())->addComponent<Text>();
            auto b = button->addComponent<Button>();
            if (std::string(name) == "OK") dialog->m_okButton = b;
            if (std::string(name) == "Cancel") dialog->m_cancelButton = b;
            if (std::string(name) == "Confirm") dialog->m_confirmButton = b;
        }
        dialog->m_windowTitle = GameObject::create("Title", &t->transform())->addComponent<Text>();
        dialog->m_windowText = GameObject::create("Text", &t->transform())->addComponent<Text>();
        return t;
    }

    Ref<EventSystem> events;
    Ref<GameObject> root, parent;
    std::vector<Ref<mbTestView>> byName;
    Ref<View::mbWindowController> windows;
    Ref<Sys::mbBackButtonManager> back;
    Ref<View::mbViewController> manager;
    std::vector<std::shared_ptr<GameObject>> templates;
};

}  // namespace Braxo::Testing
