#pragma once
// How each value type of synchronised variables and call arguments is written and read.
// int is a packed unsigned 32-bit number of its two's-complement bits, byte and bool one byte,
// floats four bytes, texts a packed length and UTF-8 bytes, vectors and rotations their floats
// in order, objects their instance id (resolved by the receiving side; unknown ids read as no
// object).
#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Color.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/net/NetworkReader.h"
#include "engine/net/NetworkTypes.h"
#include "engine/net/NetworkWriter.h"
#include "engine/scene/GameObjectCore.h"

namespace engine {

template <class T>
struct NetCodec;  // no definition: the type cannot travel

template <>
struct NetCodec<bool> {
  static void Write(NetworkWriter& w, bool v) { w.Write(v); }
  static bool Read(NetworkReader& r) { return r.ReadBoolean(); }
};
template <>
struct NetCodec<uint8_t> {
  static void Write(NetworkWriter& w, uint8_t v) { w.Write(v); }
  static uint8_t Read(NetworkReader& r) { return r.ReadByte(); }
};
template <>
struct NetCodec<int8_t> {
  static void Write(NetworkWriter& w, int8_t v) { w.Write(v); }
  static int8_t Read(NetworkReader& r) { return r.ReadSByte(); }
};
template <>
struct NetCodec<int16_t> {
  static void Write(NetworkWriter& w, int16_t v) { w.Write(v); }
  static int16_t Read(NetworkReader& r) { return r.ReadInt16(); }
};
template <>
struct NetCodec<uint16_t> {
  static void Write(NetworkWriter& w, uint16_t v) { w.Write(v); }
  static uint16_t Read(NetworkReader& r) { return r.ReadUInt16(); }
};
template <>
struct NetCodec<int32_t> {
  static void Write(NetworkWriter& w, int32_t v) { w.WritePackedUInt32(static_cast<uint32_t>(v)); }
  static int32_t Read(NetworkReader& r) { return static_cast<int32_t>(r.ReadPackedUInt32()); }
};
template <>
struct NetCodec<uint32_t> {
  static void Write(NetworkWriter& w, uint32_t v) { w.WritePackedUInt32(v); }
  static uint32_t Read(NetworkReader& r) { return r.ReadPackedUInt32(); }
};
template <>
struct NetCodec<float> {
  static void Write(NetworkWriter& w, float v) { w.Write(v); }
  static float Read(NetworkReader& r) { return r.ReadSingle(); }
};
template <>
struct NetCodec<double> {
  static void Write(NetworkWriter& w, double v) { w.Write(v); }
  static double Read(NetworkReader& r) { return r.ReadDouble(); }
};
template <>
struct NetCodec<std::string> {
  static void Write(NetworkWriter& w, const std::string& v) { w.Write(std::string_view(v)); }
  static std::string Read(NetworkReader& r) { return r.ReadString(); }
};
template <>
struct NetCodec<Vector2> {
  static void Write(NetworkWriter& w, Vector2 v) { w.Write(v.x), w.Write(v.y); }
  static Vector2 Read(NetworkReader& r) {
    float x = r.ReadSingle();
    float y = r.ReadSingle();
    return {x, y};
  }
};
template <>
struct NetCodec<Vector3> {
  static void Write(NetworkWriter& w, Vector3 v) { w.Write(v.x), w.Write(v.y), w.Write(v.z); }
  static Vector3 Read(NetworkReader& r) {
    float x = r.ReadSingle();
    float y = r.ReadSingle();
    float z = r.ReadSingle();
    return {x, y, z};
  }
};
template <>
struct NetCodec<Quaternion> {
  static void Write(NetworkWriter& w, Quaternion q) { w.Write(q.x), w.Write(q.y), w.Write(q.z), w.Write(q.w); }
  static Quaternion Read(NetworkReader& r) {
    float x = r.ReadSingle();
    float y = r.ReadSingle();
    float z = r.ReadSingle();
    float w = r.ReadSingle();
    return {x, y, z, w};
  }
};
template <>
struct NetCodec<Color> {
  static void Write(NetworkWriter& w, Color c) { w.Write(c.r), w.Write(c.g), w.Write(c.b), w.Write(c.a); }
  static Color Read(NetworkReader& r) {
    float cr = r.ReadSingle();
    float cg = r.ReadSingle();
    float cb = r.ReadSingle();
    float ca = r.ReadSingle();
    return Color(cr, cg, cb, ca);
  }
};
template <>
struct NetCodec<NetworkInstanceId> {
  static void Write(NetworkWriter& w, NetworkInstanceId id) { w.WritePackedUInt32(id.Value); }
  static NetworkInstanceId Read(NetworkReader& r) { return NetworkInstanceId(r.ReadPackedUInt32()); }
};
// An object travels as the instance id of its NetworkIdentity (0 for none or an object that is
// not networked).
template <>
struct NetCodec<GameObject*> {
  static void Write(NetworkWriter& w, const GameObject* go);
  static GameObject* Read(NetworkReader& r);
};
template <>
struct NetCodec<Ref<GameObject>> {
  static void Write(NetworkWriter& w, const Ref<GameObject>& go) { NetCodec<GameObject*>::Write(w, go.get()); }
  static Ref<GameObject> Read(NetworkReader& r) { return NetCodec<GameObject*>::Read(r); }
};

// The instance id an object travels as.
NetworkInstanceId NetIdOf(const GameObject* go);

template <class T>
concept NetEncodable = requires(NetworkWriter& w, NetworkReader& r, const T& v) {
  NetCodec<T>::Write(w, v);
  { NetCodec<T>::Read(r) };
};

// Converts a sender's argument to the parameter type of a call, allowing the numeric and text
// conversions that callers rely on (5 for a byte, "x" for a text, a handle for an object).
template <class P>
std::optional<P> ConvertNetArg(const std::any& arg) {
  if (auto* p = std::any_cast<P>(&arg)) return *p;
  if constexpr (std::is_arithmetic_v<P>) {
#define ENGINE_NET_TRY(T) \
  if (auto* p = std::any_cast<T>(&arg)) return static_cast<P>(*p);
    ENGINE_NET_TRY(int)
    ENGINE_NET_TRY(unsigned)
    ENGINE_NET_TRY(float)
    ENGINE_NET_TRY(double)
    ENGINE_NET_TRY(long)
    ENGINE_NET_TRY(long long)
    ENGINE_NET_TRY(unsigned long)
    ENGINE_NET_TRY(uint8_t)
    ENGINE_NET_TRY(int8_t)
    ENGINE_NET_TRY(int16_t)
    ENGINE_NET_TRY(uint16_t)
    ENGINE_NET_TRY(bool)
#undef ENGINE_NET_TRY
  }
  if constexpr (std::is_same_v<P, std::string>) {
    if (auto* p = std::any_cast<const char*>(&arg)) return std::string(*p);
    if (auto* p = std::any_cast<char*>(&arg)) return std::string(*p);
    if (auto* p = std::any_cast<std::string_view>(&arg)) return std::string(*p);
  }
  if constexpr (std::is_same_v<P, GameObject*> || std::is_same_v<P, Ref<GameObject>>) {
    if (auto* p = std::any_cast<GameObject*>(&arg)) return P(*p);
    if (auto* p = std::any_cast<const GameObject*>(&arg)) return P(const_cast<GameObject*>(*p));
    if (auto* p = std::any_cast<Ref<GameObject>>(&arg)) return P(p->get());
    if (std::any_cast<std::nullptr_t>(&arg)) return P(nullptr);
  }
  return std::nullopt;
}

}  // namespace engine
