#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Core/Value.h"

struct json_object;

// A save file's document: built member by member, stored enciphered, and read back as values whose numbers and
// switches are text. The first add makes the root an object or an array; adds of the other kind are then refused.
class JsonObject {
public:
    enum LoadResult { kLoaded = 0, kCannotOpen = 1, kCannotParse = -1 };

    void addDictInterger(const std::string& name, int32_t value);
    void addDictInt64(const std::string& name, int64_t value);  // as a string of digits
    void addDictDouble(const std::string& name, double value);
    void addDictBoolean(const std::string& name, bool value);
    void addDictString(const std::string& name, std::string_view value);
    // This and the other operations that take a document leave that one empty.
    void addDictObject(const std::string& name, JsonObject& other);

    void addArrayInteger(int32_t value);
    void addArrayDouble(double value);
    void addArrayBoolean(bool value);
    void addArrayString(std::string_view value);
    void addArrayObject(JsonObject& other);

    // False when the array has no such element.
    bool setArrayIntegerAtIndex(int32_t value, int index);
    bool setArrayDoubleAtIndex(double value, int index);
    bool setArrayBooleanAtIndex(bool value, int index);
    bool setArrayStringAtIndex(std::string_view value, int index);
    bool setArrayObjectAtIndex(JsonObject& other, int index);

    std::string generateJsonString() const;
    // A failure leaves the previous file as it was.
    bool saveToFile(const std::string& path) const;
    // A failure leaves the document empty.
    LoadResult loadFromFile(const std::string& path);
    // 0, or the parser's error code.
    int parseJson(std::string_view text);
    void reset();

    // What was last parsed: `json.values()["ServerInfo"]["ServerIndex"].toInt()`.
    const engine::Value& values() const { return m_values; }

private:
    struct Release {
        void operator()(json_object* node) const;
    };
    using Node = std::unique_ptr<json_object, Release>;

    void AddMember(const std::string& name, Node value);
    void AddElement(Node value);
    bool HasElement(int index) const;
    bool SetElement(Node value, int index);

    Node m_root;
    engine::Value m_values;
};
