/*
 * Runs one of three commands: making a template from a layout, moving a layout's roots to random
 * points, or checking a template. Each command loads its input, reports the first obstacle through
 * Fail and returns the exit code that main passes on: 0 for success, 1 for a failure, while main
 * itself gives 2 for wrong arguments. Results go to standard output and Fail's messages to
 * standard error, so the layout printed by the roots command can be redirected to a file.
 */
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "MapTemplateWriter.h"
#include "WorldMapVoronoiGenerator.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "worldmap/template/MapTemplateChecker.h"
#include "worldmap/template/WorldMapData.h"

// mapgen: makes and checks the world map's templates.
//   mapgen generate LAYOUT -o FILE    the template of a layout (content/maps/worldN.layout.json)
//   mapgen roots --seed S LAYOUT      the layout with its roots moved to random points of the border
//   mapgen check FILE --owners K      the template checker, K owner colours
namespace {

constexpr const char* kUsage =
    "usage: mapgen generate LAYOUT -o FILE\n"
    "       mapgen roots --seed S LAYOUT\n"
    "       mapgen check FILE --owners K\n";

// Returns nothing when the file cannot be opened, and an empty string when it is empty, so that
// the parser deals with the latter. Binary mode keeps the bytes unchanged on each platform.
std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

int Fail(const std::string& message) {
    std::cerr << "mapgen: " << message << '\n';
    return 1;
}

std::optional<WorldMapVoronoiGenerator::Layout> LoadLayout(const std::string& path, std::string& why) {
    const std::optional<std::string> text = ReadFile(path);
    if (!text) {
        why = "cannot read " + path;
        return std::nullopt;
    }
    std::optional<WorldMapVoronoiGenerator::Layout> layout = WorldMapVoronoiGenerator::ReadLayout(*text, why);
    // ReadLayout knows only the text, so the path is put in front of its reason here.
    if (!layout) why = path + ": " + why;
    return layout;
}

int Generate(const std::string& layoutPath, const std::string& outPath) {
    std::string why;
    WorldMapVoronoiGenerator run;
    std::optional<WorldMapVoronoiGenerator::Layout> layout = LoadLayout(layoutPath, why);
    if (!layout) return Fail(why);
    run.layout = *layout;
    run.Generate();
    const MapTemplateWriter::Result written = MapTemplateWriter::Write(run.generator, run.layout.player);
    if (!written.data) return Fail(layoutPath + ": " + written.error + "; nothing written");
    // Opening empties an existing file, so it waits until the template is complete; a run that
    // fails earlier leaves the old file alone.
    std::ofstream out(outPath, std::ios::binary | std::ios::trunc);
    out << written.data->ToFileText();
    out.close();
    // Closing comes first because it flushes the buffer, so this check also sees an error in the
    // last write.
    if (!out) return Fail("cannot write " + outPath);
    std::cout << "mapgen: " << outPath << ": " << written.data->meshes.size() << " regions, " << run.generator.clusters.size() << " clusters\n";
    return 0;
}

int Roots(int seed, const std::string& layoutPath) {
    std::string why;
    WorldMapVoronoiGenerator run;
    std::optional<WorldMapVoronoiGenerator::Layout> layout = LoadLayout(layoutPath, why);
    if (!layout) return Fail(why);
    run.layout = *layout;
    // The generator is global, so it is seeded directly before the draws; the same seed and layout
    // then give the same roots.
    engine::Random::InitState(seed);
    run.RandomizeRootPoints();
    std::cout << WorldMapVoronoiGenerator::LayoutText(run.layout);
    return 0;
}

int Check(const std::string& path, int owners) {
    const std::optional<std::string> text = ReadFile(path);
    if (!text) return Fail("cannot read " + path);
    const engine::JsonParseResult parsed = engine::ParseJsonText(*text);
    if (!parsed.ok) return Fail(path + ": " + parsed.error);
    const WorldMapData::ReadResult read = WorldMapData::FromJson(parsed.json);
    // The field name is put in front only when the reader gives one.
    if (!read.data) return Fail(path + ": " + (read.field.empty() ? "" : read.field + ": ") + read.message);
    const MapTemplateChecker::Report report = MapTemplateChecker::Check(*read.data, owners);
    // Warnings and errors are all printed before the verdict, so one run shows every finding.
    for (const std::string& warning : report.warnings) std::cerr << "mapgen: " << path << ": warning: " << warning << '\n';
    for (const std::string& error : report.errors) std::cerr << "mapgen: " << path << ": " << error << '\n';
    if (!report.ok()) return 1;
    std::cout << "mapgen: " << path << ": " << read.data->meshes.size() << " regions pass\n";
    return 0;
}

std::optional<int> Number(const std::string& text) {
    try {
        std::size_t used = 0;
        const int value = std::stoi(text, &used);
        // Accepts the text only if stoi used all of it: "12" gives 12, while "12x" stops after two
        // characters and gives nothing. Text without a number, or one too large for int, makes
        // stoi throw and ends the same way.
        if (used == text.size()) return value;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    engine::Debug::SetStderrEnabled(true);
    if (args.size() == 4 && args[0] == "generate" && args[2] == "-o") return Generate(args[1], args[3]);
    if (args.size() == 4 && args[0] == "roots" && args[1] == "--seed") {
        if (const std::optional<int> seed = Number(args[2])) return Roots(*seed, args[3]);
    }
    if (args.size() == 4 && args[0] == "check" && args[2] == "--owners") {
        // The seed may be negative, but the owner count must be above 0. A number that does not
        // qualify falls through to the usage text and exit code 2.
        if (const std::optional<int> owners = Number(args[3]); owners && *owners > 0) return Check(args[1], *owners);
    }
    std::cerr << kUsage;
    return 2;
}
