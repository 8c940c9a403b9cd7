#pragma once
// What every road shares: a scratch folder of the test's own, a run of the program with given
// arguments, and reading the trace that run wrote.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Runner.h"

namespace roads {

class RoadTest : public ::testing::Test {
 protected:
  // The folder's name holds the road's, the test's and the process id, so that runs of the
  // same road in other checkouts on the machine keep apart.
  explicit RoadTest(std::string road) : road_(std::move(road)) {}

  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          ("trio-road-" + road_ + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" +
           std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  // Runs the program with `args`, which name `trace` after --trace, expecting a clean exit,
  // and returns the trace's lines.
  static std::vector<std::string> Trio(const std::vector<std::string>& args, const std::filesystem::path& trace) {
    app::Options options;
    std::string error;
    EXPECT_TRUE(app::ParseCommandLine(args, options, error)) << error;
    std::ostringstream err;
    EXPECT_EQ(app::Run(options, err), 0) << err.str();
    std::ifstream in(trace);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  // The game times of every event that has `part`.
  static std::vector<double> TimesOf(const std::vector<std::string>& lines, const std::string& part) {
    std::vector<double> times;
    for (const std::string& line : lines)
      if (line.find(part) != std::string::npos) times.push_back(std::stod(line.substr(line.find("\"t\":") + 4)));
    return times;
  }
  // The number after "key": in a trace line, or `missing` when it has none.
  static double Field(const std::string& line, const std::string& key, double missing = -1) {
    size_t at = line.find("\"" + key + "\":");
    return at == std::string::npos ? missing : std::stod(line.substr(at + key.size() + 3));
  }
  static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
  static std::string Scene(const std::string& name) { return R"("ev":"scene","name":")" + name + "\""; }

  std::filesystem::path dir;

 private:
  std::string road_;
};

}  // namespace roads
