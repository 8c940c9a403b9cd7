/*
 * Stores property values by name, with the main colour and main texture routed to public fields
 * and other names to one map per kind. Setters and getters test for the same built-in name, so a
 * value set by name can be read from the field and the reverse. A getter that finds nothing
 * reports it through Missing and returns a neutral value instead of failing.
 */
#include "engine/assets/Material.h"

#include "engine/core/Log.h"

namespace engine {
namespace {
constexpr std::string_view kMainColor = "_Color";
constexpr std::string_view kMainTexture = "_MainTex";
}  // namespace

// True does not tell which kind matched: after SetFloat("_Cut", 1) this is true for "_Cut", yet
// GetColor("_Cut") still warns and returns clear.
bool Material::HasProperty(std::string_view property) const {
  return property == kMainColor || property == kMainTexture || colors_.contains(property) ||
         floats_.contains(property) || textures_.contains(property);
}

void Material::Missing(const char* kind, std::string_view property) const {
  Debug::LogWarning("Material " + name + " has no " + kind + " property " + std::string(property));
}

void Material::SetColor(std::string_view property, const Color& c) {
  if (property == kMainColor)
    color = c;
  else
    colors_.insert_or_assign(std::string(property), c);
}

Color Material::GetColor(std::string_view property) const {
  if (property == kMainColor) return color;
  if (auto it = colors_.find(property); it != colors_.end()) return it->second;
  Missing("colour", property);
  return Color::clear();
}

// No float is built in, so every name goes to the map, and the same name may also exist as a
// colour or a texture.
void Material::SetFloat(std::string_view property, float value) {
  floats_.insert_or_assign(std::string(property), value);
}

float Material::GetFloat(std::string_view property) const {
  if (auto it = floats_.find(property); it != floats_.end()) return it->second;
  Missing("float", property);
  return 0;
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
  if (property == kMainTexture)
    mainTexture = std::move(texture);
  else
    textures_[std::string(property)].texture = std::move(texture);
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
  if (property == kMainTexture) return mainTexture;
  // A slot that exists but holds no texture returns nullptr here without a warning.
  if (auto it = textures_.find(property); it != textures_.end()) return it->second.texture;
  Missing("texture", property);
  return nullptr;
}

void Material::SetTextureOffset(std::string_view property, const Vector2& offset) {
  if (property == kMainTexture)
    mainTextureOffset = offset;
  else
    textures_[std::string(property)].offset = offset;
}

Vector2 Material::GetTextureOffset(std::string_view property) const {
  if (property == kMainTexture) return mainTextureOffset;
  if (auto it = textures_.find(property); it != textures_.end()) return it->second.offset;
  Missing("texture", property);
  return Vector2::zero();
}

void Material::SetTextureScale(std::string_view property, const Vector2& scale) {
  if (property == kMainTexture)
    mainTextureScale = scale;
  else
    textures_[std::string(property)].scale = scale;
}

Vector2 Material::GetTextureScale(std::string_view property) const {
  if (property == kMainTexture) return mainTextureScale;
  if (auto it = textures_.find(property); it != textures_.end()) return it->second.scale;
  Missing("texture", property);
  return Vector2::one();
}

}  // namespace engine
