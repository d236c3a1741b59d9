#pragma once
// Lays the children of m_Content out as a grid of equal cells, as many rows and columns as fit in
// this object's rectangle, one page at a time: the children on the shown page are active and
// placed, the others inactive. The prev and next buttons (optional) turn the page and are shown
// only when there is more than one; the page text (optional) reads "2/3". The grid follows the
// child count and the rectangle every frame, so cells added or a screen resized re-flow at once.
//
// The children are taken over: their anchors, size and position are the grid's, and their
// active flags are the pages'. Put nothing else under m_Content.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace GameFramework {

class PagedGrid : public engine::ScriptBehaviour {
  public:
    engine::Ref<engine::GameObject> m_Content;  // none: this object
    engine::Vec2 m_CellSize{300.0f, 300.0f};    // reference pixels
    engine::Vec2 m_Spacing{24.0f, 24.0f};
    std::int32_t m_MaxColumns = 0;  // 0: as many as fit
    engine::Ref<engine::Button> m_Prev;
    engine::Ref<engine::Button> m_Next;
    engine::Ref<engine::Text> m_PageText;

    std::int32_t page() const { return m_Page; }
    std::int32_t pageCount() const;
    std::int32_t cellsPerPage() const;
    // Shows page `index` (clamped to the pages there are) and lays it out at once.
    void ShowPage(std::int32_t index);
    void Layout();

    void VisitFields(engine::FieldVisitor& visitor) override;

  protected:
    void Start() override;
    void Update() override;

  private:
    engine::GameObject& Content();
    std::int32_t FitCount(float extent, float cell, float spacing) const;
    engine::Vec2 AreaSize() const;
    std::int32_t Columns() const;
    std::int32_t Rows() const;

    std::int32_t m_Page = 0;
};

}  // namespace GameFramework
