#pragma once

#include <string>

#include "base/Object.h"
#include "engine/assets/Record.h"

namespace zt {

// A piece of configuration: read once from assets/config, shared, and alive for the whole run.
class Asset : public Object, public Record {
public:
    // Empty for an asset that is written in place inside another.
    const std::string& AssetId() const { return _assetId; }
    void SetAssetId(std::string id) { _assetId = std::move(id); }

    // Called when this asset and all that were loaded with it have been read.
    virtual void OnLoaded() {}

private:
    std::string _assetId;
};

} // namespace zt
