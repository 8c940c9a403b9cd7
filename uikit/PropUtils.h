#pragma once
// A property bag: values of any kind under text keys, read back through typed getters with
// defaults. A text value is parsed by the number and boolean getters. A value of another kind
// than a getter reads, or a text that does not parse, gives that getter's default.
#include <any>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/scene/GameObjectCore.h"

class PropUtils {
 public:
  PropUtils() = default;

  void Clear() { m_Props.clear(); }
  void RemoveProp(const std::string& key) { m_Props.erase(key); }
  void RemoveProps(const std::vector<std::string>& keys);

  // Replaces an earlier value. An empty std::any stores none; a scene object is kept as a
  // handle, so it reads as none once destroyed; a C string is kept as a text.
  void SetProp(const std::string& key, std::any value);
  void SetProp(const std::string& key, const char* text) { SetProp(key, std::string(text)); }
  void SetProp(const std::string& key, engine::GameObject* object);

  // The stored value, empty when absent.
  std::any GetObject(const std::string& key) const;
  bool GetBool(const std::string& key) const;
  float GetFloat(const std::string& key, float def) const;
  int32_t GetInt(const std::string& key, int32_t def) const;
  int64_t GetLong(const std::string& key, int64_t def) const;
  // "" when absent or none; otherwise the value's text form (numbers as the platform writes
  // them, booleans "True" / "False", vectors "(x, y)", scene objects their name).
  std::string GetString(const std::string& key) const;
  engine::Vector2 GetV2(const std::string& key) const;
  engine::Vector3 GetV3(const std::string& key) const;
  engine::GameObject* GetSceneObject(const std::string& key) const;

  bool Has(const std::string& key) const { return m_Props.count(key) != 0; }

 private:
  const std::any* Find(const std::string& key) const;

  std::map<std::string, std::any> m_Props;
};
