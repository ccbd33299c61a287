/*
 * Checks the game's configuration for content that a player could not obtain, reach or spend.
 * SetUp parses the JSON files under config into _files, and Collect then indexes the assets in
 * them by $id, with the type they have or inherit. The tests pick assets by type from that index,
 * or walk the raw documents with a recursive lambda when the wanted keys can sit at any depth.
 * Since the text is judged as written, a key set on a list is not seen in the body of its members
 * unless a walk hands it down.
 */
#include <functional>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/assets/Json.h"
#include "game/GameTypes.h"
#include "support/EngineTest.h"

namespace zt {
namespace {

// An asset as written in a configuration file, with the type that it has or inherits from its list.
struct Definition {
    std::string type;
    // Points into a document held by _files, so it is valid only while that vector neither grows
    // nor changes. IsNamedElsewhere also compares this address to recognise the asset's own body.
    const Json* body = nullptr;
};

// Every configuration file, read as plain JSON so that content can be judged by where it is named.
class ObtainableContentTest : public EngineTest {
protected:
    ObtainableContentTest() {
        _options.registerTypes = RegisterGameTypes;
        _options.loadConfiguration = true;
    }

    // StartEngine comes first because the files are listed and read through Assets.
    void SetUp() override {
        StartEngine();
        for (const std::string& path : Assets::ListFiles("config", ".json")) {
            _files.push_back(ParseJson(Assets::ReadFile(path)));
        }
        // A second loop, because a push_back may move the documents and leave the pointers to
        // top-level assets dangling. Collect may run only once _files has its final size.
        for (const Json& file : _files) Collect(file, "");
    }

    // Takes the type by value, so a $type met here reaches the nodes below but not the siblings.
    // In {"$type": "A", "$items": [{"$id": "x"}, {"$type": "B", "$id": "y"}]} x is stored as A and
    // y as B. Nothing but the type is handed down.
    void Collect(const Json& node, std::string type) {
        if (node.is_array()) {
            for (const Json& child : node) Collect(child, type);
            return;
        }
        if (!node.is_object()) return;
        if (node.contains("$type")) type = node["$type"].get<std::string>();
        // An id that occurs twice keeps the definition that was met last.
        if (node.contains("$id")) _definitions[node["$id"].get<std::string>()] = {type, &node};
        for (const auto& [key, child] : node.items()) Collect(child, type);
    }

    // Compares type names exactly, and returns the ids in ascending order because the map is
    // sorted. A type that no asset has gives an empty list, so a loop over the result then checks
    // nothing.
    std::vector<std::string> OfType(std::initializer_list<std::string_view> types) const {
        std::vector<std::string> ids;
        for (const auto& [id, definition] : _definitions) {
            if (Contains(types, definition.type)) ids.push_back(id);
        }
        return ids;
    }

    // Whether some asset other than the named one names it, outside the keys given.
    bool IsNamedElsewhere(const std::string& id, std::initializer_list<std::string_view> ignoredKeys) const {
        // at() throws for an unknown id, so the id must come from _definitions.
        const Json* own = _definitions.at(id).body;
        std::function<bool(const Json&)> search = [&](const Json& node) {
            // Compares addresses and not contents, so the asset's own body is skipped with
            // everything nested in it, while an equal object elsewhere is still searched.
            if (&node == own) return false;
            // Only values are compared, and only as whole strings: an id within a longer text, or
            // used as a key, does not count.
            if (node.is_string()) return node.get<std::string>() == id;
            if (node.is_array()) return AnyOf(node, search);
            if (!node.is_object()) return false;
            for (const auto& [key, child] : node.items()) {
                // An ignored key cuts off its whole subtree, at whatever depth it occurs. An item
                // found only below IngredientsArray is therefore reported as not named.
                if (!Contains(ignoredKeys, key) && search(child)) return true;
            }
            return false;
        };
        return AnyOf(_files, search);
    }

    std::vector<Json> _files;
    std::map<std::string, Definition> _definitions;
};

TEST_F(ObtainableContentTest, EveryItemAndRecipeCanBeHad) {
    auto items = OfType({"InventoryItemPrototype"});
    // Guards against passing without a single check, should the type name stop matching.
    ASSERT_FALSE(items.empty());
    for (const std::string& item : items) {
        // Being an ingredient is no way to get one.
        EXPECT_TRUE(IsNamedElsewhere(item, {"IngredientsArray", "RequiredItemsAndAmounts"})) << item;
    }
    for (const std::string& recipe : OfType({"CraftingRecipe"})) {
        const Json& body = *_definitions.at(recipe).body;
        // No key is ignored here, so a mention under any key of another asset is enough. A recipe
        // without StartsUnlocked counts as locked.
        EXPECT_TRUE(body.value("StartsUnlocked", false) || IsNamedElsewhere(recipe, {})) << recipe;
    }
}

TEST_F(ObtainableContentTest, EveryTrackIsIncludedSoldOrUnlocked) {
    for (const std::string& track : OfType({"MusicTrackAsset"})) {
        const Json& body = *_definitions.at(track).body;
        // contains() must come first, since operator[] on a const object requires the key to
        // exist. An empty list unlocks nothing and counts as absent.
        bool unlocked = body.contains("UnlockingAssets") && !body["UnlockingAssets"].empty();
        EXPECT_TRUE(body.value("IncludedInBeginning", false) || body.value("Cost", 0.0) > 0 || unlocked) << track;
    }
}

TEST_F(ObtainableContentTest, EveryInventionIsSoldInALocation) {
    auto locations = OfType({"LocationAsset"});
    // Chooses assets by the key they carry and not by their type, so inventions of different types
    // are covered together.
    for (const auto& [id, definition] : _definitions) {
        if (!definition.body->contains("InventionSettingsByLocations")) continue;
        const Json& settings = (*definition.body)["InventionSettingsByLocations"];
        // One entry that names a known LocationAsset is enough. An id that belongs to no such
        // asset does not count, so a misspelt location fails here.
        EXPECT_TRUE(AnyOf(settings, [&](const Json& entry) {
            return entry.contains("LocationAsset") && Contains(locations, entry["LocationAsset"].get<std::string>());
        })) << id;
    }
}

TEST_F(ObtainableContentTest, EveryTreeNodeGrowsFromARoot) {
    // Maps a parent's id to the ids of its children. Links are written on either side, as Parents
    // on the child or as ChildrenConnections on the parent, and both kinds end up here in the same
    // direction.
    std::map<std::string, std::vector<std::string>> children;
    std::vector<std::string> reached;
    for (const std::string& scheme : OfType({"TreeScheme"})) {
        for (const Json& root : (*_definitions.at(scheme).body)["RootNodes"]) reached.push_back(root);
    }
    auto nodes = OfType({"AbilityPrototype", "TreeMilestonePrototype"});
    ASSERT_FALSE(nodes.empty());
    for (const std::string& node : nodes) {
        const Json& body = *_definitions.at(node).body;
        for (const Json& parent : body.value("Parents", Json::array())) children[parent].push_back(node);
        for (const Json& link : body.value("ChildrenConnections", Json::array())) {
            children[node].push_back(link["ConnectedTo"]);
        }
    }
    // A breadth-first search with reached as both queue and result. It runs by index because
    // push_back may invalidate iterators, and the Contains check makes it end even when links form
    // a circle. With root a, b naming a as its parent, and b connected to c, reached grows from a
    // to a, b and then a, b, c.
    for (size_t i = 0; i < reached.size(); ++i) {
        for (const std::string& child : children[reached[i]]) {
            if (!Contains(reached, child)) reached.push_back(child);
        }
    }
    for (const std::string& node : nodes) EXPECT_TRUE(Contains(reached, node)) << node;
}

// A currency that something pays out must buy something, or be a score that a reward tree climbs. A price in a
// currency that only counts would take nothing, so one with a price must be spent.
TEST_F(ObtainableContentTest, EveryCurrencyPaidOutIsWorthSomething) {
    std::vector<std::string> paidOut, priced, climbed;
    // Gathers the three lists in one pass. The type is handed down as in Collect, so a member of a
    // typed list is judged by the type of its list.
    std::function<void(const Json&, std::string)> walk = [&](const Json& node, std::string type) {
        if (node.is_object()) {
            type = node.value("$type", type);
            if (node.contains("CostType") && node.contains("CostAmount")) priced.push_back(node["CostType"]);
            // A ZTResource states its own name under ResourceType. Without this exclusion a
            // currency would count as climbed just by being defined, and the check below could not
            // fail.
            if (type != "ZTResource" && node.contains("ResourceType")) climbed.push_back(node["ResourceType"]);
            if (node.contains("_rewardUISettings")) {
                for (const Json& entry : node["_rewardUISettings"]) paidOut.push_back(entry["RewardType"]);
            }
        }
        // Iterating over an object gives its values, so one loop serves both arrays and objects.
        if (node.is_structured()) {
            for (const Json& child : node) walk(child, type);
        }
    };
    for (const Json& file : _files) walk(file, "");
    int checked = 0;
    for (const std::string& resource : OfType({"ZTResource"})) {
        const Json& body = *_definitions.at(resource).body;
        std::string type = body["ResourceType"];
        // Currencies that are not paid out are left alone, and so are not counted in checked.
        if (!Contains(paidOut, type)) continue;
        ++checked;
        EXPECT_TRUE(Contains(priced, type) || Contains(climbed, type)) << type << " buys nothing";
        if (Contains(priced, type)) EXPECT_FALSE(body.value("IsCumulativeOnlyCurrency", false)) << type;
    }
    // Demands at least four checked currencies, so the test cannot pass because the names in the
    // two places no longer match.
    EXPECT_GT(checked, 3);
}

// What a factory makes must be worth making: a price somewhere, a building's cost among them, or a tree's score.
TEST_F(ObtainableContentTest, EveryFactoryProductIsSpent) {
    std::vector<std::string> made, spent;
    std::function<void(const Json&, std::string)> walk = [&](const Json& node, std::string type) {
        if (node.is_object()) {
            type = node.value("$type", type);
            if (node.contains("TargetResource")) made.push_back(node["TargetResource"]);
            if (node.contains("CostType") && node.contains("CostAmount")) spent.push_back(node["CostType"]);
            // A growing cost is known by this pair of keys, and one that names no resource is in
            // Cash: {"BaseCost": 100, "CostPower": 1.5} makes Cash count as spent.
            if (node.contains("CostPower") && node.contains("BaseCost"))
                spent.push_back(node.value("ResourceType", "Cash"));
            // Restricted to milestones, as a ResourceType on other assets, such as the definition
            // of the resource itself, is no use for the product.
            if (type == "TreeMilestonePrototype" && node.contains("ResourceType"))
                spent.push_back(node["ResourceType"]);
        }
        if (node.is_structured()) {
            for (const Json& child : node) walk(child, type);
        }
    };
    for (const Json& file : _files) walk(file, "");
    ASSERT_FALSE(made.empty());
    for (const std::string& product : made) EXPECT_TRUE(Contains(spent, product)) << product << " is never spent";
}

// A node below zero is reached only by a score that something lowers: a building whose boost takes from it.
TEST_F(ObtainableContentTest, EveryNegativeTreeNodeHasAScoreThatFalls) {
    std::vector<std::string> falling;
    std::function<void(const Json&)> findFalling = [&](const Json& node) {
        // A missing BaseFloatAmount reads as 0 and does not count as a fall.
        if (node.is_object() && node.contains("BoostedResourceTarget") && node.value("BaseFloatAmount", 0.0) < 0) {
            falling.push_back(node["BoostedResourceTarget"]);
        }
        if (node.is_structured()) {
            for (const Json& child : node) findFalling(child);
        }
    };
    // The members of a list take its resource unless they name their own.
    std::function<void(const Json&, std::string)> check = [&](const Json& node, std::string resource) {
        if (node.is_object()) {
            resource = node.value("ResourceType", resource);
            if (node.value("InitialCost", 0.0) < 0) {
                EXPECT_TRUE(Contains(falling, resource))
                    << node.value("$id", "") << " needs " << resource << " to fall";
            }
        }
        if (node.is_structured()) {
            for (const Json& child : node) check(child, resource);
        }
    };
    // Needs a full pass over the files before the check, because the building that lowers a score
    // may be defined in a later file than the node.
    for (const Json& file : _files) findFalling(file);
    ASSERT_FALSE(falling.empty());
    for (const Json& file : _files) check(file, "");
}

} // namespace
} // namespace zt
