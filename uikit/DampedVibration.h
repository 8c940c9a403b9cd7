#pragma once
// A damped oscillation x(t) = A e^(-beta t) cos(omega t + alpha) and its zero crossings.
class DampedVibration {
 public:
  static constexpr float e = 2.7182817f;

  DampedVibration() = default;

  void SetParameter(float A, float beta, float omega, float alpha);
  float CalculateDistance(float time) const;
  // The time of the n-th zero crossing at or after time 0, from n = 1. Without oscillation
  // (omega 0) there is no crossing: +infinity.
  float CalculateZeroTime(int n) const;

 private:
  float m_A = 0;
  float m_beta = 0;
  float m_omega = 0;
  float m_alpha = 0;
};
