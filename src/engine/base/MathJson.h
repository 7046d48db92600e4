#pragma once
#include "engine/base/JsonTypes.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "engine/math/Vector4.h"

// JSON forms of the math value types: objects keyed by component ({"x":..,"y":..,"z":..},
// {"r":..,"g":..,"b":..,"a":..}). Reading overlays like a record: a missing component keeps its
// value. Declared with the JSON reader and writer so every field of these types finds them.

namespace engine {

[[nodiscard]] Json ToJsonValue(const Vector2& value);
[[nodiscard]] Json ToJsonValue(const Vector3& value);
[[nodiscard]] Json ToJsonValue(const Vector4& value);
[[nodiscard]] Json ToJsonValue(const Quaternion& value);
[[nodiscard]] Json ToJsonValue(const Color& value);
[[nodiscard]] Json ToJsonValue(const Vector2Int& value);
[[nodiscard]] Json ToJsonValue(const Vector3Int& value);
[[nodiscard]] Json ToJsonValue(const Color32& value);
[[nodiscard]] Json ToJsonValue(const Rect& value);

bool FromJsonValue(const Json& in, Vector2& value, JsonReader& reader);
bool FromJsonValue(const Json& in, Vector3& value, JsonReader& reader);
bool FromJsonValue(const Json& in, Vector4& value, JsonReader& reader);
bool FromJsonValue(const Json& in, Quaternion& value, JsonReader& reader);
bool FromJsonValue(const Json& in, Color& value, JsonReader& reader);
bool FromJsonValue(const Json& in, Vector2Int& value, JsonReader& reader);
bool FromJsonValue(const Json& in, Vector3Int& value, JsonReader& reader);
bool FromJsonValue(const Json& in, Color32& value, JsonReader& reader);
bool FromJsonValue(const Json& in, Rect& value, JsonReader& reader);

} // namespace engine
