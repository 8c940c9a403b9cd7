/*
 * Turns a loaded map table into scene objects by walking its entries and handing each one to the
 * builder registered for its kind. The constructor registers the standard kinds on top of the two
 * conversion functions, and On() writes to the same lookup. Build() starts below the root and
 * recurses, so a made object becomes the parent of its entry's children.
 */
#include "content/kit/MapBuilder.h"

namespace content::kit {

BoxDef ToBoxDef(const MapEntry& entry, engine::Transform* parent) {
  BoxDef def;
  def.name = entry.name;
  def.tag = entry.tag;
  def.layer = entry.layer;
  def.position = entry.position;
  def.size = entry.size;
  def.rotation = entry.rotation;
  def.trigger = entry.trigger;
  def.walkable = entry.walkable;
  def.obstacle = entry.obstacle;
  def.parent = parent;
  return def;
}

Box2DDef ToBox2DDef(const MapEntry& entry, engine::Transform* parent) {
  Box2DDef def;
  def.name = entry.name;
  def.tag = entry.tag;
  def.layer = entry.layer;
  // The 2D plane keeps x and y and drops z, while the rotation keeps z alone.
  def.position = engine::Vector2(entry.position.x, entry.position.y);
  def.size = engine::Vector2(entry.size.x, entry.size.y);
  def.rotation = entry.rotation.z;
  def.trigger = entry.trigger;
  def.parent = parent;
  // Without the attribute, and also after an unrecognised value has been reported, def.body stays
  // empty, so Box2D adds no Rigidbody2D.
  if (entry.Has("body")) {
    const std::string body = entry.TextOr("body", "");
    if (body == "static")
      def.body = engine::RigidbodyType2D::Static;
    else if (body == "kinematic")
      def.body = engine::RigidbodyType2D::Kinematic;
    else if (body == "dynamic")
      def.body = engine::RigidbodyType2D::Dynamic;
    else
      entry.Error("attribute \"body\" is \"" + body + "\", not static, kinematic or dynamic");
  }
  return def;
}

MapBuilder::MapBuilder() {
  kinds_["box"] = [](const MapEntry& e, engine::Transform* parent) { return Box(ToBoxDef(e, parent)); };
  kinds_["marker"] = [](const MapEntry& e, engine::Transform* parent) {
    BoxDef def = ToBoxDef(e, parent);
    // With no collider, Box passes over size, trigger and the navigation flags.
    def.collider = false;
    return Box(def);
  };
  kinds_["box2d"] = [](const MapEntry& e, engine::Transform* parent) { return Box2D(ToBox2DDef(e, parent)); };
}

MapBuilder& MapBuilder::On(std::string kind, KindBuilder build) {
  kinds_[std::move(kind)] = std::move(build);
  return *this;
}

std::vector<BuiltObject> MapBuilder::Build(const MapTable& table, engine::Transform* parent) const {
  std::vector<BuiltObject> out;
  BuildChildren(table.root(), parent, out);
  return out;
}

void MapBuilder::BuildChildren(const MapEntry& entry, engine::Transform* parent, std::vector<BuiltObject>& out) const {
  for (const MapEntry& child : entry.children) {
    if (child.element != "Object" || !child.Has("kind")) continue;  // a missing kind was reported on load
    auto it = kinds_.find(child.kind);
    if (it == kinds_.end()) {
      child.Error("no builder for kind \"" + child.kind + "\"");
      continue;
    }
    engine::GameObject* go = it->second(child, parent);
    if (!go) continue;
    out.push_back({&child, go});
    // With the built-in kinds, a child's pos and rot therefore count from this object, not from
    // the world.
    BuildChildren(child, go->transform(), out);
  }
}

}  // namespace content::kit
