/*
 * Tells the type registry about the classes of trees, milestones, prestige, trivia and the
 * opening. RegisterProgressionTypes is the way in and runs four local functions, one for each
 * area. They share the same kinds of call: AddEnum for an enum, AddSaved for a type with a fixed
 * name string, Add for a list of types without one, and Operation to tie a name to a method or
 * function. The code holds no state of its own; its results end up in the registry it is given.
 */
#include "engine/assets/TypeRegistry.h"
#include "game/GameTypes.h"
#include "game/progression/Ability.h"
#include "game/progression/FortificationManager.h"
#include "game/progression/GuideManager.h"
#include "game/progression/MilestonesManager.h"
#include "game/progression/MissionManager.h"
#include "game/progression/OpeningHint.h"
#include "game/progression/TreeMilestone.h"
#include "game/progression/TriviaCalendar.h"
#include "game/progression/TriviaManager.h"
#include "game/progression/config/MilestonePrototype.h"
#include "game/progression/config/MinigameConfig.h"
#include "game/progression/config/PrestigeResetSettings.h"
#include "game/progression/config/TreeScheme.h"
#include "game/progression/config/TriviaQuestion.h"
#include "game/progression/ui/FortificationMenu.h"
#include "game/progression/ui/GoalTracker.h"
#include "game/progression/ui/HUDMilestoneListItem.h"
#include "game/progression/ui/HUDMilestonesList.h"
#include "game/progression/ui/MilestoneListItem.h"
#include "game/progression/ui/MilestoneTreeNode.h"
#include "game/progression/ui/NextTreeClaimeableWidget.h"
#include "game/progression/ui/OverworldMilestoneListItem.h"
#include "game/progression/ui/PrestigeConfirmationMenu.h"
#include "game/progression/ui/PrestigeMenu.h"
#include "game/progression/ui/SkillTreeNode.h"
#include "game/progression/ui/SnapTreeScrollView.h"
#include "game/progression/ui/TreeGenerator.h"
#include "game/progression/ui/TreeMenu.h"
#include "game/progression/ui/TreeNodeConnector.h"
#include "game/progression/ui/TriviaMenu.h"
#include "game/progression/ui/TriviaPrize.h"
#include "game/progression/ui/WaitsBehindTasks.h"

namespace zt {

namespace {

// The strings given to AddSaved are literals, not derived from the C++ type. Ability and
// TreeMilestone can be moved or renamed here without changing them, and anything that looks a type
// up by such a string depends on it staying as it is.
void RegisterTrees(TypeRegistry& types) {
    types.AddEnum<AbilityTreeCategory>();
    types.AddSaved<Ability>("Assets.Scripts.Tree.Ability");
    types.AddSaved<TreeMilestone>("Assets.Scripts.Tree.TreeMilestone");
    types.Add<AbilityPrototype, TreeMilestonePrototype, TreeScheme, TreeNodeUISettings, ManhattanTreeNodeUISettings,
              TreeNodeConnectorUISettings>();
    types.Add<TreeMenu, SkillTreeGenerator, MilestoneTreeGenerator, SkillTreeNode, MilestoneTreeNode, TreeNodeConnector,
              SnapTreeScrollView, NextTreeClaimeableWidget>();
    types.Operation("OnSelect", &SkillTreeNode::OnSelect);
    // OnUpgrade is taken from TreeNode, while the lists above add SkillTreeNode and
    // MilestoneTreeNode but not TreeNode itself.
    types.Operation("OnUpgrade", &TreeNode::OnUpgrade);
}

void RegisterMilestonesAndPrestige(TypeRegistry& types) {
    types.AddEnum<MilestoneGoalType>();
    types.AddEnum<FortificationCategories>();
    types.AddSaved<MilestonesManagerSavedProperties>(
        "Assets.Scripts.Services.Milestones.MilestonesManagerSavedProperties");
    types.Add<MilestonePrototype, MilestonesManager, HUDMilestonesList, HUDMilestoneListItem, MilestoneListItem,
              OverworldMilestoneListItem>();
    types.Add<PrestigeResetSettings, PrestigeUISettings, PrestigeMenu, PrestigeConfirmationMenu>();
    types.Add<FortificationManager, FortificationMenu, FortificationMenuCategoryToggleButton, FortificationListItem>();
    types.Operation("ToggleToPrestigeView", &PrestigeMenu::ToggleToPrestigeView);
    types.Operation("ToggleToMilestoneView", &PrestigeMenu::ToggleToMilestoneView);
}

void RegisterTrivia(TypeRegistry& types) {
    types.AddEnum<TriviaCategory>();
    types.AddSaved<TriviaSavedProperties>("Assets.Scripts.Services.Trivia.TriviaSavedProperties");
    types.Add<TriviaQuestion, TriviaManager, TriviaMenu, TriviaPrize, TriviaCalendar>();
    types.Operation("OpenTriviaMenu", &TriviaCalendar::OpenTriviaMenu);
    types.Operation("OnStartTriviaClick", &TriviaMenu::OnStartTriviaClick);
    types.Operation("OnAnswerClick", &TriviaMenu::OnAnswerClick);
    // The string and the method name are separate: renaming the method leaves the string, spelling
    // included, as whatever refers to the operation by name knows it.
    types.Operation("OnTryAgaiNoClick", &TriviaMenu::OnTryAgaiNoClick);
    types.Operation("OnResume", &TriviaMenu::OnResume);
    types.Operation("OnClaim", &TriviaMenu::OnClaim);
}

void RegisterOpening(TypeRegistry& types) {
    types.Add<Goal, MinigameConfig, MinigameStage, Eras, EraSettings>();
    types.Add<MissionManager, OpeningHint, GoalTracker, WaitsBehindTasks, GuideManager>();
    types.Operation("OnAvatarClick", &GoalTracker::OnAvatarClick);
    // SayAgain is static, so there is no member pointer to pass. The lambda takes an OpeningHint
    // that it does not use, and the class is given explicitly as the template argument.
    types.Operation<OpeningHint>("SayAgain", [](OpeningHint&) { OpeningHint::SayAgain(); });
}

} // namespace

// The four functions above have internal linkage, so a new one takes effect only once it is called
// from here.
void RegisterProgressionTypes(TypeRegistry& types) {
    RegisterTrees(types);
    RegisterMilestonesAndPrestige(types);
    RegisterTrivia(types);
    RegisterOpening(types);
}

} // namespace zt
