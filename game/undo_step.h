#pragma once
// One step the undo booster could take back. Nothing pushes one yet; restoring does nothing.

namespace MyGame {

class UndoStep {
  public:
    void Restore() {}
};

}  // namespace MyGame
