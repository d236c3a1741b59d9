/*
 * Hands the level table's fields to the engine's visitor, with each row describing its own.
 */
#include "game/level_config.h"

namespace MyGame {

void LevelConfig::LevelData::VisitFields(engine::FieldVisitor& visitor) {
    // The quoted names are literals of their own: renaming a member leaves the name the visitor
    // sees unchanged.
    engine::Field(visitor, "levelId", levelId);
    engine::Field(visitor, "layout", layout);
    engine::Field(visitor, "gameTime", gameTime);
    engine::Field(visitor, "coin", coin);
}

void LevelConfig::VisitFields(engine::FieldVisitor& visitor) {
    engine::Field(visitor, "levelDatas", levelDatas);
    engine::Field(visitor, "specialLevel", specialLevel);
}

}  // namespace MyGame
