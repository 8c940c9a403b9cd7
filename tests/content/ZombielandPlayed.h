#pragma once
// The zombie land loaded with every scene registered and played for two seconds: the solo game
// is hosted, the character and the world's objects spawned.
#include <gtest/gtest.h>

#include "content/BuildList.h"
#include "engine/testing/Sim.h"

namespace content_suite {

class ZombielandPlayed : public ::testing::Test {
 protected:
  engine::testing::Sim sim;
  void SetUp() override {
    content::RegisterScenes(sim.rt());
    ASSERT_TRUE(sim.rt().LoadNow("zombieland"));
    sim.Seconds(2);
  }
};

}  // namespace content_suite
