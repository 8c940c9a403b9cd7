/*
 * Parses the arguments after the program name, then exits with 2 for a bad one, 0 after printing
 * the help, or Run's own code.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Runner.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  app::Options options;
  std::string error;
  if (!app::ParseCommandLine(args, options, error)) {
    std::cerr << "trio: " << error << "\n";
    return 2;
  }
  if (options.help) {
    std::cout << app::Usage() << "\n" << app::Help();
    return 0;
  }
  return app::Run(options, std::cerr);
}
