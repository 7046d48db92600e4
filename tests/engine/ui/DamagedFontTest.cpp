/*
 * Damages known fonts a few bytes at a time and checks that the font check names the fault, that
 * loading from memory then returns null with one logged error, and that the file provider falls
 * back to the built-in font. FontBytes finds the fields to edit, and each case edits its own copy
 * of the intact font. Undamaged fonts go through the same check and must give an empty fault, so
 * the check can't pass these tests by refusing everything. Points outside a glyph's box are the
 * exception: such a font loads and must be drawn whole.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/TempDataFolder.h"
#include "engine/base/WholeFile.h"
#include "engine/ui/Font.h"
#include "engine/ui/TrueTypeCheck.h"

using namespace engine;

namespace {

// A font's bytes with the few edits a damaged file shows: its tables by tag, and 16- and 32-bit
// fields to overwrite.
class FontBytes {
public:
    // The table count is at byte 4 and the 16-byte records start at byte 12, each opening with its
    // four-letter tag. The parameter hides the member of the same name and has been moved from, so
    // the body must read through this->bytes.
    explicit FontBytes(std::vector<std::uint8_t> bytes) : bytes(std::move(bytes)) {
        for (std::size_t i = 0; i < U16(4); ++i) {
            const std::size_t record = 12 + 16 * i;
            records[std::string(reinterpret_cast<const char*>(&this->bytes[record]), 4)] = record;
        }
    }

    // TrueType numbers are stored high byte first: the bytes 0x01 0x02 read as 258.
    [[nodiscard]] std::size_t U16(std::size_t at) const { return static_cast<std::size_t>(bytes[at] << 8 | bytes[at + 1]); }
    [[nodiscard]] std::size_t U32(std::size_t at) const { return U16(at) << 16 | U16(at + 2); }
    void SetU16(std::size_t at, std::size_t value) {
        bytes[at] = static_cast<std::uint8_t>(value >> 8);
        bytes[at + 1] = static_cast<std::uint8_t>(value);
    }
    // Writes the high half first, to match U32. SetU16 keeps only the low 16 bits of what it is
    // given.
    void SetU32(std::size_t at, std::size_t value) {
        SetU16(at, value >> 16);
        SetU16(at + 2, value & 0xFFFF);
    }
    // Where the table's record sits in the directory, and where the table itself starts.
    [[nodiscard]] std::size_t Record(const std::string& tag) const { return records.at(tag); }
    // A record holds the table's offset at byte 8 and its length at byte 12, so the cases move a
    // table with +8 and shorten it with +12. The offset is read afresh on each call, so an earlier
    // edit to the record changes the result.
    [[nodiscard]] std::size_t Table(const std::string& tag) const { return U32(Record(tag) + 8); }

    // Where a glyph's outline starts (short locations, as the fonts we ship use when they do).
    [[nodiscard]] std::size_t GlyphAt(std::size_t glyph) const {
        // This field of 'head' tells how wide the entries of 'loca' are. Short entries hold half
        // the offset, so a stored 300 means byte 600.
        const bool longLocations = U16(Table("head") + 50) == 1;
        const std::size_t offset = longLocations ? U32(Table("loca") + 4 * glyph) : U16(Table("loca") + 2 * glyph) * 2;
        return Table("glyf") + offset;
    }
    // The first glyph made of other glyphs whose first component's flags hold `flags`.
    [[nodiscard]] std::size_t FirstComposite(std::size_t flags = 0) const {
        // 'loca' has one entry more than there are glyphs, which lets the loop look at g + 1 for
        // the last glyph too.
        const std::size_t glyphs = U16(Table("maxp") + 4);
        for (std::size_t g = 0; g < glyphs; ++g) {
            // Equal neighbouring offsets mean a glyph without an outline, so that test comes
            // first: the bytes there belong to another glyph. A negative contour count, seen by
            // its top bit, marks a composite, and the first component's flags follow the 10-byte
            // glyph header. With flags 0 the first composite found will do.
            if (GlyphAt(g) != GlyphAt(g + 1) && (bytes[GlyphAt(g)] & 0x80) != 0 && (U16(GlyphAt(g) + 10) & flags) == flags) return g;
        }
        // ASSERT macros can't be used in a function that returns a value, so the failure is
        // recorded and glyph 0 lets the caller go on.
        ADD_FAILURE() << "the font has no composite glyph";
        return 0;
    }

    std::vector<std::uint8_t> bytes;
    // Holds positions, not contents, and is filled once, so edits to the directory's values show
    // through it but a change to a tag would not.
    std::map<std::string, std::size_t> records;
};

std::vector<std::uint8_t> ShippedFontBytes(const std::string& name) {
    const std::optional<std::string> text = ReadWholeFile(std::string(TANK_SOURCE_DIR) + "/content/fonts/" + name);
    // A font that can't be read fails the test here, and the caller gets an empty vector.
    EXPECT_TRUE(text.has_value()) << name;
    return text ? std::vector<std::uint8_t>(text->begin(), text->end()) : std::vector<std::uint8_t>();
}

// Gathers the messages logged as errors for as long as it lives, and keeps stderr quiet meanwhile.
// The subscription holds this object's address, so it must stay where it was built.
class LogErrors {
public:
    LogErrors() {
        Debug::SetStderrEnabled(false);
        id = Debug::Subscribe([this](const std::string& message, const std::string&, LogType type) {
            if (type == LogType::Error) lines.push_back(message);
        });
    }
    ~LogErrors() {
        // Ends the subscription before the lines are destroyed, as a later message would otherwise
        // be added to a dead vector.
        Debug::Unsubscribe(id);
        Debug::SetStderrEnabled(true);
    }
    std::vector<std::string> lines;

private:
    std::uint64_t id = 0;
};

} // namespace

TEST(DamagedFont, EveryFontWeShipPassesTheCheck) {
    for (const char* name : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "Garuda.ttf", "Lohit-Devanagari.ttf"}) {
        EXPECT_EQ(TrueTypeCheck::FaultOf(ShippedFontBytes(name)), "") << name;
    }
}

// Sound fonts as Debian packages them (fonts-dejavu-core, which setup installs, and any other
// TrueType font on the machine) pass the check, so content may take a font from any of them.
TEST(DamagedFont, EveryTrueTypeFontOfTheSystemPassesTheCheck) {
    int checked = 0;
    std::error_code ec;
    // The error code forms do not throw: a missing folder just ends the loop, and the count below
    // then fails the test.
    for (auto it = std::filesystem::recursive_directory_iterator("/usr/share/fonts", ec); !ec && it != std::filesystem::recursive_directory_iterator();
         it.increment(ec)) {
        if (it->path().extension() != ".ttf") continue;
        const std::optional<std::string> text = ReadWholeFile(it->path());
        ASSERT_TRUE(text.has_value()) << it->path();
        EXPECT_EQ(TrueTypeCheck::FaultOf(std::vector<std::uint8_t>(text->begin(), text->end())), "") << it->path();
        ++checked;
    }
    // Without this a machine with no fonts would pass having checked nothing.
    EXPECT_GT(checked, 0) << "fonts-dejavu-core is not installed";
}

TEST(DamagedFont, DamageTheRasterizerWouldReadPastIsRefusedWithWhatIsWrong) {
    const FontBytes intact(ShippedFontBytes("Garuda.ttf"));
    ASSERT_FALSE(intact.bytes.empty());
    struct Case {
        const char* name;
        std::function<void(FontBytes&)> damage;
        const char* fault;
    };
    // Each fault is a piece of the expected message, searched for inside it, so glyph numbers and
    // the like need not be spelled out.
    const Case cases[] = {
        {"cut in half", [](FontBytes& f) { f.bytes.resize(f.bytes.size() / 2); }, "ends past the end of the file"},
        {"cut inside the table directory", [](FontBytes& f) { f.bytes.resize(40); }, "the table directory is cut off"},
        {"cut to nothing", [](FontBytes& f) { f.bytes.clear(); }, "shorter than a font header"},
        {"not a font", [](FontBytes& f) { f.bytes[0] = 'X'; }, "not a TrueType font"},
        {"a table placed past the end", [](FontBytes& f) { f.SetU32(f.Record("hmtx") + 8, f.bytes.size()); },
         "table 'hmtx' ends past the end of the file"},
        {"CFF outlines in place of TrueType ones", [](FontBytes& f) { f.SetU32(f.Record("glyf") + 8, 0); }, "CFF outlines are not supported"},
        {"units per em of 0", [](FontBytes& f) { f.SetU16(f.Table("head") + 18, 0); }, "units per em 0"},
        {"no horizontal metrics", [](FontBytes& f) { f.SetU16(f.Table("hhea") + 34, 0); }, "no horizontal metrics"},
        {"more glyphs than the metrics cover",
         [](FontBytes& f) {
             // One full metric takes 4 bytes and each further glyph 2, so the 8 bytes set below
             // cover three glyphs and no more.
             f.SetU16(f.Table("hhea") + 34, 1);
             f.SetU32(f.Record("hmtx") + 12, 8);
         },
         "table 'hmtx' is too short"},
        {"more glyphs than their locations", [](FontBytes& f) { f.SetU32(f.Record("loca") + 12, 10); }, "table 'loca' is too short"},
        {"a glyph located past its table",
         [](FontBytes& f) {
             // Entry 5 is at byte 20 or 10 of 'loca', depending on its width. The short value
             // 0xFFFF stands for byte 131070.
             const bool longLocations = f.U16(f.Table("head") + 50) == 1;
             const std::size_t entry = f.Table("loca") + (longLocations ? 4 : 2) * 5;
             if (longLocations) f.SetU32(entry, 0x7FFFFFF);
             else f.SetU16(entry, 0xFFFF);
         },
         "lies outside table 'glyf'"},
        {"a glyph made of itself",
         [](FontBytes& f) {
             // A component's glyph index follows its 2-byte flags, at byte 12 of the glyph.
             // Pointing it at the glyph itself would make a plain recursive reader go round
             // without end.
             const std::size_t glyph = f.FirstComposite();
             f.SetU16(f.GlyphAt(glyph) + 12, glyph);
         },
         "is made of itself"},
        {"a glyph box sixty em wide",
         [](FontBytes& f) {
             // The box is four signed numbers from byte 2 on. These two set its left to -32768 and
             // its right to 32767.
             const std::size_t glyph = f.GlyphAt(f.FirstComposite());
             f.SetU16(glyph + 2, 0x8000);
             f.SetU16(glyph + 6, 0x7FFF);
         },
         "more than 16 em across"},
        {"a component placed twenty thousand units out",
         [](FontBytes& f) {
             // Bit 1 of the flags says the offsets are 16-bit words; with byte-sized ones, the
             // write to byte 14 would change both offsets at once.
             const std::size_t glyph = f.GlyphAt(f.FirstComposite(1)); // its offsets in 16-bit words
             f.SetU16(glyph + 14, 20000);
         },
         "points more than 16 em apart"},
        {"a character map search that overruns its segments",
         [](FontBytes& f) {
             // The last Unicode map of the list is the one read; in this font it is format 4.
             const std::size_t cmap = f.Table("cmap");
             const std::size_t count = f.U16(cmap + 2);
             // The map list starts at byte 4 with 8 bytes per entry, and the last 4 of those are
             // the map's offset from the start of 'cmap'.
             const std::size_t map = cmap + f.U32(cmap + 4 + 8 * (count - 1) + 4);
             // Byte 12 of a format 4 map is its range shift, which a binary search adds to its
             // position, so this value leads far beyond the segments.
             f.SetU16(map + 12, 0xFFFE);
         },
         "search header overruns its segments"},
        {"a character map format the rasterizer can't read",
         [](FontBytes& f) {
             const std::size_t cmap = f.Table("cmap");
             const std::size_t count = f.U16(cmap + 2);
             // A map opens with its format number, so this changes the format and leaves the rest
             // as it was.
             f.SetU16(cmap + f.U32(cmap + 4 + 8 * (count - 1) + 4), 2);
         },
         "character map format 2 is not supported"},
        {"a lookup list past its table", [](FontBytes& f) { f.SetU16(f.Table("GPOS") + 8, 0xFFF0); }, "the GPOS lookup list is cut off"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy per case keeps one kind of damage from hiding or causing the fault of the
        // next.
        FontBytes damaged = intact;
        c.damage(damaged);
        const std::string fault = TrueTypeCheck::FaultOf(damaged.bytes);
        EXPECT_NE(fault.find(c.fault), std::string::npos) << fault;

        // Listens only from here on, so the single error counted below comes from the load.
        const LogErrors log;
        EXPECT_EQ(Font::LoadFromMemory(damaged.bytes, "Garuda"), nullptr);
        ASSERT_EQ(log.lines.size(), 1u);
        // The loader must pass on the check's own words, so the whole fault is looked for here and
        // not just the case's piece of it.
        EXPECT_NE(log.lines[0].find("Font: 'Garuda' is not a TrueType font that can be read safely: " + fault), std::string::npos)
            << log.lines[0];
    }
}

// A glyph whose points leave the box it states (here a composite whose box was cut to a sliver
// below the baseline, a two-byte change) is drawn with all its points, into a bitmap that holds
// them: the rasterizer is never handed an edge outside its bitmap.
TEST(DamagedFont, AGlyphWhosePointsLeaveItsBoxIsDrawnWhole) {
    FontBytes damaged(ShippedFontBytes("Garuda.ttf"));
    const int glyph = static_cast<int>(damaged.FirstComposite());
    const std::size_t at = damaged.GlyphAt(static_cast<std::size_t>(glyph));
    // Bytes 4 and 8 are the bottom and top of the box. Left and right stay as they were, so only
    // the height is wrong.
    damaged.SetU16(at + 4, 0xFFFE); // yMin -2
    damaged.SetU16(at + 8, 0xFFFF); // yMax -1
    std::unique_ptr<Font> font = Font::LoadFromMemory(damaged.bytes, "Garuda");
    ASSERT_NE(font, nullptr) << "sound fonts let points stray outside their box too";
    std::unique_ptr<Font> intact = Font::LoadFromMemory(ShippedFontBytes("Garuda.ttf"), "Garuda");
    for (const int size : {12, 17, 64}) {
        SCOPED_TRACE(size);
        const AtlasGlyph drawn = font->RasterizeGlyph(glyph, size);
        const AtlasGlyph whole = intact->RasterizeGlyph(glyph, size);
        // The intact box is a unit or so larger than the points it holds.
        EXPECT_NEAR(drawn.width, whole.width, 1);
        EXPECT_NEAR(drawn.height, whole.height, 1) << "the bitmap holds the components, not the sliver of a box";
        EXPECT_NEAR(drawn.offsetY, whole.offsetY, 1);
    }
    // Runs through every glyph at one more size, composites that use the changed one included. The
    // bitmaps are dropped; the loop only has to get to its end.
    for (int g = 0; g < font->glyphCount(); ++g) (void)font->RasterizeGlyph(g, 33);
}

class DamagedFontFile : public TempDataFolder {};

TEST_F(DamagedFontFile, IsAnErrorNamingTheFileAndTheBuiltInFontStandsIn) {
    FontBytes damaged(ShippedFontBytes("Garuda.ttf"));
    damaged.bytes.resize(damaged.bytes.size() / 3);
    PutFile(root / "fonts" / "Thai.ttf", std::string(damaged.bytes.begin(), damaged.bytes.end()));
    // A plain open for reading waits on a pipe that nobody writes to, so the test would hang here
    // if the provider did not turn it down first.
    PutFifo(root / "fonts" / "Stuck.ttf");

    const AssetProvider provider = Font::FileProvider(root);
    for (const char* name : {"fonts/Thai", "fonts/Stuck"}) {
        SCOPED_TRACE(name);
        // Both names share one list, and each must add exactly one error of its own.
        errors.clear();
        std::unique_ptr<Asset> asset = provider(name);
        ASSERT_NE(asset, nullptr) << "the built-in font stands in";
        auto* font = dynamic_cast<Font*>(asset.get());
        ASSERT_NE(font, nullptr);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find((root / (std::string(name) + ".ttf")).string()), std::string::npos) << errors[0];
        // Readable text: the stand-in has the Latin letters, with ink.
        const int glyph = font->GlyphIndex(U'A');
        // Glyph 0 is the one drawn for characters a font lacks, so a real letter has a higher
        // index.
        EXPECT_GT(glyph, 0);
        EXPECT_GT(font->Glyph(glyph).advance, 0);
        EXPECT_GT(font->RasterizeGlyph(glyph, 32).width, 0);
    }
    EXPECT_EQ(provider("fonts/Missing"), nullptr) << "a font that is not there is not a damaged one";
}
