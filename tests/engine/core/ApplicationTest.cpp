#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Trace.h"

using namespace engine;

TEST(Application, OpenUrlIsTracedOrGoesToTheHandler) {
  std::vector<std::string> trace;
  Trace::SetSink([&](const TraceEvent& e) { trace.push_back(e.Members()); });
  Application::OpenURL("market://details?id=x");
  std::vector<std::string> opened;
  Application::SetUrlHandler([&](const std::string& u) { opened.push_back(u); });
  Application::OpenURL("https://example.invalid/");
  Application::SetUrlHandler({});
  Trace::SetSink({});
  EXPECT_EQ(trace, std::vector<std::string>{R"("ev":"url","address":"market://details?id=x")"});
  EXPECT_EQ(opened, std::vector<std::string>{"https://example.invalid/"});
}
