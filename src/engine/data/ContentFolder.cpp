/*
 * Turns relative content names into paths under a root folder and reads the files there. ResolveIn
 * first has RefusalOf judge the name as text, then follows links and compares the outcome with the
 * real root. PathOf and ReadText both rely on it, and ReadJson builds on ReadText. The chosen root
 * is process-wide and looked up on each call, so SetRoot affects later reads.
 */
#include "engine/base/WholeFile.h"
#include "engine/data/ContentFolder.h"


#include "engine/base/Json.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Unset means the default, which Root works out from the working directory on each call; a chosen
// root was made absolute when set and no longer follows that directory.
std::optional<fs::path>& ChosenRoot() {
    static std::optional<fs::path> root;
    return root;
}

fs::path MakeAbsolute(const fs::path& path) {
    std::error_code ec;
    const fs::path absolute = fs::absolute(path, ec);
    return ec ? path : absolute.lexically_normal();
}

} // namespace

void ContentFolder::SetRoot(const fs::path& root) {
    if (root.empty()) {
        ChosenRoot().reset();
        return;
    }
    ChosenRoot() = MakeAbsolute(root);
}

fs::path ContentFolder::Root() {
    if (ChosenRoot()) return *ChosenRoot();
    return MakeAbsolute("content");
}

std::string ContentFolder::RefusalOf(std::string_view name) {
    if (name.empty()) return "empty name";
    if (name.find('\0') != std::string_view::npos) return "name contains a NUL byte";
    if (name.find('\\') != std::string_view::npos) return "use '/' between folder names";
    const fs::path path{std::string(name)};
    if (path.has_root_path()) return "absolute names are not allowed";
    // Whole parts are compared, so "a..b.json" passes, while "a/../b.json" is refused even though
    // it would stay inside.
    for (const fs::path& part : path) {
        if (part == "..") return "names may not climb out of the content folder with '..'";
    }
    return {};
}

fs::path ContentFolder::ResolveIn(const fs::path& root, std::string_view name, std::string* whyNot) {
    const auto refuse = [whyNot](std::string why) {
        if (whyNot != nullptr) *whyNot = std::move(why);
        return fs::path();
    };
    if (const std::string refusal = RefusalOf(name); !refusal.empty()) return refuse(refusal);
    std::error_code ec;
    // The root is resolved as well, since a root reached through a link would otherwise not match
    // the resolved file. The weak form accepts parts that do not exist, which leaves a missing
    // file for the read to report.
    const fs::path realRoot = fs::weakly_canonical(root, ec);
    if (ec) return refuse("the folder " + root.string() + " cannot be resolved: " + ec.message());
    const fs::path resolved = fs::weakly_canonical(root / fs::path(std::string(name)), ec);
    if (ec) return refuse("cannot be resolved: " + ec.message());
    // With root /c, the file /c/a.json gives "a.json", but /d/a.json gives "../d/a.json", whose
    // first part shows that it lies outside. The result is empty when no relative path exists, as
    // between two drives.
    const fs::path inside = resolved.lexically_relative(realRoot);
    if (inside.empty() || *inside.begin() == "..")
        return refuse("a link leads it out of " + root.string() + " (to " + resolved.string() + "); refused");
    return resolved;
}

fs::path ContentFolder::PathOf(std::string_view name) {
    std::string whyNot;
    fs::path path = ResolveIn(Root(), name, &whyNot);
    if (path.empty()) Debug::LogError("ContentFolder: refused '" + std::string(name) + "': " + whyNot);
    return path;
}

std::string ContentFolder::ResourceFileName(std::string_view resourcePath) {
    return "resources/" + std::string(resourcePath) + ".json";
}

std::optional<std::string> ContentFolder::ReadText(std::string_view name, std::string* whyNot, std::uintmax_t maxBytes) {
    std::string refusal;
    const fs::path path = ResolveIn(Root(), name, &refusal);
    const auto fail = [whyNot](std::string why) -> std::optional<std::string> {
        if (whyNot != nullptr) *whyNot = std::move(why);
        return std::nullopt;
    };
    if (path.empty()) return fail("refused name: " + refusal);
    FileRead read = ReadWholeFileOrError(path, maxBytes);
    switch (read.outcome) {
    // A member is not moved implicitly on return; without the move the whole text could be copied.
    case FileReadOutcome::Read: return std::move(read.bytes);
    case FileReadOutcome::Missing: return fail("no such file in " + Root().string());
    case FileReadOutcome::NotRegular: return fail("not a regular file");
    case FileReadOutcome::TooLarge:
        return fail("larger than " + std::to_string(maxBytes >> 20) + " MB, far more than a file of its kind holds; refused unread");
    case FileReadOutcome::Failed: break;
    }
    return fail("cannot read " + path.string() + ": " + read.error);
}

ContentLoadResult ContentFolder::ReadJson(std::string_view name, Json& out) {
    std::string whyNot;
    const std::optional<std::string> text = ReadText(name, &whyNot);
    if (!text) return ContentLoadResult::Failure(ContentError{std::string(name), "", "", whyNot});
    JsonParseResult parsed = ParseJsonText(*text);
    if (!parsed.ok) return ContentLoadResult::Failure(ContentError{std::string(name), "", "", parsed.error});
    // Assigned only after a good parse, so on failure the caller's value stays as it was.
    out = std::move(parsed.json);
    return {};
}

} // namespace engine
