#pragma once

#include "base/Enum.h"

namespace zt {

// The key of the menu registry. Values from 1001 belong to the special locations.
ZT_ENUM(MenuType, Undefined = -2, NotApplicable = -1, MuscleManagementMenu = 0, JuiceManagementMenu, LabStaffMenu,
        LabUpgradesMenu, LabProductsMenu, TreeMenu, MusicPlayerMenu, TriviaMenu, IdleReport, MayorOffer, PrestigeMenu,
        PrestigeConfirmationMenu, ShopMenu, MessagePopup, HamburgerMenu, FortificationMenu, AddConsumerMenu,
        OverworldLocationMenu, InventoryMenu, LocationGuide, RewardGrantedMenu, GameRatingMenu, CraftingMenu,
        ManhattanGoalsMenu = 1001, ChristmasGoalsMenu = 2001, ChristmasSabotageMenu, ChristmasGrinchMenu,
        ViradizudadoEnvirometerMenu = 5001, ViradizudadoGreenFactoryMenu, ViradizudadoPollutingFactoryMenu);

// Which currencies the HUD shows while a menu is open.
ZT_ENUM(ContextualMenuType, Undefined = 0, Money, Vials, Consumers, Prestige, Nobels, NobelsAndPrestige,
        ChristmasGifts = 2003, ChristmasTamperedGifts, ChristmasCurrencies);

} // namespace zt
