/*
 * Reads template XML into a tree of TemplateNode, resolving nested templates, parameters and
 * styles on the way. An Expander serves one document with one set of parameters; for a nested
 * template or a style it makes another, one level deeper. Expand picks what an element stands for,
 * and Apply lays styles, attributes and child elements over the node in that order, so that later
 * values replace earlier ones. OpenFiles keeps the files of one parse, while the theme lasts for
 * the run. The finished nodes hold plain strings and need none of the documents.
 */
#include <algorithm>
#include <map>
#include <memory>
#include <utility>

#include <pugixml.hpp>

#include "base/Error.h"
#include "base/Strings.h"
#include "engine/PerRun.h"
#include "engine/assets/Assets.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/scene/TemplateNode.h"

namespace zt {
namespace {

// Use and ApplyStyle share this count, so a template that uses itself, or a style that names
// itself, ends in an error and not in endless recursion.
constexpr int DEEPEST_NESTING = 24;
constexpr char THEME_FILE[] = "templates/theme.xml";

using Values = std::map<std::string, std::string, std::less<>>;

class Document {
public:
    Document(std::string_view text, std::string_view source) : _source(source) {
        // Filled before the parse, since a parse error already needs Place for its line.
        for (size_t at = text.find('\n'); at != text.npos; at = text.find('\n', at + 1)) _lineEnds.push_back(at);
        // load_buffer copies the text, so the caller may pass a temporary string.
        auto result = _xml.load_buffer(text.data(), text.size());
        if (!result) throw Error(ErrorKind::Content, Place(result.offset) + ": " + result.description());
    }

    pugi::xml_node Top() const { return _xml.document_element(); }
    std::string Place(ptrdiff_t offset) const {
        // The line is the number of line ends before the offset, plus one: with ends at 2 and 5,
        // offset 3 gives 1 + 1 = 2.
        auto line = std::ranges::lower_bound(_lineEnds, static_cast<size_t>(offset)) - _lineEnds.begin() + 1;
        return fmt::format("{}:{}", _source, line);
    }

private:
    std::string _source;
    std::vector<size_t> _lineEnds;
    pugi::xml_document _xml;
};

// The files that the template being read uses, each parsed once. They go once it is read: kept for the run, the
// parsed files of every scene and template took megabytes that nothing read again.
class OpenFiles {
public:
    // Parses may nest. The newest becomes current and the destructor brings back the one before,
    // so these objects must end in the reverse order of their making.
    OpenFiles() : _outer(std::exchange(current, this)) {}
    OpenFiles(const OpenFiles&) = delete;
    ~OpenFiles() { current = _outer; }

    // Works only while an OpenFiles exists on this thread. The documents are held by pointer, so a
    // reference stays valid as more files are opened.
    static const Document& Of(const std::string& path) {
        auto& document = current->_documents[path];
        if (!document) document = std::make_unique<Document>(Assets::ReadFile(path), path);
        return *document;
    }

private:
    static inline thread_local OpenFiles* current = nullptr;
    OpenFiles* _outer;
    std::map<std::string, std::unique_ptr<Document>> _documents;
};

// The theme has its own Document, as it outlives the parse that first asks for it. Without a theme
// file the constants and styles stay empty; a repeated name or id keeps the last one.
struct Theme {
    Theme() {
        if (!Assets::FindFile(THEME_FILE)) return;
        document = std::make_unique<Document>(Assets::ReadFile(THEME_FILE), THEME_FILE);
        for (auto list : document->Top().children("constants")) {
            for (auto constant : list.attributes()) constants[constant.name()] = constant.value();
        }
        for (auto style : document->Top().children("style")) styles[style.attribute("id").value()] = style;
    }

    std::unique_ptr<Document> document;
    Values constants;
    // Handles into `document`, which must live as long as they are used.
    std::map<std::string, pugi::xml_node, std::less<>> styles;
};

// Breadth first, so the match nearest to the top wins; the top itself is not tested. The pointer
// is good until the list that holds the node, or one above it, grows.
template <class Test>
TemplateNode* FindNode(TemplateNode& top, Test matches) {
    std::vector<TemplateNode*> pending{&top};
    for (size_t i = 0; i < pending.size(); ++i) {
        for (TemplateNode& child : pending[i]->children) {
            if (matches(child)) return &child;
            pending.push_back(&child);
        }
    }
    return nullptr;
}

// "templates/kit/Row.xml" gives "Row". Without a slash, npos + 1 wraps to 0 and the path is kept
// from its start.
std::string_view Stem(std::string_view path) {
    path = path.substr(path.rfind('/') + 1);
    return path.substr(0, path.rfind('.'));
}

// The new setting goes to the end and not into the old one's place, since ObjectBuilder reads
// settings in order and the last to reach a field wins.
void Set(TemplateNode& node, TemplateNode::Setting setting) {
    std::erase_if(node.settings,
                  [&](auto& old) { return old.field == setting.field && old.component == setting.component; });
    node.settings.push_back(std::move(setting));
}

// Turns the elements of one file into nodes.
class Expander {
public:
    Expander(const Document& document, int depth) : _document(document), _depth(depth) {
        for (auto parameter : _document.Top().child("params").attributes()) {
            // Stored one by one, so a default may refer to a parameter listed before it.
            _parameters[parameter.name()] = Substitute(parameter.value(), _document.Top());
        }
    }

    TemplateNode ExpandTop(std::string_view defaultName) {
        TemplateNode top = Expand(_document.Top());
        // Asks for the attribute, since the node has a name by now in any case: its tag, or the
        // name of a nested template.
        if (!_document.Top().attribute("name")) top.name = defaultName;
        return top;
    }

private:
    TemplateNode Expand(pugi::xml_node element) {
        std::string tag = element.name();
        if (tag == "use")
            return Use(element, "templates/" + Substitute(element.attribute("template").value(), element) + ".xml");
        bool isPlain = tag == "Object" || tag == "Scene";
        // A registered component type comes before a kit template of the same name.
        if (!isPlain && !TypeRegistry::Get().Has(tag)) return Use(element, "templates/kit/" + tag + ".xml");
        TemplateNode node{.name = tag, .source = Place(element)};
        if (!isPlain) node.components.push_back(tag);
        Apply(element, node, node);
        return node;
    }

    TemplateNode Use(pugi::xml_node element, const std::string& path) {
        if (!Assets::FindFile(path))
            Fail(element, fmt::format("<{}> is no component, and there is no {}", element.name(), path));
        if (_depth > DEEPEST_NESTING) Fail(element, "templates are nested too deeply");
        Expander nested(OpenFiles::Of(path), _depth + 1);
        // A given value is resolved in the scope of the file that uses the template. It arrives
        // after the defaults were worked out: with a="1" and b="$a" as defaults, giving a="2"
        // leaves b at 1.
        for (auto& [name, value] : nested._parameters) {
            if (auto given = element.attribute(name.c_str())) value = Substitute(given.value(), element);
        }
        TemplateNode node = nested.ExpandTop(Stem(path));
        TemplateNode* slot = FindNode(node, [](TemplateNode& child) { return child.isSlot; });
        // Cleared once it is used, or a template around this one would take it for its own slot.
        if (slot) slot->isSlot = false;
        Apply(element, node, slot ? *slot : node, &nested._parameters);
        return node;
    }

    // `taken` holds the names already used up as parameters, which must not be set as fields too.
    // `parentOfChildren` differs from `node` when a nested template has a slot: attributes then go
    // to its top object and children into the slot.
    void Apply(pugi::xml_node element, TemplateNode& node, TemplateNode& parentOfChildren,
               const Values* taken = nullptr) {
        bool isStyle = std::string_view(element.name()) == "style";
        std::string styles =
            taken && taken->contains("style") ? "" : Substitute(element.attribute("style").value(), element);
        for (auto name : Split(styles, " ")) ApplyStyle(name, element, node);
        for (auto attribute : element.attributes()) {
            std::string_view name = attribute.name();
            if (name == "style" || name == "template" || (isStyle && name == "id") || (taken && taken->contains(name)))
                continue;
            ApplyAttribute(name, Substitute(attribute.value(), element), element, node);
        }
        // Added last, since adding moves the nodes that are there.
        std::vector<TemplateNode> children;
        for (auto child : element.children()) {
            std::string_view tag = child.name();
            if (child.type() != pugi::node_element) {
                ApplyAttribute("text", Substitute(Trim(child.value()), element), element, node);
            } else if (tag.starts_with("add.")) {
                AddComponent(child, node);
            } else if (tag == "set") {
                ApplyAttribute(child.attribute("field").value(), Substitute(child.text().get(), child), child, node);
            } else if (tag == "in") {
                TemplateNode& inner = NodeAt(child.attribute("at").value(), child, node);
                // "at" says where to go and is no field, so it counts as taken.
                Values own{{"at", ""}};
                Apply(child, inner, inner, &own);
            } else if (tag != "params") {
                children.push_back(Expand(child));
            }
        }
        std::ranges::move(children, std::back_inserter(parentOfChildren.children));
    }

    void ApplyStyle(std::string_view name, pugi::xml_node element, TemplateNode& node) {
        const Theme& theme = PerRun<Theme>();
        auto style = theme.styles.find(name);
        if (style == theme.styles.end()) Fail(element, fmt::format("unknown style \"{}\"", name));
        if (_depth > DEEPEST_NESTING) Fail(element, "styles are nested too deeply");
        // The style is read through the theme's document, so its settings carry the theme's lines
        // as their source, and the parameters of the template in hand are out of its reach.
        Expander(*theme.document, _depth + 1).Apply(style->second, node, node);
    }

    void ApplyAttribute(std::string_view name, std::string value, pugi::xml_node element, TemplateNode& node) {
        if (size_t dot = name.rfind('.'); dot != name.npos) {
            // "Row.Icon.color" sets color on the object at "Row.Icon". The element's own children
            // join the tree only after this, so a path does not lead to them.
            ApplyAttribute(name.substr(dot + 1), std::move(value), element, NodeAt(name.substr(0, dot), element, node));
        } else if (name == "name") {
            node.name = std::move(value);
        } else if (name == "slot") {
            node.isSlot = value == "true";
        } else {
            // A later size also replaces a side that a nested template or a style gave.
            if (name == "size") {
                // Placement lets a width win over a size, so an old width of 100 would otherwise
                // outlast a new size of 50 by 30.
                std::erase_if(node.settings, [](auto& old) {
                    return old.component == old.ANYWHERE && (old.field == "width" || old.field == "height");
                });
            }
            Set(node, {TemplateNode::Setting::ANYWHERE, std::string(name), std::move(value), Place(element)});
        }
    }

    // A component that is already there takes the new settings.
    void AddComponent(pugi::xml_node element, TemplateNode& node) {
        std::string type = std::string(element.name()).substr(4);
        if (!TypeRegistry::Get().Has(type)) Fail(element, "unknown component " + type);
        // For a type not found the index equals the count, which is just where the push puts it.
        int index = static_cast<int>(std::ranges::find(node.components, type) - node.components.begin());
        if (index == std::ssize(node.components)) node.components.push_back(type);
        for (auto attribute : element.attributes()) {
            Set(node, {index, attribute.name(), Substitute(attribute.value(), element), Place(element)});
        }
        for (auto child : element.children()) {
            if (std::string_view(child.name()) != "set") Fail(element, "an added component can only hold <set>");
            Set(node, {index, child.attribute("field").value(), Substitute(child.text().get(), child), Place(child)});
        }
    }

    TemplateNode& NodeAt(std::string_view path, pugi::xml_node element, TemplateNode& top) const {
        TemplateNode* node = &top;
        // Each name is looked for at any depth below the one before, so a path may leave out the
        // objects between.
        for (auto name : Split(path, "./")) {
            node = FindNode(*node, [&](TemplateNode& child) { return child.name == name; });
            if (!node) Fail(element, fmt::format("the nested template has no object \"{}\"", path));
        }
        return *node;
    }

    // "$name" as a whole value, or "${name}" inside one: a parameter, or else a constant of the theme.
    std::string Substitute(std::string_view value, pugi::xml_node element) const {
        // A letter must follow the sign, so "$5" stays as it is.
        if (value.size() > 1 && value[0] == '$' && std::isalpha(static_cast<unsigned char>(value[1]))) {
            return Lookup(value.substr(1), element);
        }
        // With w at 40 and h at 20, "${w} ${h}" becomes "40 20": the first name is replaced, and
        // the rest goes through the same call. The text put in is not searched again, and a "${"
        // without its "}" is left alone.
        size_t open = value.find("${"), close = value.find('}', open);
        if (close == value.npos) return std::string(value);
        return std::string(value.substr(0, open)) + Lookup(value.substr(open + 2, close - open - 2), element) +
               Substitute(value.substr(close + 1), element);
    }

    const std::string& Lookup(std::string_view name, pugi::xml_node element) const {
        const Values& constants = PerRun<Theme>().constants;
        // A parameter hides a theme constant of the same name.
        if (auto found = _parameters.find(name); found != _parameters.end()) return found->second;
        if (auto found = constants.find(name); found != constants.end()) return found->second;
        Fail(element, fmt::format("unknown parameter or constant ${}", name));
    }

    std::string Place(pugi::xml_node element) const { return _document.Place(element.offset_debug()); }

    [[noreturn]] void Fail(pugi::xml_node element, const std::string& problem) const {
        throw Error(ErrorKind::Content, Place(element) + ": " + problem);
    }

    const Document& _document;
    int _depth;
    Values _parameters;
};

} // namespace

TemplateNode ParseTemplate(std::string_view xml, std::string_view source) {
    // Must exist before the Expander runs, as Use looks up nested files in it.
    OpenFiles files;
    Document document(xml, source);
    return Expander(document, 0).ExpandTop(Stem(source));
}

TemplateNode ParseTemplateFile(const std::string& path) { return ParseTemplate(Assets::ReadFile(path), path); }

} // namespace zt
