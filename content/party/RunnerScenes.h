#pragma once
// The gravity-flip run's scenes ("SampleScene", "RunMap2" to "RunMap4"), one builder reading
// each scene's map table (party/maps/<scene>).
#include <string>

namespace content {

void BuildRunMap(const std::string& scene);

}  // namespace content
