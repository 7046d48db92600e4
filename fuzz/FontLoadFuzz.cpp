// Fuzz target for the font reader: whatever bytes a font file holds, loading it must either refuse
// it with an error or give a font whose metrics, kerning and glyph bitmaps read without a fault.
// The rasterizer (stb_truetype) trusts every offset in the file, so this is what proves the checks
// in front of it.
//
// Run (standalone driver, g++ or clang, from the repository root):
//   cmake --build build/debug --target fuzz_font_load && build/debug/fuzz/fuzz_font_load --runs 20000 content/fonts/*.ttf
// The files given are the seeds every generated input is mutated from (a small font runs fastest);
// for libFuzzer (clang, -DTANK_LIBFUZZER=ON) pass a corpus folder of fonts instead.

#include <algorithm>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/WholeFile.h"
#include "engine/ui/Font.h"

namespace {

// Text of the scripts our fonts carry: Latin, Thai, Devanagari, Arabic, a few symbols.
constexpr char32_t sampleText[] = U"Tank War 0123 ÄÖß фы กขฃ कखग سلام ✓€→";

void PlayFont(engine::Font& font) {
    (void)font.LineMetrics(24.0f);
    std::vector<int> glyphs;
    for (const char32_t c : sampleText) glyphs.push_back(font.GlyphIndex(c));
    // Glyphs no text names: the last one, and ones past the end.
    glyphs.push_back(font.glyphCount() - 1);
    glyphs.push_back(font.glyphCount());
    glyphs.push_back(-1);
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        (void)font.Glyph(glyphs[i]);
        (void)font.KerningUnits(glyphs[i], glyphs[(i + 1) % glyphs.size()]);
        if (i % 3 == 0) (void)font.RasterizeGlyph(glyphs[i], i % 2 == 0 ? 17 : 64);
    }
}

long loadedFonts = 0; // inputs that passed the checks and were played

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::Debug::SetStderrEnabled(false);
        return true;
    }();
    (void)quiet;
    std::unique_ptr<engine::Font> font = engine::Font::LoadFromMemory(std::vector<std::uint8_t>(data, data + size), "fuzz");
    if (!font) return 0;
    ++loadedFonts;
    PlayFont(*font);
    return 0;
}

#if TANK_FUZZ_STANDALONE
#include <fcntl.h>
#include <unistd.h>

namespace {

std::uint32_t ReadU32(const std::string& bytes, std::size_t at) {
    if (at + 4 > bytes.size()) return 0;
    return static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at])) << 24 | static_cast<std::uint8_t>(bytes[at + 1]) << 16 |
           static_cast<std::uint8_t>(bytes[at + 2]) << 8 | static_cast<std::uint8_t>(bytes[at + 3]);
}

// Where the tables of a font start, so mutations hit the headers the rasterizer follows.
std::vector<std::size_t> TableOffsets(const std::string& font) {
    std::vector<std::size_t> offsets{0, 12};
    const std::size_t count = font.size() >= 6 ? (static_cast<std::uint8_t>(font[4]) << 8 | static_cast<std::uint8_t>(font[5])) : 0;
    for (std::size_t i = 0; i < count && 12 + 16 * i + 16 <= font.size(); ++i) {
        offsets.push_back(12 + 16 * i + 8); // the record's offset and length
        offsets.push_back(ReadU32(font, 12 + 16 * i + 8));
    }
    return offsets;
}

std::string Mutated(std::string input, const std::vector<std::size_t>& tables, std::mt19937& random) {
    const auto pick = [&random](std::size_t bound) { return bound == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, bound - 1)(random); };
    const auto near = [&](std::size_t span) { return std::min(input.size(), tables[pick(tables.size())] + pick(span)); };
    const int steps = 1 + static_cast<int>(pick(4));
    for (int i = 0; i < steps && !input.empty(); ++i) {
        switch (pick(6)) {
        case 0: // a byte anywhere
            input[pick(input.size())] = static_cast<char>(pick(256));
            break;
        case 1: // a byte of a table header or the directory
            if (const std::size_t at = near(64); at < input.size()) input[at] = static_cast<char>(pick(256));
            break;
        case 2: { // a 16-bit field at an extreme value
            static constexpr std::uint16_t extremes[] = {0, 1, 0x7FFF, 0x8000, 0xFFFF};
            const std::size_t at = pick(2) == 0 ? near(64) & ~std::size_t{1} : pick(input.size()) & ~std::size_t{1};
            const std::uint16_t value = extremes[pick(std::size(extremes))];
            if (at + 1 < input.size()) {
                input[at] = static_cast<char>(value >> 8);
                input[at + 1] = static_cast<char>(value & 0xFF);
            }
            break;
        }
        case 3: // cut the tail, as a half-copied file
            input.resize(pick(input.size() + 1));
            break;
        case 4: // drop a range, shifting every later table
            input.erase(pick(input.size()), pick(256));
            break;
        default: // repeat a range
            input.insert(pick(input.size()), input.substr(pick(input.size()), pick(64)));
            break;
        }
    }
    return input;
}

// The input being read, for the abort handler: an input that trips an assertion is kept as
// fuzz_font_load-crash.ttf in the working folder, so it can be read again under a debugger.
const std::string* currentInput = nullptr;

extern "C" void KeepCrashingInput(int signal) {
    if (currentInput != nullptr) {
        const int fd = ::open("fuzz_font_load-crash.ttf", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            (void)!::write(fd, currentInput->data(), currentInput->size());
            ::close(fd);
        }
    }
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void RunInput(const std::string& input) {
    currentInput = &input;
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
    currentInput = nullptr;
}

} // namespace

int main(int argc, char** argv) {
    long runs = 2000;
    unsigned seed = 1;
    std::vector<std::string> seeds;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--runs" && i + 1 < argc) {
            runs = std::strtol(argv[++i], nullptr, 10);
        } else if (arg == "--seed" && i + 1 < argc) {
            seed = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
        } else if (std::optional<std::string> bytes = engine::ReadWholeFile(arg)) {
            seeds.push_back(std::move(*bytes));
        } else {
            std::fprintf(stderr, "fuzz_font_load: cannot read %s\n", arg.c_str());
            return 2;
        }
    }
    if (seeds.empty()) {
        std::fprintf(stderr, "usage: fuzz_font_load [--runs N] [--seed N] FONT...\n");
        return 2;
    }
    std::signal(SIGABRT, KeepCrashingInput);
    std::signal(SIGSEGV, KeepCrashingInput);
    std::vector<std::vector<std::size_t>> tables;
    for (const std::string& font : seeds) {
        RunInput(font);
        tables.push_back(TableOffsets(font));
    }
    std::mt19937 random(seed);
    for (long run = 0; run < runs; ++run) {
        const std::size_t which = static_cast<std::size_t>(run) % seeds.size();
        RunInput(Mutated(seeds[which], tables[which], random));
    }
    std::printf("fuzz_font_load: %zu fonts and %ld mutations of them read without a fault; %ld loaded and were drawn\n", seeds.size(),
                runs, loadedFonts - static_cast<long>(seeds.size()));
    return 0;
}
#endif
