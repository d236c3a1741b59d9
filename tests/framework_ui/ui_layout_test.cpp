// The paged grid of cells and the sorting of world renderers shown inside a screen.
#include "ui_fixture.h"

#include "engine/render/sprite_renderer.h"
#include "framework/ui/paged_grid.h"
#include "framework/ui/ui_renderer_sorting.h"

namespace ui_test {
namespace {

using GameFramework::PagedGrid;

class LayoutTest : public UiFrameworkTest {
  protected:
    // A 700x700 grid area on a root canvas, its content stretched over it, `cells` cells of
    // 300x300 with 24 spacing (2 columns, 2 rows fit), and the two arrows with the page text.
    PagedGrid& MakeGrid(int cells) {
        engine::RectTransform& canvas = UiObject("Canvas", nullptr);
        canvas.gameObject().AddComponent<engine::Canvas>();
        area = &UiObject("Area", &canvas);
        area->SetSizeDelta({700, 700});
        engine::RectTransform& content = UiObject("Content", area);
        Stretch(content);
        for (int i = 0; i < cells; ++i) {
            UiObject("Cell" + std::to_string(i), &content);
        }
        auto& grid = area->gameObject().AddComponent<PagedGrid>();
        grid.m_Content = &content.gameObject();
        // Two cells and a gap take 624 of the 700 units; a third would need 948.
        grid.m_CellSize = {300, 300};
        grid.m_Spacing = {24, 24};
        // Loops over the addresses of the two button fields, so that both arrows are built alike
        // and stored straight into the grid.
        for (auto* arrow : {&grid.m_Prev, &grid.m_Next}) {
            engine::RectTransform& rt = UiObject("Arrow", &canvas);
            rt.gameObject().AddComponent<engine::Image>();
            *arrow = &rt.gameObject().AddComponent<engine::Button>();
        }
        grid.m_PageText = &UiObject("Page", &canvas).gameObject().AddComponent<engine::Text>();
        cellRoot = &content;
        return grid;
    }
    engine::RectTransform& Cell(int i) {
        // The cast relies on MakeGrid having built the cells with UiObject, which gives them a
        // RectTransform.
        return static_cast<engine::RectTransform&>(cellRoot->GetChild(static_cast<std::size_t>(i)));
    }
    std::vector<bool> Shown() {
        std::vector<bool> out;
        for (std::size_t i = 0; i < cellRoot->childCount(); ++i) {
            // Reads the cell's own flag, which is what the grid switches, and not whether its
            // parents are active.
            out.push_back(cellRoot->GetChild(i).gameObject().activeSelf());
        }
        return out;
    }

    // Both stay null until MakeGrid has run, so Cell, Shown and resizing need a grid first.
    engine::RectTransform* area = nullptr;
    engine::Transform* cellRoot = nullptr;
};

TEST_F(LayoutTest, CellsBeyondOnePageArePagedAndTheGridReflowsWhenTheAreaGrows) {
    PagedGrid& grid = MakeGrid(5);
    // The grid lays itself out during a frame, so nothing is checked before one has passed.
    Run(kFrame);
    EXPECT_EQ(grid.cellsPerPage(), 4);
    EXPECT_EQ(grid.pageCount(), 2);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true, true, false}));
    // The 624-unit block is centred, so the first cell's centre is at -312 + 150 = -162, and at
    // +162 vertically since y grows upwards. Cells fill rows first: index 3 is the second column
    // of the second row.
    EXPECT_EQ(Cell(0).anchoredPosition(), (engine::Vec2{-162, 162}));
    EXPECT_EQ(Cell(3).anchoredPosition(), (engine::Vec2{162, -162}));
    EXPECT_EQ(grid.m_PageText->text, "1/2");
    EXPECT_FALSE(grid.m_Prev->interactable());
    EXPECT_TRUE(grid.m_Next->interactable());

    // Paging by arrow takes effect within the click, with no frame needed.
    grid.m_Next->onClick.Invoke(*grid.m_Next);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false, false, true}));
    EXPECT_EQ(Cell(4).anchoredPosition(), (engine::Vec2{0, 0})) << "a lone cell is centred";
    EXPECT_EQ(grid.m_PageText->text, "2/2");
    EXPECT_TRUE(grid.m_Prev->interactable());
    EXPECT_FALSE(grid.m_Next->interactable());
    // Pages count from zero, so with two pages the highest valid number is 1, although the text
    // reads "2/2".
    grid.ShowPage(7);
    EXPECT_EQ(grid.page(), 1) << "clamped to the last page";

    // Four rows need 4 * 300 + 3 * 24 = 1272 units and a fifth would need 1596. Eight cells then
    // fit a page, so page 1 no longer exists and the grid must fall back to page 0.
    area->SetSizeDelta({700, 1400});  // four rows fit: one page
    Run(kFrame);
    EXPECT_EQ(grid.page(), 0);
    EXPECT_EQ(Shown(), (std::vector<bool>(5, true)));
    EXPECT_FALSE(grid.m_Prev->gameObject().activeSelf());
    EXPECT_FALSE(grid.m_Next->gameObject().activeSelf());
    EXPECT_EQ(grid.m_PageText->text, "");
}

TEST_F(LayoutTest, AnEmptyGridHasOnePageAndHidesItsArrows) {
    PagedGrid& grid = MakeGrid(0);
    Run(kFrame);
    // Dividing zero cells into pages would give 0; the count is held at 1 so that page 0 stays
    // valid.
    EXPECT_EQ(grid.pageCount(), 1);
    EXPECT_FALSE(grid.m_Next->gameObject().activeSelf());
}

TEST_F(LayoutTest, RenderersUnderAScreenAnchorMoveOntoTheUiLayerOnceKeepingTheirOrder) {
    engine::GameObject& anchor = engine::GameObject::Create("RolePoint");
    auto& sorting = anchor.AddComponent<GameFramework::UIRendererSorting>();
    sorting.m_SortingOrder = 30;
    engine::GameObject& body = engine::GameObject::Create("Body");
    body.transform().SetParent(&anchor.transform(), false);
    auto& back = body.AddComponent<engine::SpriteRenderer>();
    back.sortingOrder = -1;
    engine::GameObject& face = engine::GameObject::Create("Face");
    face.transform().SetParent(&body.transform(), false);
    // Face sits two levels below the anchor and is inactive, so the search must go deeper than
    // direct children and include inactive objects.
    face.SetActive(false);
    auto& front = face.AddComponent<engine::SpriteRenderer>();
    front.sortingOrder = 2;
    engine::GameObject& badge = engine::GameObject::Create("Badge");
    badge.transform().SetParent(&anchor.transform(), false);
    auto& own = badge.AddComponent<engine::SpriteRenderer>();
    own.sortingLayerName = "UI";
    own.sortingOrder = 5;

    // The second frame exposes a repeated shift. The anchor's 30 is added to the renderer's own
    // order, so -1 becomes 29 and 2 becomes 32; adding it twice would give 59 and 62.
    Run(kFrame);
    Run(kFrame);
    EXPECT_EQ(back.sortingLayerName, "UI");
    EXPECT_EQ(back.sortingOrder, 29);
    EXPECT_EQ(front.sortingLayerName, "UI") << "inactive parts too, before they show";
    EXPECT_EQ(front.sortingOrder, 32) << "moved once, not once a frame";
    EXPECT_EQ(own.sortingOrder, 5) << "already on the interface layer: left alone";
}

}  // namespace
}  // namespace ui_test
