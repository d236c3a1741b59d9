#include "game/line_drawer.h"

#include "engine/core/component_registry.h"
#include "engine/core/input.h"
#include "engine/core/trace.h"
#include "engine/core/transform.h"
#include "engine/physics/physics2d.h"
#include "engine/ui/event_system.h"
#include "framework/ui/ui_pointer_utility.h"
#include "game/game_manager.h"
#include "game/line_collider.h"
#include "tween/shortcuts.h"

namespace MyGame {
namespace {

// The play field lies this far in front of the camera.
constexpr float kFieldDepth = 10.0f;

template <class T>
T& Require(T* component, const char* what) {
    if (component == nullptr) {
        throw engine::NullReferenceException(std::string("LineDrawer needs ") + what +
                                             " on its object.");
    }
    return *component;
}

}  // namespace

LineDrawer::LineDrawer() {
    engine::ComponentRegistry::EnsureRegistered<LineDrawer>();
}

void LineDrawer::VisitFields(engine::FieldVisitor& visitor) {
    engine::ScriptBehaviour::VisitFields(visitor);
    engine::Field(visitor, "m_HintFinger", m_HintFinger);
}

void LineDrawer::Awake() {
    m_Camera = &Require(engine::Camera::main(), "a main camera in the scene besides");
    m_Transform = &transform();
    m_LineRenderer = &Require(GetComponent<engine::LineRenderer>(), "a LineRenderer");
    m_PolygonCollider = &Require(GetComponent<engine::PolygonCollider2D>(), "a PolygonCollider2D");
    m_Rigidbody = &Require(GetComponent<engine::Rigidbody2D>(), "a Rigidbody2D");
    if (!m_HintFinger) {
        throw engine::NullReferenceException("LineDrawer needs m_HintFinger set in its asset.");
    }

    GameManager& game = GameManager::Instance();
    const float width = game.LineWidth();
    m_LineRenderer->SetPositionCount(0);
    m_LineRenderer->startWidth = width;
    m_LineRenderer->endWidth = width;
    m_HalfWidth = width * 0.5f;

    m_StartPosition = m_Transform->position();
    m_StartRotation = m_Transform->rotationZ();
    ResetLine();

    game.OnHint.Add(*this, [this](const std::vector<engine::Vec3>& path) { ShowHint(path); });
    game.OnGameStatusChanged.Add(*this,
                                 [this](GameStatus status) { HandleGameStatusChanged(status); });
}

void LineDrawer::Update() {
    GameManager& game = GameManager::Instance();
    if (engine::Input::GetMouseButtonDown(0)) {
        // A press that landed on a button is the button's, even when its click (press and release
        // in one frame) has already closed the screen or started the level under it.
        if (GameFramework::UIPointerUtility::IsPointerOverUI() ||
            engine::EventSystem::current()->PressLandedOnInterfaceThisFrame() ||
            game.GetGameStatus() != GameStatus::Ready) {
            return;
        }
        engine::Vec3 mouse = engine::Input::mousePosition();
        engine::Vec3 p = m_Camera->ScreenToWorldPoint({mouse.x, mouse.y, kFieldDepth});
        if (engine::Physics2D::OverlapPoint(p.xy()) != nullptr) {
            return;  // on the character, an obstacle, a wall: no stroke
        }
        // The status change clears m_IsDrawing; BeginLine sets it again afterwards.
        game.SetGameStatus(GameStatus::Drawing);
        BeginLine(p);
    }
    if (!m_IsDrawing) {
        return;
    }
    if (engine::Input::GetMouseButton(0)) {
        TakePointerPoint();
    } else if (engine::Input::GetMouseButtonUp(0)) {
        EndLine();
    }
    // Neither held nor released (the app lost focus mid-stroke): the stroke stays open.
}

void LineDrawer::TakePointerPoint() {
    const engine::Vec3 q = GetPointerWorldPosition();
    const float d = engine::Vec3::Distance(q, m_LastPoint);
    if (d < GameManager::Instance().PointDistanceMin()) {
        return;
    }
    const engine::Vec2 from = m_LastPoint.xy();
    if (engine::Physics2D::Raycast(from, q.xy() - from, d)) {
        return;  // it would cross a collider: later frames try again from the same point
    }
    m_LineRenderer->SetPositionCount(m_LineRenderer->positionCount() + 1);
    m_LineRenderer->SetPosition(m_LineRenderer->positionCount() - 1, q);
    m_LastPoint = q;
    m_LineLength += d;
    m_Points.push_back(q.xy());
    if (GameManager::Instance().UpdateLineLength(m_LineLength)) {
        EndLine();
    }
}

engine::Vec3 LineDrawer::GetPointerWorldPosition() const {
    engine::Vec3 mouse = engine::Input::mousePosition();
    return m_Camera->ScreenToWorldPoint({mouse.x, mouse.y, kFieldDepth});
}

void LineDrawer::BeginLine(engine::Vec3 start) {
    GameManager::Instance().StopHint();
    StopHintAnimation();
    m_HintFinger->SetActive(false);
    m_IsDrawing = true;
    m_Points.push_back(start.xy());
    m_LineRenderer->SetPositionCount(1);
    m_LineRenderer->SetPosition(0, {start.x, start.y, 0.0f});
    m_LastPoint = {start.x, start.y, 0.0f};
    engine::Trace::Emit("line", {{"what", "begin"}, {"x", start.x}, {"y", start.y}});
}

void LineDrawer::EndLine() {
    m_IsDrawing = false;
    m_Rigidbody->SetSimulated(true);
    m_Rigidbody->AddForce(engine::Vec2::down() * GameManager::Instance().FallPower());
    BuildCollider();
    engine::Trace::Emit("line", {{"what", "end"},
                                 {"points", m_Points.size()},
                                 {"length", m_LineLength},
                                 {"triangles", m_LastTriangles},
                                 {"skipped", m_LastSkipped}});
    GameManager& game = GameManager::Instance();
    game.AllocateAttackerSpawn();
    game.SetGameStatus(GameStatus::Attack);
}

void LineDrawer::BuildCollider() {
    LineColliderResult built = WriteLineCollider(m_Points, m_HalfWidth, *m_PolygonCollider);
    m_LastTriangles = built.triangles;
    m_LastSkipped = built.skipped;
}

void LineDrawer::ResetLine() {
    m_Points.clear();
    m_LineRenderer->SetPositionCount(0);
    m_Rigidbody->SetSimulated(false);
    // A new line starts at rest, whatever the last one was doing when its level ended.
    m_Rigidbody->SetVelocity({});
    m_Rigidbody->SetAngularVelocity(0.0f);
    m_Transform->SetPositionAndRotation(m_StartPosition, m_StartRotation);
    m_LineLength = 0.0f;
    StopHintAnimation();
    m_HintFinger->SetActive(false);
}

void LineDrawer::HandleGameStatusChanged(GameStatus status) {
    if (status == GameStatus::Ready) {
        ResetLine();
    } else {
        m_IsDrawing = false;
    }
}

void LineDrawer::ShowHint(const std::vector<engine::Vec3>& path) {
    if (path.empty()) {
        throw engine::ArgumentOutOfRangeException("path", "0", "A hint needs at least one point.");
    }
    m_LineRenderer->SetPositions(path);
    engine::GameObject& finger = *m_HintFinger;
    finger.SetActive(true);
    finger.transform().SetPosition(path[0]);
    // A second hint replaces the first one's animation rather than racing it for the finger.
    StopHintAnimation();
    if (path.size() < 2) {
        return;  // the finger rests on the one point
    }
    m_HintSequence = tween::NewSequence().SetLoops(-1);
    for (std::size_t i = 1; i < path.size(); ++i) {
        m_HintSequence.Append(tween::Move(finger.transform(), path[i], 1.0f));
    }
}

void LineDrawer::StopHintAnimation() {
    m_HintSequence.Kill();
}

}  // namespace MyGame
