/*
 * Places a container's children on a centred grid, one page at a time. Layout does the work: it
 * finds how many cells fit, clamps the page, switches and places the children, then refreshes the
 * arrows and the page text. It runs from Start, from each Update and from ShowPage, which the
 * arrows call. The page index is the only state kept between runs; the rest is worked out afresh.
 */
#include "framework/ui/paged_grid.h"

#include "framework/ui/laid_out_rect.h"

#include "engine/core/application.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

namespace GameFramework {

void PagedGrid::VisitFields(engine::FieldVisitor& visitor) {
    ScriptBehaviour::VisitFields(visitor);
    engine::Field(visitor, "m_Content", m_Content);
    engine::Field(visitor, "m_CellSize", m_CellSize);
    engine::Field(visitor, "m_Spacing", m_Spacing);
    engine::Field(visitor, "m_MaxColumns", m_MaxColumns);
    engine::Field(visitor, "m_Prev", m_Prev);
    engine::Field(visitor, "m_Next", m_Next);
    engine::Field(visitor, "m_PageText", m_PageText);
}

void PagedGrid::Start() {
    if (engine::Button* prev = m_Prev.Get()) {
        prev->onClick.AddListener(*this, [this] { ShowPage(m_Page - 1); });
    }
    if (engine::Button* next = m_Next.Get()) {
        next->onClick.AddListener(*this, [this] { ShowPage(m_Page + 1); });
    }
    Layout();
}

void PagedGrid::Update() {
    Layout();
}

engine::GameObject& PagedGrid::Content() {
    engine::GameObject* content = m_Content.Get();
    return content != nullptr ? *content : gameObject();
}

std::int32_t PagedGrid::FitCount(float extent, float cell, float spacing) const {
    if (cell <= 0.0f) {
        return 1;
    }
    // n cells need n * cell + (n - 1) * spacing, so one spacing is added to the extent first. With
    // cell 300 and spacing 24, an extent of 948 gives 972 / 324 = 3. The minimum of 1 keeps the
    // page size above zero for the divisions by it.
    return std::max(1,
                    static_cast<std::int32_t>(std::floor((extent + spacing) / (cell + spacing))));
}

engine::Vec2 PagedGrid::AreaSize() const {
    const auto* rt = dynamic_cast<const engine::RectTransform*>(&transform());
    std::optional<engine::Rect> area = rt != nullptr ? LaidOutRect(*rt) : std::nullopt;
    // With no known rectangle the area counts as one cell, which gives one cell per page.
    return area ? engine::Vec2{area->width, area->height} : m_CellSize;
}

std::int32_t PagedGrid::Columns() const {
    std::int32_t fit = FitCount(AreaSize().x, m_CellSize.x, m_Spacing.x);
    return m_MaxColumns > 0 ? std::min(fit, m_MaxColumns) : fit;
}

std::int32_t PagedGrid::Rows() const {
    return FitCount(AreaSize().y, m_CellSize.y, m_Spacing.y);
}

std::int32_t PagedGrid::cellsPerPage() const {
    return Columns() * Rows();
}

std::int32_t PagedGrid::pageCount() const {
    auto count =
        static_cast<std::int32_t>(const_cast<PagedGrid*>(this)->Content().transform().childCount());
    std::int32_t perPage = cellsPerPage();
    return std::max(1, (count + perPage - 1) / perPage);
}

void PagedGrid::ShowPage(std::int32_t index) {
    m_Page = std::clamp(index, 0, pageCount() - 1);
    Layout();
}

void PagedGrid::Layout() {
    engine::Transform& content = Content().transform();
    const std::int32_t columns = Columns();
    const std::int32_t perPage = columns * Rows();
    const auto count = static_cast<std::int32_t>(content.childCount());
    // Rounds up: 7 children at 3 per page give (7 + 2) / 3 = 3 pages. An empty grid still has one
    // page.
    const std::int32_t pages = std::max(1, (count + perPage - 1) / perPage);
    // Children may have gone or the area grown since the last run, so a page past the end becomes
    // the last one.
    m_Page = std::clamp(m_Page, 0, pages - 1);

    const std::int32_t first = m_Page * perPage;
    const std::int32_t onPage = std::clamp(count - first, 0, perPage);
    // Counting only the cells in use keeps a short page centred: with 4 columns, 2 cells use 2
    // columns and 1 row, and 6 cells use 4 columns and 2 rows.
    const std::int32_t usedColumns = std::min(columns, std::max(onPage, 1));
    const std::int32_t usedRows = (onPage + columns - 1) / columns;
    const engine::Vec2 step{m_CellSize.x + m_Spacing.x, m_CellSize.y + m_Spacing.y};
    for (std::int32_t i = 0; i < count; ++i) {
        engine::GameObject& cell = content.GetChild(static_cast<std::size_t>(i)).gameObject();
        const bool shown = i >= first && i < first + perPage;
        // This runs every frame, so the flag is set only when it changes.
        if (cell.activeSelf() != shown) {
            cell.SetActive(shown);
        }
        auto* rt = dynamic_cast<engine::RectTransform*>(&cell.transform());
        if (!shown || rt == nullptr) {
            continue;
        }
        const std::int32_t slot = i - first;
        const float column = static_cast<float>(slot % columns);
        const float row = static_cast<float>(slot / columns);
        rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rt->SetSizeDelta(m_CellSize);
        // Offsets are from the centre of the parent: with 3 used columns, columns 0, 1 and 2 lie
        // at -1, 0 and 1 steps. The row is subtracted so that row 0 gets the largest y.
        rt->SetAnchoredPosition({(column - static_cast<float>(usedColumns - 1) * 0.5f) * step.x,
                                 (static_cast<float>(usedRows - 1) * 0.5f - row) * step.y});
    }

    for (engine::Button* arrow : {m_Prev.Get(), m_Next.Get()}) {
        if (arrow != nullptr && arrow->gameObject().activeSelf() != (pages > 1)) {
            arrow->gameObject().SetActive(pages > 1);
        }
    }
    if (engine::Button* prev = m_Prev.Get()) {
        prev->SetInteractable(m_Page > 0);
    }
    if (engine::Button* next = m_Next.Get()) {
        next->SetInteractable(m_Page < pages - 1);
    }
    if (engine::Text* text = m_PageText.Get()) {
        text->text = pages > 1 ? fmt::format("{}/{}", m_Page + 1, pages) : std::string();
    }
}

}  // namespace GameFramework
