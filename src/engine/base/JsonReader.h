#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/JsonTypes.h"
#include "engine/base/MathJson.h"

namespace engine {

// Reads JSON values into typed fields, keeping the path of the field being read so the first
// fault can be reported as "tankMan[3].level: expected number". Reading stops at the first fault;
// everything read before it stays in the target. Missing keys leave their fields untouched and
// unknown keys are ignored, so old files load into new records with the new fields at defaults.
//
// Null handling: a null is accepted only by std::optional (it reads as empty). A null element of a
// std::vector<Record> is therefore an error, while std::vector<std::optional<Record>> keeps the hole
// so callers can detect and repair it.
class JsonReader {
public:
    // Reads `in` into `value`; false after a fault (see Error()).
    template <class T> bool Read(const Json& in, T& value);
    // Reads in[key] when present (missing keys keep the field's value); `in` must be an object.
    template <class T> bool ReadField(const Json& in, const char* key, T& value);

    // Records "<path>: <message>" unless a fault is already recorded; always returns false so
    // readers can `return reader.Fail("...")`.
    bool Fail(std::string_view message);

    [[nodiscard]] const std::string& Path() const { return path; }
    [[nodiscard]] bool Failed() const { return !error.empty(); }
    [[nodiscard]] const std::string& Error() const { return error; }
    [[nodiscard]] JsonReadResult Result() const { return {!Failed(), error}; }

private:
    // Restores the path on scope exit so sibling fields don't inherit each other's names.
    class PathScope {
    public:
        PathScope(JsonReader& reader, std::string_view field);
        PathScope(JsonReader& reader, std::size_t index);
        PathScope(JsonReader& reader, std::string_view key, bool isMapKey);
        ~PathScope() { reader.path.resize(length); }
        PathScope(const PathScope&) = delete;
        PathScope& operator=(const PathScope&) = delete;

    private:
        JsonReader& reader;
        std::size_t length;
    };

    struct FieldReader {
        JsonReader& reader;
        const Json& in;
        bool ok = true;

        template <class T> void Field(const char* name, T& value) {
            if (ok) ok = reader.ReadField(in, name, value);
        }
    };

    template <class T> bool ReadInteger(const Json& in, T& value);
    template <class T> bool ReadFloating(const Json& in, T& value);
    template <class T> bool ReadOptional(const Json& in, T& value);
    template <class T> bool ReadVector(const Json& in, T& value);
    template <class T> bool ReadStdArray(const Json& in, T& value);
    template <class T> bool ReadStringMap(const Json& in, T& value);
    template <class T> bool ReadRecord(const Json& in, T& value);
    template <class T> bool ReadHook(const Json& in, T& value);
    bool ReadBool(const Json& in, bool& value);
    bool ReadString(const Json& in, std::string& value);

    template <class T, class Raw> [[nodiscard]] static bool FitsInteger(Raw raw);

    std::string path;
    std::string error;
};

template <class T> bool JsonReader::Read(const Json& in, T& value) {
    if constexpr (detail::HasJsonReadHook<T>) return ReadHook(in, value);
    else if constexpr (std::is_same_v<T, Json>) {
        value = in;
        return true;
    }
    else if constexpr (std::is_same_v<T, bool>) return ReadBool(in, value);
    else if constexpr (std::is_integral_v<T>) return ReadInteger(in, value);
    else if constexpr (std::is_floating_point_v<T>) return ReadFloating(in, value);
    else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        if (!ReadInteger(in, raw)) return false;
        value = static_cast<T>(raw);
        return true;
    }
    else if constexpr (std::is_same_v<T, std::string>) return ReadString(in, value);
    else if constexpr (detail::IsOptional<T>) return ReadOptional(in, value);
    else if constexpr (detail::IsVector<T>) return ReadVector(in, value);
    else if constexpr (detail::IsStdArray<T>) return ReadStdArray(in, value);
    else if constexpr (detail::IsStringMap<T>) return ReadStringMap(in, value);
    else if constexpr (detail::HasFields<T>) return ReadRecord(in, value);
    else static_assert(detail::AlwaysFalse<T>, "no JSON reading for this field type: declare ENGINE_FIELDS or FromJsonValue");
}

template <class T> bool JsonReader::ReadField(const Json& in, const char* key, T& value) {
    const auto it = in.find(key);
    if (it == in.end()) return true;
    const PathScope scope(*this, std::string_view(key));
    return Read(*it, value);
}

template <class T> bool JsonReader::ReadHook(const Json& in, T& value) {
    const bool ok = FromJsonValue(in, value, *this);
    // A hook that refuses without saying why must not read as success.
    if (!ok && !Failed()) Fail("invalid value");
    return ok && !Failed();
}

template <class T, class Raw> bool JsonReader::FitsInteger(Raw raw) {
    using Limits = std::numeric_limits<T>;
    if constexpr (std::is_signed_v<Raw>) {
        if (raw < 0) {
            if constexpr (!std::is_signed_v<T>) return false;
            else return raw >= static_cast<std::int64_t>(Limits::min());
        }
    }
    return static_cast<std::uint64_t>(raw) <= static_cast<std::uint64_t>(Limits::max());
}

template <class T> bool JsonReader::ReadInteger(const Json& in, T& value) {
    if (!in.is_number()) return Fail("expected number");
    if (in.is_number_unsigned()) {
        const auto raw = in.get<std::uint64_t>();
        if (!FitsInteger<T>(raw)) return Fail("number out of range");
        value = static_cast<T>(raw);
        return true;
    }
    if (in.is_number_integer()) {
        const auto raw = in.get<std::int64_t>();
        if (!FitsInteger<T>(raw)) return Fail("number out of range");
        value = static_cast<T>(raw);
        return true;
    }
    // A fraction truncates toward zero (2.9 reads as 2), so a count written as a float still loads.
    const double truncated = std::trunc(in.get<double>());
    constexpr double twoTo63 = 9223372036854775808.0;
    if (!std::isfinite(truncated) || truncated < -twoTo63 || truncated >= 2.0 * twoTo63)
        return Fail("number out of range");
    const bool fits = truncated < 0 ? FitsInteger<T>(static_cast<std::int64_t>(truncated))
                                    : FitsInteger<T>(static_cast<std::uint64_t>(truncated));
    if (!fits) return Fail("number out of range");
    value = static_cast<T>(truncated);
    return true;
}

template <class T> bool JsonReader::ReadFloating(const Json& in, T& value) {
    if (!in.is_number()) return Fail("expected number");
    const double raw = in.get<double>();
    if (!std::isfinite(raw)) return Fail("number out of range");
    if constexpr (std::is_same_v<T, float>) {
        // The shortest text of the largest float (3.4028235e+38) lies just above it; everything
        // below the halfway point to 2^128 still rounds to it.
        constexpr double largest = std::numeric_limits<float>::max();
        constexpr double roundsToLargest = 340282356779733661637539395458142568448.0; // 2^128 - 2^103
        if (std::fabs(raw) >= roundsToLargest) return Fail("number out of range");
        if (std::fabs(raw) > largest) {
            value = static_cast<T>(std::copysign(largest, raw));
            return true;
        }
    }
    value = static_cast<T>(raw);
    return true;
}

template <class T> bool JsonReader::ReadOptional(const Json& in, T& value) {
    if (in.is_null()) {
        value.reset();
        return true;
    }
    // A present record overlays its defaults like any nested record.
    if (!value) value.emplace();
    return Read(in, *value);
}

template <class T> bool JsonReader::ReadVector(const Json& in, T& value) {
    if (!in.is_array()) return Fail("expected array");
    value.clear();
    value.reserve(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) {
        const PathScope scope(*this, i);
        typename T::value_type element{};
        if (!Read(in[i], element)) return false;
        value.push_back(std::move(element));
    }
    return true;
}

// A fixed-size array takes the elements the file has: missing ones keep their values and extra
// ones are dropped, so a file from a build with a different size still loads.
template <class T> bool JsonReader::ReadStdArray(const Json& in, T& value) {
    if (!in.is_array()) return Fail("expected array");
    const std::size_t count = std::min(in.size(), value.size());
    for (std::size_t i = 0; i < count; ++i) {
        const PathScope scope(*this, i);
        if (!Read(in[i], value[i])) return false;
    }
    return true;
}

template <class T> bool JsonReader::ReadStringMap(const Json& in, T& value) {
    if (!in.is_object()) return Fail("expected object");
    value.clear();
    for (const auto& [key, item] : in.items()) {
        const PathScope scope(*this, std::string_view(key), true);
        typename T::mapped_type element{};
        if (!Read(item, element)) return false;
        value.insert_or_assign(key, std::move(element));
    }
    return true;
}

template <class T> bool JsonReader::ReadRecord(const Json& in, T& value) {
    if (!in.is_object()) return Fail("expected object");
    FieldReader fields{*this, in};
    value.VisitFields(fields);
    return fields.ok;
}

} // namespace engine
