/*
 * Carries out the developer panels' calls through ImGui, converting window rects between pixels
 * and points. BeginWindow and BeginScrollView remember what they last handed back: a value that
 * differs on the next call was changed by the panel and is pushed to ImGui, otherwise ImGui's own
 * state wins and is returned. The calls belong inside an ImGui frame, and each begin needs its
 * end, even when BeginWindow returns false.
 */
#include "engine/gl/ImGuiDevGui.h"

#include <imgui.h>

#include <string>

namespace engine::gl {
namespace {

// Reciprocal of the framebuffer scale, so a scale of 2 gives 0.5: a 400-pixel width becomes 200
// points, and dividing by 0.5 brings it back. A scale of zero or less counts as 1, which avoids a
// division by zero both here and on the way back.
ImVec2 PointsPerPixel() {
    const ImVec2 scale = ImGui::GetIO().DisplayFramebufferScale;
    return {scale.x > 0.0f ? 1.0f / scale.x : 1.0f, scale.y > 0.0f ? 1.0f / scale.y : 1.0f};
}

void ShowTooltip(std::string_view tooltip) {
    if (tooltip.empty() || !ImGui::IsItemHovered()) return;
    const std::string text(tooltip);
    // The text goes in through "%s" so that a percent sign in it is not taken as a format.
    ImGui::SetTooltip("%s", text.c_str());
}

} // namespace

bool ImGuiDevGui::BeginWindow(int id, std::string_view title, Rect& rect) {
    // "###" keeps the window's identity on its id alone, so a retitled window stays put.
    const std::string label = std::string(title) + "###" + std::to_string(id);
    const ImGuiID key = ImGui::GetID(label.c_str());
    const ImVec2 toPoints = PointsPerPixel();
    const auto shown = shownRects_.find(key);
    const bool panelMovedIt = shown == shownRects_.end() || shown->second.x != rect.x || shown->second.y != rect.y ||
                              shown->second.width != rect.width || shown->second.height != rect.height;
    if (panelMovedIt) {
        ImGui::SetNextWindowPos({rect.x * toPoints.x, rect.y * toPoints.y});
        ImGui::SetNextWindowSize({rect.width * toPoints.x, rect.height * toPoints.y});
    }
    const bool open = ImGui::Begin(label.c_str(), nullptr, ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings);
    const ImVec2 pos = ImGui::GetWindowPos();
    const ImVec2 size = ImGui::GetWindowSize();
    rect = Rect(pos.x / toPoints.x, pos.y / toPoints.y, size.x / toPoints.x, size.y / toPoints.y);
    shownRects_[key] = rect;
    return open;
}

void ImGuiDevGui::EndWindow() { ImGui::End(); }

void ImGuiDevGui::BeginScrollView(Vector2& scroll, int rowsBelow) {
    // A negative child height leaves that much room below it: two rows reserve two frame heights
    // with spacing, while 0 takes all the remaining height.
    const float footer = static_cast<float>(rowsBelow > 0 ? rowsBelow : 0) * ImGui::GetFrameHeightWithSpacing();
    ImGui::BeginChild("scroll", ImVec2(0.0f, -footer), false, ImGuiWindowFlags_HorizontalScrollbar);
    const ImGuiID key = ImGui::GetID("scroll");
    const auto shown = shownScrolls_.find(key);
    if (shown != shownScrolls_.end() && (shown->second.x != scroll.x || shown->second.y != scroll.y)) {
        ImGui::SetScrollX(scroll.x);
        ImGui::SetScrollY(scroll.y);
    }
    scroll = Vector2(ImGui::GetScrollX(), ImGui::GetScrollY());
    shownScrolls_[key] = scroll;
}

void ImGuiDevGui::EndScrollView() { ImGui::EndChild(); }

void ImGuiDevGui::Label(std::string_view text, Color color) {
    ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(color.r, color.g, color.b, color.a));
    // Both ends are passed because a string_view need not end in a null character.
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    ImGui::PopStyleColor();
}

bool ImGuiDevGui::Button(std::string_view text, std::string_view tooltip) {
    const std::string label(text);
    const bool clicked = ImGui::Button(label.c_str());
    ShowTooltip(tooltip);
    return clicked;
}

bool ImGuiDevGui::Toggle(bool value, std::string_view text, std::string_view tooltip) {
    const std::string label(text);
    bool current = value;
    ImGui::Checkbox(label.c_str(), &current);
    ShowTooltip(tooltip);
    return current;
}

void ImGuiDevGui::SameLine() { ImGui::SameLine(); }

} // namespace engine::gl
