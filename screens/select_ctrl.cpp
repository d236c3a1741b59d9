/*
 * Switches the skin shop's tabs. Start subscribes to GameManager's OnSkinViewChanged and opens tab
 * 0; from then on each change arrives at HandleSkinViewChanged, which shows the store view and
 * then the tab bar sprite. m_Selected and m_StoreViews remember the shown tab and the views made
 * so far.
 */
#include "screens/select_ctrl.h"

#include "engine/core/engine.h"
#include "engine/core/exceptions.h"
#include "game/game_manager.h"

#include <string>

namespace MyGame {

void SelectCtrl::VisitFields(engine::FieldVisitor& visitor) {
    ScriptBehaviour::VisitFields(visitor);
    engine::Field(visitor, "m_ViewRoot", m_ViewRoot);
    engine::Field(visitor, "m_SelectableItems", m_SelectableItems);
    engine::Field(visitor, "m_StoreViewPrefab", m_StoreViewPrefab);
    engine::Field(visitor, "m_SelectSprites", m_SelectSprites);
}

void SelectCtrl::Awake() {
    m_Image = GetComponent<engine::Image>();
}

void SelectCtrl::Start() {
    GameManager::Instance().OnSkinViewChanged.Add(
        *this, [this](int index) { HandleSkinViewChanged(index); });
    // m_Selected is still -1 unless a tab was shown earlier, so this call makes and shows the
    // first view.
    HandleSkinViewChanged(0);
}

void SelectCtrl::HandleSkinViewChanged(int index) {
    ShowStoreView(index);
    const auto slot = static_cast<std::size_t>(index);
    if (engine::Image* image = m_Image.Get(); image != nullptr && slot < m_SelectSprites.size()) {
        image->sprite = m_SelectSprites[slot];
    }
}

void SelectCtrl::ShowStoreView(int index) {
    if (index == m_Selected) {
        return;
    }
    const auto slot = static_cast<std::size_t>(index);
    // Checked before m_Selected changes, so a refused index leaves the shown tab as it was. Index
    // 3, for example, reaches kMaxTabs and throws.
    if (index < 0 || slot >= kMaxTabs || slot >= m_StoreViewPrefab.size() ||
        !m_StoreViewPrefab[slot]) {
        throw engine::ArgumentOutOfRangeException("index", std::to_string(index));
    }
    m_Selected = index;
    for (const auto& view : m_StoreViews) {
        if (engine::GameObject* made = view.Get()) {
            made->SetActive(false);
        }
    }
    if (!m_StoreViews[slot]) {
        m_StoreViews[slot] =
            &engine::Instantiate(*m_StoreViewPrefab[slot], &m_ViewRoot->transform(), false);
    }
    m_StoreViews[slot]->SetActive(true);
}

// Null for a tab not shown yet; a negative index becomes a huge slot and gives null too.
engine::GameObject* SelectCtrl::StoreView(int index) const {
    const auto slot = static_cast<std::size_t>(index);
    return slot < kMaxTabs ? m_StoreViews[slot].Get() : nullptr;
}

}  // namespace MyGame
