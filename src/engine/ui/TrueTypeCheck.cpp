/*
 * Walks a font's tables and reports the first thing the rasterizer could not read within bounds or
 * draw at a sensible size. The stages run in a fixed order because later ones rely on earlier
 * results: the header yields the glyph count and location format, the location check lets outlines
 * be looked up, and only then are glyphs walked. Composite glyphs recurse into their components,
 * with results kept per glyph in shapes_. An empty string means no fault was found.
 */
#include "engine/ui/TrueTypeCheck.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/ui/TrueTypeBytes.h"
#include "engine/ui/TrueTypeKerningCheck.h"

namespace engine {
namespace {

using Offset = std::uint64_t; // into the file; 64 bits so that offset + length can't wrap
using Table = detail::TrueTypeTable;

// The box a glyph's points span, in font units, as the rasterizer places them.
struct PointBounds {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // Lets the first point set the box. Starting from 0 would stretch it to the origin.
    bool empty = true;

    void Add(int x, int y) {
        if (empty) {
            x0 = x1 = x;
            y0 = y1 = y;
            empty = false;
            return;
        }
        x0 = std::min(x0, x), x1 = std::max(x1, x);
        y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
};

// What the outline walk learned of one glyph.
struct GlyphShape {
    // Walking marks the glyphs on the current recursion path, so meeting one again means a cycle.
    // Done lets a component shared by many glyphs be walked once.
    enum class State : std::uint8_t { Unseen, Walking, Done };
    State state = State::Unseen;
    std::int64_t vertices = 0; // the most the rasterizer makes of it
    PointBounds points;        // where its points lie, components placed
};

constexpr int maxCoordinate = 32000; // below the 16-bit vertex range, with room for rounding

// Walks the font as stb_truetype v1.26 reads it; every read it makes is checked here first.
class FontWalk {
public:
    explicit FontWalk(std::span<const std::uint8_t> font) : file_(font) {}

    std::string Fault() {
        // The && stops at the first failing stage, so no stage runs on values an earlier one
        // rejected.
        const bool ok = Directory() && Header() && HorizontalMetrics() && GlyphLocations() && Outlines() && CharacterMap() && Kerning();
        return ok ? std::string() : fault_;
    }

private:
    // Returns false so that a check can record its reason and leave in one statement.
    bool Fail(std::string why) {
        fault_ = std::move(why);
        return false;
    }
    [[nodiscard]] std::uint16_t U16(Offset at) const { return file_.U16(at); }
    [[nodiscard]] std::int16_t S16(Offset at) const { return file_.S16(at); }
    [[nodiscard]] std::uint32_t U32(Offset at) const { return file_.U32(at); }
    [[nodiscard]] Table Find(const std::string& tag) const { return file_.Find(tag); }
    static std::string GlyphName(int glyph) { return "glyph " + std::to_string(glyph); }

    bool Directory() {
        fault_ = file_.ReadDirectory();
        return fault_.empty();
    }

    // Checks the tables that must exist and fills the fields the later stages use. Each length is
    // checked before a field of that table is read.
    bool Header() {
        for (const char* tag : {"cmap", "head", "hhea", "hmtx"}) {
            if (!Find(tag).present()) return Fail(std::string("no '") + tag + "' table");
        }
        glyf_ = Find("glyf");
        loca_ = Find("loca");
        if (!glyf_.present()) return Fail("CFF outlines are not supported, only TrueType ('glyf') ones");
        if (!loca_.present()) return Fail("no 'loca' table");
        const Table head = Find("head");
        // Covers the reads at offsets 18 and 50 below.
        if (head.length < 54) return Fail("table 'head' is too short");
        unitsPerEm_ = U16(head.offset + 18);
        if (unitsPerEm_ < 16 || unitsPerEm_ > 16384) return Fail("units per em " + std::to_string(unitsPerEm_) + " are outside 16..16384");
        longLocations_ = U16(head.offset + 50) == 1;
        if (U16(head.offset + 50) > 1) return Fail("unknown glyph location format");
        // Without this table glyphCount_ keeps its default, so the metrics and locations must then
        // be long enough for that many glyphs.
        if (const Table maxp = Find("maxp"); maxp.present()) {
            if (maxp.length < 6) return Fail("table 'maxp' is too short");
            glyphCount_ = U16(maxp.offset + 4);
        }
        const Table hhea = Find("hhea");
        if (hhea.length < 36) return Fail("table 'hhea' is too short");
        longMetrics_ = U16(hhea.offset + 34);
        return true;
    }

    bool HorizontalMetrics() {
        if (glyphCount_ == 0) return true;
        if (longMetrics_ == 0) return Fail("no horizontal metrics");
        // Glyphs with long metrics take 4 bytes each and the rest 2. For 100 glyphs with 60 long
        // ones that is 240 + 80 = 320 bytes.
        const Offset needed = glyphCount_ <= longMetrics_ ? 4 * glyphCount_ : 4 * longMetrics_ + 2 * (glyphCount_ - longMetrics_);
        if (Find("hmtx").length < needed) return Fail("table 'hmtx' is too short for its glyphs");
        return true;
    }

    bool GlyphLocations() {
        // One entry more than there are glyphs, since a glyph ends where the next begins: 100
        // glyphs need 202 bytes in the short format and 404 in the long one.
        if (loca_.length < (glyphCount_ + 1) * (longLocations_ ? 4u : 2u)) return Fail("table 'loca' is too short for its glyphs");
        return true;
    }

    // Short entries store half the offset, so 50 means byte 100 of 'glyf'. Valid for glyph numbers
    // up to and including glyphCount_, once GlyphLocations has passed.
    [[nodiscard]] Offset Location(Offset glyph) const {
        return longLocations_ ? U32(loca_.offset + 4 * glyph) : Offset{U16(loca_.offset + 2 * glyph)} * 2;
    }

    bool Outlines() {
        // Sized once before the walk and not resized during it, so references into it stay valid
        // while Glyph recurses.
        shapes_.assign(glyphCount_, GlyphShape{});
        for (Offset glyph = 0; glyph < glyphCount_; ++glyph) {
            if (!Glyph(static_cast<int>(glyph), 0)) return false;
        }
        return true;
    }

    // Walks one glyph, and through CompositeOutline its components, unless that was done before.
    // The number must be below glyphCount_, and depth is 0 for calls from Outlines.
    bool Glyph(int glyph, int depth) {
        GlyphShape& shape = shapes_[static_cast<std::size_t>(glyph)];
        if (shape.state == GlyphShape::State::Done) return true;
        if (shape.state == GlyphShape::State::Walking) return Fail(GlyphName(glyph) + " is made of itself");
        if (depth > TrueTypeCheck::maxCompositeDepth) return Fail(GlyphName(glyph) + " nests its components too deep");
        shape.state = GlyphShape::State::Walking;
        const Offset from = Location(static_cast<Offset>(glyph));
        const Offset to = Location(static_cast<Offset>(glyph) + 1);
        bool ok = true;
        // Equal offsets mean a glyph without an outline, such as a space. Its shape keeps zero
        // vertices and an empty box.
        if (from != to) {
            if (from > to || to > glyf_.length) return Fail(GlyphName(glyph) + " lies outside table 'glyf'");
            ok = Outline(glyph, glyf_.offset + from, glyf_.offset + to, depth);
        }
        shapes_[static_cast<std::size_t>(glyph)].state = GlyphShape::State::Done;
        return ok;
    }

    // Reads the 10-byte glyph header, a contour count and the stated box, then hands over by the
    // count's sign: positive for a simple outline, negative for a composite.
    bool Outline(int glyph, Offset begin, Offset end, int depth) {
        if (end - begin < 10) return Fail(GlyphName(glyph) + " is cut off");
        const int contours = S16(begin);
        if (contours == 0) return true;
        const int xMin = S16(begin + 2), yMin = S16(begin + 4), xMax = S16(begin + 6), yMax = S16(begin + 8);
        // The limit scales with the em, so it means the same drawn size in fonts of different
        // resolution.
        const int largest = TrueTypeCheck::maxGlyphEms * unitsPerEm_;
        if (xMin > xMax || yMin > yMax || xMax - xMin > largest || yMax - yMin > largest)
            return Fail(GlyphName(glyph) + " has a box that is reversed or more than " + std::to_string(TrueTypeCheck::maxGlyphEms) +
                        " em across");
        if (!(contours > 0 ? SimpleOutline(glyph, begin, end, contours) : CompositeOutline(glyph, begin, end, depth))) return false;
        // Sound fonts do put points outside the box they state (a unit off after a font was
        // condensed, a scaled component the rasterizer scales twice), so the font draws each
        // glyph into a bitmap that holds all of its points: that box has the same bound.
        const PointBounds& points = shapes_[static_cast<std::size_t>(glyph)].points;
        // Measures the union of the stated box and the real points. A glyph whose points all lie
        // far from its box is refused even if each of the two is small.
        if (!points.empty && (std::max(xMax, points.x1) - std::min(xMin, points.x0) > largest ||
                              std::max(yMax, points.y1) - std::min(yMin, points.y0) > largest))
            return Fail(GlyphName(glyph) + " has points more than " + std::to_string(TrueTypeCheck::maxGlyphEms) + " em apart");
        return true;
    }

    // Reads the outline in file order: the last point of each contour, the instructions, the
    // flags, all x deltas and then all y deltas. Where each part starts is known only after
    // reading the one before.
    bool SimpleOutline(int glyph, Offset begin, Offset end, int contours) {
        const Table outline{begin, end - begin};
        const Offset endPoints = begin + 10;
        // The 2 extra bytes are the instruction length that follows the contour list.
        if (!outline.Holds(endPoints, 2 * Offset(contours) + 2)) return Fail(GlyphName(glyph) + " is cut off");
        int last = -1;
        int secondLast = -1;
        for (int i = 0; i < contours; ++i) {
            const int point = U16(endPoints + 2 * Offset(i));
            // Strictly rising end points give each contour at least one point and make the final
            // one the highest index, so last + 1 is the point count.
            if (point <= last) return Fail(GlyphName(glyph) + " has its contours out of order");
            secondLast = last;
            last = point;
        }
        const int points = last + 1;
        // Skips the instructions. Their length is unchecked here and may lead past the glyph,
        // which the Holds test for the first flag catches.
        Offset at = endPoints + 2 * Offset(contours) + 2 + U16(endPoints + 2 * Offset(contours));
        std::vector<std::uint8_t> flags(static_cast<std::size_t>(points));
        std::uint8_t flag = 0;
        int repeats = 0;
        for (std::uint8_t& pointFlag : flags) {
            if (repeats == 0) {
                if (!outline.Holds(at, 1)) return Fail(GlyphName(glyph) + " is cut off");
                flag = file_.U8(at++);
                // Bit 8 says that a repeat count follows. A count of 3 makes this flag serve four
                // points in all, itself and the next three.
                if ((flag & 8) != 0) {
                    if (!outline.Holds(at, 1)) return Fail(GlyphName(glyph) + " is cut off");
                    repeats = file_.U8(at++);
                }
            } else {
                --repeats;
            }
            pointFlag = flag;
        }
        // The rasterizer looks one point ahead at the start of a contour that begins off the
        // curve: a last contour of one such point would be read past its end.
        if (secondLast == points - 2 && (flags.back() & 1) == 0) return Fail(GlyphName(glyph) + " ends in a lone off-curve point");
        // The points as the rasterizer keeps them: 16-bit sums of the deltas.
        std::vector<std::int16_t> coordinates[2];
        for (int axis = 0; axis < 2; ++axis) {
            const int shortBit = axis == 0 ? 2 : 4;
            const int sameBit = axis == 0 ? 16 : 32;
            int coordinate = 0;
            coordinates[axis].reserve(flags.size());
            for (const std::uint8_t pointFlag : flags) {
                // The short bit means a one-byte delta. Otherwise the same bit means no bytes and
                // an unchanged coordinate, and neither bit means a signed 16-bit delta.
                const Offset size = (pointFlag & shortBit) != 0 ? 1 : (pointFlag & sameBit) != 0 ? 0 : 2;
                if (!outline.Holds(at, size)) return Fail(GlyphName(glyph) + " is cut off");
                // One-byte deltas have no sign of their own, so the same bit supplies it: 20 moves
                // by +20 when it is set and by -20 when it isn't.
                if (size == 1) coordinate += (pointFlag & sameBit) != 0 ? file_.U8(at) : -file_.U8(at);
                if (size == 2) coordinate += S16(at);
                at += size;
                coordinates[axis].push_back(static_cast<std::int16_t>(coordinate));
            }
        }
        GlyphShape& shape = shapes_[static_cast<std::size_t>(glyph)];
        // Allows two vertices per contour beyond its points, so 40 points in 2 contours count as
        // 44.
        shape.vertices = points + 2 * std::int64_t{contours};
        for (std::size_t i = 0; i < flags.size(); ++i) shape.points.Add(coordinates[0][i], coordinates[1][i]);
        return true;
    }

    // Goes through the component records, each with flags, a glyph number, an offset and an
    // optional scale. It walks each component first, then adds its vertices and its transformed
    // box to this glyph's totals.
    bool CompositeOutline(int glyph, Offset begin, Offset end, int depth) {
        const Table outline{begin, end - begin};
        Offset at = begin + 10;
        std::int64_t vertices = 0;
        PointBounds bounds;
        for (bool more = true; more;) {
            if (!outline.Holds(at, 4)) return Fail(GlyphName(glyph) + " is cut off");
            const std::uint16_t flags = U16(at);
            const int component = U16(at + 2);
            at += 4;
            if ((flags & 2) == 0) return Fail(GlyphName(glyph) + " places a component by matching points, which is not supported");
            const bool wordArgs = (flags & 1) != 0;
            // Sizes of the offset pair and of the scale, which has one, two, four or no values.
            // Word offsets with a single scale take 4 + 2 = 6 bytes.
            const Offset sizes[] = {wordArgs ? 4u : 2u, (flags & 8) != 0 ? 2u : (flags & 64) != 0 ? 4u : (flags & 128) != 0 ? 8u : 0u};
            if (!outline.Holds(at, sizes[0] + sizes[1])) return Fail(GlyphName(glyph) + " is cut off");
            const float dx = wordArgs ? S16(at) : static_cast<std::int8_t>(file_.U8(at));
            const float dy = wordArgs ? S16(at + 2) : static_cast<std::int8_t>(file_.U8(at + 1));
            at += sizes[0];
            // Scales are fixed point with 16384 as 1, so 8192 reads as 0.5. The lambda uses the
            // current value of at, so it must be called after the offsets are skipped and before
            // the scale is.
            const auto scale = [&](Offset k) { return static_cast<float>(S16(at + 2 * k)) / 16384.0f; };
            float m0 = 1, m1 = 0, m2 = 0, m3 = 1;
            if ((flags & 8) != 0) m0 = m3 = scale(0);
            else if ((flags & 64) != 0) m0 = scale(0), m3 = scale(1);
            else if ((flags & 128) != 0) m0 = scale(0), m1 = scale(1), m2 = scale(2), m3 = scale(3);
            at += sizes[1];
            // Set before the continue statements below, which go straight to the loop's condition.
            more = (flags & 32) != 0;
            if (static_cast<Offset>(component) >= glyphCount_) continue; // the rasterizer skips it
            if (!Glyph(component, depth + 1)) return false;
            const GlyphShape& part = shapes_[static_cast<std::size_t>(component)];
            // Counts a component each time it is used, so nested composites multiply. Testing
            // after each addition stops the walk as soon as the total is too large.
            vertices += part.vertices;
            if (vertices > TrueTypeCheck::maxGlyphVertices) return Fail(GlyphName(glyph) + " has too many points");
            // A component without points has no box to place, and its default zeros would wrongly
            // pull the origin into the bounds.
            if (part.vertices == 0 || part.points.empty) continue;
            // Where the rasterizer puts the component's points, computed as it does (in float,
            // scaled once more by the length of each matrix column, cut to 16 bits). Each
            // coordinate moves one way with each of x and y, so the corners of the component's
            // box bound all of its points.
            const float xScale = std::sqrt(m0 * m0 + m1 * m1);
            const float yScale = std::sqrt(m2 * m2 + m3 * m3);
            for (const int x : {part.points.x0, part.points.x1}) {
                for (const int y : {part.points.y0, part.points.y1}) {
                    // With a uniform scale of 0.5, x = 100 and dx = 10, xScale is 0.5 and the
                    // point lands at 0.5 * (50 + 10) = 30.
                    const float px = xScale * (m0 * static_cast<float>(x) + m2 * static_cast<float>(y) + dx);
                    const float py = yScale * (m1 * static_cast<float>(x) + m3 * static_cast<float>(y) + dy);
                    // Tested before the casts below, since converting a float outside int's range
                    // is undefined. The negated form would also refuse a NaN.
                    if (!(std::abs(px) <= maxCoordinate && std::abs(py) <= maxCoordinate))
                        return Fail(GlyphName(glyph) + " moves a component out of the coordinate range");
                    bounds.Add(static_cast<int>(px), static_cast<int>(py));
                }
            }
        }
        GlyphShape& shape = shapes_[static_cast<std::size_t>(glyph)];
        shape.vertices = vertices;
        // Stored in this glyph's own coordinates, so a composite that uses it can transform the
        // box again.
        shape.points = bounds;
        return true;
    }

    // The subtable the rasterizer picks (the last Unicode one of the list) and every entry its
    // look-up can reach.
    bool CharacterMap() {
        const Table cmap = Find("cmap");
        if (!cmap.Holds(cmap.offset, 4)) return Fail("table 'cmap' is too short");
        const Offset count = U16(cmap.offset + 2);
        // Each record takes 8 bytes: platform, encoding and a 32-bit offset from the start of
        // 'cmap'.
        if (!cmap.Holds(cmap.offset + 4, 8 * count)) return Fail("table 'cmap' is too short for its list");
        std::optional<Offset> chosen;
        for (Offset i = 0; i < count; ++i) {
            const Offset record = cmap.offset + 4 + 8 * i;
            const int platform = U16(record);
            const int encoding = U16(record + 2);
            // A later match replaces an earlier one. Any encoding of platform 0 counts, but only 1
            // and 10 of platform 3.
            if (platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10))) chosen = cmap.offset + U32(record + 4);
        }
        if (!chosen) return Fail("no Unicode character map");
        const Offset map = *chosen;
        // The offset comes from the file, so even the format number needs a range check before it
        // is read.
        if (!cmap.Holds(map, 2)) return Fail("the character map lies outside table 'cmap'");
        const int format = U16(map);
        const auto cutOff = [&] { return Fail("the character map (format " + std::to_string(format) + ") is cut off"); };
        switch (format) {
        case 0: {
            if (!cmap.Holds(map, 6)) return cutOff();
            const Offset length = U16(map + 2);
            // The length includes the 6 header bytes, so a map of 262 bytes needs 256 more after
            // them.
            return length <= 6 || cmap.Holds(map + 6, length - 6) ? true : cutOff();
        }
        case 6:
            // The header's last field counts the glyph entries of 2 bytes each.
            if (!cmap.Holds(map, 10) || !cmap.Holds(map + 10, 2 * Offset{U16(map + 8)})) return cutOff();
            return true;
        // SegmentMap returns false without a message when the data just ends too early. fault_ is
        // still empty at that point, so the general message is filled in here.
        case 4: return SegmentMap(cmap, map) || (fault_.empty() ? cutOff() : false);
        case 12:
        case 13:
            // The group count has 32 bits. Widening it first keeps the product with the 12-byte
            // group size from wrapping.
            if (!cmap.Holds(map, 16) || !cmap.Holds(map + 16, 12 * Offset{U32(map + 12)})) return cutOff();
            return true;
        default: return Fail("character map format " + std::to_string(format) + " is not supported");
        }
    }

    // Format 4: the rasterizer trusts the binary-search header, so the search may only reach
    // segments that are there, and each segment's glyph list must be there for all its codes.
    bool SegmentMap(const Table& cmap, Offset map) {
        if (!cmap.Holds(map, 14)) return false;
        // The header stores byte counts of 2-byte entries, so halving gives numbers of segments.
        const Offset segments = U16(map + 6) >> 1;
        const Offset range = U16(map + 8) >> 1;
        // Range is below 32768, so shifts of 15 or more add nothing and the cap at 16 loses no
        // step.
        const int steps = std::min<int>(U16(map + 10), 16);
        const Offset shift = U16(map + 12) >> 1;
        if (segments == 0) return Fail("the character map has no segments");
        // Four arrays of 2 bytes per segment, plus 2 bytes of padding after the first.
        if (!cmap.Holds(map + 14, 8 * segments + 2)) return false;
        // Adds up the farthest the search can go if it moves right at each step. With range 8, 3
        // steps and shift 2 it reaches 2 + 4 + 2 + 1 = 9, the last index of 10 segments.
        Offset reach = shift;
        for (int i = 1; i <= steps; ++i) reach += range >> i;
        if (reach > segments - 1) return Fail("the character map's search header overruns its segments");
        for (Offset item = 0; item < segments; ++item) {
            const Offset lastCode = U16(map + 14 + 2 * item);
            const Offset firstCode = U16(map + 16 + 2 * segments + 2 * item);
            const Offset rangeOffset = U16(map + 16 + 6 * segments + 2 * item);
            // A range offset of 0 means the segment has no glyph list, and a reversed segment
            // covers no codes.
            if (rangeOffset == 0 || firstCode > lastCode) continue;
            // The offset is counted from the position of the range entry itself. Codes 65 to 67
            // then need 2 * 2 + 2 = 6 bytes there.
            const Offset glyphs = map + 16 + 6 * segments + 2 * item + rangeOffset;
            if (!cmap.Holds(glyphs, 2 * (lastCode - firstCode) + 2)) return Fail("a character map segment points outside table 'cmap'");
        }
        return true;
    }

    // Runs last because it needs the final glyph count. Like ReadDirectory, the check returns an
    // empty string when it finds nothing.
    bool Kerning() {
        fault_ = detail::TrueTypeKerningCheck::FaultOf(file_, glyphCount_);
        return fault_.empty();
    }

    detail::TrueTypeBytes file_;
    // Empty until a check fails, which CharacterMap relies on to tell whether SegmentMap gave a
    // reason.
    std::string fault_;
    Table glyf_;
    Table loca_;
    int unitsPerEm_ = 0;
    bool longLocations_ = false;
    Offset glyphCount_ = 0xffff; // without 'maxp' the rasterizer assumes every glyph id
    Offset longMetrics_ = 0;
    // Indexed by glyph number. Besides the results it holds the walk's progress, so a component
    // reached from several glyphs is checked once.
    std::vector<GlyphShape> shapes_;
};

} // namespace

// The walk keeps only a view of the bytes, so they must stay valid during this call but not after
// it.
std::string TrueTypeCheck::FaultOf(std::span<const std::uint8_t> font) { return FontWalk(font).Fault(); }

} // namespace engine
