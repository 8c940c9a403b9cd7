/*
 * Evaluates a damped cosine and solves for its zero crossings; SetParameter supplies the values
 * that both calculations read.
 */
#include "uikit/DampedVibration.h"

#include <cmath>
#include <limits>

void DampedVibration::SetParameter(float A, float beta, float omega, float alpha) {
  m_A = A;
  m_beta = beta;
  m_omega = omega;
  m_alpha = alpha;
}

float DampedVibration::CalculateDistance(float time) const {
  return m_A * std::pow(e, -m_beta * time) * std::cos(m_omega * time + m_alpha);
}

float DampedVibration::CalculateZeroTime(int n) const {
  if (m_omega == 0) return std::numeric_limits<float>::infinity();
  const float pi = 3.1415927f;
  // Zeros lie at omega t + alpha = (2k + 1) pi/2. With omega 2, alpha 0, n 1: x = -0.5, k = 0,
  // time 0.785.
  const float x = m_alpha / pi - 0.5f;
  const float k = m_omega > 0 ? static_cast<float>(n) + std::ceil(x) - 1
                              : std::floor(x) - static_cast<float>(n) + 1;
  return ((2 * k + 1) * 1.5707964f - m_alpha) / m_omega;
}
