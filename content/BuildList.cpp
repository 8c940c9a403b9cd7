#include "content/BuildList.h"

namespace content {

void RegisterScenes(engine::Runtime& runtime) {
  runtime.RegisterScene("Splash", [] {});
}

}  // namespace content
