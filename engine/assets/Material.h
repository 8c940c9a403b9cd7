#pragma once
// A material: a shader name and its property values by name. Headless nothing is drawn; the
// values are what game code and tests read back.
//
// Properties come in three kinds: colours, floats and textures (a texture property also keeps
// an offset and a scale). "_Color" is `color` and "_MainTex" is `mainTexture` with
// `mainTextureOffset` and `mainTextureScale`, so every material has those two. Other names exist
// once the material's definition declares them (a manifest, a builder) or a Set call adds them.
// Reading a name the material lacks logs a warning and gives the kind's empty value.
//
// Copyable: a renderer's instance is a copy of its shared material, and a copy changes alone.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"

namespace engine {

struct Texture;

struct Material {
  std::string name;
  std::string shader = "Unlit/Transparent";
  std::shared_ptr<Texture> mainTexture;
  Vector2 mainTextureOffset = Vector2::zero();
  Vector2 mainTextureScale = Vector2::one();
  Color color = Color::white();

  Material() = default;
  explicit Material(std::string shaderName) : shader(std::move(shaderName)) {}

  // True when the material holds a property of that name, of any kind.
  bool HasProperty(std::string_view property) const;

  void SetColor(std::string_view property, const Color& c);
  // Transparent black (0, 0, 0, 0) when missing.
  Color GetColor(std::string_view property) const;
  void SetFloat(std::string_view property, float value);
  // 0 when missing.
  float GetFloat(std::string_view property) const;
  // The texture is shared, not copied; nullptr clears the slot but keeps the property.
  void SetTexture(std::string_view property, std::shared_ptr<Texture> texture);
  // nullptr when missing or empty.
  std::shared_ptr<Texture> GetTexture(std::string_view property) const;
  // Offset and scale of a texture property; setting one on a new name adds an empty texture slot.
  void SetTextureOffset(std::string_view property, const Vector2& offset);
  Vector2 GetTextureOffset(std::string_view property) const;  // (0, 0) when missing
  void SetTextureScale(std::string_view property, const Vector2& scale);
  Vector2 GetTextureScale(std::string_view property) const;  // (1, 1) when missing

 private:
  struct TextureSlot {
    std::shared_ptr<Texture> texture;
    Vector2 offset = Vector2::zero();
    Vector2 scale = Vector2::one();
  };
  void Missing(const char* kind, std::string_view property) const;

  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, TextureSlot, std::less<>> textures_;
};

}  // namespace engine
