#pragma once

// Makes the air and naval enemies' components known to scene data. Call once before content is
// loaded; later calls do nothing.
void RegisterAirNavalComponents();
