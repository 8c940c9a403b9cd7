/*
 * Builds rotations from angles, axes and directions, blends between them and reads angles back
 * out. The blends and FromAxes end in Normalize, so rounding does not leave them off unit length.
 * LookRotation builds three axes for FromAxes and turns to FromToRotation when up gives no
 * sideways axis; RotateTowards measures with Angle, then moves with SlerpUnclamped.
 */
#include "engine/core/Quaternion.h"

namespace engine {
namespace {

// Degrees in [0, 360), with no negative zero.
float Wrap360(float rad) {
  float deg = rad * Mathf::Rad2Deg;
  // The angles come from Atan2, within half a turn of zero, so one added turn is enough.
  if (deg < 0) deg += 360.0f;
  // A tiny negative angle plus 360 can round to exactly 360, which must become 0 to stay in the
  // range.
  if (deg >= 360.0f) deg -= 360.0f;
  return deg + 0.0f;
}

}  // namespace

float& Quaternion::operator[](int i) {
  switch (i) {
    case 1: return y;
    case 2: return z;
    case 3: return w;
    case 0: return x;
    default: detail::ReportBadIndex("Quaternion", i); return x;
  }
}

float Quaternion::operator[](int i) const {
  switch (i) {
    case 1: return y;
    case 2: return z;
    case 3: return w;
    case 0: return x;
    default: detail::ReportBadIndex("Quaternion", i); return x;
  }
}

Quaternion Quaternion::Normalize(Quaternion q) {
  float mag = Mathf::Sqrt(Dot(q, q));
  // The negated comparison catches NaN as well as infinity; either gives the identity.
  if (mag < Mathf::Epsilon * 8 || !(mag < Mathf::Infinity)) return identity();
  return {q.x / mag, q.y / mag, q.z / mag, q.w / mag};
}

Quaternion Quaternion::Euler(float ex, float ey, float ez) {
  float hx = ex * Mathf::Deg2Rad * 0.5f, hy = ey * Mathf::Deg2Rad * 0.5f,
        hz = ez * Mathf::Deg2Rad * 0.5f;
  float sx = Mathf::Sin(hx), cx = Mathf::Cos(hx);
  float sy = Mathf::Sin(hy), cy = Mathf::Cos(hy);
  float sz = Mathf::Sin(hz), cz = Mathf::Cos(hz);
  // Expanded AngleAxis(ey, up) * AngleAxis(ex, right) * AngleAxis(ez, forward).
  return {cy * sx * cz + sy * cx * sz,
          sy * cx * cz - cy * sx * sz,
          cy * cx * sz - sy * sx * cz,
          cy * cx * cz + sy * sx * sz};
}

void Quaternion::SetEulerAngles(Vector3 euler) { *this = Euler(euler); }

Vector3 Quaternion::eulerAngles() const {
  Quaternion q = normalized();
  // The rotation matrix of yaw * pitch * roll has -sin(pitch) in row 1, column 2, and
  // cos(pitch) times the yaw's sine and cosine in column 2 / roll's in row 1.
  float m00 = 1 - 2 * (q.y * q.y + q.z * q.z);
  float m01 = 2 * (q.x * q.y - q.w * q.z);
  float m02 = 2 * (q.x * q.z + q.w * q.y);
  float m10 = 2 * (q.x * q.y + q.w * q.z);
  float m11 = 1 - 2 * (q.x * q.x + q.z * q.z);
  float m12 = 2 * (q.y * q.z - q.w * q.x);
  float m22 = 1 - 2 * (q.x * q.x + q.y * q.y);
  float sinPitch = -m12;
  // This root is never negative, so pitch stays within 90 degrees of level, and Atan2 needs no
  // clamping of a sine that rounding pushed past 1.
  float cosPitch = Mathf::Sqrt(m02 * m02 + m22 * m22);
  float pitch = Mathf::Atan2(sinPitch, cosPitch);
  float yaw, roll;
  // Near straight up or down only yaw - roll (or yaw + roll) is defined; give it all to yaw.
  // Below this cosine, the error of that is smaller than the rounding noise of the other way.
  if (cosPitch > 5e-4f) {
    // Both arguments carry the same positive factor cos(pitch), which cancels out in the quotient.
    yaw = Mathf::Atan2(m02, m22);
    roll = Mathf::Atan2(m10, m11);
  } else {
    roll = 0;
    // Straight down, m01 and m00 are the sine and cosine of yaw - roll, so Euler(90, 50, 20) reads
    // back as about (90, 30, 0). Straight up they hold yaw + roll with the sine negated.
    yaw = sinPitch > 0 ? Mathf::Atan2(m01, m00) : Mathf::Atan2(-m01, m00);
  }
  return {Wrap360(pitch), Wrap360(yaw), Wrap360(roll)};
}

Quaternion Quaternion::AngleAxis(float angleDeg, Vector3 axis) {
  float mag = axis.magnitude();
  if (mag < 1e-9f) return identity();
  float half = angleDeg * Mathf::Deg2Rad * 0.5f;
  // Dividing here normalises the axis in the same step: 90 degrees about (0, 2, 0) gives s = 0.354
  // and y = 0.707.
  float s = Mathf::Sin(half) / mag;
  return {axis.x * s, axis.y * s, axis.z * s, Mathf::Cos(half)};
}

void Quaternion::ToAngleAxis(float& angleDeg, Vector3& axis) const {
  Quaternion q = normalized();
  Vector3 v(q.x, q.y, q.z);
  float vmag = v.magnitude();
  if (vmag < 1e-7f) {
    angleDeg = 0;
    axis = Vector3::right();
    return;
  }
  // vmag is not negative, so the half angle lies in [0, 180] degrees. A negative w gives more than
  // half a turn: vmag 0.707 with w -0.707 gives 270.
  angleDeg = 2.0f * Mathf::Atan2(vmag, q.w) * Mathf::Rad2Deg;
  axis = v / vmag;
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
  float fromMag = from.magnitude(), toMag = to.magnitude();
  if (fromMag < 1e-9f || toMag < 1e-9f) return identity();
  Vector3 a = from / fromMag, b = to / toMag;
  float d = Vector3::Dot(a, b);
  // Near opposite directions both the cross product and 1 + d shrink to nothing, so the general
  // formula below would have no axis left to normalise.
  if (d < -1.0f + 1e-6f) {
    // Opposite: half a turn about any perpendicular.
    Vector3 axis = Vector3::Cross(a, Vector3::up());
    // When a itself points along up, that cross product vanishes, and right is sure to be usable.
    if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(a, Vector3::right());
    axis = axis.normalized();
    return {axis.x, axis.y, axis.z, 0};
  }
  Vector3 c = Vector3::Cross(a, b);
  // The cross product's length is sin(angle) and w is 1 + cos(angle), in the ratio of the half
  // angle's sine to its cosine. For a quarter turn both are 1, and normalising makes them 0.707.
  return Normalize({c.x, c.y, c.z, 1.0f + d});
}

Quaternion Quaternion::FromAxes(Vector3 r, Vector3 u, Vector3 f) {
  // Columns of the rotation matrix are r, u, f.
  float m00 = r.x, m10 = r.y, m20 = r.z;
  float m01 = u.x, m11 = u.y, m21 = u.z;
  float m02 = f.x, m12 = f.y, m22 = f.z;
  float trace = m00 + m11 + m22;
  Quaternion q;
  // The branches choose a component that is not small, since s is four times that component and
  // divides the others. Half a turn about y has trace -1 and w = 0; it takes the m11 branch with s
  // = 4 and y = 1.
  if (trace > 0) {
    float s = Mathf::Sqrt(trace + 1.0f) * 2.0f;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    float s = Mathf::Sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    float s = Mathf::Sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    float s = Mathf::Sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return Normalize(q);
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  float fmag = forward.magnitude();
  if (fmag < 1e-9f) return identity();
  Vector3 f = forward / fmag;
  Vector3 r = Vector3::Cross(up, f);
  float rmag = r.magnitude();
  // The first limit scales with up, so a short up vector still works; the second catches an up of
  // zero length.
  if (rmag < 1e-6f * up.magnitude() || rmag < 1e-12f)
    return FromToRotation(Vector3::forward(), f);
  r /= rmag;
  return FromAxes(r, Vector3::Cross(f, r), f);
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
  float d = Dot(a, b);
  // b and -b are the same rotation; flipping the sign makes the blend take the shorter arc.
  if (d < 0) {
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  float wa, wb;
  // Close to d = 1 the division by sinTheta would lose its precision and at last divide by zero.
  if (d > 0.9995f) {
    // Nearly the same: the arc is a line.
    wa = 1.0f - t;
    wb = t;
  } else {
    float theta = Mathf::Acos(Mathf::Min(d, 1.0f));
    float sinTheta = Mathf::Sin(theta);
    wa = Mathf::Sin((1.0f - t) * theta) / sinTheta;
    wb = Mathf::Sin(t * theta) / sinTheta;
  }
  return Normalize({a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb,
                    a.w * wa + b.w * wb});
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
  if (Dot(a, b) < 0) b = {-b.x, -b.y, -b.z, -b.w};
  return Normalize({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                    a.w + (b.w - a.w) * t});
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
  float angle = Angle(from, to);
  // Avoids dividing by zero, and lands exactly on the target once Angle counts the two as equal.
  if (angle == 0) return to;
  // With 90 degrees to go and a limit of 30, t is 1/3. A negative limit gives a negative t, which
  // the unclamped blend carries beyond from.
  return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

Quaternion Quaternion::Inverse(Quaternion q) {
  float sqr = Dot(q, q);
  if (sqr < Mathf::Epsilon * 8) return identity();
  // Dividing by the squared length inverts quaternions that are not of unit length too.
  return {-q.x / sqr, -q.y / sqr, -q.z / sqr, q.w / sqr};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  float d = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
  // Acos is steep near 1 and would turn rounding noise into an angle, so differences below about
  // 0.16 degrees count as 0.
  return d > 1.0f - 1e-6f ? 0.0f : Mathf::Acos(d) * 2.0f * Mathf::Rad2Deg;
}

}  // namespace engine
