#pragma once
// Keeps an interface area clear of the ad banner at the bottom of the screen: on a RectTransform
// laid over its parent, it keeps the area m_Top below the parent's top and the banner's height
// plus m_Gap above the parent's bottom, the banner's height being what the ad facade reports for
// this screen, in the canvas's units. Put the buttons that sit at the bottom of a screen inside
// such an area, anchored to its bottom.
//
// With m_MinHeight set, an area left shorter than that is scaled down evenly until
// m_MinHeight of its own units fit: a screen laid out as one column keeps all of it visible.
//
// Set before every frame's drawing (and pointer tests), like the pills.

#include "engine/core/component.h"
#include "framework/ui/before_drawing.h"

namespace MyGame {

class BannerClearance : public engine::ScriptBehaviour {
  public:
    float m_Top = 0.0f;        // canvas units below the parent's top
    float m_Gap = 24.0f;       // canvas units between the banner and the area
    float m_MinHeight = 0.0f;  // canvas units; 0: never scaled

    // Lays the area out for the banner's height now.
    void Fit();
    void VisitFields(engine::FieldVisitor& visitor) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    GameFramework::BeforeDrawing m_BeforeDrawing;
};

}  // namespace MyGame
