/*
 * Holds one pixel size for the whole process, which starts at the reference size; a refused
 * resolution changes neither side.
 */
#include "engine/render/Screen.h"

#include <string>

#include "engine/base/Log.h"

namespace engine {
namespace {

struct ScreenSize {
    int width = Screen::kReferenceWidth;
    int height = Screen::kReferenceHeight;
};

// Built on the first call, so even code running during static initialisation reads the reference
// size.
ScreenSize& TheScreen() {
    static ScreenSize size;
    return size;
}

} // namespace

int Screen::width() { return TheScreen().width; }

int Screen::height() { return TheScreen().height; }

bool Screen::SetResolution(int widthPixels, int heightPixels) {
    if (widthPixels < 1 || heightPixels < 1) {
        Debug::LogError("Screen: refused size " + std::to_string(widthPixels) + " x " + std::to_string(heightPixels) +
                        "; both sides must be at least 1 pixel");
        return false;
    }
    TheScreen() = ScreenSize{widthPixels, heightPixels};
    return true;
}

} // namespace engine
