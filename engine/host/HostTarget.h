#pragma once
// Where host answers go: the object named by the preference "Lname" when it names a live
// object, else the main camera's object.
#include <functional>
#include <string>

namespace engine {

// isLiveObject tells whether a live object has that name; mainCameraName is the main camera's
// object name, empty when there is none. Returns the target's name, empty for no target.
std::string ChooseAnswerTarget(const std::function<bool(const std::string&)>& isLiveObject,
                               const std::string& mainCameraName);

}  // namespace engine
