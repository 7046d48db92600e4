#include "engine/base/WholeFile.h"
#include "engine/data/ContentFolder.h"


#include "engine/base/Json.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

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
    for (const fs::path& part : path) {
        if (part == "..") return "names may not climb out of the content folder with '..'";
    }
    return {};
}

fs::path ContentFolder::PathOf(std::string_view name) {
    const std::string refusal = RefusalOf(name);
    if (!refusal.empty()) {
        Debug::LogError("ContentFolder: refused '" + std::string(name) + "': " + refusal);
        return {};
    }
    return Root() / fs::path(std::string(name));
}

std::string ContentFolder::ResourceFileName(std::string_view resourcePath) {
    return "resources/" + std::string(resourcePath) + ".json";
}

std::optional<std::string> ContentFolder::ReadText(std::string_view name, std::string* whyNot) {
    const std::string refusal = RefusalOf(name);
    if (!refusal.empty()) {
        if (whyNot != nullptr) *whyNot = "refused name: " + refusal;
        return std::nullopt;
    }
    const fs::path path = Root() / fs::path(std::string(name));
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        if (whyNot != nullptr) *whyNot = "no such file in " + Root().string();
        return std::nullopt;
    }
    std::optional<std::string> text = ReadWholeFile(path);
    if (!text && whyNot != nullptr) *whyNot = "cannot read " + path.string();
    return text;
}

ContentLoadResult ContentFolder::ReadJson(std::string_view name, Json& out) {
    std::string whyNot;
    const std::optional<std::string> text = ReadText(name, &whyNot);
    if (!text) return ContentLoadResult::Failure(ContentError{std::string(name), "", "", whyNot});
    JsonParseResult parsed = ParseJsonText(*text);
    if (!parsed.ok) return ContentLoadResult::Failure(ContentError{std::string(name), "", "", parsed.error});
    out = std::move(parsed.json);
    return {};
}

} // namespace engine
