/*
 * Builds small scenes from markup, runs them for a set time and checks where bodies come to rest
 * and which events fire. NamesAt turns point queries into short strings. PushingBelt builds the
 * belt on which crates either go through the solver or, in a negative group, ride outside it. Most
 * heights follow from the belt at y 1: its top is at 1.1, so a crate of 0.3 rests at 1.25.
 */
#include "engine/physics/Noise.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "support/EngineTest.h"

namespace zt {
namespace {

using PhysicsTest = EngineTest;

// Joins the names in the order of the query, so the expected strings depend on that order too.
std::string NamesAt(Vec2 point, const LayerMask& layers = {}) {
    std::string names;
    for (const auto& collider : Physics::OverlapPointAll(point, layers)) names += collider->GetObject().Name();
    return names;
}

TEST_F(PhysicsTest, PointQueriesFollowShapesLayersAndTransformsAtOnce) {
    auto root = InstantiateText(R"(<Object>
        <BoxCollider name="B" size="2 1" layer="Touch"/>
        <CircleCollider name="C" radius="1"/>
        <PolygonCollider name="P" points='["0 0", "2 0", "0 2"]'/></Object>)");
    EXPECT_EQ(NamesAt({0.2f, 0.2f}), "BCP");
    EXPECT_EQ(NamesAt({0.2f, 0.2f}, {"Touch"}), "B");
    // Inside the corner of the box, but 1.05 from the centre and so outside the circle.
    EXPECT_EQ(NamesAt({-0.95f, 0.45f}), "B");
    EXPECT_EQ(NamesAt({1.1f, 1.1f}), "");

    // No frame runs between these changes and the query, so it must read the new transforms
    // directly.
    root->SetPosition({10, 0});
    root->SetScale(2);
    root->SetRotation(90);
    // Seen from the root this is {0, -1.9}; turned back and halved it is {-0.95, 0}, inside the
    // box and the circle but not the triangle.
    EXPECT_EQ(NamesAt({10, -1.9f}), "BC");
    EXPECT_NEAR(root->Find("B")->GetComponent<Collider>()->Bounds().height, 4, 1e-4);
    root->Find("C")->SetActive(false);
    EXPECT_EQ(NamesAt({10, -1.9f}), "B");
    root->SetScale(0);
    EXPECT_EQ(NamesAt({10, 0}), "");
}

TEST_F(PhysicsTest, ABeltCarriesACrateIntoATriggerThatDestroysIt) {
    auto root = InstantiateText(R"(<Object pos="3 1">
        <BoxCollider name="Belt" size="4 0.2"/>
        <BoxCollider name="Bin" pos="1.5 0.5" size="0.2 1" isTrigger="true"/>
        <BoxCollider name="Crate" pos="-1 1" size="0.3"><add.RigidBody/></BoxCollider></Object>)");
    auto crate = root->Find("Crate");
    RunSeconds(1.5);
    EXPECT_NEAR(crate->Position().y, 1.25f, 0.03);

    int entries = 0;
    root->Find("Belt")->GetComponent<Collider>()->CollisionStay.Subscribe(
        this, [](const Collision& collision) { collision.rigidBody->AddForce({5, 0}); });
    root->Find("Bin")->GetComponent<Collider>()->TriggerEntered.Subscribe(this, [&](Collider* other) {
        ++entries;
        // The collider is destroyed from within its own trigger event, while physics is still
        // reporting.
        other->GetObject().Destroy();
    });
    EXPECT_TRUE(RunUntil([&] { return !crate; }, 5));
    // A few more frames would reveal a second entry or a lingering use of the destroyed crate.
    RunFrames(5);
    EXPECT_EQ(entries, 1);
}

TEST_F(PhysicsTest, CratesOfOneNegativeGroupPassThroughEachOtherButNotTheBelt) {
    // In group 0 the upper crate lands on the lower one, at 1.25 + 0.3. In group -1 it passes
    // through and rests on the belt beside it in height.
    for (const auto& [group, upperRestsAt] : {std::pair{"0", 1.55f}, {"-1", 1.25f}}) {
        SCOPED_TRACE(group);
        auto root = InstantiateText(Format(R"(<Object pos="3 1">
            <BoxCollider name="Belt" size="4 0.2"/>
            <BoxCollider name="Lower" pos="0 1" size="0.3" collisionGroup="{0}"><add.RigidBody/></BoxCollider>
            <BoxCollider name="Upper" pos="0 2" size="0.3" collisionGroup="{0}"><add.RigidBody/></BoxCollider>
            </Object>)",
                                           group));
        RunSeconds(2);
        EXPECT_NEAR(root->Find("Lower")->Position().y, 1.25f, 0.03);
        EXPECT_NEAR(root->Find("Upper")->Position().y, upperRestsAt, 0.05);
        root->Destroy();
        // Lets the destruction take effect, so the next round starts with an empty scene.
        RunFrames();
    }
}

// A frictionless belt that pushes what lies on it; goods of a negative group ride it outside the solver.
Ref<GameObject> PushingBelt(const std::string& crateGroup, const std::string& extra = "") {
    auto root = InstantiateText(Format(R"(<Object pos="3 1">
        <BoxCollider name="Belt" size="4 0.2" friction="0"/>{1}
        <BoxCollider name="Crate" pos="-1.5 0.5" size="0.3" friction="0.1" collisionGroup="{0}">
        <add.RigidBody drag="3.5"/></BoxCollider></Object>)",
                                       crateGroup, extra));
    root->Find("Belt")->GetComponent<Collider>()->CollisionStay.Subscribe(
        root.Get(), [](const Collision& collision) { collision.rigidBody->AddForce({3, 0}); });
    return root;
}

TEST_F(PhysicsTest, ARidingCrateGoesWhereTheSolverWouldTakeIt) {
    std::vector<Vec2> path[2];
    for (int rides : {0, 1}) {
        auto root = PushingBelt(rides ? "-1" : "0");
        // The position is stored before time runs on, so the six samples cover 0 to 2.5 s in steps
        // of half a second.
        for (int i = 0; i < 6; ++i, RunSeconds(0.5)) path[rides].push_back(root->Find("Crate")->Position());
        root->Destroy();
        RunFrames();
    }
    for (size_t i = 0; i < path[0].size(); ++i) {
        EXPECT_NEAR(path[1][i].x, path[0][i].x, 1e-3) << i;
        EXPECT_NEAR(path[1][i].y, path[0][i].y, 1e-3) << i;
    }
    // Two crates that never moved would also agree, so the ride must have made progress after the
    // first second.
    EXPECT_GT(path[1].back().x, path[1][2].x + 0.3f);
}

TEST_F(PhysicsTest, ARideEndsAtTheBeltsEndAtAWallAndWhenTheGameMovesTheCrate) {
    auto root = PushingBelt("-1");
    auto crate = root->Find("Crate");
    RunSeconds(8);
    EXPECT_LT(crate->Position().y, 0) << "it falls off the end";
    root->Destroy();

    root = PushingBelt("-1", R"(<BoxCollider name="Wall" pos="0.5 0.5" size="0.2 0.6"/>)");
    crate = root->Find("Crate");
    RunSeconds(5);
    // The wall's centre, less half the wall and half the crate: 3.25.
    EXPECT_NEAR(crate->Position().x, 3 + 0.5f - 0.1f - 0.15f, 0.03) << "it stops at the wall";

    crate->GetComponent<RigidBody>()->AddImpulse({0, 3});
    RunSeconds(0.15);
    // Checked after 0.15 s, while the crate is still well above its resting height of 1.25.
    EXPECT_GT(crate->Position().y, 1.5f) << "an impulse throws it up";
    RunSeconds(2);
    // The ride has to give up its own idea of the position: the crate falls 0.25 onto the belt
    // from here and is then pushed on again.
    crate->SetPosition({2, 1.5f});
    RunSeconds(0.5);
    EXPECT_NEAR(crate->Position().y, 1.25f, 0.03) << "it lands where it was put";
    EXPECT_GT(crate->Position().x, 2.05f);
}

TEST_F(PhysicsTest, ATriggerSeesARidingCrateEnterOnce) {
    auto root = PushingBelt("-1", R"(<BoxCollider name="Bin" pos="1.2 0.5" size="0.2 1" isTrigger="true"/>)");
    auto crate = root->Find("Crate");
    int entries = 0;
    root->Find("Bin")->GetComponent<Collider>()->TriggerEntered.Subscribe(this, [&](Collider* other) {
        EXPECT_EQ(other->GetObject().Name(), "Crate");
        ++entries;
    });
    RunSeconds(6);
    EXPECT_EQ(entries, 1);
    // The crate has gone past the bin at 4.2, so the single entry is not that of a crate stuck
    // inside it.
    EXPECT_GT(crate->Position().x, 3 + 1.2f);
}

TEST_F(PhysicsTest, ABodyWithoutItsColliderJumpsSpinsAndFallsThroughTheFloor) {
    auto root = InstantiateText(R"(<Object><BoxCollider size="4 0.2"/>
        <BoxCollider name="Item" y="0.3" size="0.3"><add.RigidBody mass="2"/></BoxCollider></Object>)");
    auto item = root->Find("Item");
    RunSeconds(1);
    // The body stays and keeps the mass and the inertia of its box, but nothing holds it up any
    // more.
    item->GetComponent<Collider>()->SetEnabled(false);
    // With a mass of 2 this gives a velocity of {1, 4}. After half a second x is 0.5, and y is
    // 0.25 + 2 less about 1.2 of fall.
    item->GetComponent<RigidBody>()->AddImpulse({2, 8});
    // The inertia of the box is 2 * (0.09 + 0.09) / 12 = 0.03, so it turns at 1 radian a second,
    // about 28.6 degrees in 30 frames.
    item->GetComponent<RigidBody>()->AddAngularImpulse(0.03f);
    RunFrames(30);
    EXPECT_NEAR(item->Position().x, 0.5f, 0.02);
    EXPECT_NEAR(item->Position().y, 1.0f, 0.08);
    EXPECT_NEAR(item->Rotation(), 28, 2);
    RunSeconds(1);
    EXPECT_LT(item->Position().y, -1);
}

// A box scaled to nothing and three points on one line have no area, and one body has no mass. The
// line must still fall like any other body, close to 4.9 in a second.
TEST_F(PhysicsTest, DegenerateShapesAreHarmless) {
    auto root = InstantiateText(R"(<Object><BoxCollider size="1" scale="0"><add.RigidBody/></BoxCollider>
        <PolygonCollider name="Line" points='["0 0", "1 0", "2 0"]'><add.RigidBody mass="0"/></PolygonCollider></Object>)");
    RunSeconds(1);
    EXPECT_LT(root->Find("Line")->Position().y, -4);
}

TEST(NoiseTest, IsSmoothAndVariesAlongAnAxis) {
    // The two start at opposite ends, so the first sample replaces both.
    float low = 1, high = 0;
    for (float x = 0; x < 300; x += 0.01f) {
        float value = PerlinNoise(x, 0);
        ASSERT_NEAR(value, PerlinNoise(x + 0.01f, 0), 0.02f);
        low = std::min(low, value);
        high = std::max(high, value);
    }
    // A constant would pass the smoothness check above, so the values must also spread widely
    // along this axis.
    EXPECT_LT(low, 0.3f);
    EXPECT_GT(high, 0.7f);
}

} // namespace
} // namespace zt
