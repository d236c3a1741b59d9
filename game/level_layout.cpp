/*
 * Hands the visitor the base behaviour's fields first, then the layout's own two.
 */
#include "game/level_layout.h"

namespace MyGame {

void LevelLayout::VisitFields(engine::FieldVisitor& visitor) {
    engine::ScriptBehaviour::VisitFields(visitor);
    engine::Field(visitor, "m_Idea", m_Idea);
    engine::Field(visitor, "m_LineLengthMax", m_LineLengthMax);
}

}  // namespace MyGame
