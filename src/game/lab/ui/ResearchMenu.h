#pragma once

#include <any>

#include "game/core/SharedRecords.h"
#include "game/economy/UpgradeEnums.h"

namespace zt {

class Invention;
class ResearchListItem;
class UIMenu;
class ZTTag;

// Lists the inventions of one kind. It is opened with the tags of the area that was tapped.
class ResearchMenu : public Component, public ILocationInitializable {
public:
    using Tags = std::vector<Ref<ZTTag>>;

    void Describe(Fields& fields) override;

    void Initialize(Location* location) override;
    InventionType GetInventionType() const { return m_inventionType; }
    // Adds the missing rows of the inventions with one of the tags; without tags, of those that have none.
    void PopulateList(const Tags& tags);
    void OrderList();

private:
    void Awake() override;
    void Start() override;
    void OnOpened(const std::any& param);
    void AddNewRows();
    bool IsVisible(const Invention& invention) const;

    Prefab m_researchListItemPrefab;
    Ref<GameObject> m_scientistListWrapper;
    InventionType m_inventionType = InventionType::Products;
    Ref<UIMenu> _menu;
    // In the order they were made.
    OrderedMap<std::string, Ref<ResearchListItem>> _listItemsByUID;
    // The first list that the menu was opened with.
    std::optional<Tags> _areaTags;
    Ref<Location> _location;
};

} // namespace zt
