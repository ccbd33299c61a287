/*
 * Shows one tree node and keeps its look in step with its claim state. Bind ties the view to its
 * prototype and to the claimable object from InventionsManager; Start then listens to the parents,
 * and to rival siblings, and waits for the active location before it calls UpdateState. OnUpgrade
 * claims the node and raises OnUpgraded, by which neighbouring views refresh themselves.
 */
#include "game/progression/ui/TreeNode.h"

#include "base/Version.h"
#include "game/economy/InventionsManager.h"
#include "game/economy/LocationsManager.h"
#include "game/economy/ZTResourcesManager.h"
#include "game/hud/TMPTags.h"
#include "game/progression/TreeClaimeable.h"
#include "game/saves/SaveManager.h"

namespace zt {

void TreeNodeSpriteTypesToImages::Describe(Fields& fields) { FIELDS(SpriteType, Image); }

void TreeNode::Describe(Fields& fields) {
    FIELDS(_spriteTypesToImages, _icon, _costLabel, _button, _toggle, _nameLabel, _levelLabel, _newIndicator,
           _claimedIndicator);
}

void TreeNode::Bind(TreeClaimeablePrototype* prototype, const TreeNodeUISettings* settings) {
    ClaimeablePrototype = prototype;
    TreeClaimeable = InventionsManager::Instance()->GetUpgradeByUUID(prototype->UID).As<zt::TreeClaimeable>();
    if (!TreeClaimeable)
        throw Error(ErrorKind::Content, Format("Tree node {0} lacks the label AbilityTrees", prototype->AssetId()));

    GetObject().SetName(prototype->AssetId());
    _icon->SetSprite(TreeClaimeable->GetIcon());
    if (_nameLabel) _nameLabel->SetText(prototype->Name);
    // Without settings the images keep the sprites of the prefab.
    if (!settings) return;
    for (const TreeNodeUISettings::Entry& entry : settings->SpriteTypesToSpritesList) {
        if (Ref<Image> image = GetImageBySpriteType(entry.SpriteType)) image->SetSprite(entry.Sprite);
    }
}

Ref<Image> TreeNode::GetImageBySpriteType(TreeNodeUISpriteType type) const {
    const auto* entry = FindIf(_spriteTypesToImages, [type](const auto& item) { return item.SpriteType == type; });
    return entry ? entry->Image : nullptr;
}

void TreeNode::Start() {
    for (TreeNode* parent : ParentNodes) {
        parent->OnUpgraded.Subscribe(this, &TreeNode::UpdateState);
        // Where siblings exclude each other, a claim of one can change whether the others are
        // open.
        if (!TreeClaimeable->IsSingleSelectionSibling()) continue;
        for (TreeNode* sibling : parent->ChildNodes) {
            if (sibling != this) sibling->OnUpgraded.Subscribe(this, &TreeNode::UpdateState);
        }
    }
    StartRoutine(UpdateOnceLocationIsActive());
}

Task<> TreeNode::UpdateOnceLocationIsActive() {
    co_await LocationsManager::Instance()->GetActiveLocationAsync();
    UpdateState();
}

void TreeNode::OnUpgrade() {
    // The claim comes first: listeners that OnUpgraded wakes read the claim state anew.
    ClaimNode();
    UpdateState();
    OnUpgraded.Raise(this);
}

void TreeNode::UpdateState() {
    const zt::TreeClaimeable& node = *TreeClaimeable;
    _button->SetInteractable(IsNodeInteractable());
    if (_newIndicator) _newIndicator->SetActive(IsMarkedAsNew());
    if (_claimedIndicator) _claimedIndicator->SetActive(node.IsClaimed());
    if (_levelLabel) {
        // Levels count from 0 but are shown from 1: level 0 with a maximum of 4 reads 1/5.
        int64_t shown = int64_t{node.Level()} + 1;
        _levelLabel->SetText(node.HasMaxLevel() ? Format("{0}/{1}", shown, node.GetMaxLevel() + 1) : ToText(shown));
    }
    // GetCost is not asked past the last level.
    if (node.IsMaxLevel()) return _costLabel->SetText("Max");
    ResourceCost cost = node.GetCost();
    _costLabel->SetText(
        TMPTags::GetResourceText(ZTResourcesManager::Instance()->GetZTResourceByType(cost.ResourceType), cost.Amount));
}

bool TreeNode::IsMarkedAsNew() const {
    std::optional<Version> version = Version::TryParse(ClaimeablePrototype->VersionToMarkAsNew);
    // Only the minor numbers are compared: with saves at 1.12, an unclaimed node marked 1.12 is
    // new and one marked 1.11 is not. Text that does not parse marks nothing.
    return version && !TreeClaimeable->IsClaimed() && version->Minor() == SaveManager::CurrentSaveFileVersion.Minor();
}

} // namespace zt
