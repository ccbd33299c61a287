/*
 * Makes the plant's classes known to the type registry in one call. It adds configuration and
 * component types, then the records that go into a save, and last the operations that can be
 * called by a text name. The names stand apart from the C++ identifiers, so the two have to be
 * kept in step by hand.
 */
#include "engine/assets/TypeRegistry.h"
#include "game/GameTypes.h"
#include "game/plant/Crank.h"
#include "game/plant/CrankEnergyManager.h"
#include "game/plant/CrankPlant.h"
#include "game/plant/CrankTurbine.h"
#include "game/plant/GlobalFuelManager.h"
#include "game/plant/LockedTurbine.h"
#include "game/plant/LockedWall.h"
#include "game/plant/MuscleArea.h"
#include "game/plant/PowerPlantSavedProperties.h"
#include "game/plant/WorkersManager.h"
#include "game/plant/WorkersManagerSavedProperties.h"
#include "game/plant/config/MusclePrototype.h"
#include "game/plant/config/MusclesConfig.h"
#include "game/plant/ui/BuyModeToggle.h"
#include "game/plant/ui/CrankEnergyMenu.h"
#include "game/plant/ui/CrankManagementMenu.h"
#include "game/plant/ui/IdleReportPopup.h"
#include "game/plant/ui/JuiceRunOutLine.h"
#include "game/plant/ui/NewFloorWelcome.h"
#include "game/plant/visuals/Gauge.h"
#include "game/plant/visuals/Gramophone.h"
#include "game/plant/visuals/IdleCounting.h"
#include "game/plant/visuals/MachineLight.h"
#include "game/plant/visuals/MuscleRig.h"
#include "game/plant/visuals/TierComponents.h"
#include "game/plant/visuals/TurbineProgressBar.h"

namespace zt {

void RegisterPlantTypes(TypeRegistry& types) {
    types.Add<PowerSourcePrototype, CrankSettings, MusclesConfig, MusclePrototype>();
    // HiredMuscle is absent because it is no component: its constructor takes the manager,
    // location, prototype and record, and just that record is registered, further down.
    types.Add<WorkersManager, GlobalFuelManager, CrankPlant, CrankEnergyManager, CrankTurbine, Crank, MuscleArea,
              LockedTurbine, LockedWall>();
    types.Add<Gauge, TurbineProgressBar, DecorationComponent, TierSprites, BrokenComponent, MachineLight, Gramophone,
              MuscleRig, AnimationEventsManager, DoroziIdleState, DoroziIdleDrinkingState>();
    types.Add<BuyModeToggle, CrankEnergyMenu, CrankManagementMenu, IdleReportPopup, JuiceRunOutLine, NewFloorWelcome>();

    // The text is independent of the class name. Renaming a class leaves it alone, while changing
    // the text would part it from data that carries the old one.
    types.AddSaved<CrankJuiceSavedProperties>("CrankJuiceSavedProperties");
    types.AddSaved<PowerSourceSavedProperties>("PowerSourceSavedProperties");
    types.AddSaved<CrankTurbineSavedProperties>("CrankTurbineSavedProperties");
    types.AddSaved<MuscleSavedProperties>("MuscleSavedProperties");
    types.AddSaved<WorkersManagerSavedProperties>("WorkersManagerSavedProperties");

    // Each entry ties a name to a member function, so a changed signature shows up when compiling,
    // but a changed name does not.
    types.Operation("OnSpinClick", &CrankTurbine::OnSpinClick);
    types.Operation("OnSpinHold", &CrankTurbine::OnSpinHold);
    // Bound through PowerSourceElement, unlike the spin operations, which belong to CrankTurbine.
    types.Operation("OnBuyClick", &PowerSourceElement::OnBuyClick);
    types.Operation("Unlock", &LockedTurbine::Unlock);
    types.Operation("OnClick", &CrankEnergyManager::OnClick);
    // Leads to the same CrankEnergyManager::OnClick as the entry above, by way of the seat's own
    // reference to the manager.
    types.Operation("OpenCrankJuiceMenu", &MuscleArea::OpenCrankJuiceMenu);
    types.Operation("TurnOn", &MachineLight::TurnOn);
    types.Operation("TurnOff", &MachineLight::TurnOff);
    types.Operation("OpenMenu", &Gramophone::OpenMenu);
    types.Operation("OnIdleAnimationEnd", &AnimationEventsManager::OnIdleAnimationEnd);
    types.Operation("BuyBottles", &CrankEnergyMenu::BuyBottles);
    types.Operation("HireMuscle", &CrankManagementMenu::HireMuscle);
    types.Operation("UpgradeMuscle", &CrankManagementMenu::UpgradeMuscle);
    types.Operation("CloseWithoutAds", &IdleReportPopup::CloseWithoutAds);
}

} // namespace zt
