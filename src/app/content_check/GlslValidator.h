#pragma once
#include <string_view>

#include "engine/data/ContentError.h"

// The content check's compile of a shader file: its source as the window reads it
// (ShaderCatalogue::CheckSource), then compiled by glslangValidator (Debian's glslang-tools),
// which needs no GL context. A shader that does not compile is refused with the first error's
// line; a machine without the validator is told how to get it.
class GlslValidator {
public:
    static constexpr const char* program = "glslangValidator";

    [[nodiscard]] static engine::ContentLoadResult Compile(std::string_view name);
};
