/*
 * Walks the bytes a kerning look-up can touch and reports the first one that lies outside its
 * table. The 'kern' table is checked first, then 'GPOS' from its lookup list down through lookups,
 * subtables, coverage, pair sets and class tables. Positions within 'GPOS' are file offsets, each
 * built by adding a stored 16-bit offset to the start of the structure that holds it. A range is
 * confirmed with Holds before its bytes are read, so the order of test and read matters
 * throughout. A layout the rasterizer skips passes without a fault.
 */
#include "engine/ui/TrueTypeKerningCheck.h"

#include <algorithm>
#include <optional>

namespace engine::detail {
namespace {

// Walks the two tables the rasterizer takes kerning from, as stb_truetype v1.26 reads them: the
// 'kern' pairs, and the pair adjustments of 'GPOS' (its coverage and class tables included).
class KerningWalk {
public:
    KerningWalk(const TrueTypeBytes& font, std::uint64_t glyphCount) : font_(font), glyphCount_(glyphCount) {}

    // The && stops at the first table that fails, so fault_ holds that table's message and 'GPOS'
    // is not walked after a 'kern' fault.
    std::string Fault() { return KerningTable() && PositioningTable() ? std::string() : fault_; }

private:
    // Stores the message and returns false, so a check can record its fault and give up in one
    // return statement.
    bool Fail(std::string why) {
        fault_ = std::move(why);
        return false;
    }

    bool KerningTable() {
        const TrueTypeTable kern = font_.Find("kern");
        if (!kern.present()) return true;
        if (kern.length < 4) return Fail("table 'kern' is too short");
        // With no subtable there are no pairs to look up, so a four-byte table is enough here.
        if (font_.U16(kern.offset + 2) < 1) return true;
        if (kern.length < 10) return Fail("table 'kern' is too short");
        if (font_.U16(kern.offset + 8) != 1) return true;
        // The pair count sits at offset 10, hence the test for 12 bytes before it is read. Pairs
        // start at 18 and take 6 bytes each: 100 pairs need 618 bytes.
        if (kern.length < 12 || kern.length < 18 + 6 * std::uint64_t{font_.U16(kern.offset + 10)})
            return Fail("table 'kern' is too short for its pairs");
        return true;
    }

    // The largest index a coverage table can give for a glyph of this font (empty when it gives
    // none); false (with the fault) when the table itself is not there.
    struct CoverageReach {
        bool ok = true;
        std::optional<std::uint64_t> last;
    };
    // Returns the highest coverage index rather than a yes or no, because PairAdjustment uses it
    // to know how many pair set offsets can be read. An unknown format gives ok with no index,
    // meaning no glyph is covered.
    CoverageReach Coverage(const TrueTypeTable& gpos, std::uint64_t coverage) {
        if (!gpos.Holds(coverage, 2)) return {Fail("a GPOS coverage table lies outside table 'GPOS'"), {}};
        const int format = font_.U16(coverage);
        if (format != 1 && format != 2) return {};
        const std::uint64_t count = gpos.Holds(coverage, 4) ? font_.U16(coverage + 2) : 0;
        // Format 1 stores a 2-byte glyph per entry, format 2 a 6-byte range of first glyph, last
        // glyph and starting index.
        if (!gpos.Holds(coverage, 4) || !gpos.Holds(coverage + 4, (format == 1 ? 2 : 6) * count))
            return {Fail("a GPOS coverage table is cut off"), {}};
        if (format == 1) return {true, count == 0 ? std::nullopt : std::optional<std::uint64_t>(count - 1)};
        CoverageReach reach;
        for (std::uint64_t i = 0; i < count; ++i) {
            const std::uint64_t record = coverage + 4 + 6 * i;
            const std::uint64_t first = font_.U16(record);
            // Ranges are cut at the font's last glyph, since higher glyphs are never looked up.
            // With 100 glyphs, a range 10 to 500 starting at index 3 ends at glyph 99 and reaches
            // index 3 + 89 = 92. The zero case keeps the unsigned subtraction from wrapping.
            const std::uint64_t last = std::min<std::uint64_t>(font_.U16(record + 2), glyphCount_ == 0 ? 0 : glyphCount_ - 1);
            // Skips ranges that are reversed or start beyond the last glyph; last - first would
            // wrap to a huge index.
            if (first > last) continue;
            reach.last = std::max(reach.last.value_or(0), font_.U16(record + 4) + (last - first));
        }
        return reach;
    }

    // Format 1 has a 6-byte header and 2 bytes per glyph, format 2 a 4-byte header and 6 bytes per
    // range. Other formats need only the format field itself.
    bool ClassTable(const TrueTypeTable& gpos, std::uint64_t classes) {
        if (!gpos.Holds(classes, 2)) return Fail("a GPOS class table lies outside table 'GPOS'");
        const int format = font_.U16(classes);
        if (format == 1 && (!gpos.Holds(classes, 6) || !gpos.Holds(classes + 6, 2 * std::uint64_t{font_.U16(classes + 4)})))
            return Fail("a GPOS class table is cut off");
        if (format == 2 && (!gpos.Holds(classes, 4) || !gpos.Holds(classes + 4, 6 * std::uint64_t{font_.U16(classes + 2)})))
            return Fail("a GPOS class table is cut off");
        return true;
    }

    bool PairAdjustment(const TrueTypeTable& gpos, std::uint64_t subtable) {
        const auto cutOff = [&] { return Fail("a GPOS pair adjustment is cut off"); };
        if (!gpos.Holds(subtable, 4)) return cutOff();
        const CoverageReach coverage = Coverage(gpos, subtable + font_.U16(subtable + 2));
        if (!coverage.ok) return false;
        // Without a covered glyph the look-up never gets past the coverage table, so the rest of
        // the subtable need not be there.
        if (!coverage.last) return true;
        const int format = font_.U16(subtable);
        if (format != 1 && format != 2) return true;
        if (!gpos.Holds(subtable, 8)) return cutOff();
        if (font_.U16(subtable + 4) != 4 || font_.U16(subtable + 6) != 0) return true; // a value layout the rasterizer does not read
        if (format == 1) {
            if (!gpos.Holds(subtable, 10)) return cutOff();
            const std::uint64_t pairSets = font_.U16(subtable + 8);
            // The rasterizer reads the pair set of any covered index before comparing it with
            // the count, so every such entry must be there.
            for (std::uint64_t index = 0; index <= *coverage.last; ++index) {
                if (!gpos.Holds(subtable + 10 + 2 * index, 2)) return cutOff();
                const std::uint64_t pairs = subtable + font_.U16(subtable + 10 + 2 * index);
                if (!gpos.Holds(pairs, 2)) return cutOff();
                // Only indexes below the count go on to the pair list, whose records are 4 bytes:
                // second glyph and one adjustment. Past the count, the 2-byte length checked above
                // is enough.
                if (index < pairSets && !gpos.Holds(pairs + 2, 4 * std::uint64_t{font_.U16(pairs)})) return cutOff();
            }
            return true;
        }
        if (!gpos.Holds(subtable, 16)) return cutOff();
        if (!ClassTable(gpos, subtable + font_.U16(subtable + 8)) || !ClassTable(gpos, subtable + font_.U16(subtable + 10))) return false;
        // One 2-byte value per pair of classes: 3 by 5 classes take 30 bytes. The 64-bit factor
        // comes first because two counts of 65535 would overflow 32 bits.
        if (!gpos.Holds(subtable + 16, 2 * std::uint64_t{font_.U16(subtable + 12)} * font_.U16(subtable + 14))) return cutOff();
        return true;
    }

    bool PositioningTable() {
        const TrueTypeTable gpos = font_.Find("GPOS");
        if (!gpos.present()) return true;
        if (gpos.length < 10) return Fail("table 'GPOS' is too short");
        if (font_.U16(gpos.offset) != 1 || font_.U16(gpos.offset + 2) != 0) return true; // a version the rasterizer ignores
        const std::uint64_t lookups = gpos.offset + font_.U16(gpos.offset + 8);
        if (!gpos.Holds(lookups, 2) || !gpos.Holds(lookups + 2, 2 * std::uint64_t{font_.U16(lookups)}))
            return Fail("the GPOS lookup list is cut off");
        for (std::uint64_t i = 0; i < font_.U16(lookups); ++i) {
            const std::uint64_t lookup = lookups + font_.U16(lookups + 2 + 2 * i);
            if (!gpos.Holds(lookup, 6)) return Fail("a GPOS lookup is cut off");
            if (font_.U16(lookup) != 2) continue; // only pair adjustments are read
            const std::uint64_t subtables = font_.U16(lookup + 4);
            if (!gpos.Holds(lookup + 6, 2 * subtables)) return Fail("a GPOS lookup is cut off");
            for (std::uint64_t k = 0; k < subtables; ++k) {
                if (!PairAdjustment(gpos, lookup + font_.U16(lookup + 6 + 2 * k))) return false;
            }
        }
        return true;
    }

    // A reference, so the font must outlive the walk; FaultOf builds and uses the walk within one
    // expression.
    const TrueTypeBytes& font_;
    std::uint64_t glyphCount_;
    std::string fault_;
};

} // namespace

std::string TrueTypeKerningCheck::FaultOf(const TrueTypeBytes& font, std::uint64_t glyphCount) {
    return KerningWalk(font, glyphCount).Fault();
}

} // namespace engine::detail
