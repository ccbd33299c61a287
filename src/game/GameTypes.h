#pragma once

namespace zt {

class TypeRegistry;

inline constexpr char FIRST_SCENE[] = "Splash";

// Everything that the game's content and saves may name.
void RegisterGameTypes(TypeRegistry& types);

// Each is defined in its subsystem's folder, in the file named after it.
void RegisterCoreTypes(TypeRegistry& types);
void RegisterEconomyTypes(TypeRegistry& types);
void RegisterPlantTypes(TypeRegistry& types);
void RegisterCityTypes(TypeRegistry& types);
void RegisterLabTypes(TypeRegistry& types);
void RegisterProgressionTypes(TypeRegistry& types);
void RegisterInventoryTypes(TypeRegistry& types);
void RegisterWorldTypes(TypeRegistry& types);
void RegisterSavesTypes(TypeRegistry& types);
void RegisterHudTypes(TypeRegistry& types);
void RegisterShopTypes(TypeRegistry& types);

} // namespace zt
