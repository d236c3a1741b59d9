#pragma once
// The walls of the play field. At creation it sets the main camera's view size from the screen's
// aspect ratio and moves the four walls just outside that view: the top, left and right walls'
// centres half a unit beyond their edges, the bottom wall's 3 units below the bottom edge. Give
// the walls' colliders 1 unit of thickness (6 at the bottom) and their inner faces lie on the
// view's edges.
//
// The camera adapter also sets the view size at creation; the game scene creates this component
// after it, so the size set here is the one that stands and the walls match the final view.

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace MyGame {

class GameBoundary : public engine::ScriptBehaviour {
  public:
    engine::Ref<engine::GameObject> m_Top;
    engine::Ref<engine::GameObject> m_Left;
    engine::Ref<engine::GameObject> m_Right;
    engine::Ref<engine::GameObject> m_Bottom;

    // Half the view's height for a screen of `width` x `height` pixels: 9.6 at 9:16 and wider,
    // 12.6 at 3:7 and narrower, linear in the aspect ratio between.
    static float ViewSizeFor(int width, int height);

    void VisitFields(engine::FieldVisitor& visitor) override;

  protected:
    void Awake() override;
};

}  // namespace MyGame
