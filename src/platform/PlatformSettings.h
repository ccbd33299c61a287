#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "platform/Device.h"

namespace zt {

// One row of the consent layer.
struct ConsentTopic {
    std::string TemplateId;
    std::string Name;
    std::string Purpose;

    void Describe(Fields& fields);
};

struct StoreListing {
    std::string Id;
    std::string Title;
    double Price = 0;

    void Describe(Fields& fields);
};

struct PlatformSettings : Asset {
    // A copy of the asset "PlatformSettings"; the defaults where no configuration is loaded.
    static PlatformSettings Load();
    void Describe(Fields& fields) override;

    std::vector<ConsentTopic> ConsentTopics;
    int JournalMaxBytes = 512 * 1024;

    // Absolute, or relative to the data folder.
    std::string CloudDatabasePath = "cloud.sqlite";
    std::string GameServicesAccount = "local-player";
    std::string ConnectivityAddress;

    std::vector<StoreListing> StoreListings;
    double DefaultPrice = 0.99; // of a product that is not listed
    std::string CurrencyCode = "USD";
    std::string CurrencySymbol = "$";

    float AdvertSeconds = 5;
    int AdvertValueMicros = 0;

    std::string DeviceId; // when set, stands in for the machine's own

    // For tests that describe another device.
    std::optional<DeviceDescription> Device;
    int AndroidSdkLevel = 0;
    int MediaPerformanceClass = 0;
    bool IsIPhone = false;
};

} // namespace zt
