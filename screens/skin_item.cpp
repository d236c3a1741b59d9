/*
 * Runs one shop cell by its m_UnlockType. Init must come first: it stores the skin's data, picks
 * the state from the price and the saved ownership, and fills the slot. OnClick then buys with
 * coins, asks for an advertisement, or hands an owned cell to SkinView::ChangeSelect, which calls
 * Select and Unselect back. Both ways of earning a skin end in UnlockSkin, after which the next
 * click selects it.
 */
#include "screens/skin_item.h"

#include "engine/core/engine.h"
#include "engine/store/key_value_store.h"
#include "game/player_data.h"
#include "game/skin_data.h"
#include "screens/amount_text.h"
#include "screens/skin_view.h"
#include "services/ad_manager.h"
#include "services/tracking_manager.h"

#include <cctype>

namespace MyGame {

namespace {

// "background" or "role": the placement and analytics key of a skin kind.
std::string LowerTypeName(SkinType type) {
    std::string name = type == SkinType::Role ? "Role" : "Background";
    for (char& c : name) {
        // std::tolower is defined only for unsigned char values and EOF, hence the inner cast.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return name;
}

}  // namespace

void SkinItem::VisitFields(engine::FieldVisitor& visitor) {
    UIButton::VisitFields(visitor);
    engine::Field(visitor, "m_Background", m_Background);
    engine::Field(visitor, "m_NameText", m_NameText);
    engine::Field(visitor, "m_Thumbnail", m_Thumbnail);
    engine::Field(visitor, "m_ButtonPoint", m_ButtonPoint);
    engine::Field(visitor, "m_CoinButton", m_CoinButton);
    engine::Field(visitor, "m_RewardButton", m_RewardButton);
    engine::Field(visitor, "m_UseButton", m_UseButton);
    engine::Field(visitor, "m_SelectTag", m_SelectTag);
    engine::Field(visitor, "m_UnlockSprites", m_UnlockSprites);
}

void SkinItem::Init(SkinView& view, const std::string& name, SkinType type,
                    std::shared_ptr<engine::Sprite> thumbnail, std::int32_t price) {
    m_SkinView = &view;
    m_SkinName = name;
    m_SkinType = type;
    m_Price = price;
    gameObject().SetName(name);
    m_Thumbnail->sprite = std::move(thumbnail);
    m_NameText->text = name;

    // Price 0 counts as owned with no saved unlock. Otherwise, for a skin not yet unlocked, -1
    // gives Reward and a price such as 250 gives Coin.
    if (price == 0 || SkinData::IsUnlocked(name, type)) {
        m_UnlockType = SkinUnlockType::Unlock;
        m_Background->raycastTarget = true;
    } else {
        m_Background->raycastTarget = false;
        m_UnlockType = price == -1 ? SkinUnlockType::Reward : SkinUnlockType::Coin;
    }

    switch (m_UnlockType) {
        case SkinUnlockType::Unlock:
            ReplaceSlot(m_UseButton);
            break;
        case SkinUnlockType::Reward:
            // The order matters: ReplaceSlot points the press feedback at the background, and
            // TargetSlotGraphic then moves it to the new button.
            TargetSlotGraphic(ReplaceSlot(m_RewardButton));
            break;
        case SkinUnlockType::Coin: {
            engine::GameObject& priceButton = ReplaceSlot(m_CoinButton);
            TargetSlotGraphic(priceButton);
            if (auto* text = priceButton.GetComponentInChildren<engine::Text>(true)) {
                text->text = AmountText(price);
            }
            break;
        }
    }
    ShowSprite(0);
}

// Does not touch the cell selected before; SkinView::ChangeSelect unselects that one first.
void SkinItem::Select() {
    SkinData::Select(m_SkinName, m_SkinType);
    ReplaceSlot(m_SelectTag);
    ShowSprite(1);
}

void SkinItem::Unselect() {
    ReplaceSlot(m_UseButton);
    ShowSprite(0);
}

void SkinItem::OnClick() {
    UIButton::OnClick();
    switch (m_UnlockType) {
        case SkinUnlockType::Coin: {
            // The coins paid and the skin owned are saved as one.
            engine::StoreTransaction purchase;
            // UnlockSkin runs while the transaction is still in scope, so its save joins the
            // payment. When the coins do not suffice, the cell stays as it is.
            if (PlayerData::ConsumeItem(ConsumableItemType::Coin, m_Price)) {
                UnlockSkin();
            }
            break;
        }
        case SkinUnlockType::Reward:
            // The cell stays in the Reward state until the result arrives, and a result of false
            // leaves it there, so it can be pressed again.
            GameFramework::ADManager::Instance().ShowRewardAd(Placement(), *this,
                                                              &SkinItem::HandleRewardAdResult);
            break;
        case SkinUnlockType::Unlock:
            m_SkinView->ChangeSelect(*this);
            break;
    }
}

void SkinItem::HandleRewardAdResult(bool earned) {
    if (earned) {
        UnlockSkin();
    }
}

// Reached from a paid purchase or an earned advertisement. Changing m_UnlockType is what sends
// later clicks to the selecting branch instead of charging again.
void SkinItem::UnlockSkin() {
    ReplaceSlot(m_UseButton);
    m_UnlockType = SkinUnlockType::Unlock;
    m_Background->raycastTarget = true;
    ShowSprite(0);
    SkinData::Unlock(m_SkinName, m_SkinType);
    TrackingManager::Instance().TrackShopSkin(LowerTypeName(m_SkinType), m_SkinName);
}

engine::GameObject* SkinItem::SlotContent() const {
    engine::Transform& slot = m_ButtonPoint->transform();
    return slot.childCount() > 0 ? &slot.GetChild(0).gameObject() : nullptr;
}

// Requires Init's references to be set. It always leaves the press feedback on the background, so
// a caller that wants it on the new content calls TargetSlotGraphic afterwards.
engine::GameObject& SkinItem::ReplaceSlot(const engine::Ref<engine::GameObject>& slotTemplate) {
    engine::Transform& slot = m_ButtonPoint->transform();
    if (slot.childCount() > 0) {
        // Taken out at once (destroyed at the end of the frame), so the slot never holds two.
        engine::GameObject& old = slot.GetChild(0).gameObject();
        old.SetActive(false);
        old.transform().SetParent(nullptr, false);
        engine::Destroy(old);
    }
    // Pressing the cell now acts on its own graphic again until a slot button takes it over.
    m_Button->targetGraphic = m_Background.Get();
    return engine::Instantiate(*slotTemplate, &slot, false);
}

// Content without an Image on its own object keeps the background as the target.
void SkinItem::TargetSlotGraphic(engine::GameObject& content) {
    if (auto* image = content.GetComponent<engine::Image>()) {
        m_Button->targetGraphic = image;
    }
}

// An index past the end of the list keeps the present sprite.
void SkinItem::ShowSprite(std::size_t index) {
    if (index < m_UnlockSprites.size()) {
        m_Background->sprite = m_UnlockSprites[index];
    }
}

// A role skin named "cat" gives "skin_role_cat".
std::string SkinItem::Placement() const {
    return "skin_" + LowerTypeName(m_SkinType) + "_" + m_SkinName;
}

}  // namespace MyGame
