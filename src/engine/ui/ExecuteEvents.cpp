/*
 * Logs a handler's failure with its object's name; both catch blocks in Execute end here.
 */
#include "engine/ui/ExecuteEvents.h"

#include "engine/base/Log.h"

namespace engine {

void ExecuteEvents::ReportFailure(const GameObject& target, const char* what) {
    Debug::LogError(std::string("ExecuteEvents: a UI handler on '") + target.name() + "' failed: " + what);
}

} // namespace engine
