/*
 * Runs the HUD widget for the town's next consumer and carries out what the player asks for in its
 * menu. It binds to the consumer manager of the location that becomes active; between towns
 * _consumerManager is null and requests from the menu are dropped. Choices go from the menu to the
 * manager, and the next consumer comes back through SetNextConsumerData, which brings zone,
 * toggles and menu into line. _widgetZone is the zone in view and _widgetMode the page, and both
 * outlast a closed menu. LateUpdate refreshes the sliders and the open page from the manager's
 * data.
 */
#include "game/city/ui/NewConsumerTaskWidget.h"

#include "engine/tween/AnimationSequencer.h"
#include "game/city/BuildingZone.h"
#include "game/city/ConsumerManager.h"
#include "game/city/TownMap.h"
#include "game/city/config/ConsumerPrototype.h"
#include "game/city/ui/AddConsumerMenu.h"
#include "game/core/config/UISettings.h"
#include "game/core/ui/UIManager.h"
#include "game/economy/GameManager.h"
#include "game/economy/InventionsManager.h"
#include "game/economy/Location.h"
#include "game/economy/LocationsManager.h"
#include "game/economy/ZTResourcesManager.h"
#include "game/hud/BarkService.h"
#include "game/plant/PowerPlant.h"
#include "game/shop/PurchasedItemsManager.h"
#include "game/world/GameViewManager.h"
#include "game/world/InteractionController.h"

namespace zt {

void NewConsumerTaskWidget::Describe(Fields& fields) {
    FIELDS(_menu, _primarySlider, _secondarySlider, _avatarSliderFillImage, _avatarSecondarySliderFillImage,
           _avatarSliderNoPower, _avatarSliderPower, _primarySliderIcon, _secondarySliderIcon, _primaryReadyLight,
           _secondaryReadyLight, _consumerTypeImage, m_glowRepeater, m_shakeRepeater, m_constructionAnimation);
}

void NewConsumerTaskWidget::Awake() { _primarySlider->SetValue(0); }

void NewConsumerTaskWidget::Start() {
    Ref<LocationsManager> locations = LocationsManager::Instance();
    // The first event lets go of the old town and the second binds the new one; between them the
    // widget has no town.
    locations->ActiveLocationChanging.Subscribe(this, &NewConsumerTaskWidget::OnActiveLocationChanging);
    locations->ActiveLocationChanged.Subscribe(this, &NewConsumerTaskWidget::OnActiveLocationChanged);
    InteractionController::Instance()->LastConstructedBuildingVisibilityChanged.Subscribe(
        this, &NewConsumerTaskWidget::OnLastConstructedBuildingVisibilityChanged);
    // Both upgrades lead to the same handler, which opens the build page.
    for (PlantUpgrades upgrade : {PlantUpgrades::CommercialConsumers, PlantUpgrades::IndustrialConsumers}) {
        InventionsManager::Instance()->SubscribeToPlantUpgrades(upgrade, this, &NewConsumerTaskWidget::OpenForAdding,
                                                                UpgradeSubscriptionEvent::ShowMe);
    }
    PurchasedItemsManager::Instance()->SubscribeToBoost(BoostAttribute::ChristmasPointsMultiplier, this,
                                                        &NewConsumerTaskWidget::OnPointsBoostBought);
    // The menu doesn't block the game, so the player can leave the town with it open.
    Ref<GameViewManager> views = GameViewManager::Instance();
    views->TransitionOverworldStarted.Subscribe(this, [this] { _menu->CloseMenu(); });
    // Of the local views only the lab closes the menu; it stays open in the others.
    views->LocalTransitionStarted.Subscribe(this, [this](LocalView view) {
        if (view == LocalView::Lab) _menu->CloseMenu();
    });
    ListenToMenu();
}

// Wraps a menu handler in a test for a bound town, so the handlers given to it can use
// _consumerManager without testing it themselves.
template <class... Args>
void NewConsumerTaskWidget::Answer(const Event<Args...>& menuEvent, void (NewConsumerTaskWidget::*handler)(Args...)) {
    // A closing menu still takes taps, and may do so after its town is gone.
    menuEvent.Subscribe(this, [this, handler](const Args&... args) {
        // Tested when the event comes and not when subscribing, because the manager changes with
        // the town while the menu subscriptions stay.
        if (_consumerManager) (this->*handler)(args...);
    });
}

void NewConsumerTaskWidget::ListenToMenu() {
    Answer(_menu->BuildClicked, &NewConsumerTaskWidget::OnBuildClick);
    Answer(_menu->ConsumerPrototypeChanged, &NewConsumerTaskWidget::OnConsumerPrototypeChanged);
    Answer(_menu->ZoneChangeRequested, &NewConsumerTaskWidget::OnZoneChangeRequested);
    Answer(_menu->ZoneUnlockRequested, &NewConsumerTaskWidget::OnZoneUnlockRequested);
    Answer(_menu->ZoneFullActionButtonClicked, &NewConsumerTaskWidget::OnZoneFullActionButtonClicked);
    Answer(_menu->WidgetModeChangeRequested, &NewConsumerTaskWidget::OnWidgetModeChangeRequested);
    Answer(_menu->ZoneUpgradeRequested, &NewConsumerTaskWidget::OnZoneUpgradeRequested);
}

// The HUD stays in reach during a journey, but there is no town to build in until the next one is bound.
void NewConsumerTaskWidget::OnWidgetClicked() {
    // A locked zone that the player left the menu on cannot be unlocked while another has room, so the house opens
    // where the next one can be built.
    bool isLockedWithRoomElsewhere = _consumerManager && !_menu->IsOpen() && !_widgetZone.Value()->IsUnlocked.Value() &&
                                     _consumerManager->IsBuildingSlotAvailable();
    if (isLockedWithRoomElsewhere) {
        OpenForAdding();
    } else if (_consumerManager) {
        _menu->ToggleMenu();
    } else {
        // Between towns a click can close the menu but not open it.
        _menu->CloseMenu();
    }
}

// The town is taken down with its scene over the next frames; nothing of it may be shown or changed meanwhile.
void NewConsumerTaskWidget::OnActiveLocationChanging() {
    // Before closing, so that whatever the menu still raises while it closes finds no manager and
    // is ignored.
    Unbind();
    _menu->CloseMenu();
}

// May run twice for one journey, on leaving and again on arriving; the second time the manager is
// already null. _widgetZone keeps its old value, so test _consumerManager before reading it.
void NewConsumerTaskWidget::Unbind() {
    _widgetZone.Changed.Unsubscribe(this);
    if (_consumerManager) {
        _consumerManager->NextConsumerChanged.Unsubscribe(this);
        _consumerManager->WidgetOpenRequested.Unsubscribe(this);
    }
    _consumerManager = nullptr;
}

void NewConsumerTaskWidget::OnActiveLocationChanged(Location* location) {
    Unbind();
    _consumerManager = location->PowerPlant->ConsumerManager;
    _consumerManager->NextConsumerChanged.Subscribe(this, &NewConsumerTaskWidget::SetNextConsumerData);
    _consumerManager->WidgetOpenRequested.Subscribe(this, &NewConsumerTaskWidget::OnWidgetOpenRequested);
    Ref<BuildingZone> zone = _consumerManager->TownMap->GetZoneToFill();
    // Falls back to the first zone when none has room, so that the widget has a zone to show.
    _widgetZone.Set(zone ? zone : _consumerManager->TownMap->GetZoneByIndex(0));
    // Needs the zone set above: turning on the first toggle leads to OnConsumerPrototypeChanged,
    // which hands _widgetZone to the manager.
    RebuildToggles();
    // Given its own copy, as a toggle turned on during the call can make the manager set new data.
    SetNextConsumerData(NextConsumer(_consumerManager->NextConsumerData));
    // Subscribed last, so that setting the first zone neither scrolls the view nor builds the
    // toggles a second time.
    _widgetZone.Changed.Subscribe(this, &NewConsumerTaskWidget::OnWidgetZoneChanged);
}

// Opens and closes the build page along with the last building's visibility, in towns with a
// dynamic layout only.
void NewConsumerTaskWidget::OnLastConstructedBuildingVisibilityChanged(bool isVisible) {
    if (!_consumerManager || !_consumerManager->IsDynamicConsumerLayout()) return;
    // Opened by itself over the report of an absence, as on arriving in the tower, the panel would close the report
    // before the player read it.
    bool isAnotherOpen = !UIManager::Instance()->CurrentlyOpenMenus().empty();
    if (isVisible && !_menu->IsOpen() && !isAnotherOpen && _consumerManager->NextConsumerData) {
        OpenForAdding();
    } else if (!isVisible && _widgetMode == WidgetMode::AddConsumer) {
        // A player who is managing a zone keeps the menu when the building goes out of view.
        _menu->CloseMenu();
    }
}

// The mode is set before the zone, because OnWidgetZoneChanged reads it to decide whether to
// rebuild the toggles. A ZoneID that yields no zone leaves the current one in place.
void NewConsumerTaskWidget::OnWidgetOpenRequested(const ConsumerWidgetOpenRequesArgs& request) {
    _widgetMode = request.WidgetMode;
    if (Ref<BuildingZone> zone = _consumerManager->TownMap->GetZoneByIndex(request.ZoneID)) _widgetZone.Set(zone);
    _menu->OpenMenu(request);
}

void NewConsumerTaskWidget::OnPointsBoostBought() {
    if (!_consumerManager) return;
    // Rewards come first, so that the next consumer's data is set with the new ones in place.
    _consumerManager->SetConsumerRewards();
    _consumerManager->SetNextConsumerData(_widgetZone.Value(), nullptr);
}

// The mode change also moves the widget to the next consumer's zone, so the menu opens on the
// right page and zone.
void NewConsumerTaskWidget::OpenForAdding() {
    if (!_consumerManager) return;
    OnWidgetModeChangeRequested(WidgetMode::AddConsumer);
    _menu->OpenMenu();
}

// Brings the widget into line with the manager's next consumer, or blanks it when there is none.
void NewConsumerTaskWidget::SetNextConsumerData(const NextConsumer& next) {
    const UISettings& settings = *GameManager::Instance()->UISettings;
    if (next) {
        // On the build page a changed zone rebuilds the toggles through OnWidgetZoneChanged, and
        // the check below then finds them up to date. On the zone page that handler skips them, so
        // the check does the work.
        _widgetZone.Set(_consumerManager->TownMap->GetZoneByIndex(next->ZoneId));
        // The zone may have changed while the other page was showing.
        if (_togglesZone != _widgetZone.Value()) RebuildToggles();
        _primarySliderIcon->SetSprite(settings.YellowPowerSprite);
        // A free consumer shows power on both sliders, matching the ratio that LateUpdate gives
        // the second one.
        _secondarySliderIcon->SetSprite(next->Cost > 0
                                            ? ZTResourcesManager::Instance()->GetZTResourceByType(next->CostType)->Icon
                                            : settings.YellowPowerSprite);
    } else {
        _primarySliderIcon->SetSprite(settings.TransparentSprite);
        _secondarySliderIcon->SetSprite(settings.TransparentSprite);
        // Reset here, since LateUpdate leaves the sliders and the animations alone while there is
        // no next consumer.
        ShowProgress(0, 0);
        SetCallingForAttention(false);
    }
    // After the toggles, because the menu looks up the consumer's type among them.
    _menu->SetNextConsumerState(next);
}

void NewConsumerTaskWidget::OnWidgetZoneChanged() {
    const BuildingZone& zone = *_widgetZone.Value();
    // Scrolls only to an unlocked zone, and only while the player is looking at the plant.
    if (_consumerManager->IsDynamicConsumerLayout() && zone.IsUnlocked.Value() &&
        GameViewManager::Instance()->CurrentLocalView() == LocalView::Plant)
        InteractionController::Instance()->ScrollToPosition(zone.GetObject().Position());
    if (_widgetMode == WidgetMode::AddConsumer) RebuildToggles();
}

void NewConsumerTaskWidget::RebuildToggles() {
    // Recorded before the toggles are built: turning on the first one can lead back into
    // SetNextConsumerData, which would see an outdated zone here and start another rebuild.
    _togglesZone = _widgetZone.Value();
    _menu->SetConsumerToggles(_togglesZone->GetAvailablePrototypes());
}

// A successful build leaves the menu open for the next one. A failed one closes it, with a spoken
// line when the zones are the reason.
void NewConsumerTaskWidget::OnBuildClick() {
    if (_consumerManager->AttemptClaimConsumer()) {
        m_constructionAnimation->Play();
        return;
    }
    auto say = [](const char* line) { BarkService::Instance()->BarkString(line, CharacterTypes::Dorozi); };
    switch (_consumerManager->ConstructionPossibleData.ZoneConstructionLimits) {
    case ZoneConstructionLimits::AllZonesUnlockedAndUpgraded: say("Nice work Boss. We unlocked all city zones!"); break;
    case ZoneConstructionLimits::NextZoneUnlockedButUpgradedable:
        say("We got no room for more houses boss, but some zones can still be upgraded.");
        break;
    case ZoneConstructionLimits::NextZoneLocked:
        // Raised for a locked zone only; the other limits get no more than their line.
        _consumerManager->TriggerExpansionFailedEvent();
        say("Boss, we need to expand \n our town before we can \n build more houses.");
        break;
    // The zones were not what stopped the build, so the menu closes without a word.
    case ZoneConstructionLimits::None: break;
    }
    _menu->CloseMenu();
}

// Also reached without a tap, when a new row of toggles turns on its first one.
void NewConsumerTaskWidget::OnConsumerPrototypeChanged(ConsumerPrototype* prototype) {
    _consumerTypeImage->SetSprite(prototype->UISettings.TinySprite);
    _consumerManager->SetNextConsumerData(_widgetZone.Value(), prototype);
}

void NewConsumerTaskWidget::OnZoneChangeRequested(int step) {
    const TownMap& town = *_consumerManager->TownMap;
    // Wraps around at both ends. With 5 zones, a step of -1 from 0 gives (0 - 1 + 5) % 5 = 4, and
    // a step of 1 from 4 gives 10 % 5 = 0... the count is added because % keeps the sign of a
    // negative number.
    _widgetZone.Set(town.GetZoneByIndex((_widgetZone.Value()->Id + step + town.ZoneCount()) % town.ZoneCount()));
}

// A refused unlock changes nothing. After a successful one the widget turns to the build page for
// whichever zone _widgetZone then holds.
void NewConsumerTaskWidget::OnZoneUnlockRequested() {
    if (!_widgetZone.Value()->AttemptUnlock()) return;
    _consumerManager->SetNextConsumerData(_widgetZone.Value(), nullptr);
    _widgetMode = WidgetMode::AddConsumer;
    // Last, since an earlier zone with room takes the widget back.
    RebuildToggles();
}

void NewConsumerTaskWidget::OnZoneFullActionButtonClicked() {
    const TownMap& town = *_consumerManager->TownMap;
    ZoneConstructionLimits limit = _consumerManager->ConstructionPossibleData.ZoneConstructionLimits;
    // Stays null for a limit that points to no zone; the widget then shows the zone page for the
    // one it already has.
    Ref<BuildingZone> zone;
    if (limit == ZoneConstructionLimits::NextZoneUnlockedButUpgradedable) zone = town.GetNextUpgradZonePrice().Zone;
    if (limit == ZoneConstructionLimits::NextZoneLocked) zone = town.GetNextLockedZone();
    if (zone) _widgetZone.Set(zone);
    _widgetMode = WidgetMode::ManageZone;
}

void NewConsumerTaskWidget::OnWidgetModeChangeRequested(WidgetMode mode) {
    _widgetMode = mode;
    // Going back to the build page returns to the next consumer's zone, wherever the player had
    // browsed. The zone page keeps the current zone.
    if (mode == WidgetMode::AddConsumer && _consumerManager->NextConsumerData)
        _widgetZone.Set(_consumerManager->TownMap->GetZoneByIndex(_consumerManager->NextConsumerData->ZoneId));
}

void NewConsumerTaskWidget::OnZoneUpgradeRequested() {
    // The button was enabled by last frame's check, which a first click may have spent.
    Ref<BuildingZone> zone = _widgetZone.Value();
    // The next consumer's data is set again only after an upgrade that went through.
    if (zone->IsUpgradePossible() && zone->AttemptZoneUpgrade()) _consumerManager->SetNextConsumerData(zone, nullptr);
}

void NewConsumerTaskWidget::LateUpdate() {
    if (!_consumerManager) return;
    NextConsumer next = _consumerManager->NextConsumerData;
    const ConstructionPossibleData& possibility = _consumerManager->ConstructionPossibleData;
    if (next) {
        // The widget stops calling once its menu is open, even if a build is possible.
        SetCallingForAttention(possibility.IsConstructionPossible && !_menu->IsOpen());
        // For a free consumer the power ratio stands in, which also avoids dividing by a cost of
        // zero. Otherwise 50 held of 200 gives 0.25.
        float costRatio = next->Cost > 0
                              ? (GameManager::Instance()->GetResourceAmount(next->CostType) / next->Cost).ToFloat()
                              : possibility.PowerRatio;
        ShowProgress(possibility.PowerRatio, costRatio);
    }
    // Runs without a next consumer too, so the zone page stays up to date in a full town.
    if (_menu->IsOpen()) _menu->UpdateState(next, possibility, *_widgetZone.Value(), _widgetMode);
}

void NewConsumerTaskWidget::ShowProgress(float powerRatio, float costRatio) {
    auto show = [this](Slider& slider, Graphic& fill, Image& readyLight, float ratio) {
        // Only the slider is clamped; colour and light use the raw ratio. At 1.4 the slider is
        // full and the light is on, at 0.99 the light is still off.
        slider.SetValue(Clamp01(ratio));
        fill.SetColor(ratio >= 1 ? _avatarSliderPower : _avatarSliderNoPower);
        readyLight.SetActive(ratio >= 1);
    };
    show(*_primarySlider, *_avatarSliderFillImage, *_primaryReadyLight, powerRatio);
    show(*_secondarySlider, *_avatarSecondarySliderFillImage, *_secondaryReadyLight, costRatio);
}

void NewConsumerTaskWidget::SetCallingForAttention(bool isCalling) {
    for (const Ref<AnimationSequencer>& repeater : {m_glowRepeater, m_shakeRepeater}) {
        // LateUpdate calls this frame after frame, so a repeater already in the wanted state is
        // left alone; playing it anew each time would keep it at its start.
        if (isCalling == repeater->IsPlaying()) continue;
        if (isCalling) {
            repeater->Play();
        } else {
            repeater->Rewind();
        }
    }
}

} // namespace zt
