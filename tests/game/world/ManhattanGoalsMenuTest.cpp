/*
 * Checks how the two-sided race menu turns two reputation amounts into bar heights, point labels
 * and animated faces. The leader rule is tested alone, as a static function without an engine, and
 * then through a whole menu built from the markup in MENU. That markup refers to the goals and
 * animations of FIXTURE by id, so the fixture loads them before the game boots. The menu test sets
 * both amounts, runs frames and reads the objects back by name.
 */
#include "engine/render/Sprite.h"
#include "engine/scene/Prefab.h"
#include "game/world/manhattan/ManhattanGoalsMenu.h"
#include "support/EconomyTest.h"

namespace zt {
namespace {

// Two goals on each side, at 100 and 300; each animation shows one picture.
constexpr char FIXTURE[] = R"([
  {"$type": "TreeMilestonePrototype", "$labels": ["AbilityTrees"], "UpgradeType": "OtherRewards", "RewardType": "Nobels",
   "RewardAmount": 1, "$items": [
    {"$id": "race-b1", "UID": "race-b1", "Position": "Left", "ResourceType": "ManhattanBusinessRep", "InitialCost": 100,
     "Parents": [], "ChildrenConnections": [{"ConnectedTo": "race-b2"}]},
    {"$id": "race-b2", "UID": "race-b2", "Position": "Left", "ResourceType": "ManhattanBusinessRep", "InitialCost": 300,
     "Parents": ["race-b1"]},
    {"$id": "race-s1", "UID": "race-s1", "Position": "Right", "ResourceType": "ManhattanScienceRep", "InitialCost": 100,
     "Parents": [], "ChildrenConnections": [{"ConnectedTo": "race-s2"}]},
    {"$id": "race-s2", "UID": "race-s2", "Position": "Right", "ResourceType": "ManhattanScienceRep", "InitialCost": 300,
     "Parents": ["race-s1"]}]},
  {"$type": "TreeScheme", "$id": "race-tree", "RootNodes": ["race-b1", "race-s1"]},
  {"$type": "FrameAnimation", "$items": [
    {"$id": "race-behind", "SpriteFrames": [{"Sprite": "icons/coin"}]}, {"$id": "race-unused", "SpriteFrames": [{"Sprite": "icons/star"}]},
    {"$id": "race-level", "SpriteFrames": [{"Sprite": "icons/leaf"}]}, {"$id": "race-unused-too", "SpriteFrames": [{"Sprite": "icons/lock"}]},
    {"$id": "race-leading", "SpriteFrames": [{"Sprite": "icons/tree"}]}]}])";

// Both bars are anchored at the bottom of the tree with their pivot there, so a greater height
// makes them grow upwards. Each face lists five animations with different pictures: coin for
// behind, leaf for level and tree for leading, while star and lock fill the second and fourth
// places, so that a wrong pick shows as a wrong sprite name.
constexpr char MENU[] = R"(
  <use template="core/Menu" title="Race">
    <add.ManhattanGoalsMenu MenuType="ManhattanGoalsMenu" _morvikPointsLabel="MorvikPoints" _varnockPointsLabel="VarnockPoints"
        _morvikBar="MorvikBar" _varnockBar="VarnockBar" _morvikAnimator="MorvikFace" _varnockAnimator="VarnockFace"
        _treeGenerator="." _scrollView="View"/>
    <add.MilestoneTreeGenerator ScienceTreeScheme="race-tree" ScienceTreeTransform="Tree" _treeNodePrefab="progression/RewardNode"
        NodeUISettingsByPosition='[{"Position": "Left", "ColumnPosition": -200}, {"Position": "Right", "ColumnPosition": 200}]'/>
    <Label name="MorvikPoints"/>
    <Label name="VarnockPoints"/>
    <Image name="MorvikFace" size="100"><add.UIFrameAnimator _target="." Animations="race-behind race-unused race-level race-unused-too race-leading"/></Image>
    <Image name="VarnockFace" size="100"><add.UIFrameAnimator _target="." Animations="race-behind race-unused race-level race-unused-too race-leading"/></Image>
    <ScrollView name="View" height="300">
      <add.SnapTreeScrollView _scrollRect="."/>
      <Object name="Tree">
        <Object name="MorvikBar" anchor="bottom" pivot="0.5 0"/>
        <Object name="VarnockBar" anchor="bottom" pivot="0.5 0"/>
      </Object>
    </ScrollView>
  </use>)";

class ManhattanGoalsMenuTest : public EconomyTest {
protected:
    void BeforeBoot() override {
        EconomyTest::BeforeBoot();
        Assets::LoadText(FIXTURE);
    }
};

TEST(ManhattanRaceTest, ASideLeadsOnlyWhenAheadByMoreThanATenthOfTheLarger) {
    using enum ManhattanGoalsMenu::RaceAnimation;
    struct Case {
        double business, science;
        ManhattanGoalsMenu::RaceAnimation morvik, varnock;
    };
    // The lead must exceed a tenth of the larger amount. 110 against 100 leads by 10, under 11,
    // and is level; 120 leads by 20, over 12. 111 against 100 leads by 11, just under 11.1, and
    // would count as ahead if the smaller amount were the measure; 112 leads by 12, over 11.2.
    // With 0 and 0 the lead of 0 does not exceed 0, so nobody leads.
    const Case cases[] = {{110, 100, LevelRace, LevelRace}, {120, 100, Leading, Behind},
                          {100, 120, Behind, Leading},      {0, 0, LevelRace, LevelRace},
                          {1, 0, Leading, Behind},          {100, 111, LevelRace, LevelRace},
                          {100, 112, Behind, Leading}};
    for (const Case& c : cases) {
        auto race = ManhattanGoalsMenu::GetRaceAnimations(c.business, c.science);
        EXPECT_EQ(race.Morvik, c.morvik) << c.business << " against " << c.science;
        EXPECT_EQ(race.Varnock, c.varnock) << c.business << " against " << c.science;
    }
}

TEST_F(ManhattanGoalsMenuTest, BarsClimbTheTreeAndTheFiguresShowTheLeader) {
    Ref<GameObject> root = InstantiateText(MENU);
    RunFrames(2);
    root->GetComponent<ManhattanGoalsMenu>()->OpenMenu();
    // ChangeResource adds to the current amount, so the difference to the wanted one is passed. It
    // can be negative: going from 1000 to 100 passes -900.
    auto show = [&](double business, double science) {
        Here().ChangeResource(ZTResourceTypes::ManhattanBusinessRep,
                              business - Here().GetZTResource(ZTResourceTypes::ManhattanBusinessRep));
        Here().ChangeResource(ZTResourceTypes::ManhattanScienceRep,
                              science - Here().GetZTResource(ZTResourceTypes::ManhattanScienceRep));
        RunFrames(2);
    };
    auto height = [&](const char* bar) { return root->Find(bar)->Size().y; };
    // Reads the sprite that the animator has put on the image, by its name.
    auto face = [&](const char* image) { return root->Find(image)->GetComponent<Image>()->GetSprite().Name(); };

    // The first goal is 45 from the start and the next 90 further: costs 0, 100 and 300.
    show(200, 50);
    // 200 lies halfway between the goals at 100 and 300, so the bar is 45 + 90 / 2 = 90 high.
    EXPECT_FLOAT_EQ(height("MorvikBar"), 90);
    // 50 is half of the first goal, so the bar covers half of the first 45.
    EXPECT_FLOAT_EQ(height("VarnockBar"), 22.5f);
    // The markup gives the bar no width; it gets one when the menu is shown.
    EXPECT_FLOAT_EQ(root->Find("MorvikBar")->Size().x, 14);
    EXPECT_EQ(root->Find("MorvikPoints")->GetComponent<Label>()->Text(), "200");
    // A lead of 150 is far over a tenth of 200.
    EXPECT_EQ(face("MorvikFace"), "tree");
    EXPECT_EQ(face("VarnockFace"), "coin");

    show(300, 1000);
    // 300 reaches the last goal at 45 + 90 = 135. The other side has 1000, far beyond that goal,
    // and its bar stops at the same height.
    EXPECT_FLOAT_EQ(height("MorvikBar"), 135);
    EXPECT_FLOAT_EQ(height("VarnockBar"), 135);
    EXPECT_EQ(face("MorvikFace"), "coin");
    EXPECT_EQ(face("VarnockFace"), "tree");

    // Both amounts go down here, and the lead of 10 is under a tenth of 110, so both faces change
    // to the level picture.
    show(110, 100);
    EXPECT_EQ(face("MorvikFace"), "leaf");
    EXPECT_EQ(face("VarnockFace"), "leaf");
}

} // namespace
} // namespace zt
