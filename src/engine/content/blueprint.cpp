/*
 * Turns authored JSON into blueprints, and blueprints into object trees. Expand lays a node over
 * the template that it extends, so that Compile meets plain nodes with nothing left to inherit and
 * can copy them into Blueprint records. TreeBuilder then works in two passes over a blueprint: one
 * makes the objects and components, the other reads the authored fields into them. Expanded trees
 * and blueprints are kept in function-local maps, whose entries stay at one address, so the
 * pointers handed out remain good.
 */
#include "engine/content/blueprint.h"

#include <deque>
#include <map>

#include "engine/content/files.h"
#include "engine/core/log.h"
#include "engine/scene/runtime.h"

namespace engine {
namespace {

std::string TemplateFile(std::string_view path) {
    return fmt::format("templates/{}.json", path);
}

// Gives the first match, as a pointer into the children list that holds only until that list
// grows. An empty name matches nothing, so a nameless child is added and never merged.
Json* FindChild(Json& node, std::string_view name) {
    Json* children = node.Find("children");
    if (!children || name.empty()) return nullptr;
    const auto found = std::ranges::find_if(children->Items(), [&](Json& c) { return c["name"].AsString() == name; });
    return found == children->Items().end() ? nullptr : &*found;
}

// The same search as Object::Find, on the JSON tree.
Json* FindDescendant(Json& node, std::string_view path) {
    // For "Room1/Door" this is 5, and the search is for "Room1" first. Without a slash it is npos,
    // and substr takes the whole path.
    const size_t slash = path.find('/');
    // Breadth first: the queue holds nodes whose direct children are still to be tested, so the
    // match nearest to the start wins over a deeper one.
    for (std::deque<Json*> parents{&node}; !parents.empty(); parents.pop_front()) {
        if (Json* found = FindChild(*parents.front(), path.substr(0, slash))) {
            // The first match of a segment is final. If the rest of the path is not below it,
            // other nodes of the same name are not tried.
            return slash == path.npos ? found : FindDescendant(*found, path.substr(slash + 1));
        }
        if (Json* children = parents.front()->Find("children")) {
            for (Json& child : children->Items()) parents.push_back(&child);
        }
    }
    return nullptr;
}

// Expand and these two call each other, since a base may itself extend another template.
const Json* ExpandedFile(const std::string& file);
const Json* ExpandedHiddenFile(const std::string& file);

// "templates/World/Door.json" gives "Door".
std::string NameOfFile(const std::string& file) {
    // Without a slash rfind gives npos, and adding 1 wraps it to 0, the start of the name.
    const size_t start = file.rfind('/') + 1;
    return file.substr(start, file.rfind('.') - start);
}

// Lays an authored node over `node`, expanding every "extends" and "overrides" in it.
void Expand(Json& node, const Json& authored, std::string_view file) {
    if (!authored.IsObject()) return LogError("{}: expected an object, found {:.80}", file, authored.Dump());

    if (const Json* base = authored.Find("extends")) {
        const std::string baseFile = TemplateFile(base->AsString());
        // An overlay's file may start from the one that it hides.
        const Json* hidden = baseFile == file ? ExpandedHiddenFile(baseFile) : nullptr;
        // With no hidden file the path is still known to exist, so a file that names itself goes
        // on to ExpandedFile, which finds its own unfinished entry and reports the loop.
        if (!hidden && !ContentExists(baseFile)) {
            LogError("{}: {} extends {}, which does not exist", file, authored["name"].AsString(), base->Dump());
        } else if (const Json* expanded = hidden ? hidden : ExpandedFile(baseFile)) {
            // The copy must be taken before the assignment replaces the whole node. A child "Left"
            // that extends a template named "Door" thus stays "Left", while a new child has no
            // name yet and takes "Door" until its own members are merged.
            const Json name = node["name"];
            node = *expanded;
            if (!name.IsNull()) node.Set("name", name);
        }
    }

    // These three are worked off separately. Merged like the rest, "children" would replace the
    // inherited list, and the other two would reach Compile, which reports them as unknown fields.
    Json own = authored;
    for (const char* key : {"extends", "children", "overrides"}) own.Erase(key);
    MergeRecords(node, own);

    // Only inherited children are merged into, so a list may hold several new ones of the same name.
    std::vector<Json> added;
    for (const Json& child : authored["children"].Items()) {
        // With an inherited "Mesh" and an authored "Mesh", "Lamp", "Lamp", the first is merged in
        // place and both lamps go to `added`. Holding them back also keeps the inherited list from
        // growing while a pointer into it is in use.
        Json* inherited = FindChild(node, child["name"].AsString());
        Expand(inherited ? *inherited : added.emplace_back(), child, file);
    }
    if (!added.empty() && !node.Find("children")) node.Set("children", Json::Array());
    for (Json& child : added) node.Find("children")->Append(std::move(child));

    // Done after the children are in place, so an override can also reach a child that this same
    // node has just added.
    const Json& overrides = authored["overrides"];
    for (size_t i = 0; i < overrides.Keys().size(); ++i) {
        if (Json* descendant = FindDescendant(node, overrides.Keys()[i])) {
            Expand(*descendant, overrides[i], file);
        } else {
            LogError("{}: {} has no \"{}\" to override", file, node["name"].AsString(), overrides.Keys()[i]);
        }
    }
}

// The entry is stored before Expand runs, which is what stops a loop: if A extends B and B extends
// A, the second request for A finds an entry that is not complete, logs it and gives null.
// Recursive calls may add entries meanwhile, but a map does not move the ones it has.
const Json* ExpandedFile(const std::string& file) {
    struct Entry {
        Json node;
        bool isComplete = false;
    };
    static std::map<std::string, Entry> expanded;

    const Json* authored = LoadContentJson(file);
    if (!authored) return nullptr;
    const auto [found, isNew] = expanded.try_emplace(file);
    Entry& entry = found->second;
    if (isNew) {
        // The default name, set first so that Expand carries it over a base's name. A "name" in
        // the file itself still replaces it.
        entry.node.Set("name", NameOfFile(file));
        Expand(entry.node, *authored, file);
        entry.isComplete = true;
    }
    if (!entry.isComplete) LogError("{}: extends itself", file);
    return entry.isComplete ? &entry.node : nullptr;
}

// Null when no other file lies beneath this one. That result is kept as an empty optional, so
// later calls do not look again.
const Json* ExpandedHiddenFile(const std::string& file) {
    static std::map<std::string, std::optional<Json>> expanded;
    const auto [found, isNew] = expanded.try_emplace(file);
    if (isNew) {
        if (const Json* authored = LoadHiddenContentJson(file)) {
            found->second.emplace().Set("name", NameOfFile(file));
            // Told apart from the file that hides it, which it cannot extend in turn.
            Expand(*found->second, *authored, file + " (hidden)");
        }
    }
    return found->second ? &*found->second : nullptr;
}

// `parentPlace` ends in its own separator: "templates/World/Door.json: " and "Door" give the
// root's place, and that with "/" and "Mesh" gives the child's.
Blueprint Compile(const Json& node, const std::string& parentPlace) {
    Blueprint blueprint;
    blueprint.place = parentPlace + node["name"].AsString();

    Json settings = Json::Object();
    // Whatever else the node holds goes in, so that `fields` reports a misspelt key when it is
    // destroyed at the end of the function.
    for (size_t i = 0; i < node.Keys().size(); ++i) {
        if (node.Keys()[i] != "components" && node.Keys()[i] != "children") settings.Set(node.Keys()[i], node[i]);
    }
    // Interfaces are flat, and leave z out.
    if (Json* position = settings.Find("position"); position && position->Size() == 2) position->Append(0);
    // `fields` refers to `source`, and `source` to `settings`, so they must be declared in this
    // order to outlive each other.
    const Source source{settings, blueprint.place};
    Vec3 rotation;
    Fields fields(source);
    fields.Bind("name", blueprint.name);
    fields.Bind("tag", blueprint.tag);
    fields.Bind("active", blueprint.isActive);
    fields.Bind("position", blueprint.pose.position);
    fields.Bind("rotation", rotation);
    fields.Bind("scale", blueprint.pose.scale);
    blueprint.pose.rotation = Quat::Euler(rotation);

    const Json& components = node["components"];
    if (!components.IsNull() && !components.IsObject()) source.Fail("\"components\" must be a record");
    for (size_t i = 0; i < components.Keys().size(); ++i) {
        const std::string& key = components.Keys()[i];
        // A null merged over an inherited component stays in the tree under its key, and this is
        // where it takes effect.
        if (components[i].IsNull()) continue;
        const Json* subclass = components[i].Find("class");
        // "BoxCollider#2" gives "BoxCollider"; a key without '#' is used whole. With "class" the
        // key stays as it was, so templates further down still merge by it.
        const std::string className = subclass ? subclass->AsString() : key.substr(0, key.find('#'));
        if (const ComponentType* type = FindComponentType(className)) {
            blueprint.components.push_back({key, type, components[i], components[i]["enabled"].AsBool(true)});
            // No component asks for these two, so ReadFields would report them as unknown. They
            // are erased from the part's own copy, and the tree that others may extend keeps them.
            blueprint.components.back().fields.Erase("enabled");
            blueprint.components.back().fields.Erase("class");
        } else {
            Source{components[i], blueprint.place}.Fail(fmt::format("unknown component \"{}\"", className));
        }
    }

    for (const Json& child : node["children"].Items()) {
        if (!child["remove"].AsBool()) blueprint.children.push_back(Compile(child, blueprint.place + "/"));
    }
    return blueprint;
}

// A template's expanded tree is kept, since others may extend it. Nothing extends a scene, whose tree is the largest
// and is needed only until its blueprint is compiled.
const Blueprint* LoadBlueprint(const std::string& file, bool isScene) {
    // Never destroyed: prototypes hold components, which must not outlive the services that they use.
    static auto& blueprints = *new std::map<std::string, std::optional<Blueprint>>;
    // A failed load leaves an empty optional here, so it is tried and logged once and gives null
    // from then on.
    const auto [found, isNew] = blueprints.try_emplace(file);
    if (isNew && isScene) {
        if (const Json* authored = LoadContentJson(file)) {
            Json node;
            node.Set("name", NameOfFile(file));
            Expand(node, *authored, file);
            found->second = Compile(node, file + ": ");
        }
    } else if (isNew) {
        if (const Json* node = ExpandedFile(file)) found->second = Compile(*node, file + ": ");
    }
    return found->second ? &*found->second : nullptr;
}

}  // namespace

const Blueprint* LoadTemplateBlueprint(std::string_view path) {
    return LoadBlueprint(TemplateFile(path), false);
}

const Blueprint* LoadSceneBlueprint(std::string_view name) {
    return LoadBlueprint(fmt::format("scenes/{}.json", name), true);
}

const Blueprint* LoadInlineBlueprint(const Source& source) {
    // Authored values are kept for good, so their addresses identify them.
    static auto& blueprints = *new std::map<const Json*, Blueprint>;
    // Every later read of the same value gets this blueprint, and its messages keep the place of
    // the first reader.
    const auto [found, isNew] = blueprints.try_emplace(&source.value);
    if (isNew) {
        Json node;
        Expand(node, source.value, source.Place());
        found->second = Compile(node, source.Place() + ": ");
    }
    return &found->second;
}

// {"a": {"x": 1, "y": 2}} with {"a": {"x": 5}} laid over it becomes {"a": {"x": 5, "y": 2}}. A
// null is stored like any other value and not erased, which is how Compile and Fields::Take learn
// that something was dropped.
void MergeRecords(Json& base, const Json& changes) {
    for (size_t i = 0; i < changes.Keys().size(); ++i) {
        Json* old = base.Find(changes.Keys()[i]);
        if (old && old->IsObject() && changes[i].IsObject()) {
            MergeRecords(*old, changes[i]);
        } else {
            base.Set(changes.Keys()[i], changes[i]);
        }
    }
}

Object& TreeBuilder::Instantiate(const Blueprint& blueprint, Object* parent, const Pose& pose) {
    std::unique_ptr<Object> built = Build(blueprint);
    Object& object = *built;
    // Replaces the pose that the blueprint gave its root, before the object joins the scene.
    object.SetLocalPose(pose);
    (parent ? *parent : Runtime::Root()).Adopt(std::move(built));
    Runtime::Refresh(object);
    return object;
}

// The holder stands for the scene file's own node and is destroyed here with its components; only
// its children live on. Fields are read while they still hang together below it, so one root can
// refer to another.
void TreeBuilder::PopulateScene(const Blueprint& scene) {
    const std::unique_ptr<Object> holder = Build(scene);
    std::vector<Object*> roots;
    for (std::unique_ptr<Object>& root : holder->children_) {
        // Taken before the move, which leaves `root` null.
        roots.push_back(root.get());
        Runtime::Root().Adopt(std::move(root));
    }
    Runtime::Refresh(roots);
}

Object& TreeBuilder::Prototype(const Blueprint& blueprint) {
    if (!blueprint.prototype) {
        // Stored before its fields are read, in case they lead back to it.
        blueprint.prototype = BuildBare(blueprint);
        // A request that comes back here during this call gets the same object with some of its
        // fields still unread.
        ReadFields(blueprint, *blueprint.prototype);
    }
    return *blueprint.prototype;
}

std::unique_ptr<Object> TreeBuilder::Build(const Blueprint& blueprint) {
    // Fields are read once the whole tree stands, because they refer to its objects.
    std::unique_ptr<Object> object = BuildBare(blueprint);
    ReadFields(blueprint, *object);
    return object;
}

// Makes components and children in the blueprint's order, which ReadFields relies on to pair them
// again.
std::unique_ptr<Object> TreeBuilder::BuildBare(const Blueprint& blueprint) {
    std::unique_ptr<Object> object(new Object);
    object->name_ = blueprint.name;
    object->tag_ = blueprint.tag;
    object->isActive_ = blueprint.isActive;
    object->local_ = blueprint.pose;
    for (const Blueprint::Part& part : blueprint.components)
        object->AddComponent(*part.type).SetEnabled(part.isEnabled);
    for (const Blueprint& child : blueprint.children) object->Adopt(BuildBare(child));
    return object;
}

// Pairs by position, so the tree must be as BuildBare left it, from the same blueprint.
void TreeBuilder::ReadFields(const Blueprint& blueprint, Object& object) {
    static const Json kNothing;
    // Carries no value, only the start of the place and the object from which references are
    // sought.
    const Source place{kNothing, blueprint.place, nullptr, &object};
    for (size_t i = 0; i < blueprint.components.size(); ++i) {
        const Source source = place.Member(blueprint.components[i].key, blueprint.components[i].fields);
        Component& component = *object.components_[i];
        Fields fields(source);
        RunGuarded(&component, [&] { component.Describe(fields); });
    }
    for (size_t i = 0; i < blueprint.children.size(); ++i) ReadFields(blueprint.children[i], *object.children_[i]);
}

}  // namespace engine
