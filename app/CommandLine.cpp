#include "app/CommandLine.h"

#include "engine/core/TextForm.h"

namespace app {

const char* Usage() {
  return "usage: trio [--data DIR] [--scene NAME] [--seconds S] [--fps N] [--seed N] [--screen WxH]\n"
         "            [--input FILE] [--host FILE] [--trace FILE|-] [--platform android|editor|linux]\n"
         "            [--date YYYY-MM-DD]\n";
}

bool ParseCommandLine(const std::vector<std::string>& args, Options& out, std::string& error) {
  auto fail = [&](const std::string& what) {
    error = what;
    return false;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    if (flag == "--help" || flag == "-h") {
      out.help = true;
      continue;
    }
    if (flag.rfind("--", 0) != 0) return fail("unexpected argument " + flag);
    if (i + 1 >= args.size()) return fail(flag + " needs a value");
    const std::string& value = args[++i];
    if (flag == "--data") {
      if (value.empty()) return fail("--data needs a folder");
      out.dataDir = value;
    } else if (flag == "--scene") {
      out.scene = value;
    } else if (flag == "--seconds") {
      auto v = engine::ParseDouble(value);
      if (!v || *v < 0) return fail("--seconds needs a number of seconds, not " + value);
      out.seconds = *v;
    } else if (flag == "--fps") {
      auto v = engine::ParseInt(value);
      if (!v || *v <= 0 || *v > 1000) return fail("--fps needs a whole number from 1 to 1000, not " + value);
      out.fps = *v;
    } else if (flag == "--seed") {
      auto v = engine::ParseInt64(value);
      if (!v || *v < 0) return fail("--seed needs a whole number, not " + value);
      out.seed = static_cast<unsigned long long>(*v);
    } else if (flag == "--screen") {
      size_t x = value.find('x');
      auto w = x == std::string::npos ? std::nullopt : engine::ParseInt(value.substr(0, x));
      auto h = x == std::string::npos ? std::nullopt : engine::ParseInt(value.substr(x + 1));
      if (!w || !h || *w <= 0 || *h <= 0) return fail("--screen needs WIDTHxHEIGHT, not " + value);
      out.screenWidth = *w;
      out.screenHeight = *h;
    } else if (flag == "--input") {
      out.inputFile = value;
    } else if (flag == "--host") {
      out.hostFile = value;
    } else if (flag == "--trace") {
      out.traceFile = value;
    } else if (flag == "--platform") {
      auto p = engine::Platform::Parse(value);
      if (!p) return fail("--platform needs android, editor or linux, not " + value);
      out.platform = *p;
    } else if (flag == "--date") {
      auto d = engine::DateTime::ParseIso(value);
      if (!d || value.size() != 10) return fail("--date needs YYYY-MM-DD, not " + value);
      out.date = *d;
    } else {
      return fail("unknown option " + flag);
    }
  }
  return true;
}

}  // namespace app
