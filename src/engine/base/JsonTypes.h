#pragma once
#include <array>
#include <concepts>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// Every JSON value of the engine keeps its object keys in insertion order, so records are written
// in field declaration order.
using Json = nlohmann::ordered_json;

class JsonReader;

// Outcome of reading JSON into a record. On failure `error` names the field path and the fault,
// e.g. "slotsState[3].tankID: expected number"; the record keeps whatever was read before it.
struct JsonReadResult {
    bool ok = true;
    std::string error;

    [[nodiscard]] explicit operator bool() const { return ok; }
};

namespace detail {

template <class T> inline constexpr bool AlwaysFalse = false;

template <class T> struct IsOptionalType : std::false_type {};
template <class T> struct IsOptionalType<std::optional<T>> : std::true_type {};

template <class T> struct IsVectorType : std::false_type {};
template <class T, class A> struct IsVectorType<std::vector<T, A>> : std::true_type {};

template <class T> struct IsStdArrayType : std::false_type {};
template <class T, std::size_t N> struct IsStdArrayType<std::array<T, N>> : std::true_type {};

template <class T> struct IsStringMapType : std::false_type {};
template <class T, class C, class A> struct IsStringMapType<std::map<std::string, T, C, A>> : std::true_type {};

template <class T> concept IsOptional = IsOptionalType<T>::value;
template <class T> concept IsVector = IsVectorType<T>::value;
template <class T> concept IsStdArray = IsStdArrayType<T>::value;
template <class T> concept IsStringMap = IsStringMapType<T>::value;

// A visitor that accepts any field; only used to ask whether a type declares ENGINE_FIELDS.
struct AnyFieldVisitor {
    template <class T> void Field(const char*, T&) {}
};

template <class T> concept HasFields = requires(T& value, AnyFieldVisitor& visitor) { value.VisitFields(visitor); };

// Extension point: a type may define, in its own namespace (found by argument-dependent lookup),
//     engine::Json ToJsonValue(const T& value);
//     bool FromJsonValue(const engine::Json& in, T& value, engine::JsonReader& reader);
// The reader overload reports faults with reader.Fail("...") so the error carries the field path.
template <class T> concept HasJsonWriteHook = requires(const T& value) {
    { ToJsonValue(value) } -> std::convertible_to<Json>;
};

template <class T> concept HasJsonReadHook = requires(const Json& in, T& value, JsonReader& reader) {
    { FromJsonValue(in, value, reader) } -> std::convertible_to<bool>;
};

} // namespace detail
} // namespace engine
