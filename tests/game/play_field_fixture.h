#pragma once
// The level loop's game scene fixture with the play field shown and no level loaded: tests put
// nests, characters, attackers and obstacles from the built bundles on it and drive the status
// themselves (the countdown lives on the in-game screen, which stays closed, so nothing ends the
// attack on its own).

#include "tests/loop/loop_fixture.h"

#include "game/resources_manager.h"

#include <string>
#include <vector>

namespace play_field_test {

class PlayFieldTest : public loop_test::LoopTest {
  protected:
    PlayFieldTest() {
        manager().ShowGame();
        root_ = &engine::GameObject::Create("TestLevel");
        root_->transform().SetParent(&manager().m_PlayRoot->transform(), false);
        manager().SetGameStatus(MyGame::GameStatus::Ready);
    }

    static MyGame::GameManager& manager() { return MyGame::GameManager::Instance(); }
    void SetStatus(MyGame::GameStatus status) { manager().SetGameStatus(status); }

    // A copy of the entity `name` at `position`, under the test level.
    engine::GameObject& Place(const std::string& name, engine::Vec3 position) {
        auto* entity = MyGame::ResourcesManager::Instance().GetEntity<engine::Transform>(name);
        return engine::Instantiate(entity->gameObject(), position, 0.0f, &root_->transform());
    }

    // The trace events of `type` so far, optionally only those whose `field` is `value`.
    std::vector<engine::TraceFields> Events(const std::string& type, const std::string& field = "",
                                            const std::string& value = "") const {
        std::vector<engine::TraceFields> out;
        for (const auto& e : events) {
            if (e["type"] == type && (field.empty() || e.value(field, "") == value)) {
                out.push_back(e);
            }
        }
        return out;
    }

    engine::GameObject* root_ = nullptr;
};

}  // namespace play_field_test
