/*
 * Returns the preferred name only if it is set, non-empty and live; the camera's name is the
 * unchecked fallback and may be empty.
 */
#include "engine/host/HostTarget.h"

#include "engine/prefs/Prefs.h"

namespace engine {

std::string ChooseAnswerTarget(const std::function<bool(const std::string&)>& isLiveObject,
                               const std::string& mainCameraName) {
  if (Prefs::HasKey("Lname")) {
    std::string name = Prefs::GetString("Lname");
    if (!name.empty() && isLiveObject && isLiveObject(name)) return name;
  }
  return mainCameraName;
}

}  // namespace engine
