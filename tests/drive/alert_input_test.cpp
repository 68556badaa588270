// The game's own window with the desktop's message box over it: the platform's events, pushed as a
// desktop would deliver them, go through the same pump as a player's.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <random>

#include "app/game.h"
#include "engine/device/system.h"
#include "engine/input/input.h"
#include "engine/scene/engine.h"

namespace Braxo {
namespace {

class AlertInputTest : public testing::Test {
  protected:
    void SetUp() override {
        m_Folder = std::filesystem::temp_directory_path() /
                   ("braxo-alert-input-" + std::to_string(std::random_device{}()));
        App::GameOptions options;
        options.dataFolder = m_Folder;
        options.bootScene = false;
        std::string error;
        m_Game = App::GameApp::boot(std::move(options), error);
        ASSERT_TRUE(m_Game) << error;
        m_Game->engine().setDrawing(false);
    }
    void TearDown() override {
        m_Game.reset();
        std::error_code ignored;
        std::filesystem::remove_all(m_Folder, ignored);
    }

    static void push(SDL_Event event) {
        event.common.timestamp = SDL_GetTicks();
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }
    static void mouse(Uint32 type) {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = 200;
        event.button.y = 300;
        push(event);
    }
    static void escape(Uint32 type) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = SDLK_ESCAPE;
        push(event);
    }
    void frame() {
        m_Game->pumpEvents();
        m_Game->step();
    }

    std::filesystem::path m_Folder;
    std::unique_ptr<App::GameApp> m_Game;
};

// While the box waits for the player, a press or a key meant for it never reaches the game; a
// finger that was down before it came up still lifts; once it is answered the game takes touches.
TEST_F(AlertInputTest, TheBoxKeepsNewTouchesAndKeysFromTheGameUntilItIsAnswered) {
    mouse(SDL_MOUSEBUTTONDOWN);
    frame();
    ASSERT_EQ(Input::touchCount(), 1);

    std::promise<int> player;
    std::shared_future<int> pressed = player.get_future().share();
    m_Game->alerts().setBox([pressed](const Alert&) { return pressed.get(); });
    int answer = -1;
    m_Game->alerts().show({"Connection error", "The download failed.", {"Retry"}},
                          [&answer](int button) { answer = button; });
    frame();
    ASSERT_TRUE(m_Game->alerts().showing());

    mouse(SDL_MOUSEBUTTONUP);
    frame();
    frame();
    EXPECT_EQ(Input::touchCount(), 0) << "the finger down before the box lifts";

    mouse(SDL_MOUSEBUTTONDOWN);
    escape(SDL_KEYDOWN);
    frame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::key(Key::Back));
    mouse(SDL_MOUSEBUTTONUP);
    escape(SDL_KEYUP);
    frame();

    player.set_value(0);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (answer < 0 && std::chrono::steady_clock::now() < until) frame();
    ASSERT_EQ(answer, 0);
    EXPECT_FALSE(m_Game->alerts().showing());

    mouse(SDL_MOUSEBUTTONDOWN);
    escape(SDL_KEYDOWN);
    frame();
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_TRUE(Input::key(Key::Back));
}

}  // namespace
}  // namespace Braxo
