/*
 * Runs a one-line input script through the simulated frame loop and checks that a tap is seen in
 * exactly two frames, as Began and then Ended.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"
#include "engine/testing/Sim.h"

using namespace engine;
using engine::testing::Sim;

TEST(InputDriver, ScriptedTapIsDownOneFrameAndUpTheNext) {
  Sim sim;
  ASSERT_TRUE(sim.Script("at 0.05 tap 100 200\n"));
  std::vector<TouchPhase> phases;
  for (int i = 0; i < 6; ++i) {
    sim.Frames(1);
    if (Input::touchCount() > 0) phases.push_back(Input::GetTouch(0).phase);
  }
  EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended}));
}
