/*
 * Fills a shop list with one SkinItem per row of the skin config and keeps track of the selected
 * one. Start picks the role or background rows by m_SkinType, makes the cells in row order and
 * marks the one whose name is saved as selected. Later, an owned cell that is clicked calls
 * ChangeSelect, which moves the mark from the old cell to the new one.
 */
#include "screens/skin_view.h"

#include "engine/core/engine.h"
#include "engine/core/exceptions.h"
#include "game/game_manager.h"
#include "game/resources_manager.h"
#include "game/skin_data.h"
#include "screens/skin_item.h"

#include <string>

namespace MyGame {

void SkinView::VisitFields(engine::FieldVisitor& visitor) {
    ScriptBehaviour::VisitFields(visitor);
    engine::Field(visitor, "m_SkinType", m_SkinType);
    engine::Field(visitor, "m_ItemPrefab", m_ItemPrefab);
    engine::Field(visitor, "m_ItemRoot", m_ItemRoot);
}

void SkinView::Start() {
    ResourcesManager& resources = ResourcesManager::Instance();
    std::shared_ptr<SkinConfig> config = resources.GetSkinConfig();
    if (config == nullptr) {
        throw engine::NullReferenceException(
            "No skin list: the config bundle holds no SkinConfig asset named 'skin_config'.");
    }
    // Points into the config, which the local shared pointer keeps alive for the whole loop.
    const std::vector<SkinConfig::SkinItem>* rows = nullptr;
    switch (m_SkinType) {
        case SkinType::Role:
            rows = &config->role;
            break;
        case SkinType::Background:
            rows = &config->background;
            break;
        default:
            throw engine::ArgumentOutOfRangeException(
                "skinType", std::to_string(static_cast<std::int32_t>(m_SkinType)));
    }
    const std::string selectedName = SkinData::GetSelected(m_SkinType);
    for (const SkinConfig::SkinItem& row : *rows) {
        std::shared_ptr<engine::Sprite> thumbnail =
            resources.GetSkinThumbnail(row.name, m_SkinType);
        engine::GameObject& made =
            engine::Instantiate(m_ItemPrefab->gameObject(), &transform(), false);
        auto* item = made.GetComponent<SkinItem>();
        item->Init(*this, row.name, m_SkinType, thumbnail, row.price);
        // Init has to run before Select, which needs the name and type it stores and replaces the
        // use button it put in the slot. If no row matches the saved name, m_Selected stays null.
        if (row.name == selectedName) {
            m_Selected = item;
            item->Select();
        }
    }
}

void SkinView::ChangeSelect(SkinItem& item) {
    // A press on the cell already selected changes and saves nothing.
    if (m_Selected.Get() == &item) {
        return;
    }
    // Null when no row matched the saved selection; then there is no cell to reset.
    if (SkinItem* previous = m_Selected.Get()) {
        previous->Unselect();
    }
    item.Select();
    m_Selected = &item;
    // Called after Select, so the new choice is already saved when the background changes. Role
    // skins need no such call here.
    if (m_SkinType == SkinType::Background) {
        GameManager::Instance().ChangeBackground();
    }
}

}  // namespace MyGame
