/*
 * Lists the scene's drawables in the order to paint them. When the kept list is out of date,
 * Collect walks the object tree into nested entries, one level for each sorting group, and Flatten
 * sorts each level and writes it out. Overlays are gathered apart and follow everything in the
 * world.
 */
#include "engine/render/Drawable.h"

#include "base/Algorithms.h"
#include "base/FastCast.h"
#include "engine/PerRun.h"
#include "engine/assets/Fields.h"
#include "engine/scene/Scenes.h"

namespace zt {
namespace {

// A drawable, or the members of a group.
struct Entry {
    // Compared by layer first, then by order within the layer.
    std::pair<SortingLayer, int> key;
    Drawable* drawable = nullptr;
    std::vector<Entry> members;
};

// A layer and an order that the sort read, with what they held then.
struct Key {
    const SortingLayer* layer;
    const int* order;
    std::pair<SortingLayer, int> was;

    template <class T>
    explicit Key(const T& sorted) : layer(&sorted.sortingLayer), order(&sorted.order), was{*layer, *order} {}
    bool Holds() const { return *layer == was.first && *order == was.second; }
};

// Walking the whole tree for its drawables cost more each frame than drawing what changed, so the order is kept until
// the tree changes or a drawable or group takes another layer or order.
struct DrawOrder {
    bool walked = false;
    uint64_t treeVersion = 0;
    std::vector<Key> keys;
    std::vector<Drawable*> drawables;

    bool IsCurrent() const {
        // The order of the tests matters: the keys point into components, so they are read only
        // once the tree is known to be unchanged.
        return walked && treeVersion == GameObject::TreeVersion() && std::ranges::all_of(keys, &Key::Holds);
    }
};

void Collect(const GameObject& object, std::vector<Entry>& world, std::vector<Entry>& overlays,
             std::vector<Key>& keys) {
    // Returning here leaves out the children too.
    if (!object.IsActiveSelf() || object.IsDoomed()) return;
    std::vector<Entry>* list = &world;
    // Marks where this object's own drawables begin, since its group may come after them in the
    // component list. If the list held 3 entries and the object added 2, those 2 move into the
    // group's entry, which becomes the fourth.
    size_t firstOwn = world.size();
    SortingGroup* group = nullptr;
    for (const auto& component : object.RawComponents()) {
        if (!component->IsEnabled()) continue;
        if (auto* drawable = FastCast<Drawable>(component.get())) {
            keys.emplace_back(*drawable);
            // An overlay sorts by its order alone, as its layer is replaced by UI, and it stays
            // out of any group around it.
            bool overlay = drawable->IsOverlay();
            (overlay ? overlays : world)
                .push_back({{overlay ? SortingLayer::UI : drawable->sortingLayer, drawable->order}, drawable});
        } else if (!group) {
            group = FastCast<SortingGroup>(component.get());
        }
    }
    if (group) {
        keys.emplace_back(*group);
        std::vector<Entry> members(world.begin() + firstOwn, world.end());
        world.resize(firstOwn);
        // Children now add to the group's members. The pointer stays valid because nothing is
        // added to the outer list during their walk.
        list = &world.emplace_back(Entry{{group->sortingLayer, group->order}, nullptr, std::move(members)}).members;
    }
    for (const auto& child : object.RawChildren()) Collect(*child, *list, overlays, keys);
}

void Flatten(std::vector<Entry>& entries, std::vector<Drawable*>& drawables) {
    // Stability settles ties: with equal keys, a parent's drawable stays before its children's,
    // and an earlier sibling's before a later one's. A group takes part as one entry, so nothing
    // outside can sort between its members.
    StableSortBy(entries, &Entry::key);
    for (Entry& entry : entries) {
        if (entry.drawable) {
            drawables.push_back(entry.drawable);
        } else {
            Flatten(entry.members, drawables);
        }
    }
}

} // namespace

void Drawable::Describe(Fields& fields) { FIELDS(sortingLayer, order); }
void SortingGroup::Describe(Fields& fields) { FIELDS(sortingLayer, order); }

const std::vector<Drawable*>& DrawablesInOrder() {
    DrawOrder& order = PerRun<DrawOrder>();
    if (order.IsCurrent()) return order.drawables;
    std::vector<Entry> world, overlays;
    order.keys.clear();
    Collect(Scenes::Root(), world, overlays, order.keys);
    order.drawables.clear();
    Flatten(world, order.drawables);
    Flatten(overlays, order.drawables);
    order.walked = true;
    order.treeVersion = GameObject::TreeVersion();
    return order.drawables;
}

} // namespace zt
