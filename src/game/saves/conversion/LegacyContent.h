#pragma once

// The content that older saves name.
namespace zt::LegacyContent {

inline constexpr int MAIN_LOCATION = 0;
inline constexpr int CHRISTMAS_LOCATION = 1;

// Since 0.5.10, prestige is unlocked by an ability of its own, and the older ability has a single level.
inline constexpr char PRESTIGE_ABILITY[] = "4995c821ef0a8a94fa0b6f44200e55a6";
inline constexpr char SHORTENED_ABILITY[] = "61b4afc731968cd4ca95e59fe969be2e";

// A premium unlockable that became inventory items in 0.7.
struct SkinPack {
    static constexpr int WORKER_SKINS = 6;

    const char* UnlockableUID;
    const char* WorkerSkinUID;
    const char* SingleSkinUID;
    const char* Label;
};

inline constexpr SkinPack SKIN_PACKS[] = {
    {"eb363db84c500b343a5115ed7fde3e4c", "8086b25b792305a40aded7de9b319ab9", "c0b77c9260b799649bb0af71ba9b7794",
     "DesertSkins"},
    {"7b5d0f58f5478fa40b50ff8646da405e", "0b1d26abd3374fb4e92638ed420c2b39", "c54d4d63367d55d40b75fa82c94d1ff3",
     "CostaSkins"},
};

} // namespace zt::LegacyContent
