#pragma once

namespace engine {

// Registers the UI components under their type names for scene files, and fonts as content
// assets ("fonts/DejaVuSans" reads content/fonts/DejaVuSans.ttf). Safe to call more than once.
void RegisterUiComponents();

} // namespace engine
