#include "engine/base/JsonWriter.h"

#include <charconv>
#include <cmath>

namespace engine {

Json JsonWriter::WriteFloat(float value) {
    const double widened = static_cast<double>(value);
    if (!std::isfinite(value)) return Json(widened);
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    if (written.ec != std::errc()) return Json(widened);
    // The double nearest to the float's shortest text is written as that same short text. Going
    // through decimal can round twice, though (7.038531e-26 narrows to the float next door), and
    // then the exact widening is written instead.
    double shortest = widened;
    const auto parsed = std::from_chars(text, written.ptr, shortest);
    if (parsed.ec != std::errc() || static_cast<float>(shortest) != value) return Json(widened);
    return Json(shortest);
}

} // namespace engine
