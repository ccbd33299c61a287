/*
 * Holds the icons, texts and colours for boosts and stat operations in two lists, with getters
 * that pick one entry by its key. The getters return references into the lists, so changing a list
 * can leave earlier results dangling.
 */
#pragma once

#include "engine/Prelude.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Localization.h"

namespace zt {

struct Boost;
class BoostSummary;
// Declared ahead with the default int type, which is enough to hold values but not to name
// enumerators; hence the defaults {} and {-1} below.
enum class BoostAttribute;
enum class Operation;
enum class ZTResourceTypes;

ZT_ENUM(BoostValueType, Number = 0, Percent, Seconds, Minutes);

// How the boosts of one attribute, or of one resource, are shown.
struct BoostUISettings {
    void Describe(Fields& fields);

    std::string Name;
    // Starts at -1, not 0, so that an entry which leaves this key out is not found under the
    // enumerator with value 0.
    ZTResourceTypes TargetResourceType{-1};
    BoostAttribute BoostType{-1};
    zt::BoostValueType BoostValueType{};
    Sprite BigIcon;
    Sprite SmallIcon;
    Sprite NegativeBigIcon;
    Sprite NegativeSmallIcon;
    Sprite TextSpriteAsset;
    LocalizedString OneTimeBoostDescriptionShort;
    LocalizedString OneTimeBoostDescriptionLong;
};

struct StatOperationUISettings {
    void Describe(Fields& fields);

    zt::Operation Operation{};
    zt::Color Color;
};

struct StatDisplayData {
    std::string Text;
    Sprite BigIcon;
    Sprite SmallIcon;
    std::string Description;
};

// A missing key is a KeyNotFound error.
struct StatsUISettings {
    void Describe(Fields& fields);

    const BoostUISettings& GetBoostUISettings(BoostAttribute attribute) const;
    const BoostUISettings& GetBoostUISettings(const Boost& boost) const;
    const BoostUISettings& GetBoostUISettings(const BoostSummary& summary) const;
    const StatOperationUISettings& GetStatOperationSettings(Operation operation) const;

    // A search by resource covers the whole list, so two entries with the same TargetResourceType
    // make it throw even if their attributes differ.
    std::vector<BoostUISettings> BoostSettingsList;
    std::vector<StatOperationUISettings> OperationSettingsList;
};

} // namespace zt
