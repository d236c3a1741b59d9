/*
 * Runs an attacker nest through game status changes and checks what it releases, when it plays its
 * sound and when it stops. Tests place a nest, set its share, change the status and advance time,
 * then read the fixture's event log and the nest's own state. The waits are built from the
 * manager's total spawn time, so they follow that setting. The log keeps growing within a test,
 * which makes later counts cumulative unless it is cleared.
 */
#include "game/attacker_nest.h"
#include "game/attacker_tooth.h"
#include "tests/game/play_field_fixture.h"

#include "engine/audio/audio_source.h"

namespace {

using MyGame::AttackerNest;
using MyGame::GameStatus;
using play_field_test::PlayFieldTest;

class AttackerNestTest : public PlayFieldTest {
  protected:
    // The share is set before any status change, so the nest knows its count when the attack
    // starts.
    AttackerNest& MakeNest(int count) {
        engine::GameObject& go = Place("Nest", {0, 6, 0});
        auto* nest = go.GetComponent<AttackerNest>();
        nest->SetSpawnCount(count);
        return *nest;
    }
    // Takes the latest attack in the log, or -1 when none was logged.
    double AttackStart() const {
        auto attacks = Events("status", "status", "Attack");
        return attacks.empty() ? -1.0 : attacks.back()["time"].get<double>();
    }
};

TEST_F(AttackerNestTest, ReleasesItsShareOverTheSpawnTimeThenStops) {
    const float total = manager().TotalSpawnTime();
    ASSERT_GT(total, 0.2f);
    for (int k : {1, 3, 7}) {
        SCOPED_TRACE(k);
        // Cleared each round, so the counts and the start time belong to this nest alone.
        events.clear();
        AttackerNest& nest = MakeNest(k);
        SetStatus(GameStatus::Attack);
        // The extra 0.5 s gives a nest that releases too many the time to show it.
        Run(total + 0.5);
        auto spawned = Events("attacker", "what", "spawned");
        ASSERT_EQ(spawned.size(), std::size_t(k)) << "exactly its share, then no more";
        EXPECT_EQ(nest.SpawnedCount(), k);
        ASSERT_EQ(Events("spawn").size(), 1u);
        EXPECT_EQ(Events("spawn")[0]["count"], k);
        double start = AttackStart();
        double previous = start;
        for (const auto& e : spawned) {
            double t = e["time"].get<double>();
            // Strictly greater, so two attackers released in the same frame, with equal times,
            // would fail.
            EXPECT_GT(t, previous) << "the first leaves after its gap; one a frame at most";
            previous = t;
        }
        // The last leaves when the elapsed attack time reaches the spawn time (to a frame).
        EXPECT_NEAR(previous - start, total, 1.5 / 60.0);
        std::vector<engine::Transform*> children(nest.transform().children());
        EXPECT_EQ(children.size(), std::size_t(k)) << "attackers are children of their nest";
        // The attack ends and the nest is destroyed with a frame to follow, so the next share
        // starts without this nest taking part.
        SetStatus(GameStatus::Ready);
        engine::Destroy(nest.gameObject());
        Frames(1);
    }
}

TEST_F(AttackerNestTest, TheSoundSwitchIsReadAtTheAttackAndWhenEnabled) {
    auto& audio = GameFramework::UserSettings::AudioEnabled();
    AttackerNest& nest = MakeNest(2);

    audio.SetValue(false);
    SetStatus(GameStatus::Attack);
    Frames(3);
    EXPECT_FALSE(nest.Audio()->isPlaying()) << "silent attack";
    audio.SetValue(true);
    Frames(3);
    EXPECT_FALSE(nest.Audio()->isPlaying()) << "switching sound on later changes nothing";

    // Hiding and showing the game enables the nest again in mid-attack, the second moment at which
    // it reads the sound switch.
    manager().HideGame();
    manager().ShowGame();
    EXPECT_TRUE(nest.Audio()->isPlaying()) << "enabled during the attack with sound on";
    audio.SetValue(false);
    Frames(3);
    EXPECT_TRUE(nest.Audio()->isPlaying()) << "switching sound off does not stop a playing nest";
    manager().HideGame();
    EXPECT_FALSE(nest.Audio()->isPlaying()) << "a hidden play field is silent";
    manager().ShowGame();
    EXPECT_FALSE(nest.Audio()->isPlaying()) << "enabled with sound off";

    audio.SetValue(true);
    SetStatus(GameStatus::Ready);
    SetStatus(GameStatus::Attack);
    EXPECT_TRUE(nest.Audio()->isPlaying());
    // The win follows the attack with no frame between, so the sound must stop on the status
    // change itself, and the frame run afterwards must not release anything.
    SetStatus(GameStatus::Win);
    EXPECT_FALSE(nest.Audio()->isPlaying()) << "any other status stops it";
    Frames(1);
    EXPECT_EQ(nest.SpawnedCount(), 0) << "no frame of attack ran";
}

TEST_F(AttackerNestTest, AnAttackThatGoesOnPoursTheShareAgainAndReplacesDestroyedAttackers) {
    AttackerNest& nest = MakeNest(2);
    SetStatus(GameStatus::Attack);
    Run(manager().TotalSpawnTime() + 0.2);
    ASSERT_EQ(Events("attacker", "what", "spawned").size(), 2u);
    SetStatus(GameStatus::Fail);
    // Going from Fail straight back to Attack counts as a resume. It is logged at once with the
    // full share of 2, so the total released grows from 2 to 4.
    SetStatus(GameStatus::Attack);  // more time
    ASSERT_EQ(Events("spawn", "what", "resume").size(), 1u);
    EXPECT_EQ(Events("spawn", "what", "resume")[0]["count"], 2);
    Run(manager().TotalSpawnTime() + 0.2);
    EXPECT_EQ(Events("attacker", "what", "spawned").size(), 4u) << "the share again";
    EXPECT_TRUE(Events("spawn", "what", "refill").empty()) << "its share is on the field";

    // Obstacles destroy three of the four: one more keeps the share on the field.
    int destroyed = 0;
    // Only children with an AttackerTooth count towards the three. One of four is left against a
    // share of 2, so the refill is 2 - 1 = 1 and the total released becomes 5.
    for (engine::Transform* child : nest.transform().children()) {
        if (destroyed < 3 && child->gameObject().GetComponent<MyGame::AttackerTooth>()) {
            engine::Destroy(child->gameObject());
            ++destroyed;
        }
    }
    Run(manager().TotalSpawnTime() + 0.2);
    ASSERT_EQ(Events("spawn", "what", "refill").size(), 1u);
    EXPECT_EQ(Events("spawn", "what", "refill")[0]["count"], 1);
    EXPECT_EQ(Events("attacker", "what", "spawned").size(), 5u);

    SetStatus(GameStatus::Win);
    for (engine::Transform* child : nest.transform().children()) {
        engine::Destroy(child->gameObject());
    }
    // The same wait was long enough for the refill above, so a total still at 5 shows that none
    // was started.
    Run(manager().TotalSpawnTime() + 0.2);
    EXPECT_EQ(Events("attacker", "what", "spawned").size(), 5u) << "no refill after the end";
}

TEST_F(AttackerNestTest, AtDestroyItStopsListening) {
    AttackerNest& nest = MakeNest(3);
    // This is the game status, not the destruction of the object: the nest still exists and its
    // count can be read. It must ignore the attack that follows, logging no spawn event.
    SetStatus(GameStatus::Destroy);
    SetStatus(GameStatus::Attack);
    Run(manager().TotalSpawnTime() + 0.2);
    EXPECT_EQ(nest.SpawnedCount(), 0);
    EXPECT_TRUE(Events("spawn").empty());
}

}  // namespace
