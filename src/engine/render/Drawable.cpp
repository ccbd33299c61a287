#include "engine/render/Drawable.h"

#include "base/Algorithms.h"
#include "base/FastCast.h"
#include "engine/assets/Fields.h"
#include "engine/scene/Scenes.h"

namespace zt {
namespace {

// A drawable, or the members of a group.
struct Entry {
    std::pair<SortingLayer, int> key;
    Drawable* drawable = nullptr;
    std::vector<Entry> members;
};

void Collect(const GameObject& object, std::vector<Entry>& world, std::vector<Entry>& overlays) {
    if (!object.IsActiveSelf() || object.IsDoomed()) return;
    std::vector<Entry>* list = &world;
    size_t firstOwn = world.size();
    SortingGroup* group = nullptr;
    for (const auto& component : object.RawComponents()) {
        if (!component->IsEnabled()) continue;
        if (auto* drawable = FastCast<Drawable>(component.get())) {
            bool overlay = drawable->IsOverlay();
            (overlay ? overlays : world)
                .push_back({{overlay ? SortingLayer::UI : drawable->sortingLayer, drawable->order}, drawable});
        } else if (!group) {
            group = FastCast<SortingGroup>(component.get());
        }
    }
    if (group) {
        std::vector<Entry> members(world.begin() + firstOwn, world.end());
        world.resize(firstOwn);
        list = &world.emplace_back(Entry{{group->sortingLayer, group->order}, nullptr, std::move(members)}).members;
    }
    for (const auto& child : object.RawChildren()) Collect(*child, *list, overlays);
}

void Flatten(std::vector<Entry>& entries, std::vector<Drawable*>& drawables) {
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

std::vector<Drawable*> DrawablesInOrder() {
    std::vector<Entry> world, overlays;
    Collect(Scenes::Root(), world, overlays);
    std::vector<Drawable*> drawables;
    Flatten(world, drawables);
    Flatten(overlays, drawables);
    return drawables;
}

} // namespace zt
