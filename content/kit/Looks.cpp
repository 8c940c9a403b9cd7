/*
 * Gives authored objects a visible shape. Dress picks the rules registered for one game and walks
 * each root's tree, parents before children; an object meets the canvas steps first, then the
 * rules in the order they were added, and Shape only when no rule took it. One Dresser serves the
 * whole pass and caches materials and sprites, so equal requests under different roots share them.
 * The name prefix "Look " ties the steps together: Part writes it, and the walk reads it to pass
 * over finished objects and added parts. KeysHelp stands apart and builds a small canvas that
 * hides itself.
 */
#include "content/kit/Looks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cctype>
#include <string_view>

#include "engine/core/Clock.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Terrain.h"
#include "engine/assets/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "content/kit/CanvasBuilder.h"

namespace content::kit {
namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector3;

// Counted from the last enumerator: Team4 is 16, so a palette holds 17 colours. A kind added after
// Team4 would fall outside the arrays, and PaletteColour indexes them without a range check; new
// kinds go before it, with a colour at the same place in each palette.
constexpr int kKinds = static_cast<int>(Kind::Team4) + 1;
using Palette = std::array<Color, kKinds>;

// Ground, wall, prop, pickup, hazard, water, projectile, player, enemy, vehicle, animal, skin,
// accent, then the four team colours (shared by every game).
constexpr Color kRed(0.90f, 0.20f, 0.20f), kBlue(0.20f, 0.42f, 0.95f), kGreen(0.20f, 0.78f, 0.30f),
    kYellow(0.98f, 0.84f, 0.15f);

// Entries are found by position alone, so their order has to follow Kind: Hazard is 4 and takes
// the fifth colour. Leaving one out still compiles, but shifts the colours after it by one kind.
constexpr Palette kArena = {Color(0.34f, 0.31f, 0.27f), Color(0.52f, 0.49f, 0.44f), Color(0.58f, 0.42f, 0.25f),
                            Color(1.00f, 0.85f, 0.20f), Color(0.85f, 0.15f, 0.10f), Color(0.15f, 0.35f, 0.60f),
                            Color(1.00f, 0.90f, 0.35f), Color(0.20f, 0.45f, 0.90f), Color(0.42f, 0.62f, 0.28f),
                            Color(0.60f, 0.60f, 0.66f), Color(0.55f, 0.40f, 0.30f), Color(0.92f, 0.76f, 0.62f),
                            Color(0.06f, 0.06f, 0.06f), kRed, kBlue, kGreen, kYellow};
constexpr Palette kParty = {Color(0.46f, 0.76f, 0.38f), Color(0.36f, 0.36f, 0.58f), Color(0.92f, 0.62f, 0.30f),
                            Color(1.00f, 0.88f, 0.25f), Color(0.90f, 0.25f, 0.45f), Color(0.25f, 0.60f, 0.95f),
                            Color(0.15f, 0.15f, 0.15f), Color(0.95f, 0.95f, 0.95f), Color(0.55f, 0.30f, 0.70f),
                            Color(0.70f, 0.70f, 0.75f), Color(0.80f, 0.55f, 0.35f), Color(0.96f, 0.82f, 0.66f),
                            Color(0.08f, 0.08f, 0.10f), kRed, kBlue, kGreen, kYellow};
constexpr Palette kSurvival = {Color(0.30f, 0.44f, 0.22f), Color(0.48f, 0.44f, 0.38f), Color(0.55f, 0.38f, 0.22f),
                               Color(0.95f, 0.80f, 0.25f), Color(0.80f, 0.20f, 0.12f), Color(0.18f, 0.38f, 0.58f),
                               Color(1.00f, 0.85f, 0.40f), Color(0.25f, 0.40f, 0.70f), Color(0.45f, 0.55f, 0.35f),
                               Color(0.45f, 0.50f, 0.42f), Color(0.62f, 0.48f, 0.32f), Color(0.88f, 0.72f, 0.58f),
                               Color(0.06f, 0.06f, 0.06f), kRed, kBlue, kGreen, kYellow};

// The shell has no tones of its own and borrows the arena's. The reference points at a constant
// with static lifetime, so callers may keep it.
const Palette& PaletteOf(Game game) {
  switch (game) {
    case Game::Party: return kParty;
    case Game::Survival: return kSurvival;
    case Game::Arena:
    case Game::Shell: break;
  }
  return kArena;
}

// The cast to unsigned char matters for bytes above 127: where char is signed they would reach
// tolower as negative values, which it does not accept.
std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// A word counts wherever it stands in the text, so "campfire" contains "fire". The text has to be
// lower case already, as the word lists are; callers pass it through Lower.
bool HasAny(const std::string& text, std::initializer_list<std::string_view> words) {
  for (std::string_view w : words)
    if (text.find(w) != std::string::npos) return true;
  return false;
}

// Built on first use, so a rule can be registered during static initialisation whatever the order
// of the source files. Dress keeps pointers into this vector during a pass, so rules must not be
// added or cleared from inside one.
std::vector<std::pair<Game, LookRule>>& Rules() {
  static std::vector<std::pair<Game, LookRule>> rules;
  return rules;
}

// Only direct children are looked at. An object that Show dressed without adding parts is not
// recognised here; for that one the mesh filter tests in Shape and Show prevent a second dressing.
bool Dressed(const GameObject& go) {
  for (const engine::Transform* child : go.transform()->children())
    if (child->gameObject()->name.rfind("Look ", 0) == 0) return true;
  return false;
}

// Handles `go` before its children, so a rule on a parent can keep the walk out of the subtree. An
// object that is already dressed ends the walk there, its children included.
void DressTree(GameObject* go, Dresser& dresser, const std::vector<const LookRule*>& rules) {
  // A copy of a dressed template comes dressed.
  if (Dressed(*go)) return;
  // These two run ahead of the rules and whatever the rules answer, so a rule that takes a canvas
  // object finds the image's sprite and the scaler already in place.
  dresser.CanvasImage(go);
  dresser.CanvasScale(go);
  bool skipChildren = false;
  bool taken = false;
  for (const LookRule* rule : rules)
    if ((*rule)(*go, dresser, skipChildren)) {
      taken = true;
      break;
    }
  if (!taken) {
    // A rule may set the flag and still decline the object. Clearing it here keeps such a leftover
    // from hiding the children of an object that no rule took.
    skipChildren = false;
    dresser.Shape(go);
  }
  if (skipChildren) return;
  // The parts a look adds are named "Look ..." and need no dressing of their own.
  std::vector<engine::Transform*> children = go->transform()->children();
  // Walks the copied list, because a rule may create further objects under `go` while a child is
  // being dressed, and that could invalidate iterators into the live one.
  for (engine::Transform* child : children)
    if (child->gameObject()->name.rfind("Look ", 0) != 0) DressTree(child->gameObject(), dresser, rules);
}

}  // namespace

Color PaletteColour(Game game, Kind kind) { return PaletteOf(game)[static_cast<size_t>(kind)]; }

// The double modulo keeps the index in 0..3 for negative seats too: -1 % 4 is -1 in C++, plus 4
// gives 3, so seat -1 is Team4, while seat 5 gives 1 and Team2.
Kind TeamKind(int seat) {
  constexpr Kind teams[] = {Kind::Team1, Kind::Team2, Kind::Team3, Kind::Team4};
  return teams[((seat % 4) + 4) % 4];
}

// Looks the kind up first, then goes through the colour overload. A kind and a rule's own colour
// that compare equal therefore end up with the same material.
std::shared_ptr<engine::Material> Dresser::Material(Kind kind) {
  for (auto& [k, m] : kinds_)
    if (k == static_cast<int>(kind)) return m;
  auto m = Material(kit::PaletteColour(game_, kind));
  kinds_.emplace_back(static_cast<int>(kind), m);
  return m;
}

// The returned material is shared with other renderers of the pass, so changing its colour changes
// them too. The linear search suits the handful of colours a scene uses.
std::shared_ptr<engine::Material> Dresser::Material(const Color& colour) {
  for (auto& [c, m] : colours_)
    if (c == colour) return m;
  auto m = std::make_shared<engine::Material>("Diffuse");
  m->name = "Palette";
  m->color = colour;
  colours_.emplace_back(colour, m);
  return m;
}

// The first mesh filter wins: a second call on the same object does nothing, its material
// included. A caller that needs several primitives on one object adds them with Part.
void Dresser::Show(GameObject* go, PrimitiveType type, const Vector3& size, const Vector3& center,
                   const std::shared_ptr<engine::Material>& material, int axis) {
  // An object with a mesh filter of its own draws what its code puts there (the toolkit's
  // sprites, a trail), and a renderer's own materials stay as the builder set them.
  if (go->GetComponent<engine::MeshFilter>()) return;
  // Size and centre go into the mesh and leave the transform alone, so the object's children and
  // colliders keep their place and scale.
  go->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::PrimitiveMesh(type, size, center, axis));
  auto* renderer = go->GetComponent<engine::MeshRenderer>();
  if (!renderer) renderer = go->AddComponent<engine::MeshRenderer>();
  if (renderer->materials.empty() || !renderer->sharedMaterial()) renderer->SetSharedMaterial(material);
}

// The prefix is what Dressed and DressTree test for; a part without it would be dressed again as
// an object of its own. The layer is copied from the parent, so that cameras and lights which
// select by layer treat both alike.
GameObject* Dresser::Part(engine::Transform* parent, const std::string& name, PrimitiveType type, const Vector3& size,
                          const Vector3& position, const std::shared_ptr<engine::Material>& material,
                          const Vector3& euler) {
  GameObject* part = GameObject::Create("Look " + name, parent);
  part->layer = parent->gameObject()->layer;
  part->transform()->SetLocalPosition(position);
  part->transform()->SetLocalEulerAngles(euler);
  Show(part, type, size, {}, material);
  return part;
}

void Dresser::Figure(GameObject* root, const Color& body, float height, float radius, const Vector3& feet,
                     GameObject* bodyOn) {
  engine::Transform* t = root->transform();
  const float headSize = std::max(0.2f, height * 0.22f);
  const float torso = height - headSize;
  // With `bodyOn` the capsule goes through Show, so a part that already has a mesh filter keeps
  // its own mesh and `body` goes unused. The offset from the feet is then measured in that
  // object's space.
  if (bodyOn)
    Show(bodyOn, PrimitiveType::Capsule, {2 * radius, torso, 0}, feet + Vector3(0, torso / 2, 0), Material(body));
  else
    Part(t, "Body", PrimitiveType::Capsule, {2 * radius, torso, 0}, feet + Vector3(0, torso / 2, 0), Material(body));
  // Tries the full bone path first, then a direct child named "Head".
  engine::Transform* headBone = t->Find("Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Spine1/Bip01 Neck/Bip01 Head");
  if (!headBone) headBone = t->Find("Head");
  engine::Transform* headParent = headBone ? headBone : t;
  // On a bone the head sits at the bone's own origin and follows its animation; `feet` and the
  // torso height count only when the head hangs on the root.
  const Vector3 headAt = headBone ? Vector3() : feet + Vector3(0, torso + headSize / 2, 0);
  Part(headParent, "Head", PrimitiveType::Sphere, {headSize, headSize, headSize}, headAt, Material(Kind::Skin));
  // Eyes and nose on the face: a figure's forward is its +z.
  const float face = headSize / 2;
  auto accent = Material(Kind::Accent);
  Part(headParent, "Nose", PrimitiveType::Cube, {headSize * 0.22f, headSize * 0.22f, headSize * 0.4f},
       headAt + Vector3(0, 0, face), accent);
  for (float side : {-1.0f, 1.0f})
    Part(headParent, side < 0 ? "EyeL" : "EyeR", PrimitiveType::Sphere, Vector3::one() * (headSize * 0.2f),
         headAt + Vector3(side * headSize * 0.22f, headSize * 0.14f, face * 0.85f), accent);
  // Character 6 of the name is the R or L that picks the arm's path. A missing bone simply leaves
  // that hand out.
  for (const char* hand : {"Bip01 R Hand", "Bip01 L Hand"})
    if (engine::Transform* bone = t->Find(std::string("Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Spine1/Bip01 Neck/") +
                                          (hand[6] == 'R' ? "Bip01 R Clavicle/Bip01 R UpperArm/Bip01 R Forearm/"
                                                          : "Bip01 L Clavicle/Bip01 L UpperArm/Bip01 L Forearm/") +
                                          hand))
      Part(bone, hand[6] == 'R' ? "HandR" : "HandL", PrimitiveType::Sphere, Vector3::one() * (radius * 0.55f), {},
           Material(Kind::Skin));
}

// The cylinder is turned 90 degrees about x, so its flat face looks along z. Smaller z is nearer
// the viewer here: the disc is at -0.05 and the pointer at -0.1, with matching sorting orders 10
// and 11 to keep the pointer on top.
void Dresser::Token(GameObject* root, const Color& colour, float size, const Vector3& forward) {
  engine::Transform* t = root->transform();
  // Drawn after the field's sprites, which keep no depth.
  Part(t, "Token", PrimitiveType::Cylinder, {size, 0.05f, 0}, {0, 0, -0.05f}, Material(colour), {90, 0, 0})
      ->GetComponent<engine::MeshRenderer>()
      ->sortingOrder = 10;
  // The bar is not rotated, only made long in x or in y, which is why `forward` should lie along
  // one of these axes. Equal parts count as y.
  const bool alongX = std::fabs(forward.x) > std::fabs(forward.y);
  const Vector3 bar = alongX ? Vector3(size * 0.45f, size * 0.2f, 0.05f) : Vector3(size * 0.2f, size * 0.45f, 0.05f);
  // For size 2 the bar is 0.9 long and centred at 0.6, so it runs from 0.15 to 1.05 and its tip
  // shows just past the disc's edge at 1.
  Part(t, "Pointer", PrimitiveType::Cube, bar, forward.normalized() * (size * 0.3f) + Vector3(0, 0, -0.1f),
       Material(Kind::Accent))
      ->GetComponent<engine::MeshRenderer>()
      ->sortingOrder = 11;
}

// The root's origin is on the ground between the wheels. With a size of (2, 1, 4) the wheels are
// 0.45 across and touch y = 0, the chassis spans y 0.2 to 0.7, and the cab spans 0.65 to 1.05,
// sunk a little into it so that no gap shows.
void Dresser::Vehicle(GameObject* root, const Color& colour, const Vector3& size) {
  engine::Transform* t = root->transform();
  Part(t, "Chassis", PrimitiveType::Cube, {size.x, size.y * 0.5f, size.z}, {0, size.y * 0.45f, 0}, Material(colour));
  Part(t, "Cab", PrimitiveType::Cube, {size.x * 0.8f, size.y * 0.4f, size.z * 0.4f},
       {0, size.y * 0.85f, -size.z * 0.1f}, Material(Kind::Wall));
  const float wheel = size.y * 0.45f;
  // Wheel centres lie on the chassis sides, so half of each sticks out. The turn about z lays the
  // cylinder's axis across the vehicle.
  for (float sx : {-1.0f, 1.0f})
    for (float sz : {-1.0f, 1.0f})
      Part(t, "Wheel", PrimitiveType::Cylinder, {wheel, size.x * 0.12f, 0},
           {sx * size.x * 0.5f, wheel / 2, sz * size.z * 0.32f}, Material(Kind::Accent), {0, 0, 90});
  Part(t, "Lamp", PrimitiveType::Cube, {size.x * 0.6f, size.y * 0.12f, 0.05f}, {0, size.y * 0.5f, size.z / 2},
       Material(Kind::Pickup));
}

// The first matching list decides, so the order is a ranking: "LavaFloor" is a hazard and not
// ground, and "RedWall" takes a team colour rather than the wall's. Size is consulted only when
// neither name nor tag says anything.
Kind Dresser::KindOf(const GameObject& go, const Vector3& size) const {
  const std::string name = Lower(go.name) + " " + Lower(go.tag);
  if (HasAny(name, {"saw", "spike", "lava", "fire", "mine", "trap", "laser", "acid", "hole", "bomb"}))
    return Kind::Hazard;
  if (HasAny(name, {"water", "sea", "lake", "river"})) return Kind::Water;
  if (HasAny(name, {"pickup", "coin", "gold", "ammo", "health", "bonus", "loot", "gem", "item"})) return Kind::Pickup;
  if (HasAny(name, {"red"})) return Kind::Team1;
  if (HasAny(name, {"blue"})) return Kind::Team2;
  if (HasAny(name, {"green"})) return Kind::Team3;
  if (HasAny(name, {"yellow"})) return Kind::Team4;
  if (HasAny(name, {"ground", "floor", "terrain", "plane", "road", "grass", "field", "street", "platform"}))
    return Kind::Ground;
  if (HasAny(name, {"wall", "fence", "border", "barrier", "building", "house", "rock", "cliff", "tower"}))
    return Kind::Wall;
  // Ground is at least 4 wide both ways and less than a quarter as high: 20 x 1 x 10 passes since
  // 4 < 10. A 3 x 0.5 x 8 box is too narrow and too low for a wall, so it is a prop; 10 x 4 x 0.5
  // is a wall.
  const float flat = std::min(size.x, size.z);
  if (size.y > 0 && size.y * 4 < flat && flat >= 4) return Kind::Ground;
  if (size.y >= 3) return Kind::Wall;
  return Kind::Prop;
}

// One texture serves every size; only the sprite differs, and one is kept per size asked for.
std::shared_ptr<engine::Sprite> Dresser::BlankSprite(float size) {
  if (!blank_) {
    // A white square with a darker rim, so that tiles and figures on a field read apart; the
    // renderer's colour tints it.
    constexpr int n = 16;
    blank_ = engine::Texture::Create(n, n, "Blank");
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        const bool rim = x == 0 || y == 0 || x == n - 1 || y == n - 1;
        blank_->SetPixel(x, y, rim ? Color(0.7f, 0.7f, 0.7f, 1) : Color::white());
      }
    blank_->Apply();
  }
  for (auto& [s, sprite] : sprites_)
    if (s == size) return sprite;
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = "Blank";
  sprite->texture = blank_;
  sprite->rect = engine::Rect(0, 0, static_cast<float>(blank_->width), static_cast<float>(blank_->height));
  // The 16 pixels have to span `size` units: size 2 gives 8 pixels per unit. The lower bound
  // avoids a division by zero for a collider without extent.
  sprite->pixelsPerUnit = static_cast<float>(blank_->width) / std::max(size, 0.01f);
  sprites_.emplace_back(size, sprite);
  return sprite;
}

// The style is the index into `ui_`, so a new style also needs a larger array. The texture is
// painted only on the first request of a pass.
std::shared_ptr<engine::Sprite> Dresser::UiSprite(UiStyle style) {
  auto& slot = ui_[static_cast<size_t>(style)];
  if (slot) return slot;
  constexpr int n = 64;
  std::shared_ptr<engine::Texture> t = engine::Texture::Create(n, n, "Ui");
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      // Distances are taken from pixel centres, so x runs from -31.5 to 31.5 and the picture comes
      // out symmetric.
      const float px = static_cast<float>(x) + 0.5f - n / 2.0f, py = static_cast<float>(y) + 0.5f - n / 2.0f;
      const float up = static_cast<float>(y) / n;
      Color out = Color::clear();
      if (style == UiStyle::Ring) {
        const float d = std::sqrt(px * px + py * py);
        // The bright band lies between radius 26.88 and 32. Beyond it the pixel stays clear, which
        // makes the pad round.
        if (d < n / 2.0f) out = d > n * 0.42f ? Color(1, 1, 1, 0.75f) : Color(0.6f, 0.65f, 0.75f, 0.3f);
      } else {
        // A rounded box with a rim: corners of radius n/6.
        const float r = n / 6.0f, hx = n / 2.0f - r;
        // The distance to a rounded box: how far the pixel lies outside the inner square of
        // half-width 21.33, less the corner radius 10.67. Corner pixel (0, 0) has 10.17 both ways,
        // a distance of 14.38, so d is 3.71 and it stays clear; halfway along an edge one part is
        // 0 and d is -0.5, which is rim.
        const float qx = std::max(std::fabs(px) - hx, 0.0f), qy = std::max(std::fabs(py) - hx, 0.0f);
        const float d = std::sqrt(qx * qx + qy * qy) - r;
        if (d <= 0) {
          const bool rim = d > -2.5f;
          switch (style) {
            case UiStyle::Button:
              out = rim ? Color(0.05f, 0.07f, 0.12f, 1) : Color::Lerp(Color(0.16f, 0.36f, 0.70f, 1), Color(0.38f, 0.60f, 0.92f, 1), up);
              break;
            case UiStyle::Panel:
              out = rim ? Color(0.70f, 0.74f, 0.82f, 0.9f) : Color(0.10f, 0.12f, 0.18f, 0.5f);
              break;
            default: out = rim ? Color(0.8f, 0.8f, 0.8f, 1) : Color::white(); break;
          }
        }
      }
      t->SetPixel(x, y, out);
    }
  t->Apply();
  slot = std::make_shared<engine::Sprite>();
  slot->name = "Ui";
  slot->texture = t;
  slot->rect = engine::Rect(0, 0, n, n);
  return slot;
}

void Dresser::CanvasScale(GameObject* go) {
  auto* canvas = go->GetComponent<engine::Canvas>();
  if (!canvas || !canvas->isRootCanvas() || go->GetComponent<engine::CanvasScaler>()) return;
  // Laid out for 960 x 640: a taller or shorter screen scales the canvas by its height, so that
  // texts keep fitting their rectangles (at 960 x 640 nothing changes).
  auto* scaler = go->AddComponent<engine::CanvasScaler>();
  scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = engine::Vector2(960, 640);
  // 1 means height alone: a 1280 x 720 screen scales by 720 / 640 = 1.125, and the extra width
  // becomes room at the sides.
  scaler->matchWidthOrHeight = 1;
}

// White is read as "not tinted" and gets a styled picture; another colour would be muddied by one,
// since the image's colour multiplies the sprite. The button test precedes the names, so a white
// button called "Pad" still looks like a button.
void Dresser::CanvasImage(GameObject* go) {
  auto* image = go->GetComponent<engine::Image>();
  if (!image || image->sprite || image->overrideSprite) return;
  std::string name = Lower(go->name);
  UiStyle style = UiStyle::Plain;  // a tinted image keeps its colour
  if (image->color == Color::white()) {
    if (go->GetComponent<engine::Button>()) style = UiStyle::Button;
    else if (HasAny(name, {"joystick", "stick", "pad"})) style = UiStyle::Ring;
    else style = UiStyle::Panel;
  }
  image->sprite = UiSprite(style);
}

namespace {
// The size a sprite without a picture is drawn at: its collider's, or its parent's.
float SpriteSize(const GameObject& go) {
  for (const GameObject* at = &go; at; at = at->transform()->parent() ? at->transform()->parent()->gameObject() : nullptr) {
    if (auto* box = at->GetComponent<engine::BoxCollider2D>()) return std::max(box->size.x, box->size.y);
    if (auto* circle = at->GetComponent<engine::CircleCollider2D>()) return 2 * circle->radius;
    // Stops after the parent, so a collider further up does not set the size. Without one on
    // either object the square is 1 unit across; a 2 x 3 box gives 3.
    if (at != &go) break;
  }
  return 1;
}
}  // namespace

// Tests run from the most specific component to the plainest, and the first that fits ends the
// search, so an object with both a character controller and a box becomes a figure. A false result
// still lets the walk go on to the children.
bool Dresser::Shape(GameObject* go) {
  // Comes before the name filter below: a sprite renderer without a picture gets its square even
  // on an object named "Trigger".
  if (auto* sprite = go->GetComponent<engine::SpriteRenderer>()) {
    if (sprite->sprite) return false;
    sprite->sprite = BlankSprite(SpriteSize(*go));
    return true;
  }
  // The mesh filter is tested separately because HasLook is false for a filter whose mesh has not
  // been set yet, and such a filter belongs to the object's own code.
  if (HasLook(*go) || go->GetComponent<engine::MeshFilter>()) return false;
  const std::string name = Lower(go->name);
  if (HasAny(name, {"bound", "limit", "invisible", "kill", "outside", "deadzone", "trigger"})) return false;
  // A terrain starts at its corner, so the slab is shifted by half its span. It is 1 thick and
  // centred at -0.5, which puts its top at y = 0; heights in the terrain data are not followed.
  if (auto* terrain = go->GetComponent<engine::Terrain>(); terrain && terrain->terrainData) {
    Vector3 span = terrain->terrainData->size;
    Show(go, PrimitiveType::Cube, {span.x, 1, span.z}, {span.x / 2, -0.5f, span.z / 2}, Material(Kind::Ground));
    return true;
  }
  if (auto* ground = go->GetComponent<engine::TerrainCollider>(); ground && ground->terrainData && !ground->isTrigger) {
    Vector3 span = ground->terrainData->size;
    Show(go, PrimitiveType::Cube, {span.x, 1, span.z}, {span.x / 2, -0.5f, span.z / 2}, Material(Kind::Ground));
    return true;
  }
  // The controller's centre is its middle, so the feet lie half a height below it. A capsule is at
  // least as high as it is wide: height 1 with radius 0.75 counts as 1.5.
  if (auto* cc = go->GetComponent<engine::CharacterController>(); cc && !cc->isTrigger) {
    Figure(go, kit::PaletteColour(game_, Kind::Player), std::max(cc->height, 2 * cc->radius), cc->radius,
           cc->center - Vector3(0, std::max(cc->height, 2 * cc->radius) / 2, 0));
    return true;
  }
  if (auto* box = go->GetComponent<engine::BoxCollider>(); box && !box->isTrigger) {
    Show(go, PrimitiveType::Cube, box->size, box->center, Material(KindOf(*go, box->size)));
    return true;
  }
  if (auto* sphere = go->GetComponent<engine::SphereCollider>(); sphere && !sphere->isTrigger) {
    const float d = 2 * sphere->radius;
    Show(go, PrimitiveType::Sphere, {d, d, d}, sphere->center, Material(KindOf(*go, {d, d, d})));
    return true;
  }
  if (auto* capsule = go->GetComponent<engine::CapsuleCollider>(); capsule && !capsule->isTrigger) {
    const float d = 2 * capsule->radius;
    Show(go, PrimitiveType::Capsule, {d, capsule->height, d}, capsule->center, Material(KindOf(*go, {d, capsule->height, d})),
         capsule->direction);
    return true;
  }
  // Axis 0 lays the cylinder along x, the wheel's axle.
  if (auto* wheel = go->GetComponent<engine::WheelCollider>()) {
    const float d = 2 * wheel->radius;
    Show(go, PrimitiveType::Cylinder, {d, wheel->radius * 0.6f, 0}, wheel->center, Material(Kind::Accent), 0);
    return true;
  }
  if (auto* box = go->GetComponent<engine::BoxCollider2D>(); box && !box->isTrigger) {
    // For KindOf the plane is laid flat with a height of 1, so an unnamed 10 x 6 box is ground (4
    // < 6) and a 10 x 1 one is a prop. The height test for walls cannot succeed here; a 2D wall is
    // recognised by its name.
    const Vector3 size(box->size.x, box->size.y, 0);
    // Walls stand a little behind the playfield, so bodies on it are drawn in front of them.
    Show(go, PrimitiveType::Cube, {size.x, size.y, 0.1f}, {box->offset.x, box->offset.y, 0.05f},
         Material(KindOf(*go, {size.x, 1, size.y})));
    return true;
  }
  // Axis 2 points the cylinder along z, so the disc faces a camera that looks down that axis.
  if (auto* circle = go->GetComponent<engine::CircleCollider2D>(); circle && !circle->isTrigger) {
    const float d = 2 * circle->radius;
    Show(go, PrimitiveType::Cylinder, {d, 0.1f, 0}, {circle->offset.x, circle->offset.y, 0},
         Material(KindOf(*go, {d, 1, d})), 2);
    return true;
  }
  return false;
}

// A filter counts only with a mesh and a mesh renderer beside it, since either one alone draws
// nothing.
bool HasLook(const GameObject& go) {
  if (auto* sprite = go.GetComponent<engine::SpriteRenderer>(); sprite && sprite->sprite) return true;
  auto* filter = go.GetComponent<engine::MeshFilter>();
  return filter && filter->sharedMesh() && go.GetComponent<engine::MeshRenderer>();
}

const char* KeysHelpText(Game game) {
  switch (game) {
    case Game::Arena: return "WASD or arrows: move    left button: fire, and the on-screen pads and buttons";
    case Game::Party: return "player 1: WASD    player 2: arrows    left button: the on-screen sticks and buttons";
    case Game::Survival:
      return "WASD or arrows: move    Space: jump    left button: fire    E: inventory    F: take    1-9: shortcuts    Esc: menu";
    case Game::Shell: break;
  }
  return "";
}

namespace {
// Shows the keys for the first seconds of a scene, then steps out of the game's way.
class KeysHelpLine : public engine::Behaviour {
 public:
  static constexpr float kShown = 8;
  // Unscaled time keeps running when a game sets its time scale to 0, so the line also leaves a
  // paused scene.
  void Start() override { since_ = engine::Time::unscaledTime(); }
  void Update() override {
    if (engine::Time::unscaledTime() - since_ >= kShown) gameObject()->SetActive(false);
  }

 private:
  float since_ = 0;
};
}  // namespace

void KeysHelp(Game game) {
  const std::string text = KeysHelpText(game);
  if (text.empty()) return;
  CanvasBuilder canvas("KeysHelp", 100);
  // Anchored to the whole top edge with the pivot on it: a width of 0 adds nothing to the
  // parent's, and the line is 20 high, starting 2 below the edge.
  engine::Text* line = canvas.AddText("KeysHelp/Line", text, 14,
                                      {engine::Vector2(0, 1), engine::Vector2(1, 1), engine::Vector2(0.5f, 1),
                                       engine::Vector2(0, -2), engine::Vector2(0, 20)});
  // Without this the line would catch presses meant for game buttons under it, as its canvas sorts
  // above them.
  line->raycastTarget = false;
  line->color = Color(1, 1, 1, 0.85f);
  Dresser(game).CanvasScale(canvas.root());
  // Sits on the canvas root, so switching off its own object takes the whole canvas away.
  canvas.root()->AddComponent<KeysHelpLine>();
}

// Rules of one game are tried in the order they are added here, so a narrow rule has to be
// registered before a broader one that would take the same object.
void AddLookRule(Game game, LookRule rule) { Rules().emplace_back(game, std::move(rule)); }

void ClearLookRules() { Rules().clear(); }

// Null roots are skipped. Rules are matched to the exact game: the shell shares the arena's
// palette but not its rules.
void Dress(Game game, const std::vector<GameObject*>& roots) {
  Dresser dresser(game);
  std::vector<const LookRule*> rules;
  for (auto& [g, rule] : Rules())
    if (g == game) rules.push_back(&rule);
  for (GameObject* root : roots)
    if (root) DressTree(root, dresser, rules);
}

}  // namespace content::kit
