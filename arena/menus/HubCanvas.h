#pragma once
// The hub scene's canvas objects, looked up by name under "Canvas" at every use (inactive ones
// too), never kept. A missing object is skipped: the hub trusts its scene to hold them.
#include <functional>
#include <string>

#include "engine/core/Vector3.h"
#include "engine/scene/GameObjectCore.h"

class HubCanvas {
 public:
  // "Canvas/" + path, or null.
  static engine::GameObject* Find(const std::string& path);
  static void SetActive(const std::string& path, bool active);
  static bool IsActive(const std::string& path);
  // The text on the object itself.
  static void SetText(const std::string& path, const std::string& text);
  static std::string GetText(const std::string& path);
  // The text on the object's first child (the captions of buttons and plates).
  static void SetChildText(const std::string& path, const std::string& text);
  static std::string GetChildText(const std::string& path);
  static void SetScale(const std::string& path, const engine::Vector3& scale);
  // Adds a click listener to the button on the object.
  static void Listen(const std::string& path, std::function<void()> action);

  // The navigation of the main page as every panel's return leaves it: the four menu buttons
  // on, "VideoBtn1" as the video flag says, "VideoBtn2" and "VideoBtn3" off, the prompt "商 店".
  static void RestoreMainPage();
  // "DialogBtn" shown with the message (at 0.7 on screens exactly 720 high).
  static void ShowMessage(const std::string& text);
};
