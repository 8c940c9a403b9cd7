#pragma once
// How the authored scenes look: a small palette per game and kind, primitive meshes on the
// shapes where they are defined, and bodies of primitives on characters and vehicles.
//
// Dress() runs over what a builder has just authored (the engine's authored hook, set up by the
// build list): every solid 3D or 2D collider and every terrain without a renderer of its own gets
// a MeshFilter with the matching primitive (sized to the collider) and a MeshRenderer with its
// kind's palette material; triggers, markers and invisible bounds stay unseen. A game adds rules
// for what only it knows (its players, enemies, projectiles, pickups) with AddLookRule; the
// first rule that takes an object decides its look, and the kit's own shapes come after.
// Renderers are data: nothing here changes what a headless run does.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Material.h"
#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObjectCore.h"

namespace content::kit {

enum class Game { Shell, Arena, Party, Survival };

enum class Kind {
  Ground,
  Wall,
  Prop,
  Pickup,
  Hazard,
  Water,
  Projectile,
  Player,
  Enemy,
  Vehicle,
  Animal,
  Skin,    // faces and hands
  Accent,  // eyes, muzzles, the mark that shows where a body faces
  Team1,
  Team2,
  Team3,
  Team4,
};

// The palette colour of a kind in a game (each game its own tones, the team colours shared).
engine::Color PaletteColour(Game game, Kind kind);
// The team colour of a party seat 0..3 (other seats wrap).
Kind TeamKind(int seat);

// One dressing pass: materials are made once per pass and shared by its renderers, so that a
// game that tints one renderer's material (material()) changes only its copy.
class Dresser {
 public:
  explicit Dresser(Game game) : game_(game) {}
  Game game() const { return game_; }
  engine::Color PaletteColour(Kind kind) const { return kit::PaletteColour(game_, kind); }

  // A shared palette material of the kind (or of a colour of its own).
  std::shared_ptr<engine::Material> Material(Kind kind);
  std::shared_ptr<engine::Material> Material(const engine::Color& colour);

  // Gives `go` itself a mesh filter with the primitive and a renderer with the material.
  void Show(engine::GameObject* go, engine::PrimitiveType type, const engine::Vector3& size,
            const engine::Vector3& center, const std::shared_ptr<engine::Material>& material, int axis = 1);
  // A child part named "Look " + name under `parent`, at a local position and turn (Euler
  // degrees), showing the primitive; returns it.
  engine::GameObject* Part(engine::Transform* parent, const std::string& name, engine::PrimitiveType type,
                           const engine::Vector3& size, const engine::Vector3& position,
                           const std::shared_ptr<engine::Material>& material, const engine::Vector3& euler = {});

  // A standing figure of `height` around the object's up axis from its feet at `feet`: a body
  // capsule, a head (on the bone named "Bip01 Head" or "Head" when there is one), hands on the
  // hand bones it finds, and a nose-and-eyes mark on the face towards +z, so the way it faces
  // shows. With `bodyOn` the body capsule is shown on that object (a part the game already
  // has, at the root's position) instead of a new one.
  void Figure(engine::GameObject* root, const engine::Color& body, float height, float radius,
              const engine::Vector3& feet = {}, engine::GameObject* bodyOn = nullptr);
  // A flat top-down figure for the 2D games: a disc of the colour with a pointer towards
  // `forward` (the object's +y or +x in the plane), slightly in front of the playfield.
  void Token(engine::GameObject* root, const engine::Color& colour, float size,
             const engine::Vector3& forward = engine::Vector3(0, 1, 0));
  // A small vehicle: a body box, four wheels and a cab, facing +z.
  void Vehicle(engine::GameObject* root, const engine::Color& colour, const engine::Vector3& size);

  // The generic look of one object from its colliders and terrain; false when it has none to
  // show (or already shows something).
  bool Shape(engine::GameObject* go);

  // A sprite of a white square `size` world units across, over a texture the program makes,
  // for sprite renderers that were given no picture: their colour is what they show.
  std::shared_ptr<engine::Sprite> BlankSprite(float size);

  // A canvas image without a picture gets one made here: a button's face, a round pad for a
  // joystick, a dark framed backing for a panel, or a plain rounded one for an image the
  // builder tinted (its colour shows as it was). The image's colour is left as it is.
  enum class UiStyle { Plain, Button, Ring, Panel };
  std::shared_ptr<engine::Sprite> UiSprite(UiStyle style);
  void CanvasImage(engine::GameObject* go);
  // A root canvas without a scaler of its own scales with the screen's height from 960 x 640.
  void CanvasScale(engine::GameObject* go);

  // The kind a shape is taken for from its name, tag and size.
  Kind KindOf(const engine::GameObject& go, const engine::Vector3& size) const;

 private:
  Game game_;
  std::vector<std::pair<int, std::shared_ptr<engine::Material>>> kinds_;
  std::vector<std::pair<engine::Color, std::shared_ptr<engine::Material>>> colours_;
  std::shared_ptr<engine::Texture> blank_;
  std::vector<std::pair<float, std::shared_ptr<engine::Sprite>>> sprites_;
  std::array<std::shared_ptr<engine::Sprite>, 4> ui_;
};

// A game's rule: gives `go` its look and returns true, or returns false to leave it to the next
// rule and then the kit's shapes. `go`'s parts are dressed after it either way, unless the rule
// returns true and sets `skipChildren`.
using LookRule = std::function<bool(engine::GameObject& go, Dresser& dresser, bool& skipChildren)>;
void AddLookRule(Game game, LookRule rule);
// Forgets every rule (the build list adds them again at registration).
void ClearLookRules();

// Dresses the trees under these roots with the game's rules and the kit's shapes.
void Dress(Game game, const std::vector<engine::GameObject*>& roots);

// The game's keys in one line along the top of the screen ("KeysHelp", a canvas above the
// game's own that takes no pointer) for the first 8 seconds of each of the game's scenes; none
// for the shell.
const char* KeysHelpText(Game game);
void KeysHelp(Game game);

// True when the object has a renderer that draws a mesh or a sprite.
bool HasLook(const engine::GameObject& go);

}  // namespace content::kit
