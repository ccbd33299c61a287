/*
 * Tests the upgrades of the ability and reward trees on nodes defined here as text: costs and
 * rewards by level, parent and sibling rules, loading and descriptions. Later tests instantiate a
 * tree scene over the same nodes and check its layout, claiming by research threshold, the fill
 * towards the next reward and the automatic scrolling. Levels count from -1 for an unclaimed node,
 * so the first claim gives level 0.
 */
#include "game/core/RewardDescriptionSettings.h"
#include "game/progression/Ability.h"
#include "game/progression/ProgressionTest.h"
#include "game/progression/config/TreeScheme.h"
#include "game/progression/ui/MilestoneTreeNode.h"
#include "game/progression/ui/SnapTreeScrollView.h"
#include "game/progression/ui/TreeGenerator.h"

namespace zt {

namespace {

// Fields beside "$items" serve as defaults that an item may override: "stamina" replaces the
// TapPower type, and "orphan" replaces the empty parent list with null.
constexpr char NODES[] = R"([
  {"$type": "AbilityPrototype", "$labels": ["AbilityTrees"], "Parents": [], "UpgradeType": "TapPower", "$items": [
    {"$id": "doubling", "UID": "doubling", "Name": "Tap", "InitialCost": 100, "CostPowerBase": 2, "HasMaxLevel": true,
     "MaxLevel": 1, "BenefitPerLevel": 0.5},
    {"$id": "listed", "UID": "listed", "CostCalculationType": "List", "CostList": [1, 5, 9], "HasMaxLevel": true,
     "MaxLevel": 2, "BenefitPerLevel": 3, "BenefitCalculationType": "Power"},
    {"$id": "switch", "UID": "switch", "RewardDescription": "On", "Parents": ["doubling", "listed", "trunk"]},
    {"$id": "orphan", "UID": "orphan", "Parents": null},
    {"$id": "stamina", "UID": "stamina", "UpgradeType": "OtherRewards", "RewardType": "Boost", "BenefitPerLevel": 1,
     "Boosts": [{"BoostAttribute": "Endurance", "BaseFloatAmount": 15}]},
    {"$id": "collector", "UID": "collector", "UpgradeType": "AutoVialCollector", "BenefitPerLevel": 0.5,
     "HasMaxLevel": true}]},
  {"$type": "TreeMilestonePrototype", "$labels": ["AbilityTrees"], "UpgradeType": "OtherRewards", "RewardType": "Nobels",
   "RewardAmount": 2, "ResourceType": "Research", "$items": [
    {"$id": "trunk", "UID": "trunk", "InitialCost": 10, "Parents": [], "SingleChildSelection": true,
     "ChildrenConnections": [{"ConnectedTo": "left"}, {"ConnectedTo": "right"}]},
    {"$id": "left", "UID": "left", "InitialCost": 30, "Parents": ["trunk"], "Position": "Left",
     "ChildrenConnections": [{"ConnectedTo": "crown"}]},
    {"$id": "right", "UID": "right", "InitialCost": 30, "Parents": ["trunk"], "Position": "Right",
     "ChildrenConnections": [{"ConnectedTo": "crown"}]},
    {"$id": "crown", "UID": "crown", "InitialCost": 90, "Parents": ["left", "right"]}]},
  {"$type": "TreeMilestonePrototype", "$labels": ["AbilityTrees"], "UpgradeType": "OtherRewards", "RewardType": "Nobels",
   "RewardAmount": 1, "ResourceType": "Research", "$items": [
    {"$id": "once", "UID": "once", "CostCalculationType": "List", "CostList": [10], "Parents": [],
     "ChildrenConnections": [{"ConnectedTo": "after-once"}]},
    {"$id": "after-once", "UID": "after-once", "InitialCost": 30, "Parents": ["once"]}]},
  {"$type": "TreeScheme", "$id": "rewards", "RootNodes": ["trunk"]}])";

// The distances here decide the numbers in the layout test: the first node at 100, 300 more for
// each level, and a margin of 100 after the last.
constexpr char REWARD_TREE[] = R"(
  <Canvas>
    <ScrollView size="600 400">
      <add.SnapTreeScrollView _scrollRect="." _inactivityDelay="1"/>
      <add.MilestoneTreeGenerator ScienceTreeScheme="rewards" ScienceTreeTransform="Tree" _firstNodeDistance="100"
          _distanceBetweenNodeLevels="300" _endMargin="100" _treeNodePrefab="progression/RewardNode"
          _connectorPrefab="progression/TreeLine" _connectorPivotPrefab="progression/TreePivot"
          NodeConnectorUISettingsByTag='[{"ConnectorUISettings": "tree-connectors"}]'
          NodeUISettingsByPosition='[{"Position": "Left", "ColumnPosition": -200}, {"Position": "Center"},
                                     {"Position": "Right", "ColumnPosition": 200}]'/>
      <Object name="Tree"/>
    </ScrollView>
    <Image name="Next" size="100" y="400" fillMethod="Bottom"><add.NextTreeClaimeableWidget _rootNode="trunk" _nextClaimeableIconImage="."/></Image>
  </Canvas>)";

class TreeClaimeableTest : public ProgressionTest {
protected:
    // Runs ahead of the boot, so that the nodes exist by the time the managers start.
    void BeforeBoot() override { Assets::LoadText(NODES); }

    static std::string TextOf(std::string_view node) { return Node(node)->GetRewardDescription({}); }
};

TEST_F(TreeClaimeableTest, CostsAndRewardsFollowTheLevel) {
    EXPECT_EQ(Node("doubling")->GetReward(), 0);
    // Nothing is claimed yet: the linear benefit counts as 0, while the power benefit has no value
    // and is NaN, not 3^-1.
    EXPECT_TRUE(Node("listed")->GetReward().IsNaN());
    struct Step {
        double doublingCost, listedCost, doublingReward, listedReward;
    };
    // Each step holds the costs before a claim and the rewards after it. The first node's cost
    // doubles from 100 and its reward grows by 0.5. The second takes its costs from the list, and
    // its reward is 3 to the power of the level: 3^0 = 1, 3^1 = 3, 3^2 = 9.
    for (Step step : {Step{100, 1, 0.5, 1}, Step{200, 5, 1, 3}, Step{400, 9, 1.5, 9}}) {
        EXPECT_EQ(Node("doubling")->GetCost().Amount, step.doublingCost);
        EXPECT_EQ(Node("listed")->GetCost().Amount, step.listedCost);
        EXPECT_FALSE(Node("listed")->IsMaxLevel());
        Learn("doubling");
        Learn("listed");
        EXPECT_EQ(Node("doubling")->GetReward(), step.doublingReward);
        EXPECT_EQ(Node("listed")->GetReward(), step.listedReward);
    }
    // Levels start at 0, so a MaxLevel of 2 is reached with the third claim. That also uses up the
    // three listed costs, and NaN stands for "no next cost".
    EXPECT_TRUE(Node("listed")->IsMaxLevel());
    EXPECT_TRUE(Node("listed")->GetCost().Amount.IsNaN());
}

TEST_F(TreeClaimeableTest, DescribesItsReward) {
    EXPECT_EQ(TextOf("switch"), "On");
    EXPECT_TRUE(TextOf("stamina").starts_with("Endurance: ") && Contains(TextOf("stamina"), "+15"));
    // A benefit of 0.5 is shown as 30 per minute, that is 0.5 * 60. No MaxLevel is given, so one
    // claim completes the node and the text then drops the arrow.
    EXPECT_EQ(TextOf("collector"), "Collects\n0->30 vials per minute");
    Learn("collector");
    EXPECT_EQ(TextOf("collector"), "Collects 30 vials per minute");
    Learn("doubling");
    // Rewards are shown as a multiplier of 1 plus the benefit: 0.5 now gives x1.5, and 1 at the
    // next level gives x2.
    EXPECT_EQ(TextOf("doubling"), "Tap\n x1.5->x2");
    EXPECT_EQ(TextOf("trunk"), "+ <size=23><sprite=\"nobels\" index=0></size>2");
}

TEST_F(TreeClaimeableTest, AnAbilityNeedsEveryAbilityParentAndARewardNodeAnyParent) {
    // A null parent list keeps a node locked, unlike the empty list of the trunk, which can be
    // claimed at once.
    EXPECT_FALSE(Node("orphan")->AreParentsUnlocked());
    Learn("doubling");
    EXPECT_FALSE(Node("switch")->AreParentsUnlocked());
    Learn("listed");
    // The trunk is a parent of this node too and is still unclaimed: for an ability only the
    // parents that are abilities count.
    EXPECT_TRUE(Node("switch")->AreParentsUnlocked());

    EXPECT_FALSE(Node("crown")->AreParentsUnlocked());
    Learn("right");
    EXPECT_TRUE(Node("crown")->AreParentsUnlocked());
    // The trunk allows a single child, so claiming one branch closes the other but not itself.
    EXPECT_TRUE(Node("left")->IsLimitedBySiblings());
    EXPECT_FALSE(Node("right")->IsLimitedBySiblings());
}

TEST_F(TreeClaimeableTest, LoadsOnlySoundLevels) {
    Ref<TreeClaimeable> node = Node("listed");
    // A level below -1 becomes -1, the unclaimed state, and the next cost is then the first in the
    // list. A level far above the maximum counts as the maximum.
    node->Load(Ability("listed", -7));
    EXPECT_EQ(node->Level(), -1);
    EXPECT_EQ(node->GetCost().Amount, 1);
    node->Load(Ability("listed", 40));
    EXPECT_TRUE(node->IsMaxLevel());
    EXPECT_EQ(ErrorOf([&] { node->Load(Invention()); }), "upgradeToLoad must be of type TreeClaimeable");
}

TEST_F(TreeClaimeableTest, EveryLinkOfTheContentGoesBothWays) {
    // Takes whatever carries the label, so other content under it is held to the same rule.
    for (TreeClaimeablePrototype* node : Assets::LoadByLabel<TreeClaimeablePrototype>("AbilityTrees")) {
        // These two cannot pass: one has null parents, the other names parents that do not list it
        // as a child.
        if (node->UID == "orphan" || node->UID == "switch") continue;
        SCOPED_TRACE(node->AssetId());
        ASSERT_TRUE(node->Parents);
        for (const NodeConnection& child : node->ChildrenConnections)
            EXPECT_TRUE(Contains(*child.ConnectedTo->Parents, node));
        for (TreeClaimeablePrototype* parent : *node->Parents)
            EXPECT_TRUE(
                AnyOf(parent->ChildrenConnections, [&](const auto& child) { return child.ConnectedTo == node; }));
    }
}

TEST_F(TreeClaimeableTest, ARewardTreeIsLaidOutAndClaimedByThresholds) {
    Ref<GameObject> root = InstantiateText(REWARD_TREE);
    RunFrames(3);
    auto button = [&](const std::string& node) { return root->Find(node + "/Claim")->GetComponent<Button>(); };
    Ref<Image> next = root->Find("Next")->GetComponent<Image>();
    // The second level lies at 100 + 300 = 400 and the third at 700; the end margin brings the
    // height to 800. The column comes from the node's Position.
    EXPECT_EQ(root->Find("left")->AnchoredPosition(), (Vec2{-200, 400}));
    EXPECT_EQ(root->Find("crown")->AnchoredPosition(), (Vec2{0, 700}));
    EXPECT_EQ(root->GetComponentInChildren<TreeGenerator>()->GetTreeHeightByCategory(AbilityTreeCategory::Science),
              800);
    EXPECT_FALSE(button("trunk")->IsInteractable());

    Town().ChangeResource(ZTResourceTypes::Research, 20);
    button("trunk")->Click();
    RunFrames();
    EXPECT_EQ(GameManager::Instance()->Nobels.Value(), 2);
    // Research is a threshold and is not spent: the 10 that the trunk asks for are still there
    // after the claim.
    EXPECT_EQ(Town().ResearchPoints(), 20);
    EXPECT_FALSE(button("trunk")->IsInteractable());
    // The fill runs from the claimed node's cost to the next one's: (20 - 10) / (30 - 10) = 0.5.
    EXPECT_FLOAT_EQ(next->FillAmount(), 0.5f);

    Town().ChangeResource(ZTResourceTypes::Research, 10);
    EXPECT_TRUE(button("left")->IsInteractable());
    button("right")->Click();
    // The 30 points would still be enough for this branch, but its sibling has been taken.
    EXPECT_FALSE(button("left")->IsInteractable());
}

// Claimed, a one-level list node has no next cost, and the fill then counts from nothing.
TEST_F(TreeClaimeableTest, TheNextRewardFillsFromNothingAfterANodeWithoutANextCost) {
    Ref<GameObject> root = InstantiateText(R"(<Canvas><Image name="Next" size="100" fillMethod="Bottom">
      <add.NextTreeClaimeableWidget _rootNode="once" _nextClaimeableIconImage="."/></Image></Canvas>)");
    RunFrames(2);
    Learn("once");
    ASSERT_TRUE(Node("once")->GetCost().Amount.IsNaN());
    Town().ChangeResource(ZTResourceTypes::Research, 15);
    RunFrames();
    // 15 of the 30 needed is 0.5; counting from the claimed node's 10 would give 0.25.
    EXPECT_FLOAT_EQ(root->Find("Next")->GetComponent<Image>()->FillAmount(), 0.5f);
}

TEST_F(TreeClaimeableTest, ARewardTreeGlidesBackToTheProgressOnceLeftAlone) {
    Ref<GameObject> root = InstantiateText(REWARD_TREE);
    Ref<SnapTreeScrollView> snap = root->GetComponentInChildren<SnapTreeScrollView>();
    Ref<ScrollView> view = snap->GetComponent<ScrollView>();
    snap->SetProgress(200, false);
    snap->OnPointerUp({});
    // Just short of the inactivity delay of 1 s. Pressing again must call off the pending glide,
    // so the view stays put however long it is held.
    RunSeconds(0.9);
    snap->OnPointerDown({});
    RunSeconds(2);
    EXPECT_EQ(view->VerticalNormalizedPosition(), 1);
    snap->OnPointerUp({});
    RunSeconds(2);
    EXPECT_FLOAT_EQ(view->VerticalNormalizedPosition(), 0.25f);

    snap->SetProgress(200, true);
    snap->TriggerAutoScroll();
    // The direct call does not wait for the inactivity delay, so one second is enough for the
    // glide.
    RunSeconds(1);
    EXPECT_FLOAT_EQ(view->VerticalNormalizedPosition(), 0.75f);
}

} // namespace

} // namespace zt
