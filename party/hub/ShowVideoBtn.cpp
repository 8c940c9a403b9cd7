/*
 * Looks up five children by name once at start and stores each, with null for a name that is not
 * found.
 */
#include "party/hub/ShowVideoBtn.h"

namespace {

engine::GameObject* Child(const engine::Transform* t, const char* name) {
  engine::Transform* child = t->Find(name);
  return child ? child->gameObject() : nullptr;
}

}  // namespace

void ShowVideoBtn::Start() {
  Btn = Child(transform(), "Button");
  win1 = Child(transform(), "BlueWin");
  win2 = Child(transform(), "RedWin");
  win3 = Child(transform(), "GreenWin");
  win4 = Child(transform(), "YellowWin");
}
