/*
 * Follows a blessing book from its creation, through activation and the player's touch, to the
 * closing of its window and its destruction. The fixture supplies the level with its list of exit
 * blockers and a window service that records what was opened; the tests move tagged bodies in and
 * out of the book's circle and step the frames. The book ignores touches until ActivateBlocker(),
 * and it leaves the blocker list when its window closes or cannot open.
 */
#include "combat/enemies/BlessingBook.h"

#include "tests/combat/support/PlayerFixture.h"

#include "persistence/audio/SoundModel.h"

#include "engine/audio/SoundMiddleware.h"
#include "engine/core/ConstructionBatch.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class BlessingBookTest : public PlayerFixture {
protected:
    BlessingBookTest() {
        // The batch stays open until the sound name is assigned, so that the component is not left
        // to start with an empty field.
        engine::ConstructionBatch batch;
        engine::SceneObject::Create("Sounds")->AddComponent<SoundModel>()->BlessingBook = "BlessingChime";
    }

    // The book at (0, 0) with a circle of radius 1.
    BlessingBook* MakeBook(bool withDefinition = true) {
        // The collider and the definition are assigned after AddComponent, yet the book has
        // already switched its circle off when this method returns. Its set-up thus runs with both
        // fields filled, which is what the batch is for; assign further fields inside this scope
        // too.
        engine::ConstructionBatch batch;
        engine::SceneObject* object = engine::SceneObject::Create("Book");
        circle_ = object->AddComponent<engine::CircleCollider2D>();
        circle_->SetRadius(1.0f);
        auto* book = object->AddComponent<BlessingBook>();
        book->_collider = circle_;
        if (withDefinition) book->_windowDefinition = blessing;
        return book;
    }
    // A body with that tag, far from the book.
    engine::Transform* MakeWalker(const std::string& tag) {
        engine::SceneObject* object = engine::SceneObject::Create(tag + "Walker");
        object->SetTag(tag);
        // Kinematic, so that the body stays where the test puts it and is not moved by forces.
        object->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
        object->AddComponent<engine::CircleCollider2D>()->SetRadius(0.3f);
        object->GetTransform()->SetPosition({10.0f, 10.0f, 0.0f});
        return object->GetTransform();
    }
    bool Registered(const BlessingBook* book) const {
        return std::find(level.exitBlockers.begin(), level.exitBlockers.end(), book) != level.exitBlockers.end();
    }
    static std::size_t Chimes() {
        // Counts by the group name that the constructor gave to the sound model; both strings must
        // stay equal.
        return static_cast<std::size_t>(std::count_if(
            engine::SoundMiddleware::PlayedSounds().begin(), engine::SoundMiddleware::PlayedSounds().end(),
            [](const engine::SoundMiddleware::PlayedSound& sound) { return sound.group == "BlessingChime"; }));
    }
    // The book's largest scale over the frames and where it ends.
    std::pair<float, float> Bump(BlessingBook* book, int frames) {
        // Recording the peak as well as the end shows an overshoot that the final scale of 1 would
        // hide.
        float largest = 0.0f;
        for (int i = 0; i < frames; ++i) {
            driver.Step();
            largest = std::max(largest, book->GetTransform()->LocalScale().x);
        }
        return {largest, book->GetTransform()->LocalScale().x};
    }

    std::shared_ptr<WindowDefinition> blessing = engine::Asset::CreateInstance<WindowDefinition>();
    // The circle of the book made last; MakeBook() replaces it.
    engine::CircleCollider2D* circle_ = nullptr;
};

TEST_F(BlessingBookTest, WhenCreatedItBlocksTheExitUntouchableAndBumpsInAgainOnceTheRoomHasLoaded) {
    BlessingBook* book = MakeBook();
    EXPECT_TRUE(Registered(book));
    EXPECT_FALSE(book->IsBlockerActive());
    EXPECT_FALSE(circle_->Enabled());
    EXPECT_TRUE(circle_->IsTrigger());
    EXPECT_EQ(book->GetTransform()->LocalScale().x, 0.0f);
    // 25 frames of 0.02 s are 0.5 s, exactly the length of the bump.
    const auto [overshoot, rest] = Bump(book, 25);
    EXPECT_GT(overshoot, 1.01f) << "out-back goes past its end";
    EXPECT_FLOAT_EQ(rest, 1.0f) << "in 0.5 s";
    // In the first round the load event brings the scale from 0.3 back to 1; in the second the
    // book no longer reacts and stays at 0.3. The 30 frames, 0.6 s, leave room for a whole bump.
    for (const float expected : {1.0f, 0.3f}) {
        book->GetTransform()->SetLocalScale(engine::Vector3(0.3f, 0.3f, 0.3f));
        level.levelLoadCompleted.Dispatch();
        EXPECT_FLOAT_EQ(Bump(book, 30).second, expected) << "once only";
    }
}

TEST_F(BlessingBookTest, OnceActiveThePlayerWalkingInHearsItAndGetsTheBlessingWindowOnce) {
    BlessingBook* book = MakeBook();
    engine::Transform* stranger = MakeWalker("Untagged");
    engine::Transform* player = MakeWalker("Player");
    driver.Run(30);
    player->SetPosition({0.2f, 0.0f, 0.0f});
    driver.Run(5);
    EXPECT_TRUE(windows.opened.empty()) << "untouchable before it is activated";
    // The player leaves before the activation, so that the later step into the circle is a fresh
    // entry.
    player->SetPosition({10.0f, 10.0f, 0.0f});
    driver.Run(5);
    book->ActivateBlocker();
    EXPECT_TRUE(book->IsBlockerActive());
    EXPECT_TRUE(circle_->Enabled());
    stranger->SetPosition({0.0f, 0.2f, 0.0f});
    driver.Run(5);
    EXPECT_TRUE(windows.opened.empty()) << "only the player character opens it";
    player->SetPosition({0.2f, 0.0f, 0.0f});
    driver.Run(5);
    // Leaving and coming back gives a second entry while the window is still open; it must add
    // neither a window nor a chime.
    player->SetPosition({10.0f, 10.0f, 0.0f});
    driver.Run(5);
    player->SetPosition({0.2f, 0.0f, 0.0f});
    driver.Run(5);
    ASSERT_EQ(windows.opened.size(), 1u) << "one window while it is open";
    EXPECT_EQ(windows.opened[0].definition, blessing);
    EXPECT_EQ(Chimes(), 1u);
    EXPECT_TRUE(Registered(book)) << "the exit stays closed while the window is open";
}

TEST_F(BlessingBookTest, WhenItsWindowClosesItLetsTheExitGoShrinksAndIsDestroyed) {
    struct Case {
        bool ownDefinition;
        bool windowOpens;
    };
    // The book opens its own definition, then the one registered under "Blessing" when it has
    // none, and last meets a service that refuses to open the window.
    for (const Case c : {Case{true, true}, Case{false, true}, Case{true, false}}) {
        SetWindow("Blessing", blessing);
        windows.refuse = !c.windowOpens;
        BlessingBook* book = MakeBook(c.ownDefinition);
        // This reference turns false when the object is destroyed, so it can still be asked at the
        // end, when the plain `book` pointer must no longer be used.
        const engine::Ref<engine::SceneObject> object = book->GetSceneObject();
        engine::Transform* player = MakeWalker("Player");
        driver.Run(30);
        book->ActivateBlocker();
        player->SetPosition({0.2f, 0.0f, 0.0f});
        driver.Run(5);
        if (c.windowOpens) {
            ASSERT_EQ(windows.opened.size(), 1u);
            EXPECT_EQ(windows.opened[0].definition, blessing) << "the catalogue's blessing window without its own";
            EXPECT_TRUE(Registered(book));
            windows.Close(ObjectValue());
        }
        // A window that cannot open never closes: the book goes at once.
        EXPECT_FALSE(Registered(book)) << c.ownDefinition << c.windowOpens;
        EXPECT_FALSE(book->IsBlockerActive());
        EXPECT_FALSE(circle_->Enabled());
        // After 12 frames, 0.24 s, the book is still shrinking; after 27, 0.54 s, it must be gone.
        driver.Run(12);
        EXPECT_TRUE(static_cast<bool>(object));
        EXPECT_LT(book->GetTransform()->LocalScale().x, 1.0f) << "shrinking";
        driver.Run(15);
        EXPECT_FALSE(static_cast<bool>(object)) << "destroyed once it has shrunk";
        windows.opened.clear();
        // Removed at once, or this player would already stand in the circle of the next case's
        // book.
        engine::Object::DestroyImmediate(player->GetSceneObject());
    }
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
