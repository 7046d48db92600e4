#pragma once
#include <cstdint>
#include <type_traits>

#include "engine/base/JsonTypes.h"
#include "engine/base/MathJson.h"

namespace engine {

// Turns typed values into JSON: records as objects with their fields in declaration order,
// vectors and arrays as arrays, string maps as objects, empty optionals as null, enums as their
// integer values.
class JsonWriter {
public:
    template <class T> [[nodiscard]] static Json Write(const T& value);

    // The shortest decimal that reads back as the same float, so 0.05f is written as 0.05 rather
    // than the 0.05000000074505806 of its double widening. Non-finite values stay as they are
    // (JSON text shows them as null).
    [[nodiscard]] static Json WriteFloat(float value);

private:
    struct FieldWriter {
        Json& out;

        template <class T> void Field(const char* name, const T& value) { out[name] = Write(value); }
    };

    template <class T> [[nodiscard]] static Json WriteSequence(const T& values);
};

template <class T> Json JsonWriter::Write(const T& value) {
    if constexpr (detail::HasJsonWriteHook<T>) return ToJsonValue(value);
    else if constexpr (std::is_same_v<T, Json>) return value;
    else if constexpr (std::is_same_v<T, bool>) return Json(value);
    else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) return Json(static_cast<std::int64_t>(value));
    else if constexpr (std::is_integral_v<T>) return Json(static_cast<std::uint64_t>(value));
    else if constexpr (std::is_same_v<T, float>) return WriteFloat(value);
    else if constexpr (std::is_floating_point_v<T>) return Json(static_cast<double>(value));
    else if constexpr (std::is_enum_v<T>) return Write(static_cast<std::underlying_type_t<T>>(value));
    else if constexpr (std::is_same_v<T, std::string>) return Json(value);
    else if constexpr (detail::IsOptional<T>) return value ? Write(*value) : Json(nullptr);
    else if constexpr (detail::IsVector<T> || detail::IsStdArray<T>) return WriteSequence(value);
    else if constexpr (detail::IsStringMap<T>) {
        Json out = Json::object();
        for (const auto& [key, item] : value) out[key] = Write(item);
        return out;
    }
    else if constexpr (detail::HasFields<T>) {
        Json out = Json::object();
        FieldWriter fields{out};
        value.VisitFields(fields);
        return out;
    }
    else static_assert(detail::AlwaysFalse<T>, "no JSON writing for this field type: declare ENGINE_FIELDS or ToJsonValue");
}

template <class T> Json JsonWriter::WriteSequence(const T& values) {
    Json out = Json::array();
    // Element by value type, not by reference: std::vector<bool> hands out proxies.
    for (const typename T::value_type& item : values) out.push_back(Write(item));
    return out;
}

} // namespace engine
