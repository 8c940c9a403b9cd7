#include "tests/content/SceneContents.h"

namespace content_suite {

std::vector<SceneContents> PartyScenes() {
  return {
      // {"Scene", {"Object", "Parent/Child"}, {"Tag"}, {Has<Component>("Object")}},
  };
}

}  // namespace content_suite
