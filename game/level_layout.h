#pragma once
// What a level layout says about itself, on the layout's root object: the idea the level turns
// on (a short phrase the layout checker requires and the level table prints), and the level's own
// length budget for the line (0 keeps the game's m_LineLengthMax). Pure data: nothing runs.

#include "engine/core/component.h"

#include <string>

namespace MyGame {

class LevelLayout : public engine::ScriptBehaviour {
  public:
    std::string m_Idea;
    float m_LineLengthMax = 0.0f;

    void VisitFields(engine::FieldVisitor& visitor) override;
};

}  // namespace MyGame
