/*
 * Registers a look rule that dresses the party games' balls and players. The rule goes by tag: a
 * ball becomes a white disc, and a player becomes a token or a standing figure in the colour that
 * its name gives. Sizes come from the 2D collider, so a picture matches what the physics touches.
 */
#include "content/party/PartyLooks.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "content/kit/Looks.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector3;
using kit::Dresser;
using kit::Kind;

// The seat a player's name tells: its colour word, else its first digit 1..4; -1 for none.
int SeatOf(const std::string& name) {
  // Works on a lower-case copy, and a colour word wins over a digit: "BlueCar3" gives seat 1,
  // "Player3" gives seat 2, and "Player" gives -1. The cast to unsigned char is needed because
  // tolower is undefined for negative values.
  std::string lower(name);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const char* colours[] = {"red", "blue", "green", "yellow"};
  for (int i = 0; i < 4; ++i)
    if (lower.find(colours[i]) != std::string::npos) return i;
  for (char c : lower)
    if (c >= '1' && c <= '4') return c - '1';
  return -1;
}

// A player counts as flat if it has a 2D collider or body, or if it stands at exactly z 0; only
// the others get an upright figure.
bool Flat(const GameObject& go) {
  return go.GetComponent<engine::Collider2D>() || go.GetComponent<engine::Rigidbody2D>() ||
         go.transform()->position().z == 0;
}

// Returns true when it has dressed the object and false when the object is neither a ball nor a
// player.
bool Look(GameObject& go, Dresser& d, bool&) {
  if (go.tag == "Ball") {
    float size = 0.4f;
    if (auto* box = go.GetComponent<engine::BoxCollider2D>()) size = std::max(box->size.x, box->size.y);
    // Checked after the box, so a circle decides the size when a ball has both shapes.
    if (auto* circle = go.GetComponent<engine::CircleCollider2D>()) size = 2 * circle->radius;
    // A cylinder stands along y; the quarter turn about x points its round face along z, towards
    // the camera.
    d.Part(go.transform(), "Ball", PrimitiveType::Cylinder, {size, 0.05f, 0}, {0, 0, -0.05f}, d.Material(Color::white()),
           {90, 0, 0});
    return true;
  }
  // Objects whose names start with "Look " are passed over even when they carry the player tag.
  if (go.tag != "Player" || go.name.rfind("Look ", 0) == 0) return false;
  const int seat = SeatOf(go.name);
  const Color colour = d.PaletteColour(seat >= 0 ? kit::TeamKind(seat) : Kind::Player);
  if (!Flat(go)) {
    d.Figure(&go, colour, 1.6f, 0.35f);
    return true;
  }
  float size = 0.7f;
  bool sideways = false;  // hulls and cars longer than wide drive along their right
  if (auto* box = go.GetComponent<engine::BoxCollider2D>()) {
    size = std::max(box->size.x, box->size.y);
    // A box of 1.2 by 0.6 gives size 1.2 and a pointer to the right; a square or taller box points
    // up.
    sideways = box->size.x > box->size.y;
  } else if (auto* circle = go.GetComponent<engine::CircleCollider2D>()) {
    size = 2 * circle->radius;
  }
  d.Token(&go, colour, size, sideways ? Vector3(1, 0, 0) : Vector3(0, 1, 0));
  return true;
}

}  // namespace

void AddPartyLooks() { kit::AddLookRule(kit::Game::Party, Look); }

}  // namespace content
