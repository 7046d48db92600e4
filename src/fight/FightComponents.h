#pragma once

// Makes the top-view combat's components known to scene data (the tank kit, the named pools,
// every top-view bullet and the target range) and registers the content checks of their
// templates. Call once before content is loaded; later calls do nothing.
void RegisterFightComponents();
