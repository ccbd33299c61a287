/*
 * Adds tints, an amount label, an info button and a claim rule to the plain TreeNode. Bind colours
 * the parts, and Start subscribes the base's UpdateState to the node's upgrade events so that the
 * view follows them. IsNodeInteractable weighs the node's place in the tree, its claim and its
 * threshold; ClaimNode tests the threshold again, claims through InventionsManager and lets some
 * rewards fly off from the node.
 */
#include "game/progression/ui/MilestoneTreeNode.h"

#include "game/core/RewardDescriptionSettings.h"
#include "game/economy/GameManager.h"
#include "game/economy/InventionsManager.h"
#include "game/hud/ui/ZTTooltip.h"
#include "game/progression/RewardPresentation.h"
#include "game/progression/TreeClaimeable.h"

namespace zt {

namespace {

constexpr Vec2 TOOLTIP_OFFSET{0, 120};

} // namespace

void MilestoneTreeNode::Describe(Fields& fields) {
    TreeNode::Describe(fields);
    FIELDS(_background, _internalBackground, _iconBorder, _iconBackground, _connector, _textLabel, _infoButton);
}

void MilestoneTreeNode::Bind(TreeClaimeablePrototype* prototype, const TreeNodeUISettings* settings) {
    TreeNode::Bind(prototype, settings);
    // Only this kind of settings carries the colours. With another kind the cast gives null and
    // the parts keep the look they had.
    const auto* colors = dynamic_cast<const ManhattanTreeNodeUISettings*>(settings);
    if (!colors) return;
    auto tint = [](Graphic* part, Color color) {
        if (part) part->SetColor(color);
    };
    tint(_background, colors->Background);
    tint(_internalBackground, colors->InternalBackground);
    tint(_iconBorder, colors->IconBorder);
    tint(_iconBackground, colors->IconBackground);
    tint(_connector, colors->Connector);
}

void MilestoneTreeNode::Start() {
    TreeNode::Start();
    if (_infoButton) _infoButton->Clicked.Subscribe(this, &MilestoneTreeNode::OnInfoClick);
    for (auto event : {UpgradeSubscriptionEvent::UpgradeAvailable, UpgradeSubscriptionEvent::Claim})
        InventionsManager::Instance()->SubscribeToUpgrade(TreeClaimeable->UID(), this, &TreeNode::UpdateState, event);
    SetAmountLabel();
}

// Borrows the purchase check as a plain comparison of the player's holdings with the node's cost;
// no purchase is made.
bool MilestoneTreeNode::IsThresholdReached() const {
    ResourceCost threshold = TreeClaimeable->GetCost();
    return GameManager::Instance()->IsPurchasePossible(threshold.ResourceType, threshold.Amount);
}

// The threshold comes last, so the holdings are looked up only when the tree itself allows a
// claim.
bool MilestoneTreeNode::IsNodeInteractable() const {
    return TreeClaimeable->AreParentsUnlocked() && !TreeClaimeable->IsClaimed() &&
           !TreeClaimeable->IsLimitedBySiblings() && IsThresholdReached();
}

void MilestoneTreeNode::ClaimNode() {
    if (!IsThresholdReached()) return;
    InventionsManager::Instance()->ClaimUpgrade(TreeClaimeable.Get());
    const TreeClaimeablePrototype& node = *ClaimeablePrototype;
    // Only these two reward types fly, and only on a node that passes the upgrade type test below;
    // other nodes are claimed without a flight from here.
    bool flies = node.RewardType == RewardType::ZTResource || node.RewardType == RewardType::Nobels;
    if (node.IsOtherRewardsUpgradeType() && flies)
        RewardPresentation{node.RewardType, node.ResourceReward, nullptr, node.RewardAmount}.FlyFrom(&GetObject());
}

// Three of an item read "x3" and a ZTResource reward of 50 reads "+50". A single item, or another
// kind of reward, gets an empty text, which also clears whatever the label held before.
void MilestoneTreeNode::SetAmountLabel() {
    if (!_textLabel) return;
    const TreeClaimeablePrototype& node = *ClaimeablePrototype;
    std::string text;
    if (node.IsInventoryItemPrototype() && node.RewardAmount > 1) text = Format("x{0}", node.RewardAmount);
    if (node.RewardType == RewardType::ZTResource) text = Format("+{0}", node.RewardAmount);
    _textLabel->SetText(text);
}

void MilestoneTreeNode::OnInfoClick() {
    // For an item, asking has opened its popup.
    std::string text = TreeClaimeable->GetRewardDescription({});
    if (!ClaimeablePrototype->IsInventoryItemPrototype())
        ZTTooltip::Instance()->ShowTooltip(text, &GetObject(), TOOLTIP_OFFSET);
}

} // namespace zt
