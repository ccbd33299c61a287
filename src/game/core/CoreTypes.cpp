/*
 * Registers the core components, saved data, enum and named operations with the type registry.
 * RegisterCoreTypes is the entry point: it adds the types first, then the operations, with those
 * of the features and the menus grouped in two helpers. Each operation pairs a text name with a
 * method or a small function.
 */
#include "engine/assets/TypeRegistry.h"
#include "game/GameTypes.h"
#include "game/core/Analytics.h"
#include "game/core/CollisionTriggerHelper.h"
#include "game/core/DebugITierComponent.h"
#include "game/core/DynamicEnumSelector.h"
#include "game/core/FacebookService.h"
#include "game/core/GameClock.h"
#include "game/core/GameFeatures.h"
#include "game/core/LocalizationService.h"
#include "game/core/NetworkService.h"
#include "game/core/ServicesBootstrapper.h"
#include "game/core/ZTTag.h"
#include "game/core/config/SupportSettings.h"
#include "game/core/config/UISettings.h"
#include "game/core/ui/FocusArea.h"
#include "game/core/ui/MainCanvas.h"
#include "game/core/ui/MessagePromptPopup.h"
#include "game/core/ui/SplashScreen.h"
#include "game/core/ui/TermsAndPrivacyPopup.h"
#include "game/core/ui/UIManager.h"
#include "game/core/ui/UIMenuHelper.h"
#include "game/core/ui/UIMenuToggle.h"
#include "game/core/ui/UITab.h"

namespace zt {
namespace {

// The names are plain strings, so renaming a method in code leaves its registered name as it was.
// Whatever looks an operation up by name depends on that text.
void RegisterFeatureOperations(TypeRegistry& types) {
    types.Operation("UnlockCrankMuscle", &GameFeatures::UnlockCrankMuscle);
    types.Operation("UnlockCrankJuice", &GameFeatures::UnlockCrankJuice);
    types.Operation("UnlockLab", &GameFeatures::UnlockLab);
    types.Operation("UnlockAddNewConsumers", &GameFeatures::UnlockAddNewConsumers);
    types.Operation("UnlockLabUpgrades", &GameFeatures::UnlockLabUpgrades);
    types.Operation("UnlockCrankJuiceCapacityExtension", &GameFeatures::UnlockCrankJuiceCapacityExtension);
    types.Operation("UnlockMayor", &GameFeatures::UnlockMayor);
    types.Operation("UnlockPrestige", &GameFeatures::UnlockPrestige);
    types.Operation("UnlockHasUnlockedAbilitiesTree", &GameFeatures::UnlockHasUnlockedAbilitiesTree);
}

void RegisterMenuOperations(TypeRegistry& types) {
    // "OpenMenu" is registered twice, here for UIMenu and below for UIMenuHelper, so the name
    // alone doesn't tell which class is meant. The wrapper calls OpenMenu without arguments and
    // discards any result.
    types.Operation<UIMenu>("OpenMenu", [](UIMenu& menu) { menu.OpenMenu(); });
    // The second template argument declares that this operation takes an int, which is handed on
    // as the index.
    types.Operation<UIMenu, int>("SetHeightByIndex", [](UIMenu& menu, int index) { menu.SetHeightByIndex(index); });
    types.Operation("CloseMenu", &UIMenu::CloseMenu);
    types.Operation("ToggleMenu", &UIMenu::ToggleMenu);
    types.Operation("ToggleSize", &UIMenu::ToggleSize);
    types.Operation("OnCloseAnimationComplete", &UIMenu::OnCloseAnimationComplete);
    types.Operation("OpenMenu", &UIMenuHelper::OpenMenu);
    types.Operation("CloseCurrentlyOpenMenu", &UIManager::CloseCurrentlyOpenMenu);
    types.Operation("OnFocusAreaClicked", &UIManager::OnFocusAreaClicked);
    types.Operation("OnAccept", &TermsAndPrivacyPopup::OnAccept);
}

} // namespace

void RegisterCoreTypes(TypeRegistry& types) {
    types.Add<GameFeatures, SupportSettings, UISettings, ZTTag>();
    types.Add<Analytics, FacebookService, GameClock, LocalizationService, NetworkService, ServicesBootstrapper,
              SplashScreen>();
    types.Add<FocusArea, MainCanvas, MessagePromptPopup, TermsAndPrivacyPopup, UIManager, UIMenu, UIMenuHelper,
              UIMenuToggle, UITab>();
    types.Add<CollisionTriggerHelper, DebugITierComponent, DynamicEnumSelector>();
    // The saved name is passed as text, separately from the type, so renaming the struct doesn't
    // change it. Keep its spelling, or the registered name no longer matches what was used before.
    types.AddSaved<GameFeaturesSavedProperites>("GameFeaturesSavedProperites");
    types.AddEnum<MenuType>();

    RegisterFeatureOperations(types);
    RegisterMenuOperations(types);
    types.Operation("MoveToMorning", &GameClock::MoveToMorning);
    types.Operation("IncreaseTier", &DebugITierComponent::IncreaseTier);
    types.Operation("ResetTier", &DebugITierComponent::ResetTier);
    types.Operation("OpenTerms", &SupportSettings::OpenTerms);
    types.Operation("OpenPrivacy", &SupportSettings::OpenPrivacy);
}

} // namespace zt
