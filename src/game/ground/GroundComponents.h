#pragma once

// Makes the ground enemies' components known to scene data. Call once before content is loaded;
// later calls do nothing.
void RegisterGroundComponents();
