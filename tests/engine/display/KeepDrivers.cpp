// The GL and its driver stay loaded for the whole suite: each test closes its window, and a
// driver unloaded then would leave what it never freed unnamed in the leak checker's report,
// where lsan.supp cannot tell it from a leak of ours.
#include <dlfcn.h>

#include <initializer_list>

namespace {

struct KeepDrivers {
  KeepDrivers() {
    for (const char* library : {"libGL.so.1", "libGLX_mesa.so.0", "libglapi.so.0",
                                "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", "libSDL2-2.0.so.0"})
      dlopen(library, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
  }
} keep;

}  // namespace
