/*
 * Checks the choice of the object that gets the host's answers, as a table of preference, live
 * objects and camera name. The stored name wins if it is live, and otherwise the camera's name is
 * returned, even when it is empty.
 */
#include "engine/host/HostTarget.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/prefs/Prefs.h"

namespace engine {
namespace {

TEST(HostTargetTest, LnameWhenLiveElseMainCamera) {
  struct Case {
    const char* what;
    // No value leaves the preference unset, which is a different case from storing an empty name.
    std::optional<std::string> lname;
    std::string camera;
    std::string expected;
  };
  const Case cases[] = {
      {"no Lname", std::nullopt, "Main Camera", "Main Camera"},
      {"Lname live", "Shop", "Main Camera", "Shop"},
      {"Lname not live", "Gone", "Main Camera", "Main Camera"},
      {"Lname empty", "", "Main Camera", "Main Camera"},
      {"nothing at all", std::nullopt, "", ""},
      {"Lname live, no camera", "Shop", "", "Shop"},
  };
  const std::set<std::string> live = {"Shop", "Main Camera"};
  auto isLive = [&](const std::string& name) { return live.contains(name); };
  for (const Case& c : cases) {
    // Each case asks for its own in-memory preferences, so that a name stored by one is not read
    // by the next.
    Prefs::UseMemoryOnly();
    if (c.lname) Prefs::SetString("Lname", *c.lname);
    EXPECT_EQ(ChooseAnswerTarget(isLive, c.camera), c.expected) << c.what;
  }
  Prefs::UseMemoryOnly();
}

}  // namespace
}  // namespace engine
