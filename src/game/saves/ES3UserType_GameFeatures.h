#pragma once

#include "engine/Prelude.h"

namespace zt {

class GameFeatures;

// How a saved record holds the feature-flag asset: as an object without members. The flags travel only under their own
// root key, so reading one never touches the asset.
struct ES3UserType_GameFeatures {
    void Write(const Writer& writer) const { writer.BeginObject(); }
    void Read(const Reader&) {}

    Ref<GameFeatures> Asset;
};

using ES3UserType_GameFeaturesArray = std::vector<ES3UserType_GameFeatures>;

} // namespace zt
