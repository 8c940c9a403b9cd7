#include "content/survival/SurvivalLooks.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/kit/AtlasPainter.h"
#include "content/kit/Looks.h"
#include "engine/assets/Texture.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Runtime.h"
#include "survival/world/FPSController.h"
#include "survival/world/HitMark.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector3;
using kit::Dresser;
using kit::Kind;

// A wolf on four legs, its head ahead along +z.
void Quadruped(GameObject* root, Dresser& d, const Color& fur) {
  engine::Transform* t = root->transform();
  auto coat = d.Material(fur);
  d.Part(t, "Body", PrimitiveType::Capsule, {0.45f, 1.1f, 0}, {0, 0.55f, 0}, coat, {90, 0, 0});
  d.Part(t, "Head", PrimitiveType::Sphere, {0.36f, 0.36f, 0.36f}, {0, 0.75f, 0.62f}, coat);
  d.Part(t, "Nose", PrimitiveType::Cube, {0.12f, 0.12f, 0.22f}, {0, 0.72f, 0.84f}, d.Material(Kind::Accent));
  for (float x : {-0.14f, 0.14f})
    for (float z : {-0.35f, 0.35f})
      d.Part(t, "Leg", PrimitiveType::Cylinder, {0.1f, 0.4f, 0}, {x, 0.2f, z}, coat);
}

bool Look(GameObject& go, Dresser& d, bool& skipChildren) {
  // A character's hit boxes only stand in for the body drawn for it.
  if (go.GetComponent<HitMark>() && go.transform()->parent()) {
    const std::string& owner = go.transform()->parent()->gameObject()->tag;
    if (owner == "Player" || owner == "Enemy") return true;
  }
  if (go.tag == "Enemy" && go.name.rfind("Zombie", 0) == 0) {
    d.Figure(&go, d.PaletteColour(Kind::Enemy), 1.8f, 0.3f);
    return true;
  }
  if (go.tag == "Enemy" && go.name.rfind("Wolf", 0) == 0) {
    Quadruped(&go, d, d.PaletteColour(Kind::Animal));
    return true;
  }
  // The character seen from its own eyes: a body below the camera, no head in its way.
  if (go.tag == "Player" && go.GetComponent<FPSController>()) {
    d.Part(go.transform(), "Body", PrimitiveType::Capsule, {0.6f, 1.4f, 0}, {0, 0.7f, 0}, d.Material(Kind::Player));
    skipChildren = false;
    return true;
  }
  return false;
}

// A small canvas for an icon: shapes over a transparent square, in pixels from the lower left.
class IconCanvas {
 public:
  static constexpr int kSize = 32;
  explicit IconCanvas(engine::Texture& t) : t_(t) {}
  void Rect(float x0, float y0, float x1, float y1, const Color& c) {
    Each([&](float x, float y) { return x >= x0 && x < x1 && y >= y0 && y < y1; }, c);
  }
  void Disc(float cx, float cy, float r, const Color& c) {
    Each([&](float x, float y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; }, c);
  }
  void Ellipse(float cx, float cy, float rx, float ry, const Color& c) {
    Each([&](float x, float y) { return ((x - cx) / rx) * ((x - cx) / rx) + ((y - cy) / ry) * ((y - cy) / ry) <= 1; }, c);
  }
  // A bar of `width` from (x0, y0) to (x1, y1).
  void Bar(float x0, float y0, float x1, float y1, float width, const Color& c) {
    const float dx = x1 - x0, dy = y1 - y0, len2 = std::max(dx * dx + dy * dy, 1e-6f);
    Each([&](float x, float y) {
      float u = std::clamp(((x - x0) * dx + (y - y0) * dy) / len2, 0.0f, 1.0f);
      float ex = x0 + u * dx - x, ey = y0 + u * dy - y;
      return ex * ex + ey * ey <= width * width / 4;
    }, c);
  }

 private:
  template <class Inside>
  void Each(Inside inside, const Color& c) {
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x)
        if (inside(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f)) t_.SetPixel(x, y, c);
  }
  engine::Texture& t_;
};

void PaintIcon(IconCanvas& c, ItemLook look) {
  const Color wood(0.55f, 0.35f, 0.18f, 1), darkWood(0.38f, 0.23f, 0.1f, 1), steel(0.55f, 0.57f, 0.6f, 1),
      dark(0.2f, 0.2f, 0.22f, 1), brass(0.85f, 0.65f, 0.2f, 1);
  switch (look) {
    case ItemLook::Log:
      c.Rect(4, 10, 24, 22, wood);
      c.Ellipse(24, 16, 5, 6, Color(0.8f, 0.62f, 0.38f, 1));
      c.Ellipse(24, 16, 2, 2.5f, darkWood);
      break;
    case ItemLook::Stone:
      c.Ellipse(16, 14, 12, 9, Color(0.45f, 0.45f, 0.47f, 1));
      c.Ellipse(13, 17, 6, 4, Color(0.62f, 0.62f, 0.64f, 1));
      break;
    case ItemLook::Can:
      c.Rect(9, 5, 23, 27, steel);
      c.Rect(9, 10, 23, 22, Color(0.8f, 0.2f, 0.15f, 1));
      c.Rect(12, 14, 20, 18, Color(0.95f, 0.85f, 0.3f, 1));
      break;
    case ItemLook::Bottle:
      c.Rect(10, 3, 22, 21, Color(0.3f, 0.6f, 0.95f, 0.9f));
      c.Rect(13, 21, 19, 26, Color(0.3f, 0.6f, 0.95f, 0.9f));
      c.Rect(12, 26, 20, 29, Color(0.15f, 0.3f, 0.8f, 1));
      c.Rect(12, 8, 20, 15, Color(1, 1, 1, 1));
      break;
    case ItemLook::Gun:
      c.Rect(4, 18, 28, 24, dark);
      c.Rect(6, 8, 13, 19, dark);
      c.Rect(14, 14, 17, 18, dark);
      c.Rect(24, 24, 26, 26, steel);
      break;
    case ItemLook::LongGun:
      c.Bar(3, 13, 29, 19, 4, dark);
      c.Bar(3, 11, 11, 14, 5, wood);
      c.Rect(14, 10, 17, 15, dark);
      break;
    case ItemLook::Ammo:
      for (float x : {7.0f, 14.0f, 21.0f}) {
        c.Rect(x, 5, x + 5, 20, brass);
        c.Ellipse(x + 2.5f, 21, 2.5f, 5, Color(0.7f, 0.45f, 0.25f, 1));
      }
      break;
    case ItemLook::Axe:
      c.Bar(8, 4, 22, 28, 3.5f, wood);
      c.Ellipse(22, 25, 7, 5, steel);
      break;
    case ItemLook::RawMeat:
      c.Ellipse(16, 16, 12, 9, Color(0.85f, 0.25f, 0.3f, 1));
      c.Disc(12, 16, 3, Color(0.95f, 0.9f, 0.85f, 1));
      break;
    case ItemLook::CookedMeat:
      c.Ellipse(16, 16, 12, 9, Color(0.5f, 0.25f, 0.12f, 1));
      c.Disc(12, 16, 3, Color(0.95f, 0.9f, 0.85f, 1));
      break;
    case ItemLook::Planks:
      for (float y : {4.0f, 13.0f, 22.0f}) c.Rect(3, y, 29, y + 7, wood);
      c.Rect(6, 4, 9, 29, darkWood);
      c.Rect(23, 4, 26, 29, darkWood);
      break;
    case ItemLook::Box:
      c.Rect(4, 5, 28, 27, wood);
      c.Rect(4, 15, 28, 17, darkWood);
      c.Bar(5, 6, 27, 26, 2.5f, darkWood);
      break;
    case ItemLook::Cap:
      c.Ellipse(15, 13, 11, 11, Color(0.2f, 0.4f, 0.8f, 1));
      c.Rect(3, 6, 30, 13, Color(0, 0, 0, 0));
      c.Rect(4, 9, 29, 12, Color(0.15f, 0.3f, 0.65f, 1));
      break;
    case ItemLook::Grenade:
      c.Disc(15, 13, 10, Color(0.3f, 0.45f, 0.2f, 1));
      c.Rect(13, 22, 18, 27, steel);
      c.Bar(18, 25, 25, 18, 2, steel);
      break;
    case ItemLook::FuelCan:
      c.Rect(6, 3, 26, 25, Color(0.8f, 0.15f, 0.12f, 1));
      c.Rect(10, 25, 20, 29, Color(0.8f, 0.15f, 0.12f, 1));
      c.Bar(8, 5, 24, 23, 2, Color(0.6f, 0.1f, 0.08f, 1));
      c.Rect(21, 25, 25, 29, dark);
      break;
    case ItemLook::Other:
      c.Disc(16, 16, 11, Color(0.7f, 0.7f, 0.7f, 1));
      break;
  }
}

}  // namespace

void AddSurvivalLooks() { kit::AddLookRule(kit::Game::Survival, Look); }

ItemLook ItemLookOf(const std::string& name, const std::string& fps, const std::string& equip, bool melee) {
  auto has = [&name](const char* word) { return name.find(word) != std::string::npos; };
  if (has("Ammo")) return ItemLook::Ammo;
  if (fps == "weapon") return melee ? ItemLook::Axe : (equip == "PrimaryGun" ? ItemLook::LongGun : ItemLook::Gun);
  if (fps == "throw") return ItemLook::Grenade;
  if (fps == "fuel") return ItemLook::FuelCan;
  if (has("Meat")) return has("Raw") ? ItemLook::RawMeat : ItemLook::CookedMeat;
  if (has("Water")) return ItemLook::Bottle;
  if (fps == "food") return ItemLook::Can;
  if (has("Box") || has("Crate")) return ItemLook::Box;
  if (has("Wall") || has("Floor") || fps == "placing") return ItemLook::Planks;
  if (equip == "Head") return ItemLook::Cap;
  if (has("Wood")) return ItemLook::Log;
  if (has("Stone")) return ItemLook::Stone;
  return ItemLook::Other;
}

std::shared_ptr<engine::Sprite> ItemIcon(const std::string& name, ItemLook look) {
  if (!kit::PaintsPictures(engine::Runtime::Current())) return nullptr;
  std::shared_ptr<engine::Texture> t = engine::Texture::Create(IconCanvas::kSize, IconCanvas::kSize, "ItemIcon/" + name);
  if (!t) return nullptr;
  IconCanvas canvas(*t);
  PaintIcon(canvas, look);
  t->Apply();
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = t->name;
  sprite->texture = t;
  sprite->rect = engine::Rect(0, 0, IconCanvas::kSize, IconCanvas::kSize);
  return sprite;
}

}  // namespace content
