// The level services of the game manager: nests and targets, the attacker allocation, the line
// drawer, the hint path, the smoke, the character view and the skin notifications.
#include "attribution/attribution.h"
#include "engine/core/engine.h"
#include "engine/core/trace.h"
#include "framework/android_vibration.h"
#include "framework/user_settings.h"
#include "game/attacker_allocation.h"
#include "game/attacker_nest.h"
#include "game/game_manager.h"
#include "game/level_layout.h"
#include "game/resources_manager.h"
#include "game/role_ctrl.h"
#include "game/skin_data.h"
#include "services/tracking_manager.h"

#include <string>

namespace MyGame {

void GameManager::RegisterNest(AttackerNest& nest) {
    // Appended without a check for duplicates: a nest registered twice would get two weights, and
    // its second share would replace the first.
    m_Nests.emplace_back(nest);
}

void GameManager::AllocateAttackerSpawn() {
    // The draws in this order: the total, then one weight per nest in registration order.
    const int total = engine::Random::Range(5, 8);
    std::vector<int> weights;
    weights.reserve(m_Nests.size());
    // A weight is drawn for destroyed nests too, so that shares[i] always belongs to m_Nests[i].
    for (std::size_t i = 0; i < m_Nests.size(); ++i) {
        weights.push_back(engine::Random::Range(1, 10));
    }
    const std::vector<int> shares = AttackerShares(total, weights);
    for (std::size_t i = 0; i < m_Nests.size(); ++i) {
        // The share of a nest that no longer exists is dropped, not handed to the others.
        if (AttackerNest* nest = m_Nests[i].Get()) {
            nest->SetSpawnCount(shares[i]);
        }
    }
}

void GameManager::AddTarget(engine::GameObject& target) {
    m_Targets.emplace_back(target);
}

void GameManager::RemoveTarget(engine::GameObject& target) {
    for (auto it = m_Targets.begin(); it != m_Targets.end(); ++it) {
        // Compared by object id. A target added twice loses one entry per call, and the return is
        // needed because erase invalidates the iterator.
        if (it->id() == target.id()) {
            m_Targets.erase(it);
            return;
        }
    }
}

void GameManager::ClearTargets() {
    // Only the registry is emptied; the objects themselves are left alone.
    m_Targets.clear();
}

bool GameManager::HasTarget() const {
    // The list can hold references to destroyed objects, so its size alone does not answer the
    // question. TargetCount counts those entries too.
    for (const auto& target : m_Targets) {
        if (target) {
            return true;
        }
    }
    return false;
}

engine::Vec3 GameManager::GetTargetNearby(engine::Vec3 position) const {
    const engine::GameObject* nearest = nullptr;
    float nearestDistance = 0.0f;
    for (const auto& ref : m_Targets) {
        const engine::GameObject* target = ref.Get();
        if (target == nullptr) {
            continue;
        }
        const float distance = engine::Vec3::Distance(target->transform().position(), position);
        // The strict comparison keeps the earlier target on a tie. Example: distances 3, 2 and 2
        // select the second one.
        if (nearest == nullptr || distance < nearestDistance) {
            nearest = target;
            nearestDistance = distance;
        }
    }
    if (nearest == nullptr) {
        throw engine::ArgumentOutOfRangeException("index", "0",
                                                  "No target is registered; ask HasTarget first.");
    }
    return nearest->transform().position();
}

void GameManager::GenerateLineDrawer() {
    engine::GameObject* drawer = ResourcesManager::Instance().GetComponentObject(kLineDrawerAsset);
    if (drawer == nullptr) {
        throw engine::NullReferenceException(std::string("No component named '") +
                                             kLineDrawerAsset + "' in the component bundle.");
    }
    // Each call makes another drawer, as nothing here looks for an existing one.
    engine::Instantiate(*drawer, &m_PlayRoot->transform(), false);
}

float GameManager::LineLengthBudgetOf(const engine::GameObject* layout) const {
    const LevelLayout* own = layout != nullptr ? layout->GetComponent<LevelLayout>() : nullptr;
    // A layout's own budget counts only when above 0. Example: with m_LineLengthMax at 20, a
    // layout set to 12 gives 12, while one left at 0, or without a LevelLayout, gives 20.
    return own != nullptr && own->m_LineLengthMax > 0.0f ? own->m_LineLengthMax : m_LineLengthMax;
}

float GameManager::LineLengthBudget() const {
    return LineLengthBudgetOf(m_LevelObject.Get());
}

bool GameManager::UpdateLineLength(float length) {
    // Raised before the test, so listeners also hear the length that reaches the limit. Example:
    // with a budget of 10, 9.9 returns false and 10 returns true.
    OnLineLengthUpdate.Invoke(length);
    return length >= LineLengthBudget();
}

void GameManager::Hint() {
    engine::GameObject* level = m_LevelObject.Get();
    engine::Transform* line = level != nullptr ? level->transform().Find("Line") : nullptr;
    // Checked before anything is changed, so a failed hint is neither counted nor marked as in
    // use.
    if (line == nullptr) {
        throw engine::InvalidOperationException(
            "Hint needs a loaded level whose layout has a child named 'Line'.");
    }
    m_IsUsingBooster = true;
    m_LevelRecord.tipsUsed += 1;
    std::vector<engine::Vec3> points;
    points.reserve(line->childCount());
    for (std::size_t i = 0; i < line->childCount(); ++i) {
        points.push_back(line->GetChild(i).position());
    }
    engine::Trace::Emit("hint", {{"points", points.size()}});
    // Handlers get a reference to a local list and must copy the points to keep them after the
    // call. A "Line" without children gives an empty path.
    OnHint.Invoke(points);
}

void GameManager::GenerateDamageSmoke(engine::Vec3 position) {
    engine::GameObject* smoke = ResourcesManager::Instance().GetComponentObject(kSmokeAsset);
    if (smoke == nullptr) {
        throw engine::NullReferenceException(std::string("No component named '") + kSmokeAsset +
                                             "' in the component bundle.");
    }
    // Without a parent the smoke does not go away with the attacker or level it was made for.
    engine::Instantiate(*smoke, position, 0.0f, nullptr);
}

void GameManager::SetRescueObject(engine::GameObject& parent, RoleStatus status) {
    const std::string role = SkinData::GetSelected(SkinType::Role);
    // The view is reused as long as it is alive and the role is the same, so moving between
    // screens does not rebuild it.
    if (!m_RoleView || m_RoleViewName != role) {
        if (engine::GameObject* old = m_RoleView.Get()) {
            engine::Destroy(*old);
        }
        const std::string asset = "Roles/" + role;
        engine::GameObject* view = ResourcesManager::Instance().GetComponentObject(asset);
        if (view == nullptr) {
            throw engine::NullReferenceException("No component named '" + asset +
                                                 "' in the component bundle.");
        }
        // Remembered only once the asset is found, so after a failed change of role the next call
        // tries again.
        m_RoleViewName = role;
        engine::GameObject& made = engine::Instantiate(*view, &parent.transform(), false);
        m_RoleView = &made;
        m_RoleViewCtrl = made.GetComponentInChildren<RoleCtrl>(true);
    }
    // A view without a RoleCtrl is still shown, but `status` has no effect on it.
    if (RoleCtrl* ctrl = m_RoleViewCtrl.Get()) {
        ctrl->SetRoleStatus(status);
    }
    engine::Transform& view = m_RoleView->transform();
    // A reused view may still hang under the previous screen's object. It must be moved first,
    // because the local position set next is relative to the new parent.
    view.SetParent(&parent.transform(), true);
    view.SetLocalPosition({0.0f, 0.0f, 0.0f});
}

void GameManager::ChangeBackground() {
    OnBackgroundChanged.Invoke(
        ResourcesManager::Instance().GetBackground(SkinData::GetSelected(SkinType::Background)));
}

void GameManager::Undo() {
    m_IsUsingBooster = false;
    m_LevelRecord.undoUsed += 1;
    if (m_UndoSteps.empty()) {
        throw engine::InvalidOperationException("Stack empty: there is no step to undo.");
    }
    // Copied out before the pop, which destroys the element that top() refers to.
    UndoStep step = m_UndoSteps.top();
    m_UndoSteps.pop();
    step.Restore();
    // Announced only when the last step is used up. Example: with two steps stored, the first undo
    // raises nothing and the second raises false.
    if (m_UndoSteps.empty()) {
        OnUndoStatusChanged.Invoke(false);
    }
    // Reached only when a step was taken back, so a failed undo is not reported.
    TrackingManager::Instance().TrackUndoUsed(m_LevelRecord.levelId);
}

void GameManager::TrackEvent(const std::string& token) {
    attribution::Attribution::Get().TrackEvent(token);
}

void GameManager::Vibrate() {
    // The switch is read at every call, so a change in the settings applies from the next
    // vibration on.
    if (GameFramework::UserSettings::VibrateEnabled().Value()) {
        GameFramework::AndroidVibration::Vibrate();
    }
}

}  // namespace MyGame
