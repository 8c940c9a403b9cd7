#pragma once
// Builds a map table's Object entries into scene objects, one builder per scene kind: the kinds
// the kit knows come built in, a scene kind adds its own with On(). Way points are built apart,
// with kit::WayPoints(table.WayPoints()).
//
// Built-in kinds:
//   "box"     kit::Box from the standard attributes (a BoxCollider of `size`)
//   "marker"  the same without a collider
//   "box2d"   kit::Box2D from pos (x y), size (x y), rot (about z), tag, layer, trigger, and an
//             optional body="static|kinematic|dynamic" (none: a static wall)
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "content/kit/MapTable.h"
#include "content/kit/Shapes.h"

namespace content::kit {

// The standard attributes of an entry as shape definitions under the given parent.
BoxDef ToBoxDef(const MapEntry& entry, engine::Transform* parent = nullptr);
Box2DDef ToBox2DDef(const MapEntry& entry, engine::Transform* parent = nullptr);

// Makes the object of one entry under parent and returns it (null: nothing made, and the
// entry's children are skipped).
using KindBuilder = std::function<engine::GameObject*(const MapEntry& entry, engine::Transform* parent)>;

struct BuiltObject {
  const MapEntry* entry = nullptr;  // points into the table, valid while it lives
  engine::GameObject* object = nullptr;
};

class MapBuilder {
 public:
  MapBuilder();
  // Sets the builder of a kind, replacing a built-in one of the same name.
  MapBuilder& On(std::string kind, KindBuilder build);
  // Builds every Object entry of the table in document order, each child Object under the
  // object its parent made; other elements are left to the caller. An unknown kind is an error
  // and its children are skipped. Call while a scene or template is being authored.
  std::vector<BuiltObject> Build(const MapTable& table, engine::Transform* parent = nullptr) const;

 private:
  void BuildChildren(const MapEntry& entry, engine::Transform* parent, std::vector<BuiltObject>& out) const;
  std::unordered_map<std::string, KindBuilder> kinds_;
};

}  // namespace content::kit
