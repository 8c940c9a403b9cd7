#include "app/Interrupt.h"

#include <csignal>

namespace app {
namespace {

volatile std::sig_atomic_t received = 0;

void OnSignal(int signal) {
  received = signal;
  // The next one of either kind is not caught: it ends the process at once.
  std::signal(SIGINT, SIG_DFL);
  std::signal(SIGTERM, SIG_DFL);
}

}  // namespace

Interrupt::Guard::Guard() {
  received = 0;
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
}

Interrupt::Guard::~Guard() {
  std::signal(SIGINT, SIG_DFL);
  std::signal(SIGTERM, SIG_DFL);
}

int Interrupt::Received() { return received; }

}  // namespace app
