#pragma once

#include "engine/Prelude.h"
#include "game/core/MenuType.h"

namespace zt {

class AutoVialCollector;
class LabArea;
class LabManager;
class LabPowerController;
class Location;
class ScientistArea;
class VialCollector;
enum class FastForwardType;
struct LabProgressionData;
struct LabSavedProperties;

// The root of a location's laboratory: it wires the pieces to the location, makes the menus, and loads and saves.
class Lab : public Component {
public:
    void Describe(Fields& fields) override;

    void Initialize(Location* location);
    // None leaves the laboratory empty.
    void Load(const std::shared_ptr<LabSavedProperties>& saved);
    // The same record each time, brought up to date.
    std::shared_ptr<LabSavedProperties> GetSavedProperties();

    // The research of an absence or a fast-forward; it changes nothing.
    LabProgressionData GetPotentialIdleProgression(TimeSpan gameTimeSpan, FastForwardType fastForwardType) const;

    void OnManagementClick();

    // The camera's lowest height in the laboratory view.
    float MaximumBottom = 0;
    Ref<zt::LabManager> LabManager;
    Ref<zt::VialCollector> VialCollector;
    Ref<zt::AutoVialCollector> AutoVialCollector;
    Ref<zt::LabPowerController> LabPowerController;

private:
    void Awake() override;
    void OnDestroy() override;
    void CreateMenus();
    void SetVarnockMorvikFightGO();

    Ref<GameObject> _varnockMorvikFightGO;
    OrderedMap<std::string, Ref<ScientistArea>> _scientistAreas;
    std::vector<Ref<LabArea>> _labAreas;
    OrderedMap<MenuType, Ref<GameObject>> _objectsToDestroy;
    Ref<Location> _location;
    std::shared_ptr<LabSavedProperties> _savedProperties;
};

} // namespace zt
