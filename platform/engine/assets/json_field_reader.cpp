/*
 * Fills fields from JSON as the visitor that an object shows its fields to. Each visit takes its
 * value through Next, which looks in the innermost frame of a stack: by name in an object, by
 * position in a list, and nowhere in an absent one. A field missing from the JSON keeps its value;
 * a wrong kind or an undeclared name raises ContentError. Begin and End calls must pair, and
 * Finish comes last to check the outermost object. AssetClassCheck then compares the assets named
 * in the read with what the fields hold.
 */
#include "engine/assets/json_field_reader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

using nlohmann::json;

// Integers and other numbers have separate names, so 1.5 in an integer field reads "expected an
// integer, got a number".
const char* KindName(const json& node) {
    switch (node.type()) {
        case json::value_t::null:
            return "null";
        case json::value_t::boolean:
            return "a bool";
        case json::value_t::number_integer:
        case json::value_t::number_unsigned:
            return "an integer";
        case json::value_t::number_float:
            return "a number";
        case json::value_t::string:
            return "a text";
        case json::value_t::array:
            return "a list";
        case json::value_t::object:
            return "an object";
        default:
            return "an unusable value";
    }
}

std::string Expected(const char* what, const json& node) {
    return fmt::format("expected {}, got {}", what, KindName(node));
}

// The text of {"key": "text"} objects (references), or null when `node` has another shape.
const std::string* SingleTextMember(const json& node, const char* key) {
    // Exactly one member is allowed, so {"ref": "A", "x": 1} is refused rather than half read. The
    // pointer returned points into `node`.
    if (!node.is_object() || node.size() != 1) {
        return nullptr;
    }
    auto it = node.find(key);
    if (it == node.end() || !it->is_string()) {
        return nullptr;
    }
    return it->get_ptr<const std::string*>();
}

}  // namespace

JsonFieldReader::JsonFieldReader(const json& fields, ContentLocation where, ObjectLookup* objects,
                                 AssetSource& assets)
    : where_(std::move(where)), objects_(objects), assets_(assets) {
    if (!fields.is_object()) {
        Fail(Expected("an object of fields", fields));
    }
    // The frame points at `fields` without copying it, so the JSON must outlive the reader. Its
    // empty label makes top-level fields go by their bare names.
    frames_.push_back(Frame{FrameKind::Object, &fields, {}, {}, 0});
}

// A list element is labelled by its index, not by the name passed in: element 2 of 'rows' is
// 'rows[2]', and field 'price' of a record opened there is 'rows[2].price'.
std::string JsonFieldReader::FieldLabel(std::string_view name) const {
    const Frame& top = frames_.back();
    if (top.kind == FrameKind::List) {
        return fmt::format("{}[{}]", top.label, top.next);
    }
    if (top.label.empty()) {
        return std::string(name);
    }
    return top.label + "." + std::string(name);
}

// Never returns. Callers rely on this and use the value straight after a failed check, with no
// return of their own.
void JsonFieldReader::Fail(const std::string& problem) const {
    ContentLocation where = where_;
    where.field = current_;
    throw ContentError(std::move(where), problem);
}

const json* JsonFieldReader::Next(std::string_view name) {
    Frame& top = frames_.back();
    // Set before the lookup, for absent fields too: errors, the frames pushed by BeginList and
    // BeginRecord, and the records of VisitAsset take their label from it. In a list it must also
    // come before `next` moves on.
    current_ = FieldLabel(name);
    switch (top.kind) {
        case FrameKind::Absent:
            // Whatever lies inside an absent list or record is absent too, so nested fields keep
            // their values.
            return nullptr;
        case FrameKind::List: {
            if (top.next >= top.node->size()) {
                Fail("the type visited more list elements than it was given");
            }
            const json& element = (*top.node)[top.next];
            ++top.next;
            return &element;
        }
        case FrameKind::Object: {
            auto it = top.node->find(name);
            if (it == top.node->end()) {
                return nullptr;
            }
            // Marks the name as declared, whatever its value turns out to be; CheckUnconsumed
            // refuses the names left unmarked.
            top.consumed.emplace_back(name);
            return &*it;
        }
    }
    return nullptr;
}

// Catches misspelt fields, which would otherwise be dropped in silence while the real field kept
// its default. Lists and absent frames have no names to check.
void JsonFieldReader::CheckUnconsumed(const Frame& frame) const {
    if (frame.kind != FrameKind::Object) {
        return;
    }
    for (const auto& [key, value] : frame.node->items()) {
        if (std::find(frame.consumed.begin(), frame.consumed.end(), key) == frame.consumed.end()) {
            ContentLocation where = where_;
            where.field = frame.label.empty() ? key : frame.label + "." + key;
            throw ContentError(std::move(where), "unknown field: nothing of this name is declared");
        }
    }
}

// Leaves the stack empty, and Next needs a frame to look in, so nothing may be visited afterwards.
void JsonFieldReader::Finish() {
    while (!frames_.empty()) {
        CheckUnconsumed(frames_.back());
        frames_.pop_back();
    }
}

void JsonFieldReader::Visit(std::string_view name, bool& value) {
    const json* node = Next(name);
    if (node == nullptr) {
        return;
    }
    if (!node->is_boolean()) {
        Fail(Expected("true or false", *node));
    }
    value = node->get<bool>();
}

void JsonFieldReader::Visit(std::string_view name, std::int32_t& value) {
    // Starts from the current value, so an absent field passes the range check and is written back
    // unchanged. 3000000000 fits the 64-bit read and is then refused here.
    std::int64_t wide = value;
    Visit(name, wide);
    if (wide < std::numeric_limits<std::int32_t>::min() ||
        wide > std::numeric_limits<std::int32_t>::max()) {
        Fail(fmt::format("{} does not fit a 32-bit integer", wide));
    }
    value = static_cast<std::int32_t>(wide);
}

void JsonFieldReader::Visit(std::string_view name, std::int64_t& value) {
    const json* node = Next(name);
    if (node == nullptr) {
        return;
    }
    // The unsigned test must come first: the library's is_number_integer is also true for unsigned
    // values, and reading one above 9223372036854775807 as signed would wrap it to a negative
    // number.
    if (node->is_number_unsigned()) {
        auto u = node->get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            Fail(fmt::format("{} does not fit a 64-bit integer", u));
        }
        value = static_cast<std::int64_t>(u);
    } else if (node->is_number_integer()) {
        value = node->get<std::int64_t>();
    } else {
        Fail(Expected("an integer", *node));
    }
}

float JsonFieldReader::ReadFloat(const json& node, const char* what) const {
    if (!node.is_number()) {
        Fail(Expected(what, node));
    }
    double d = node.get<double>();
    // Checked as a double, before narrowing: 1e39 is a valid double but beyond the largest float,
    // about 3.4e38, and converting it would be undefined.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) {
        Fail(fmt::format("{} is out of range for a float", d));
    }
    return static_cast<float>(d);
}

void JsonFieldReader::Visit(std::string_view name, float& value) {
    if (const json* node = Next(name)) {
        value = ReadFloat(*node, "a number");
    }
}

void JsonFieldReader::Visit(std::string_view name, double& value) {
    const json* node = Next(name);
    if (node == nullptr) {
        return;
    }
    if (!node->is_number()) {
        Fail(Expected("a number", *node));
    }
    value = node->get<double>();
}

void JsonFieldReader::Visit(std::string_view name, std::string& value) {
    const json* node = Next(name);
    if (node == nullptr) {
        return;
    }
    if (!node->is_string()) {
        Fail(Expected("a text", *node));
    }
    value = node->get<std::string>();
}

void JsonFieldReader::Visit(std::string_view name, Vec2& value) {
    const json* node = Next(name);
    if (node == nullptr) {
        return;
    }
    if (!node->is_array() || node->size() != 2) {
        Fail(Expected("[x, y]", *node));
    }
    value = {ReadFloat((*node)[0], "[x, y]"), ReadFloat((*node)[1], "[x, y]")};
}

void JsonFieldReader::Visit(std::string_view name, Vec3& value) {
    const json* node = Next(name);
    if (node == nullptr) {
        return;
    }
    if (!node->is_array() || node->size() != 3) {
        Fail(Expected("[x, y, z]", *node));
    }
    value = {ReadFloat((*node)[0], "[x, y, z]"), ReadFloat((*node)[1], "[x, y, z]"),
             ReadFloat((*node)[2], "[x, y, z]")};
}

void JsonFieldReader::Visit(std::string_view name, Color& value) {
    const json* node = Next(name);
    if (node == nullptr) {
        return;
    }
    if (!node->is_array() || (node->size() != 3 && node->size() != 4)) {
        Fail(Expected("[r, g, b] or [r, g, b, a]", *node));
    }
    const char* what = "[r, g, b, a]";
    // Three numbers mean opaque: [1, 0, 0] gives alpha 1, whatever alpha the field held before.
    value = {ReadFloat((*node)[0], what), ReadFloat((*node)[1], what), ReadFloat((*node)[2], what),
             node->size() == 4 ? ReadFloat((*node)[3], what) : 1.0f};
}

void JsonFieldReader::VisitEnum(std::string_view name, std::int32_t& value,
                                const std::vector<std::string_view>& names) {
    const json* node = Next(name);
    if (node == nullptr) {
        return;
    }
    // An enum that comes without names is read as a plain integer.
    if (names.empty()) {
        if (!node->is_number_integer() ||
            node->get<std::int64_t>() < std::numeric_limits<std::int32_t>::min() ||
            node->get<std::int64_t>() > std::numeric_limits<std::int32_t>::max()) {
            Fail(Expected("a 32-bit integer", *node));
        }
        value = node->get<std::int32_t>();
        return;
    }
    if (!node->is_string()) {
        Fail(Expected("an enum name", *node));
    }
    const auto& text = node->get_ref<const std::string&>();
    auto it = std::find(names.begin(), names.end(), text);
    if (it == names.end()) {
        Fail(fmt::format("'{}' is not one of: {}", text, fmt::join(names, ", ")));
    }
    // The value is the position in `names`, so the second name gives 1; the names must be listed
    // in the order of the enum's values, from 0.
    value = static_cast<std::int32_t>(it - names.begin());
}

void JsonFieldReader::VisitRef(std::string_view name, ObjectId& id, const RefTarget& target) {
    const json* node = Next(name);
    if (node == nullptr) {
        return;
    }
    // An explicit null clears the reference, while an absent field keeps it. Tested before the
    // lookup is needed, so null is accepted even where object references are not allowed.
    if (node->is_null()) {
        id = {};
        return;
    }
    const std::string* path = SingleTextMember(*node, "ref");
    if (path == nullptr) {
        Fail(Expected("{\"ref\": \"path\"} or null", *node));
    }
    if (objects_ == nullptr) {
        Fail("object references are not allowed here");
    }
    std::string problem;
    Object* found = objects_->FindObject(*path, target, problem);
    if (found == nullptr) {
        Fail(problem);
    }
    // Only the id is kept, not a pointer to the object.
    id = found->id();
}

void JsonFieldReader::VisitAsset(std::string_view name, std::shared_ptr<Asset>& asset,
                                 const std::type_info&) {
    const json* node = Next(name);
    // One record is added for each asset visited, even when the field is absent or null, because
    // AssetClassCheck pairs records with fields by position. Such a record has no asset and is
    // passed over there.
    NamedAsset record{current_, {}, {}};
    if (node != nullptr) {
        if (node->is_null()) {
            asset.reset();
        } else {
            const std::string* path = SingleTextMember(*node, "asset");
            if (path == nullptr) {
                Fail(Expected("{\"asset\": \"Assets/...\"} or null", *node));
            }
            std::string problem;
            auto found = assets_.FindAsset(*path, problem);
            if (!found) {
                Fail(problem);
            }
            // The class the field wants is not checked here; AssetClassCheck finds a mismatch on a
            // second visit.
            asset = found;
            record.path = *path;
            record.asset = std::move(found);
        }
    }
    namedAssets_.push_back(std::move(record));
}

std::size_t JsonFieldReader::BeginList(std::string_view name, std::size_t currentSize) {
    const json* node = Next(name);
    if (node == nullptr) {
        // An absent list still pushes a frame, so that EndList has one to pop. Returning the
        // current size lets the existing elements be visited and keep their values, whereas an
        // explicit [] returns 0.
        frames_.push_back(Frame{FrameKind::Absent, nullptr, current_, {}, 0});
        return currentSize;
    }
    if (!node->is_array()) {
        Fail(Expected("a list", *node));
    }
    frames_.push_back(Frame{FrameKind::List, node, current_, {}, 0});
    return node->size();
}

void JsonFieldReader::EndList() {
    frames_.pop_back();
}

void JsonFieldReader::BeginRecord(std::string_view name) {
    const json* node = Next(name);
    if (node == nullptr) {
        // Keeps EndRecord paired with a frame of its own; without it, the fields inside would be
        // looked up in the enclosing object.
        frames_.push_back(Frame{FrameKind::Absent, nullptr, current_, {}, 0});
        return;
    }
    if (!node->is_object()) {
        Fail(Expected("an object", *node));
    }
    frames_.push_back(Frame{FrameKind::Object, node, current_, {}, 0});
}

void JsonFieldReader::EndRecord() {
    // Checked while the frame still has its label, so the error gives the full path, such as
    // 'rows[2].prise'.
    CheckUnconsumed(frames_.back());
    frames_.pop_back();
}

// Runs over the same fields after the read, matching the n-th asset visited with the n-th one
// recorded, so VisitFields must visit its assets in the same order both times.
void AssetClassCheck::VisitAsset(std::string_view, std::shared_ptr<Asset>& asset,
                                 const std::type_info& type) {
    if (next_ >= named_.size()) {
        return;  // VisitFields visited more assets than on the read; nothing to compare
    }
    const auto& named = named_[next_++];
    // An asset that was found in the read but is null in the field now is taken to be of the wrong
    // class.
    if (named.asset && !asset) {
        // Through this reference typeid gives the asset's actual class, not the Asset base.
        const Asset& found = *named.asset;
        ContentLocation where = where_;
        where.field = named.field;
        throw ContentError(std::move(where),
                           fmt::format("the asset '{}' is a {}, not a {}", named.path,
                                       SimpleTypeName(typeid(found)), SimpleTypeName(type)));
    }
}

}  // namespace engine
