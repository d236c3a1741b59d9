/*
 * Exposes the reward table to the engine's field visitor: the config visits its list, and each
 * entry visits its four amounts under the quoted names.
 */
#include "game/daily_config.h"

namespace MyGame {

void DailyConfig::DailyData::VisitFields(engine::FieldVisitor& visitor) {
    engine::Field(visitor, "coin", coin);
    engine::Field(visitor, "undo", undo);
    engine::Field(visitor, "unscrew", unscrew);
    engine::Field(visitor, "replay", replay);
}

void DailyConfig::VisitFields(engine::FieldVisitor& visitor) {
    engine::Field(visitor, "dailyDatas", dailyDatas);
}

}  // namespace MyGame
