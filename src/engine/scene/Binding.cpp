/*
 * Finds scene objects by name or path and turns a written list of calls into event subscriptions.
 * BindOperations splits the list, parses each call and looks for its target, and then takes one of
 * three ways: a component type is looked up whenever the event fires, an argument left out is
 * filled from the event's number, and any other call is prepared once with its written argument. A
 * call whose target or operation cannot be found throws while binding, except that a type with no
 * component in the scenes throws only when called.
 */
#include "engine/scene/Binding.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "base/Strings.h"
#include "engine/assets/Assets.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/scene/Scenes.h"

namespace zt {
namespace {

Record* FittingPart(GameObject& object, const TargetTest& fits) {
    if (fits(&object)) return &object;
    for (auto& component : object.RawComponents()) {
        if (fits(component.get())) return component.get();
    }
    return nullptr;
}

// At the object itself, if the path begins with its name.
Record* FindAt(GameObject& object, std::string_view path, const TargetTest& fits) {
    if (object.Name() == path) return FittingPart(object, fits);
    size_t slash = path.find('/');
    if (slash == path.npos || object.Name() != path.substr(0, slash)) return nullptr;
    // The rest may lie at any depth below, so "A/B" also finds a B deeper than A's children.
    return FindBelow(object, path.substr(slash + 1), fits);
}

// Holds views into the text being bound, so a callback that may outlive the text must copy what it
// needs.
struct Call {
    std::string_view target;
    std::string_view operation;
    std::string_view argument;
    bool hasBrackets = false;
};

Call ParseCall(std::string_view text) {
    Call call;
    // The brackets come off first, so that a dot in the argument is not taken for the one before
    // the operation.
    if (size_t open = text.find('('); open != text.npos) {
        if (!text.ends_with(')')) throw Error("a closing bracket is missing");
        call.argument = text.substr(open + 1, text.size() - open - 2);
        call.hasBrackets = true;
        text = text.substr(0, open);
    }
    size_t dot = text.rfind('.');
    call.target = dot == text.npos ? ".." : text.substr(0, dot);
    // Without a dot, npos + 1 wraps to 0 and the whole text is the operation.
    call.operation = text.substr(dot + 1);
    return call;
}

// Splits at the semicolons outside brackets, so that an argument can be a sentence.
std::vector<std::string_view> SplitCalls(std::string_view text) {
    std::vector<std::string_view> calls;
    int depth = 0;
    // Runs one past the end to take the last call. "A.Say(Hi; you); B.Stop" gives two calls, since
    // the depth is 1 at the first semicolon.
    for (size_t start = 0, i = 0; i <= text.size(); ++i) {
        if (i < text.size()) depth += (text[i] == '(') - (text[i] == ')');
        if (i < text.size() && (text[i] != ';' || depth > 0)) continue;
        if (auto call = Trim(text.substr(start, i - start)); !call.empty()) calls.push_back(call);
        start = i + 1;
    }
    return calls;
}

std::function<void(Record&)> Prepare(const Call& call, Record* target, const ReadContext& context) {
    auto* operation = target ? TypeRegistry::Get().FindOperation(call.operation, target) : nullptr;
    if (!operation) throw Error(fmt::format("nothing at \"{}\" has the operation {}", call.target, call.operation));
    return operation->prepare(Reader(Json(call.argument), context, call.operation));
}

// The event's number is read as if it were written in brackets, so that it converts as a written one would.
bool ForwardNumbers(const Call& call, Record* target, const NumberSource& numbers) {
    auto* operation = target ? TypeRegistry::Get().FindOperation(call.operation, target) : nullptr;
    // False also when there is no such operation; Prepare then reports it.
    if (call.hasBrackets || !numbers || !operation || !operation->takesArgument) return false;
    numbers(dynamic_cast<Object*>(target), [operation, target, name = std::string(call.operation)](double value) {
        ReadContext context{"the event's number"};
        // Whole numbers become integers, so 3.0 is read as 3. The bound keeps the cast exact and
        // leaves out infinity.
        bool whole = value == std::trunc(value) && std::abs(value) < 0x1p53;
        Json json = whole ? Json(static_cast<int64_t>(value)) : Json(value);
        operation->prepare(Reader(json, context, name))(*target);
    });
    return true;
}

void BindToType(EventBase& event, const Call& call, const ReadContext& context) {
    // The sample only supplies the type and the operation, and is gone when the event fires. The
    // type information that the callback points to lasts as long as the program.
    std::unique_ptr<Record> sample = TypeRegistry::Get().Create(call.target.substr(1));
    Record& record = *sample;
    event.SubscribePlain(&Scenes::Root(), [run = Prepare(call, &record, context), type = &typeid(record)] {
        for (Component* component : Scenes::Root().ComponentsBelow(Search::ActiveOnly)) {
            // Only the exact type matches, not one derived from it, and only the first such
            // component is called.
            if (typeid(*component) == *type) return run(*component);
        }
        throw Error(ErrorKind::NullReference, "There is no " + ClassName(*type) + " in the loaded scenes");
    });
}

} // namespace

Record* FindBelow(const GameObject& top, std::string_view path, const TargetTest& fits) {
    // Level by level, so that a name inside a nested widget never hides a shallower one.
    std::vector<const GameObject*> pending{&top};
    // Goes by index because the list grows inside the loop.
    for (size_t i = 0; i < pending.size(); ++i) {
        for (auto& child : pending[i]->RawChildren()) {
            if (child->IsDoomed()) continue;
            if (Record* found = FindAt(*child, path, fits)) return found;
            pending.push_back(child.get());
        }
    }
    return nullptr;
}

// The holder must be the root or lie below it, since a climb that finds nothing ends only at the
// root.
Record* FindSceneTarget(GameObject& holder, GameObject& root, std::string_view path, const TargetTest& fits) {
    if (path == ".") return FittingPart(holder, fits);
    if (path == "..") {
        Record* found = FittingPart(holder, fits);
        return found || &holder == &root ? found : FindSceneTarget(*holder.RawParent(), root, path, fits);
    }
    for (GameObject* scope = &holder;; scope = scope->RawParent()) {
        if (Record* found = FindBelow(*scope, path, fits)) return found;
        if (Record* found = FindAt(*scope, path, fits)) return found;
        if (scope == &root) return nullptr;
    }
}

void BindOperations(EventBase& event, std::string_view calls, const ReadContext& context, const NumberSource& numbers) {
    for (std::string_view text : SplitCalls(calls)) {
        Call call = ParseCall(text);
        Record* target = nullptr;
        if (call.target.starts_with('@')) {
            target = Assets::Find(call.target.substr(1));
            if (!target) {
                BindToType(event, call, context);
                continue;
            }
        } else if (context.holder) {
            // An object of the right name without the operation is passed over, and the search
            // goes on.
            target = FindSceneTarget(*context.holder, *context.root, call.target, [&](Record* candidate) {
                return TypeRegistry::Get().FindOperation(call.operation, candidate) != nullptr;
            });
        }
        // Must come before Prepare, which would read the missing argument as an empty one.
        if (ForwardNumbers(call, target, numbers)) continue;
        auto run = Prepare(call, target, context);
        event.SubscribePlain(dynamic_cast<Object*>(target), [run, target] { run(*target); });
    }
}

} // namespace zt
