/*
 * Names the configuration fields for the asset system, and gives each caller of Load its own copy,
 * so that changing it leaves the loaded asset as it was.
 */
#include "platform/PlatformSettings.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Fields.h"

namespace zt {

void ConsentTopic::Describe(Fields& fields) { FIELDS(TemplateId, Name, Purpose); }

void StoreListing::Describe(Fields& fields) { FIELDS(Id, Title, Price); }

PlatformSettings PlatformSettings::Load() {
    // An asset of another type casts to null, just as a null result does, and either one gives the
    // defaults.
    auto* asset = dynamic_cast<PlatformSettings*>(Assets::Find("PlatformSettings"));
    return asset ? *asset : PlatformSettings();
}

// Device, AndroidSdkLevel, MediaPerformanceClass and IsIPhone are not listed, so they are set from
// code.
void PlatformSettings::Describe(Fields& fields) {
    FIELDS(ConsentTopics, JournalMaxBytes, CloudDatabasePath, GameServicesAccount, ConnectivityAddress, StoreListings,
           DefaultPrice, CurrencyCode, CurrencySymbol, AdvertSeconds, AdvertValueMicros, DeviceId);
}

} // namespace zt
