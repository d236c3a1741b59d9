/*
 * Feeds frame time to the game manager during the attack and shows the seconds the manager
 * reports. The count itself stays in the manager; the label changes only in HandleGameTimeUpdate.
 */
#include "game/timer.h"

#include "engine/core/time.h"
#include "game/game_manager.h"

#include <string>

namespace MyGame {

void Timer::Awake() {
    m_Label = GetComponent<engine::Text>();
}

void Timer::Start() {
    GameManager& game = GameManager::Instance();
    game.OnGameStatusChanged.Add(*this, [this](GameStatus s) { HandleGameStatusChanged(s); });
    game.OnGameTimeUpdate.Add(*this, [this](int seconds) { HandleGameTimeUpdate(seconds); });
    // The subscription covers only later updates, so the current time is shown once here.
    HandleGameTimeUpdate(game.GameTime());
}

void Timer::Update() {
    if (m_Running) {
        GameManager::Instance().UpdateGameTime(engine::Time::deltaTime());
    }
}

void Timer::HandleGameStatusChanged(GameStatus status) {
    // A status other than Attack stops the clock, and a return to Attack resumes it.
    m_Running = status == GameStatus::Attack;
}

void Timer::HandleGameTimeUpdate(int seconds) {
    m_Label->text = std::to_string(seconds);
}

}  // namespace MyGame
