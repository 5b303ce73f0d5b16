/*
 * Keeps a document in two forms: a json-c tree, which the adds and sets change and saving writes
 * out, and a Value copy, which parsing makes and callers read. An add is therefore not seen
 * through values() until the text is parsed again. Nodes travel as Node, which owns one reference,
 * until a container takes that reference over. Saving goes from tree to text, zero padding, cipher
 * and file, and loading runs the same way back.
 */
#include "Data/JsonObject.h"

#include <json-c/json.h>

#include "Common/Engine.h"
#include "Core/FileIo.h"
#include "Data/Tables/FileTool.h"

namespace {

json_object* NewString(std::string_view text) {
    // An empty view may hold a null pointer, so it is swapped for a real empty string.
    return json_object_new_string_len(text.empty() ? "" : text.data(), static_cast<int>(text.size()));
}

Value Mirror(json_object* node) {
    switch (json_object_get_type(node)) {
    case json_type_boolean:
    // A switch becomes "1" or "0", the same text as a number.
    case json_type_int: return std::to_string(json_object_get_int64(node));
    // Six decimals are written: 0.5 becomes "0.500000".
    case json_type_double: return std::to_string(json_object_get_double(node));
    case json_type_string: return std::string(json_object_get_string(node));
    case json_type_array: {
        Value::Array elements;
        for (size_t i = 0; i < json_object_array_length(node); ++i) {
            // json-c gives a JSON null as a null pointer. It is left out, so later elements move
            // up: [1, null, 2] is mirrored as two elements.
            if (json_object* element = json_object_array_get_idx(node, i)) elements.push_back(Mirror(element));
        }
        return elements;
    }
    case json_type_object: {
        Value::Dictionary members;
        const json_object_iterator end = json_object_iter_end(node);
        for (auto at = json_object_iter_begin(node); !json_object_iter_equal(&at, &end); json_object_iter_next(&at)) {
            if (json_object* member = json_object_iter_peek_value(&at)) {
                members[json_object_iter_peek_name(&at)] = Mirror(member);
            }
        }
        return members;
    }
    case json_type_null: break;
    }
    return {};
}

}  // namespace

void JsonObject::Release::operator()(json_object* node) const {
    json_object_put(node);
}

void JsonObject::AddMember(const std::string& name, Node value) {
    // Adding a document that has no root comes here with null and changes nothing, not even the
    // kind of the root.
    if (!value) return;
    if (!m_root) m_root.reset(json_object_new_object());
    // On a refusal the value is still owned here and is freed on return, with its whole subtree.
    if (!ENGINE_CHECK(json_object_is_type(m_root.get(), json_type_object))) return;
    // The tree takes the reference over, hence release(). A name already present gets the new
    // value.
    json_object_object_add(m_root.get(), name.c_str(), value.release());
}

void JsonObject::AddElement(Node value) {
    if (!value) return;
    if (!m_root) m_root.reset(json_object_new_array());
    if (!ENGINE_CHECK(json_object_is_type(m_root.get(), json_type_array))) return;
    json_object_array_add(m_root.get(), value.release());
}

bool JsonObject::HasElement(int index) const {
    // A missing root is not an array, so it fails the first test. The sign is tested before the
    // cast, which would turn -1 into a huge index.
    return json_object_is_type(m_root.get(), json_type_array) && index >= 0 &&
           static_cast<size_t>(index) < json_object_array_length(m_root.get());
}

bool JsonObject::SetElement(Node value, int index) {
    // Must come before the put, because json-c would lengthen the array to fit an index past its
    // end.
    if (!HasElement(index)) return false;
    if (value) json_object_array_put_idx(m_root.get(), index, value.release());
    return true;
}

void JsonObject::addDictInterger(const std::string& name, int32_t value) {
    AddMember(name, Node(json_object_new_int(value)));
}

void JsonObject::addDictInt64(const std::string& name, int64_t value) {
    // Reads back just as an integer would, since Mirror turns integers into text as well.
    addDictString(name, std::to_string(value));
}

void JsonObject::addDictDouble(const std::string& name, double value) {
    AddMember(name, Node(json_object_new_double(value)));
}

void JsonObject::addDictBoolean(const std::string& name, bool value) {
    AddMember(name, Node(json_object_new_boolean(value)));
}

void JsonObject::addDictString(const std::string& name, std::string_view value) {
    AddMember(name, Node(NewString(value)));
}

void JsonObject::addDictObject(const std::string& name, JsonObject& other) {
    AddMember(name, std::move(other.m_root));
}

void JsonObject::addArrayInteger(int32_t value) {
    AddElement(Node(json_object_new_int(value)));
}

void JsonObject::addArrayDouble(double value) {
    AddElement(Node(json_object_new_double(value)));
}

void JsonObject::addArrayBoolean(bool value) {
    AddElement(Node(json_object_new_boolean(value)));
}

void JsonObject::addArrayString(std::string_view value) {
    AddElement(Node(NewString(value)));
}

void JsonObject::addArrayObject(JsonObject& other) {
    AddElement(std::move(other.m_root));
}

bool JsonObject::setArrayIntegerAtIndex(int32_t value, int index) {
    return SetElement(Node(json_object_new_int(value)), index);
}

bool JsonObject::setArrayDoubleAtIndex(double value, int index) {
    return SetElement(Node(json_object_new_double(value)), index);
}

bool JsonObject::setArrayBooleanAtIndex(bool value, int index) {
    return SetElement(Node(json_object_new_boolean(value)), index);
}

bool JsonObject::setArrayStringAtIndex(std::string_view value, int index) {
    return SetElement(Node(NewString(value)), index);
}

bool JsonObject::setArrayObjectAtIndex(JsonObject& other, int index) {
    // The index is tested before the move. Otherwise a bad index would still take the other
    // document's root, and it would be freed with the refused value.
    return HasElement(index) && SetElement(std::move(other.m_root), index);
}

std::string JsonObject::generateJsonString() const {
    return m_root ? json_object_to_json_string(m_root.get()) : "";
}

bool JsonObject::saveToFile(const std::string& path) const {
    std::string bytes = generateJsonString();
    // Rounds up to whole blocks, since the cipher leaves a shorter tail as it is, and adds at
    // least one zero byte: 10 bytes become 16, and 16 become 24. Loading relies on that zero to
    // find the end of the text.
    bytes.resize((bytes.size() / FileTool::kBlockSize + 1) * FileTool::kBlockSize);
    FileTool::UnitEncrypt(bytes.data(), bytes.size());
    return replaceFile(path, bytes);
}

JsonObject::LoadResult JsonObject::loadFromFile(const std::string& path) {
    // Needed first, because a failed parse replaces the tree but keeps the old values.
    reset();
    std::optional<std::string> bytes = readWholeFile(path);
    if (!bytes) return kCannotOpen;
    FileTool::UnitDeEncrypt(bytes->data(), bytes->size());
    // c_str() makes the view end at the first zero byte, which drops the padding.
    if (parseJson(bytes->c_str()) == 0) return kLoaded;
    logError("The save file %s is damaged", path.c_str());
    return kCannotParse;
}

int JsonObject::parseJson(std::string_view text) {
    const std::unique_ptr<json_tokener, decltype(&json_tokener_free)> tokener(json_tokener_new(), json_tokener_free);
    m_root.reset(json_tokener_parse_ex(tokener.get(), text.data(), static_cast<int>(text.size())));
    const json_tokener_error error = json_tokener_get_error(tokener.get());
    // Text that breaks off early also counts as an error, and the values of the last good parse
    // then stay.
    if (error == json_tokener_success) m_values = Mirror(m_root.get());
    return error;
}

void JsonObject::reset() {
    m_root.reset();
    m_values = {};
}
