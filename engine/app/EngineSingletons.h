#pragma once

namespace engine {

// Destroys every process-wide object of the engine in a safe order (services that post to the
// scheduler before the director; caches before the file utilities) and drains the autorelease
// pool, so that the next test or session starts from nothing.
void destroyEngineSingletons();

}  // namespace engine
