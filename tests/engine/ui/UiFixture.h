#pragma once
// Helpers for the canvas suites: a fresh game on an 800x600 screen, canvases and elements
// placed by their lower-left corner, and pointer input fed through the input script.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/render/Screen.h"
#include "engine/testing/Sim.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::uitest {

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Input::Reset();
    Screen::SetSize(800, 600);
  }
  void TearDown() override { Input::Reset(); }

  std::string At(int frame) const { return sim.At(frame); }
  // Runs the script lines as `trio --input` would.
  void Script(const std::vector<std::string>& lines) { ASSERT_TRUE(sim.Script(lines)); }
  void RunTo(int frame) { sim.RunTo(frame); }

  static GameObject* MakeCanvas(const std::string& name = "Canvas") {
    GameObject* go = GameObject::Create(name);
    go->AddComponent<Canvas>();
    return go;
  }

  // An element whose lower-left corner sits at (x, y) of its parent's lower-left corner.
  template <class G = Image>
  static GameObject* MakeElement(const std::string& name, GameObject* parent, float x, float y, float w,
                                 float h) {
    GameObject* go = GameObject::Create(name, parent->transform());
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = Vector2(0, 0);
    rt->pivot = Vector2(0, 0);
    rt->anchoredPosition = Vector2(x, y);
    rt->sizeDelta = Vector2(w, h);
    go->AddComponent<G>();
    return go;
  }

  testing::Sim sim;
};

}  // namespace engine::uitest
