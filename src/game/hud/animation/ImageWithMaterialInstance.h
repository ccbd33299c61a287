#pragma once

#include "engine/Prelude.h"

namespace zt {

// An image whose material starts as a copy of another, for tweens to change.
class ImageWithMaterialInstance : public Image {
public:
    void Describe(Fields& fields) override {
        Image::Describe(fields);
        FIELDS(SourceMaterial);
    }

    void SetMaterial() { GetMaterial() = SourceMaterial; }

    Material SourceMaterial;

private:
    void Awake() override { SetMaterial(); }
};

} // namespace zt
