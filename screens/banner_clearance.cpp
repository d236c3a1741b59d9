/*
 * Refits a rectangle between a top margin and the ad banner, once on enabling and then before each
 * drawing until disabled. Repeating the fit lets it follow changes in banner height, canvas scale
 * or parent size.
 */
#include "screens/banner_clearance.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/laid_out_rect.h"
#include "services/ad_manager.h"

#include <algorithm>
#include <optional>

namespace MyGame {

void BannerClearance::VisitFields(engine::FieldVisitor& visitor) {
    ScriptBehaviour::VisitFields(visitor);
    engine::Field(visitor, "m_Top", m_Top);
    engine::Field(visitor, "m_Gap", m_Gap);
    engine::Field(visitor, "m_MinHeight", m_MinHeight);
}

void BannerClearance::OnEnable() {
    Fit();
    m_BeforeDrawing.Start([this] { Fit(); });
}

void BannerClearance::OnDisable() {
    m_BeforeDrawing.Stop();
}

void BannerClearance::Fit() {
    auto* area = dynamic_cast<engine::RectTransform*>(&transform());
    auto* parent = area != nullptr ? dynamic_cast<engine::RectTransform*>(area->parent()) : nullptr;
    auto* canvas = gameObject().GetComponentInParent<engine::Canvas>();
    std::optional<engine::Rect> parentRect =
        parent != nullptr ? GameFramework::LaidOutRect(*parent) : std::nullopt;
    // Without a laid-out parent or a canvas the previous layout stays.
    if (!parentRect || canvas == nullptr) {
        return;
    }
    const float factor = canvas->rootCanvas()->scaleFactor();
    const float banner = GameFramework::ADManager::Instance().BannerPixelHeight() / factor;
    const engine::Vec2 room{parentRect->width, parentRect->height};
    const float bottom = banner + m_Gap;
    const float height = std::max(0.0f, room.y - m_Top - bottom);
    // With m_MinHeight 1000 and 800 units left, the scale is 0.8 and the area is sized 800 / 0.8 =
    // 1000. The width is divided likewise, so it still fills the parent.
    const float scale =
        m_MinHeight > 0.0f && height < m_MinHeight && height > 0.0f ? height / m_MinHeight : 1.0f;
    area->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    area->SetPivot({0.5f, 0.5f});
    area->SetSizeDelta({room.x / scale - room.x, height / scale - room.y});
    // The centre shifts by half the margins' difference: bottom 124 and top 24 raise it by 50.
    area->SetAnchoredPosition({0.0f, (bottom - m_Top) / 2.0f});
    area->SetLocalScale({scale, scale, 1.0f});
}

}  // namespace MyGame
