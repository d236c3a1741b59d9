/*
 * Hands the fields of the skin list and its items to a visitor under fixed string names, which do
 * not follow a renamed C++ member.
 */
#include "game/skin_config.h"

namespace MyGame {

void SkinConfig::SkinItem::VisitFields(engine::FieldVisitor& visitor) {
    engine::Field(visitor, "name", name);
    engine::Field(visitor, "price", price);
}

void SkinConfig::VisitFields(engine::FieldVisitor& visitor) {
    engine::Field(visitor, "background", background);
    engine::Field(visitor, "role", role);
}

}  // namespace MyGame
