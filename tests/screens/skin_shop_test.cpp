// The skin shop over the real game scene and skin list: the four cell states, paying with coins
// or an advertisement, selecting, the tabs, and what survives a restart.
#include "screens_fixture.h"

#include "engine/render/sprite_renderer.h"
#include "game/background_ctrl.h"
#include "game/player_data.h"
#include "game/skin_data.h"
#include "screens/select_ctrl.h"
#include "screens/skin_item.h"
#include "screens/skin_view.h"

namespace screens_test {
namespace {

using MyGame::ConsumableItemType;
using MyGame::PlayerData;
using MyGame::SkinData;
using MyGame::SkinItem;
using MyGame::SkinType;
using MyGame::SkinUnlockType;

// Common start of the cell paths; the name of a list and of a cell are appended to it.
constexpr const char* kViews = "UISkin/Panel/Views/";

// Helpers that address shop cells by skin type and name. A tab's list exists only after the tab
// was first shown, so a test must open the shop, and for roles also switch tab, before it asks for
// a cell.
class SkinShop : public ScreensGame {
  protected:
    void OpenShop() {
        Click("SkinButton");
        Run(0.1);
    }
    void ShowTab(int index) {
        Click(index == 0 ? "UISkin/Panel/Tabs/Tab0" : "UISkin/Panel/Tabs/Tab1");
    }
    // A role named "mint" gives "UISkin/Panel/Views/RoleView(Clone)/Grid/Items/mint". The lists
    // are found under their instantiated names, hence the "(Clone)".
    static std::string CellPath(SkinType type, const std::string& name) {
        return std::string(kViews) +
               (type == SkinType::Role ? "RoleView(Clone)" : "BackgroundView(Clone)") +
               "/Grid/Items/" + name;
    }
    SkinItem& Cell(SkinType type, const std::string& name) {
        engine::GameObject* go = Find(CellPath(type, name));
        // An EXPECT, since a fatal assertion can't be used in a function that returns a value. The
        // cell must exist, because the reference below is taken from it.
        EXPECT_NE(go, nullptr) << name;
        return *go->GetComponent<SkinItem>();
    }
    // "CoinButton", "RewardButton", "UseButton" or "SelectTag".
    static std::string SlotOf(SkinItem& cell) {
        std::string name = cell.SlotContent()->name();
        // Cuts the suffix of an instantiated object: "CoinButton(Clone)" has its bracket at 10 and
        // becomes "CoinButton". A name without a bracket is kept whole.
        return name.substr(0, name.find('('));
    }
    void ClickSlot(SkinType type, const std::string& name) {
        // Uses the slot content's full name, not SlotOf, because the path must match the object as
        // it is named in the scene.
        Click(CellPath(type, name) + "/Slot/" + Cell(type, name).SlotContent()->name());
    }
    // Counts trace events, not changed values, and only since the last ClearTrace; clear first to
    // measure a single click.
    int StoreWrites(const std::string& key) {
        int n = 0;
        for (const auto& e : Events("store")) {
            n += e["key"] == key ? 1 : 0;
        }
        return n;
    }
};

TEST_F(SkinShop, EachCellShowsItsStateAndOnlyOwnedCellsArePressableAllOver) {
    // Must come before the shop opens, so the cell is built with the skin already owned. Being
    // owned but not selected, it is the row that expects a "UseButton" beside an Unlock state.
    SkinData::Unlock("cosmo", SkinType::Role);  // owned whatever its price
    OpenShop();
    struct Case {
        SkinType type;
        const char* name;
        SkinUnlockType state;
        const char* slot;
        bool wholeCell;
    };
    // Backgrounds come first because the shop opens on their tab; the loop switches once and
    // doesn't go back.
    const Case cases[] = {
        {SkinType::Background, "white", SkinUnlockType::Unlock, "SelectTag", true},
        {SkinType::Background, "meadow", SkinUnlockType::Coin, "CoinButton", false},
        {SkinType::Background, "sunset", SkinUnlockType::Reward, "RewardButton", false},
        {SkinType::Background, "ocean", SkinUnlockType::Coin, "CoinButton", false},
        {SkinType::Role, "sunny", SkinUnlockType::Unlock, "SelectTag", true},
        {SkinType::Role, "mint", SkinUnlockType::Coin, "CoinButton", false},
        {SkinType::Role, "berry", SkinUnlockType::Reward, "RewardButton", false},
        {SkinType::Role, "cosmo", SkinUnlockType::Unlock, "UseButton", true},
    };
    for (const Case& c : cases) {
        // The first role row finds no "sunny" cell, since that list isn't built yet, and shows the
        // tab. The later role rows find it and skip the switch.
        if (c.type == SkinType::Role && Find(CellPath(SkinType::Role, "sunny")) == nullptr) {
            ShowTab(1);
        }
        SCOPED_TRACE(c.name);
        SkinItem& cell = Cell(c.type, c.name);
        EXPECT_EQ(cell.m_UnlockType, c.state);
        EXPECT_EQ(SlotOf(cell), c.slot);
        EXPECT_EQ(cell.m_Background->raycastTarget, c.wholeCell);
        EXPECT_EQ(cell.m_NameText->text, c.name);
        EXPECT_TRUE(cell.m_Thumbnail->sprite) << "thumbnail";
        // Exactly one, so a cell that changes state must not leave its former button beside the
        // new one.
        EXPECT_EQ(cell.m_ButtonPoint->transform().childCount(), 1u);
    }
    EXPECT_EQ(
        Cell(SkinType::Role, "mint").SlotContent()->GetComponentInChildren<engine::Text>()->text,
        "150");
}

TEST_F(SkinShop, ShortOfCoinsAToastAndNothingElseWithEnoughTheSkinIsOwnedButNotSelected) {
    // The price is 150. With 100 the purchase is refused and the amount stays at 100; the 50 added
    // later makes exactly 150, so the purchase also proves that an equal amount is enough and
    // leaves 0.
    PlayerData::AddItem(ConsumableItemType::Coin, 100);
    OpenShop();
    ShowTab(1);
    ClearTrace();
    ClickSlot(SkinType::Role, "mint");
    ASSERT_EQ(Events("toast").size(), 1u);
    EXPECT_EQ(Events("toast")[0]["text"], "Not enough coins");
    EXPECT_EQ(PlayerData::CoinAmount().Value(), 100);
    EXPECT_EQ(Cell(SkinType::Role, "mint").m_UnlockType, SkinUnlockType::Coin);
    // A refused purchase must leave no mark: neither an analytics event nor a write of the owned
    // roles.
    EXPECT_TRUE(Analytics("shop_skin").empty());
    EXPECT_EQ(StoreWrites("role_unlock"), 0);

    PlayerData::AddItem(ConsumableItemType::Coin, 50);
    ClearTrace();
    ClickSlot(SkinType::Role, "mint");
    EXPECT_EQ(PlayerData::CoinAmount().Value(), 0);
    ASSERT_EQ(Analytics("shop_skin").size(), 1u);
    EXPECT_EQ(Analytics("shop_skin")[0], (nlohmann::json{{"role", "mint"}}));
    EXPECT_TRUE(SkinData::IsUnlocked("mint", SkinType::Role));
    EXPECT_EQ(StoreWrites("role_unlock"), 1);
    // This reference is used again after the selection below, so the test relies on cells being
    // updated in place and not rebuilt.
    SkinItem& mint = Cell(SkinType::Role, "mint");
    EXPECT_EQ(SlotOf(mint), "UseButton");
    EXPECT_TRUE(mint.m_Background->raycastTarget);
    EXPECT_EQ(SkinData::GetSelected(SkinType::Role), "sunny") << "owned, not selected";

    Click(CellPath(SkinType::Role, "mint"));  // now the whole cell selects it
    EXPECT_EQ(SkinData::GetSelected(SkinType::Role), "mint");
    EXPECT_EQ(SlotOf(mint), "SelectTag");
    // Selecting one cell has to release the other: "sunny" goes back to its button and normal
    // frame while "mint" takes the tag and the selected frame.
    EXPECT_EQ(SlotOf(Cell(SkinType::Role, "sunny")), "UseButton");
    EXPECT_EQ(Cell(SkinType::Role, "sunny").m_Background->sprite->assetPath(),
              "Assets/GameMain/UI/Kit/cell_normal.png");
    EXPECT_EQ(mint.m_Background->sprite->assetPath(), "Assets/GameMain/UI/Kit/cell_selected.png");
}

TEST_F(SkinShop, AnAdvertisementUnlocksOnlyWhenWatchedToItsEnd) {
    OpenShop();
    Ads().settings().reward = false;
    ClickSlot(SkinType::Background, "sunset");
    // Also long enough for another ad to load: 0.5 s showing plus 0.1 s loading, well within the
    // second, so the next click finds one ready.
    Run(1.0);  // shown, closed by itself without the reward
    EXPECT_EQ(Cell(SkinType::Background, "sunset").m_UnlockType, SkinUnlockType::Reward);

    Ads().settings().reward = true;
    // Without this the single analytics entry expected below could not be tied to the second,
    // completed advertisement.
    ClearTrace();
    ClickSlot(SkinType::Background, "sunset");
    Run(1.0);
    EXPECT_TRUE(test_support::HasEvent(Trace(), "ad", {{"placement", "skin_background_sunset"}}));
    SkinItem& sunset = Cell(SkinType::Background, "sunset");
    EXPECT_EQ(sunset.m_UnlockType, SkinUnlockType::Unlock);
    EXPECT_EQ(SlotOf(sunset), "UseButton");
    EXPECT_EQ(Analytics("shop_skin"), (std::vector<nlohmann::json>{{{"background", "sunset"}}}));
    EXPECT_EQ(SkinData::GetSelected(SkinType::Background), "white");
}

TEST_F(SkinShop, ChoosingABackgroundShowsItAtOnceAndPressingTheSelectedCellChangesNothing) {
    SkinData::Unlock("ocean", SkinType::Background);
    OpenShop();
    Click(CellPath(SkinType::Background, "ocean"));
    EXPECT_EQ(SkinData::GetSelected(SkinType::Background), "ocean");
    // Looked up by scene path because it belongs to the stage behind the shop; the shop is still
    // open here, so the change can't be waiting for it to close.
    engine::GameObject* background = SceneObject("Stage/Background");
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->GetComponent<engine::SpriteRenderer>()->sprite->assetPath(),
              "Assets/GameMain/Sprites/skin/bg_ocean.png");

    ClearTrace();
    Click(CellPath(SkinType::Background, "ocean"));
    // The cell accepts the press over its whole area, yet choosing what is already chosen must not
    // save again.
    EXPECT_EQ(StoreWrites("background_select"), 0);
    EXPECT_EQ(Events("sound").size(), 1u) << "the click sound only";
    EXPECT_EQ(SlotOf(Cell(SkinType::Background, "ocean")), "SelectTag");
}

TEST_F(SkinShop, TabsBuildTheirListOnceAndTheShopReopensOnTheLastTab) {
    OpenShop();
    auto* tabs = Find("UISkin/Panel/Tabs")->GetComponent<MyGame::SelectCtrl>();
    auto* tabImage = Find("UISkin/Panel/Tabs")->GetComponent<engine::Image>();
    EXPECT_EQ(tabs->selected(), 0);
    EXPECT_EQ(tabs->StoreView(1), nullptr) << "built only when first shown";
    ShowTab(1);
    engine::GameObject* roles = tabs->StoreView(1);
    ASSERT_NE(roles, nullptr);
    EXPECT_FALSE(tabs->StoreView(0)->activeSelf());
    EXPECT_EQ(tabImage->sprite->assetPath(), "Assets/GameMain/UI/Kit/tabbar_1.png");
    // Emptied so that the next check means something: the right sprite was already there, and a
    // press that did nothing would pass unnoticed.
    tabImage->sprite = {};
    ShowTab(1);  // the tab shown: only the bar's sprite is set again
    EXPECT_EQ(tabImage->sprite->assetPath(), "Assets/GameMain/UI/Kit/tabbar_1.png");
    EXPECT_EQ(tabs->StoreView(1), roles);
    ShowTab(0);
    ShowTab(1);
    EXPECT_EQ(tabs->StoreView(1), roles) << "kept, not rebuilt";
    // The two GetChild steps go through Grid to Items. There are four roles, so a list filled a
    // second time would hold eight.
    EXPECT_EQ(roles->transform().GetChild(0).GetChild(0).childCount(), 4u);

    Click("UISkin.m_CloseButton");
    EXPECT_TRUE(Visible("LevelEntrance"));
    OpenShop();
    // The same component is read after closing and reopening, so the test also relies on the
    // shop's objects being kept.
    EXPECT_EQ(tabs->selected(), 1);
    EXPECT_TRUE(Visible(CellPath(SkinType::Role, "sunny")));
}

TEST_F(SkinShop, WithNoRowForTheSavedSelectionNoCellIsSelectedUntilTheFirstChoice) {
    // Saved before the shop opens, so the list is built with a selection that matches no row.
    SkinData::Select("retired", SkinType::Background);
    OpenShop();
    auto* list = Find(std::string(kViews) + "BackgroundView(Clone)/Grid/Items")
                     ->GetComponent<MyGame::SkinView>();
    EXPECT_EQ(list->selected(), nullptr);
    EXPECT_EQ(SlotOf(Cell(SkinType::Background, "white")), "UseButton");
    // The first choice has no earlier cell to release, a case the selecting code has to survive.
    Click(CellPath(SkinType::Background, "white"));
    EXPECT_EQ(list->selected(), &Cell(SkinType::Background, "white"));
    EXPECT_EQ(SkinData::GetSelected(SkinType::Background), "white");
}

}  // namespace
}  // namespace screens_test
