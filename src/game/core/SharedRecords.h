#pragma once

#include "engine/Prelude.h"
#include "engine/render/Sprite.h"
#include "game/core/MenuType.h"

namespace zt {

class Light2D;
class Location;
enum class ZTResourceTypes;

struct LevelToSprite {
    void Describe(Fields& fields);

    int Level = 0;
    zt::Sprite Sprite;
};

// One resource's production over a span of time.
struct ZTResourceProgressionData {
    ZTResourceTypes ResourceType{};
    BigDouble AmountToIncrease;
};

// The highest and the lowest camera height of the plant view.
struct ViewportDimensions {
    float TopHeight = 0;
    float BottomHeight = 0;
};

struct LightSettings {
    void Describe(Fields& fields);

    Ref<Light2D> light;
    float MaxIntensity = 1;
    float MinIntensity = 0;
};

struct MenuTypeToPrefab {
    void Describe(Fields& fields);

    zt::MenuType MenuType = zt::MenuType::Undefined;
    Prefab MenuPrefab;
};

// The base of the assets that are handed to a location's injectable services.
class InjectableObjectSettings : public Asset {
protected:
    InjectableObjectSettings() = default;
};

// Marks the objects that spawn resources.
class IZTResourceSpawner {
public:
    virtual ~IZTResourceSpawner() = default;
};

class IViewport {
public:
    virtual ~IViewport() = default;
    virtual ViewportDimensions GetViewportDimensions() const = 0;

    Event<ViewportDimensions> ViewportDimensionsChanged;
};

// A component on the top object of a location's menu, told which location it serves.
class ILocationInitializable {
public:
    virtual ~ILocationInitializable() = default;
    virtual void Initialize(Location* location) = 0;
};

} // namespace zt
