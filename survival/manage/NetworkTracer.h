#pragma once
// An on-screen counter of the transport's outgoing traffic, sampled once a second.
#include <cstdint>
#include <string>

#include "engine/scene/Component.h"

class NetworkTracer : public engine::Behaviour {
 public:
  int32_t userbyteTmp = 0;
  int32_t totalbyteTmp = 0;
  float timeTmp = 0;
  int32_t userbytePerSec = 0;
  int32_t totalbytePerSec = 0;
  std::string Detail;
  bool ShowGUI = false;
  static inline NetworkTracer* instance = nullptr;  // the tracer that started last

  void Start() override { instance = this; }
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }
  void Update() override;
  void OnGUI() override;
};
