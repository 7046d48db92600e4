#pragma once

// Makes the developer tools (log console, warm-ups, the developer panel), the runtime static
// batcher and the octree ray-cast components known to scene data. Call once before content is
// loaded; later calls do nothing.
void RegisterDevToolComponents();
