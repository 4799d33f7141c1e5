/*
 * Checks the shotgun's bursts by recording each projectile at the moment it is announced, then
 * comparing the records once enough frames have run. A burst is three shots in one frame: one on
 * the aim and one to either side at equal angles. The repeat count sets how many bursts an attack
 * fires, with a pause before each. The fixture keeps a single list of shots, which the listener of
 * each gun it makes appends to.
 */
#include "combat/attack/Shotgun.h"

#include "tests/combat/support/ProjectileFixture.h"

#include "persistence/audio/SoundModel.h"

#include "engine/audio/SoundMiddleware.h"
#include "engine/core/Time.h"
#include "engine/math/Vector2.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

struct Shot {
    float time = 0.0f;
    // Degrees from the aim to the shot's up axis.
    float angle = 0.0f;
};

class ShotgunTest : public ProjectileFixture {
protected:
    // The listener stays connected to its gun and writes to the shared list, so a test that makes
    // several guns has to clear the list between them.
    Shotgun* MakeShotgun(int repeat) {
        Shotgun* gun = MakeShooter<Shotgun>("", [repeat](Shotgun& w) { w.repeat = repeat; });
        gun->ProjectileSpawned.AddListener(
            base::signals::Signal<AProjectile*>::Callback::FromLambda([this](AProjectile* p) {
                const engine::Vector3 up = p->GetTransform()->Up();
                // Checked as it leaves: the earlier shots fly on.
                if (leaveFrom) ExpectLeftFrom(*p, *leaveFrom);
                // The angle is measured from world up, so it equals the deviation from the aim
                // only when the target is straight above the gun, as in the burst test.
                shots.push_back({engine::Time::TimeSinceStart(),
                                 engine::Vector2::SignedAngle(engine::Vector2::Up(), engine::Vector2(up.x, up.y))});
            }));
        return gun;
    }
    std::vector<Shot> shots;
    // While unset, the listener skips the check of where a shot leaves from.
    std::optional<engine::Vector3> leaveFrom;
};

TEST_F(ShotgunTest, EachBurstFiresOnTheAimAndAtBothSidesOfItsOwnSpreadAfterItsOwnPause) {
    Shotgun* gun = MakeShotgun(2);
    const engine::Vector3 from = gun->GetTransform()->Position();
    const float start = engine::Time::TimeSinceStart();
    // Below the weapon, a little toward the target.
    leaveFrom = from + engine::Vector3(0.0f, 0.1f, -1.0f);
    gun->Attack(from + engine::Vector3(0.0f, 5.0f, 0.0f));
    EXPECT_TRUE(gun->IsAttacking());
    // Has to outlast both pauses, since the second burst waits for its own after the first has
    // left.
    Frames(40);
    ASSERT_EQ(shots.size(), 6u);
    EXPECT_FALSE(gun->IsAttacking());

    // Moves on with each burst: the first pause is measured from the attack, the second from the
    // first burst.
    float burstStart = start;
    std::vector<float> spreads;
    for (std::size_t burst = 0; burst < 2; ++burst) {
        SCOPED_TRACE(burst);
        // Shots are stored in the order they left, so burst 0 is at indices 0 to 2 and burst 1 at
        // 3 to 5.
        const Shot* three = &shots[burst * 3];
        EXPECT_FLOAT_EQ(three[1].time, three[0].time) << "a burst leaves in one frame";
        EXPECT_FLOAT_EQ(three[2].time, three[0].time);
        EXPECT_GT(three[0].time, burstStart);
        // A pause that runs out between two frames is noticed at the next one, hence the extra
        // fixed step.
        EXPECT_LE(three[0].time - burstStart, Shotgun::MaxBurstPause + engine::Time::FixedDeltaTime() + 1e-4f);
        burstStart = three[0].time;
        EXPECT_NEAR(three[0].angle, 0.0f, 1e-3f);
        // The second shot defines the spread and the third must mirror it: 15 degrees here
        // requires -15 there.
        const float spread = three[1].angle;
        EXPECT_GE(spread, 10.0f - 1e-3f);
        EXPECT_LE(spread, 22.5f + 1e-3f);
        EXPECT_NEAR(three[2].angle, -spread, 1e-3f);
        spreads.push_back(spread);
    }
    EXPECT_NE(spreads[0], spreads[1]) << "the angle is drawn for every burst";
}

TEST_F(ShotgunTest, TheStoredTargetIsNeverUpdatedAndNoRepeatFiresNothing) {
    struct Case {
        int repeat;
        std::size_t shots;
    };
    engine::SceneObject::Create("Sounds")->AddComponent<SoundModel>()->ShootWhoosh = "Whoosh";
    for (const Case& c : {Case{0, 0}, Case{1, 3}}) {
        SCOPED_TRACE(c.repeat);
        shots.clear();
        Shotgun* gun = MakeShotgun(c.repeat);
        // Played sounds add up across the cases, so the check is for one more than before. That
        // one is due even with a repeat of 0, where no shot follows.
        const std::size_t sounds = engine::SoundMiddleware::PlayedSounds().size();
        gun->Attack(engine::Vector3(7.0f, 7.0f, 0.0f));
        ASSERT_EQ(engine::SoundMiddleware::PlayedSounds().size(), sounds + 1);
        EXPECT_EQ(engine::SoundMiddleware::PlayedSounds().back().group, "Whoosh");
        Frames(20);
        EXPECT_EQ(shots.size(), c.shots);
        EXPECT_FALSE(gun->IsAttacking());
        // The attack aims at (7, 7), but the stored target stays at the origin, so Target() does
        // not tell where this gun fired.
        EXPECT_FLOAT_EQ(gun->Target().x, 0.0f);
        EXPECT_FLOAT_EQ(gun->Target().y, 0.0f);
        gun->BulletManager()->DestroyBullets();
    }
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
