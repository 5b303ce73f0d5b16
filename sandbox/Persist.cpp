/*
 * Carries state between engine values, JSON text and hex digits. toJson and parseJson walk a Value
 * tree recursively, while toHex and fromHex serve the packed records that toValue and loadValue
 * handle. FeatureStates keeps a loaded slot in its stored form until get asks for it as a type;
 * from then on the typed state is what save writes.
 */
#include "sandbox/Persist.h"

#include "Core/RapidJson.h"

#include <sodium/utils.h>

#include <stdexcept>

namespace sandbox {
namespace {

void write(rapidjson::Writer<rapidjson::StringBuffer>& writer, const Value& value) {
    // An empty dictionary or array falls through to the last branch and is written as its text, so
    // the kind of an empty value does not survive a round trip.
    if (!value.dictionary().empty()) {
        writer.StartObject();
        for (const auto& [key, member] : value.dictionary()) {
            writer.Key(key.data(), key.size());
            write(writer, member);
        }
        writer.EndObject();
    } else if (!value.array().empty()) {
        writer.StartArray();
        for (const Value& element : value.array()) write(writer, element);
        writer.EndArray();
    } else {
        writer.String(value.text().data(), value.text().size());
    }
}

Value read(const rapidjson::Value& json) {
    if (json.IsString()) return std::string(json.GetString(), json.GetStringLength());
    if (json.IsInt64()) return std::to_string(json.GetInt64());
    if (json.IsBool()) return std::to_string(json.GetBool());
    if (json.IsArray()) {
        Value::Array elements;
        for (const auto& element : json.GetArray()) elements.push_back(read(element));
        return elements;
    }
    // Null, fractions and integers beyond int64 match no case above and become an empty
    // dictionary.
    Value::Dictionary members;
    if (json.IsObject()) {
        for (const auto& member : json.GetObject()) members[member.name.GetString()] = read(member.value);
    }
    return members;
}

}  // namespace

std::string toJson(const Value& value) {
    rapidjson::StringBuffer text;
    rapidjson::Writer writer(text);
    write(writer, value);
    return {text.GetString(), text.GetSize()};
}

Value parseJson(std::string_view text, const std::string& source) {
    rapidjson::Document json;
    json.Parse<rapidjson::kParseCommentsFlag | rapidjson::kParseTrailingCommasFlag>(text.data(), text.size());
    if (json.HasParseError()) {
        throw std::runtime_error(source + ", byte " + std::to_string(json.GetErrorOffset()) + ": " +
                                 rapidjson::GetParseError_En(json.GetParseError()));
    }
    return read(json);
}

std::string toHex(std::span<const std::byte> bytes) {
    std::string hex(bytes.size() * 2, '\0');
    // The extra 1 is for the terminating zero, which lands on the string's own terminator.
    sodium_bin2hex(hex.data(), hex.size() + 1, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    return hex;
}

void fromHex(std::string_view hex, std::span<std::byte> bytes) {
    // Text shorter than two digits per byte leaves the remaining bytes as the caller had them.
    sodium_hex2bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), hex.data(),
                   std::min(hex.size(), bytes.size() * 2), nullptr, nullptr, nullptr);
}

void FeatureStates::load(const Value& stored) {
    // This destroys a state already decoded under the name, so a reference from get must not be
    // kept across a load.
    for (const auto& [name, state] : stored.dictionary()) m_slots[name] = {state, {}, nullptr};
}

Value FeatureStates::save() const {
    Value::Dictionary states;
    // Without a save function the state was never asked for, and its stored value goes out
    // unchanged.
    for (const auto& [name, slot] : m_slots) states[name] = slot.save ? slot.save(slot.state) : slot.stored;
    return states;
}

}  // namespace sandbox
