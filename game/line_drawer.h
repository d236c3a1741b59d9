#pragma once
// The line: one finger stroke of a level turned into a falling solid body. While the status is
// Ready a press on free space starts a stroke (status Drawing); points under the finger are taken
// when they lie at least m_PointDistanceMin from the last one and the way there crosses no
// collider; the summed length goes to GameManager, which says when the budget is used up. At
// release or at the budget the line becomes a body (the collider's triangles, one push down),
// the attackers are shared out and the status becomes Attack. It also shows a level's solution
// path as a hint, with a finger travelling along it.
//
// One drawer serves the whole run: GameManager makes it under the play root from the component
// asset "LineDrawer" and it resets at every Ready. The object carries a LineRenderer (points
// local to the object, so the drawn line falls with the body), a PolygonCollider2D and a
// Rigidbody2D, and must sit at the world origin, unrotated and unscaled, whenever a line is built:
// world points are used unchanged as local ones.
//
// Trace event "line": {what: "begin", x, y} when a stroke starts; {what: "end", points, length,
// triangles, skipped} when it becomes a body (skipped: triangles Box2D would refuse, left out).

#include "engine/core/camera.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/line_renderer.h"
#include "game/game_status.h"
#include "tween/tween.h"

#include <vector>

namespace MyGame {

class LineDrawer : public engine::ScriptBehaviour {
  public:
    LineDrawer();

    // Set in the asset: the finger image of the hint, hidden except while a hint shows.
    engine::Ref<engine::GameObject> m_HintFinger;

    // For tests and diagnostics.
    bool IsDrawing() const { return m_IsDrawing; }
    float LineLength() const { return m_LineLength; }
    const std::vector<engine::Vec2>& Points() const { return m_Points; }

    void VisitFields(engine::FieldVisitor& visitor) override;

  protected:
    void Awake() override;
    // The per-frame input step.
    void Update() override;

  private:
    void BeginLine(engine::Vec3 start);
    engine::Vec3 GetPointerWorldPosition() const;
    // A held pointer: takes the point under it when it is far enough and reachable.
    void TakePointerPoint();
    void EndLine();
    void BuildCollider();
    void ResetLine();
    void HandleGameStatusChanged(GameStatus status);
    void ShowHint(const std::vector<engine::Vec3>& path);
    void StopHintAnimation();

    engine::Ref<engine::Camera> m_Camera;
    engine::Ref<engine::LineRenderer> m_LineRenderer;
    bool m_IsDrawing = false;
    engine::Vec3 m_LastPoint;
    float m_LineLength = 0.0f;
    float m_HalfWidth = 0.0f;
    engine::Ref<engine::Transform> m_Transform;
    engine::Ref<engine::PolygonCollider2D> m_PolygonCollider;
    engine::Ref<engine::Rigidbody2D> m_Rigidbody;
    engine::Vec3 m_StartPosition;
    float m_StartRotation = 0.0f;  // degrees about z, the engine's only rotation
    tween::Sequence m_HintSequence;
    std::vector<engine::Vec2> m_Points;
    int m_LastTriangles = 0;
    int m_LastSkipped = 0;
};

}  // namespace MyGame
