#pragma once
// Appends one line of the transport's outgoing traffic a second, while it runs, to
// "NetworkBPS_<start time>.log" in the data folder, and shows the last line.
#include <cstdint>
#include <string>

#include "engine/scene/Component.h"

class NetworkTracerLog : public engine::Behaviour {
 public:
  std::string TW_Filename;  // the log's path
  int32_t PrevFullBytesCount = 0;
  int32_t FullBPS = 0;
  int32_t FullBPSMin = 0;
  int32_t FullBPSMax = 0;
  int32_t PrevUserBytesCount = 0;
  int32_t UserBPS = 0;
  int32_t UserBPSMin = 0;
  int32_t UserBPSMax = 0;
  std::string LogText;
  float timeTmp = 0;

  void Start() override;
  void OnGUI() override;
  // Takes a sample and appends its line; true when one was due and the transport runs.
  bool Sample();
  static std::string FileName(const std::string& startTime);
  static std::string FormatLine(float seconds, int32_t full, int32_t fullMin, int32_t fullMax, int32_t user,
                                int32_t userMin, int32_t userMax);

 private:
  bool sampled_ = false;  // the first sample sets the minima
};
