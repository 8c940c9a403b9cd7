/*
 * Stores values of mixed types under text keys and converts them when they are read. The typed
 * getters look a key up through Find, which treats an empty value like a missing key, and fall
 * back to a default when the stored type does not fit. Numeric and bool getters also parse stored
 * text.
 */
#include "uikit/PropUtils.h"

#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/TextForm.h"

namespace {

// A stored number of any arithmetic kind, as a double.
std::optional<double> Number(const std::any& v) {
  // any_cast matches the exact stored type and converts nothing, so each kind needs its own
  // attempt. A bool is not among them and so never reads as a number.
  if (auto* p = std::any_cast<float>(&v)) return *p;
  if (auto* p = std::any_cast<double>(&v)) return *p;
  if (auto* p = std::any_cast<int>(&v)) return *p;
  if (auto* p = std::any_cast<long>(&v)) return static_cast<double>(*p);
  if (auto* p = std::any_cast<long long>(&v)) return static_cast<double>(*p);
  if (auto* p = std::any_cast<unsigned>(&v)) return *p;
  return std::nullopt;
}

template <class T>
std::optional<T> Whole(const std::any& v) {
  // Integers skip the detour through double, which holds whole numbers exactly only up to 2^53.
  if (auto* p = std::any_cast<int>(&v)) return static_cast<T>(*p);
  if (auto* p = std::any_cast<long>(&v)) return static_cast<T>(*p);
  if (auto* p = std::any_cast<long long>(&v)) return static_cast<T>(*p);
  // Floats, doubles and unsigned values come here: 3.0 reads as 3, while 3.5 and NaN give nothing.
  if (auto n = Number(v)) {
    // Only a value that is whole and in range reads as a whole number.
    if (std::trunc(*n) == *n && *n >= static_cast<double>(std::numeric_limits<T>::min()) &&
        *n <= static_cast<double>(std::numeric_limits<T>::max()))
      return static_cast<T>(*n);
  }
  return std::nullopt;
}

}  // namespace

// Keys that are not stored are passed over.
void PropUtils::RemoveProps(const std::vector<std::string>& keys) {
  for (const std::string& key : keys) m_Props.erase(key);
}

void PropUtils::SetProp(const std::string& key, std::any value) {
  m_Props[key] = std::move(value);
}

void PropUtils::SetProp(const std::string& key, engine::GameObject* object) {
  if (!object) {
    // The key stays with an empty value, so readers see it as missing.
    m_Props[key] = std::any();
    return;
  }
  // GetString and GetSceneObject look for exactly this Ref type; a raw pointer would not match.
  m_Props[key] = engine::Ref<engine::GameObject>(object);
}

// The pointer refers into m_Props and must not be used after its key is removed or set again.
const std::any* PropUtils::Find(const std::string& key) const {
  auto it = m_Props.find(key);
  if (it == m_Props.end() || !it->second.has_value()) return nullptr;
  return &it->second;
}

// Returns a copy of whatever is stored, unconverted; a missing key and a null object both give an
// empty any.
std::any PropUtils::GetObject(const std::string& key) const {
  auto it = m_Props.find(key);
  return it == m_Props.end() ? std::any() : it->second;
}

// Only text and bool count: a stored int 1 reads as false.
bool PropUtils::GetBool(const std::string& key) const {
  const std::any* v = Find(key);
  if (!v) return false;
  if (auto* s = std::any_cast<std::string>(v)) return engine::ParseBool(*s).value_or(false);
  if (auto* b = std::any_cast<bool>(v)) return *b;
  return false;
}

// The default also covers text that does not parse and types that are not numeric.
float PropUtils::GetFloat(const std::string& key, float def) const {
  const std::any* v = Find(key);
  if (!v) return def;
  if (auto* s = std::any_cast<std::string>(v)) return engine::ParseFloat(*s).value_or(def);
  if (auto n = Number(*v)) return static_cast<float>(*n);
  return def;
}

// A stored 2.5 gives the default; it is not cut to 2.
int32_t PropUtils::GetInt(const std::string& key, int32_t def) const {
  const std::any* v = Find(key);
  if (!v) return def;
  if (auto* s = std::any_cast<std::string>(v)) return engine::ParseInt(*s).value_or(def);
  return Whole<int32_t>(*v).value_or(def);
}

int64_t PropUtils::GetLong(const std::string& key, int64_t def) const {
  const std::any* v = Find(key);
  if (!v) return def;
  if (auto* s = std::any_cast<std::string>(v)) return engine::ParseInt64(*s).value_or(def);
  return Whole<int64_t>(*v).value_or(def);
}

std::string PropUtils::GetString(const std::string& key) const {
  const std::any* v = Find(key);
  if (!v) return {};
  if (auto* s = std::any_cast<std::string>(v)) return *s;
  if (auto* b = std::any_cast<bool>(v)) return *b ? "True" : "False";
  // Float and double must come before Whole, which would take 3.0 as an integer and bypass their
  // own format.
  if (auto* f = std::any_cast<float>(v)) return engine::FormatFloat(*f);
  if (auto* d = std::any_cast<double>(v)) return engine::FormatDouble(*d);
  if (auto w = Whole<int64_t>(*v)) return std::to_string(*w);
  if (auto* p = std::any_cast<engine::Vector2>(v))
    return "(" + engine::FormatFloat(p->x) + ", " + engine::FormatFloat(p->y) + ")";
  if (auto* p = std::any_cast<engine::Vector3>(v))
    return "(" + engine::FormatFloat(p->x) + ", " + engine::FormatFloat(p->y) + ", " +
           engine::FormatFloat(p->z) + ")";
  // A reference that no longer holds an object gives an empty text.
  if (auto* r = std::any_cast<engine::Ref<engine::GameObject>>(v)) return *r ? (*r)->name : "";
  return {};
}

// Needs a stored Vector2: neither text nor a Vector3 is converted.
engine::Vector2 PropUtils::GetV2(const std::string& key) const {
  const std::any* v = Find(key);
  if (auto* p = v ? std::any_cast<engine::Vector2>(v) : nullptr) return *p;
  return {};
}

engine::Vector3 PropUtils::GetV3(const std::string& key) const {
  const std::any* v = Find(key);
  if (auto* p = v ? std::any_cast<engine::Vector3>(v) : nullptr) return *p;
  return {};
}

// Null for a missing key or another type, so callers must check the result.
engine::GameObject* PropUtils::GetSceneObject(const std::string& key) const {
  const std::any* v = Find(key);
  if (auto* r = v ? std::any_cast<engine::Ref<engine::GameObject>>(v) : nullptr) return r->get();
  return nullptr;
}
