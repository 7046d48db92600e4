#pragma once
#include <exception>
#include <string>
#include <string_view>

#include "engine/base/JsonReader.h"
#include "engine/base/JsonTypes.h"
#include "engine/base/JsonWriter.h"

// JSON records: any type with ENGINE_FIELDS (or ToJsonValue/FromJsonValue hooks, see JsonTypes.h)
// and the standard containers of them. Nothing here throws or logs: faults come back as a
// JsonReadResult for the caller to report with the file it was reading.

namespace engine {

struct JsonParseResult {
    bool ok = false;
    Json json;         // null when parsing failed
    std::string error; // parser message with line and column; empty when ok
};

// Writes a record (or any supported value) as JSON, fields in declaration order.
template <class T> [[nodiscard]] Json ToJson(const T& record) { return JsonWriter::Write(record); }

// Reads JSON into a record in place: missing keys keep the record's values, unknown keys are
// ignored, the first present key of the wrong type stops reading and is reported by path.
template <class T> [[nodiscard]] JsonReadResult FromJson(const Json& json, T& record);

// Compact text when indent is negative, else pretty-printed. Invalid UTF-8 in strings is written
// as U+FFFD instead of failing the whole save.
[[nodiscard]] std::string DumpJsonText(const Json& json, int indent = -1);
[[nodiscard]] JsonParseResult ParseJsonText(std::string_view text);

template <class T> [[nodiscard]] std::string WriteJsonText(const T& record, int indent = -1) {
    return DumpJsonText(ToJson(record), indent);
}

template <class T> [[nodiscard]] JsonReadResult ReadJsonText(std::string_view text, T& record);

template <class T> JsonReadResult FromJson(const Json& json, T& record) {
    JsonReader reader;
    try {
        reader.Read(json, record);
    } catch (const std::exception& e) {
        // Only a read hook or a failed allocation can get here.
        reader.Fail(e.what());
    }
    return reader.Result();
}

template <class T> JsonReadResult ReadJsonText(std::string_view text, T& record) {
    const JsonParseResult parsed = ParseJsonText(text);
    if (!parsed.ok) return {false, parsed.error};
    return FromJson(parsed.json, record);
}

} // namespace engine
