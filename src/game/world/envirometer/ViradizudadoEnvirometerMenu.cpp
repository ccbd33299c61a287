/*
 * Reads the tracked resource's balance on each frame while the menu is open, and shows it as text,
 * as a coloured bar and as a scroll position. One signed fill drives both the bar and the scroll:
 * its size is the distance along the tree and its sign is the side. Start builds both goal bars
 * before it subscribes to the menu, because the open handler already needs a fill.
 */
#include "game/world/envirometer/ViradizudadoEnvirometerMenu.h"

#include "game/core/ui/UIMenu.h"
#include "game/economy/Location.h"
#include "game/economy/LocationsManager.h"
#include "game/economy/TickRate.h"
#include "game/economy/config/ZTResource.h"
#include "game/hud/TMPTags.h"
#include "game/progression/ui/SnapTreeScrollView.h"
#include "game/progression/ui/TreeGenerator.h"
#include "game/shop/PurchasedItemsManager.h"
#include "game/world/ui/GoalsMenuOpening.h"

namespace zt {
namespace {

constexpr Color GREEN{0, 1, 0, 1};
constexpr Color RED{1, 0, 0, 1};

} // namespace

void ViradizudadoEnvirometerMenu::Describe(Fields& fields) {
    FIELDS(_ztResourceToTrack, _pointsLabel, _pointsEarningRateLabel, _pointsBar, _pointsBarImage, _treeGenerator,
           _menu, _scrollView);
}

GameObject* ViradizudadoEnvirometerMenu::Destination() const {
    // Without the optional label, this object itself is the destination.
    return _pointsLabel ? &_pointsLabel->GetObject() : &GetObject();
}

void ViradizudadoEnvirometerMenu::Start() {
    _bar = GoalsBar(*_treeGenerator, _treeGenerator->IsTwoSided() ? GoalsBar::Side::Positive : GoalsBar::Side::Whole);
    _negativeBar = GoalsBar(*_treeGenerator, GoalsBar::Side::Negative);
    _menu->Opened.Subscribe(this, &ViradizudadoEnvirometerMenu::OnOpened);
    _menu->Closed.Subscribe(this, &ViradizudadoEnvirometerMenu::OnClosed);
}

void ViradizudadoEnvirometerMenu::OnOpened() {
    GoalsMenuOpening::Open(*this, *_ztResourceToTrack, *_scrollView, GetFill(Balance()), _treeGenerator->IsTwoSided());
}

void ViradizudadoEnvirometerMenu::OnClosed() { GoalsMenuOpening::Close(*this, *_ztResourceToTrack); }

void ViradizudadoEnvirometerMenu::Update() {
    // Balance and ShowEarningRate use the active location unchecked, so this test has to stay
    // ahead of them.
    if (!_menu->IsOpen() || !LocationsManager::Instance()->ActiveLocation) return;
    BigDouble balance = Balance();
    if (_pointsLabel) _pointsLabel->SetText(balance.ToString());
    if (_pointsEarningRateLabel) ShowEarningRate();

    float fill = GetFill(balance);
    // A fill of -120 becomes a length of 120 and a scale of -1, which mirrors the bar about its
    // pivot at the start of the tree. A fill of 0 counts as positive.
    float direction = fill < 0 ? -1 : 1;
    if (_treeGenerator->IsVertical()) {
        _pointsBar->SetHeight(std::abs(fill));
        _pointsBar->SetScale({1, direction});
    } else {
        _pointsBar->SetWidth(std::abs(fill));
        _pointsBar->SetScale({direction, 1});
    }
    _pointsBarImage->SetColor(balance > 0 ? GREEN : RED);
    _scrollView->SetProgress(fill, _treeGenerator->IsTwoSided());
}

void ViradizudadoEnvirometerMenu::ShowEarningRate() {
    // For another resource the label keeps the text it has.
    if (_ztResourceToTrack->ResourceType != ZTResourceTypes::ChristmasSantaPoints) return;
    BigDouble perTick = LocationsManager::Instance()->ActiveLocation->EarningsPerTick.GetResourceEarnings(
        ZTResourceTypes::ChristmasSantaPoints);
    std::string text = Format("+{0}/s", perTick * TICKS_PER_SECOND);
    if (PurchasedItemsManager::Instance()->GetOwnedBoost(BoostAttribute::ChristmasPointsMultiplier))
        text = TMPTags::GetMaterialPresetTag(text, TMPTags::LANA_STRONG_GOLD_PRESET);
    _pointsEarningRateLabel->SetText(text);
}

BigDouble ViradizudadoEnvirometerMenu::Balance() const {
    return LocationsManager::Instance()->ActiveLocation->GetBalance(_ztResourceToTrack->ResourceType);
}

float ViradizudadoEnvirometerMenu::GetFill(BigDouble balance) const {
    // Both bars give a plain length, so the negative side's is negated to carry the side in its
    // sign.
    return _treeGenerator->IsTwoSided() && balance < 0 ? -_negativeBar.Fill(balance) : _bar.Fill(balance);
}

} // namespace zt
