/*
 * Checks the application's version, the names of platforms, and where an opened address goes.
 * Platform, trace sink and URL handler are all shared static state, so each test puts back or
 * clears what it sets.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Platform.h"
#include "engine/core/Trace.h"

using namespace engine;

TEST(Application, VersionAndPlatformNames) {
  EXPECT_EQ(Application::version(), "1.0") << "the project's version in CMakeLists.txt";
  struct Case {
    RuntimePlatform platform;
    const char* name;
    bool parsed;  // the command line offers it
  };
  const Case cases[] = {
      {RuntimePlatform::Android, "android", true},         {RuntimePlatform::Editor, "editor", true},
      {RuntimePlatform::Linux, "linux", true},             {RuntimePlatform::IPhonePlayer, "iphone", false},
      {RuntimePlatform::WindowsPlayer, "windows", false},  {RuntimePlatform::OSXPlayer, "osx", false},
  };
  for (const Case& c : cases) {
    EXPECT_STREQ(Platform::Name(c.platform), c.name);
    // Every platform has a name, but Parse accepts just the three marked true and returns no value
    // for the rest.
    EXPECT_EQ(Platform::Parse(c.name).has_value(), c.parsed) << c.name;
  }
  RuntimePlatform before = Platform::Current();
  Platform::Set(RuntimePlatform::IPhonePlayer);
  EXPECT_EQ(Platform::Current(), RuntimePlatform::IPhonePlayer);
  Platform::Set(before);
}

TEST(Application, OpenUrlIsTracedOrGoesToTheHandler) {
  std::vector<std::string> trace;
  // Both this sink and the URL handler below refer to local vectors, so they must be removed
  // before the test returns.
  Trace::SetSink([&](const TraceEvent& e) { trace.push_back(e.Members()); });
  Application::OpenURL("market://details?id=x");
  std::vector<std::string> opened;
  Application::SetUrlHandler([&](const std::string& u) { opened.push_back(u); });
  Application::OpenURL("https://example.invalid/");
  Application::SetUrlHandler({});
  Trace::SetSink({});
  // Each list holds one address: a handler takes the place of the trace event instead of adding to
  // it.
  EXPECT_EQ(trace, std::vector<std::string>{R"("ev":"url","address":"market://details?id=x")"});
  EXPECT_EQ(opened, std::vector<std::string>{"https://example.invalid/"});
}
