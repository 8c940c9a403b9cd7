#pragma once
// A map table: the layout of one scene as an XML text asset under content/resources/<game>/maps/,
// so that scenes of one kind share one builder and a new map is data, not code.
//
//   <Map name="Dunmarsh_Arena" music="Battle">            root: any name; its attributes are the map's
//     <Object kind="box" name="Ground" tag="Floor" layer="15" pos="0 -0.5 0" size="60 1 60"
//             walkable="true"/>
//     <Object kind="marker" name="Respawn" tag="Respawn" pos="0 1 -5" rot="0 90 0">
//       <Object kind="box" name="Pad" size="2 0.1 2" trigger="true"/>   children sit under their parent
//     </Object>
//     <WayPoint name="WayPoint1" pos="3 0 4" links="WayPoint2 WayPoint3"/>
//     <Spawn name="P1" pos="1 0 1" team="red"/>                  any other element, any attributes
//   </Map>
//
// Standard attributes, read into MapEntry's fields and checked on load:
//   kind, name, tag (default "Untagged"), layer (0-31 or a layer name; default 0),
//   pos and size (2 or 3 numbers split by spaces, a missing z is 0; defaults 0 0 0 and 1 1 1),
//   rot (Euler degrees: 3 numbers, or 1 for a turn about z), trigger, walkable, obstacle
//   ("true"/"false"), links (way-point names split by spaces).
// Every Object needs kind and name; every WayPoint needs name and pos, its links must name way
// points of the same table, and way-point names are unique. Numbers read strictly ("1,5" fails).
// Every fault is logged as an error naming the file and the element and kept in errors(); the
// faulty value reads as its default.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/kit/WayPoints.h"
#include "engine/core/Vector3.h"

namespace engine {
class XmlElement;
}

namespace content::kit {

class MapEntry {
 public:
  std::string element;  // the element's name: "Object", "WayPoint", "Spawn", ...
  std::string kind;
  std::string name;
  std::string tag = "Untagged";
  int layer = 0;
  engine::Vector3 position;
  engine::Vector3 size = engine::Vector3(1, 1, 1);
  engine::Vector3 rotation;
  bool trigger = false;
  bool walkable = false;
  bool obstacle = false;
  std::vector<std::string> links;
  std::vector<std::pair<std::string, std::string>> attributes;  // all of them, in document order
  std::vector<MapEntry> children;                               // child elements, in order

  bool Has(std::string_view attribute) const;
  // Required values: a missing attribute or a bad value is an error and reads as 0, "" or false.
  std::string Text(std::string_view attribute) const;
  float Float(std::string_view attribute) const;
  int Int(std::string_view attribute) const;
  bool Bool(std::string_view attribute) const;
  engine::Vector3 Vec3(std::string_view attribute) const;  // 2 or 3 numbers
  // Optional values: def when missing; a bad value is an error and reads as def.
  std::string TextOr(std::string_view attribute, std::string_view def) const;
  float FloatOr(std::string_view attribute, float def) const;
  int IntOr(std::string_view attribute, int def) const;
  bool BoolOr(std::string_view attribute, bool def) const;
  engine::Vector3 Vec3Or(std::string_view attribute, const engine::Vector3& def) const;

  // Where this entry is, for messages: `map "arena/maps/Dunmarsh_Arena", <Object name="Ground">`.
  std::string Where() const;
  // Logs an error about this entry and adds it to its table's errors.
  void Error(std::string_view message) const;

 private:
  friend class MapTable;
  const std::string* Find(std::string_view attribute) const;
  std::string file_;
  std::shared_ptr<std::vector<std::string>> errors_;
};

class MapTable {
 public:
  // Reads the text asset of that name ("arena/maps/Dunmarsh_Arena"); a missing asset is an error.
  static MapTable Load(std::string_view asset);
  // Reads the text; `file` names it in messages.
  static MapTable Parse(std::string_view text, std::string file);

  MapTable();
  bool ok() const { return errors_->empty(); }
  // Every fault found on load and since (the entries' getters add theirs), in order.
  const std::vector<std::string>& errors() const { return *errors_; }
  const std::string& file() const { return root_.file_; }

  // The root element: the map's own attributes; its children are the entries.
  const MapEntry& root() const { return root_; }
  const std::vector<MapEntry>& entries() const { return root_.children; }
  // Every entry below the root with that element name, depth first in document order.
  std::vector<const MapEntry*> All(std::string_view element) const;
  // The first such entry with that name attribute, or null.
  const MapEntry* Find(std::string_view element, std::string_view name) const;
  // The WayPoint entries as way-point records, for kit::WayPoints.
  std::vector<WayPointDef> WayPoints() const;

 private:
  void Read(const engine::XmlElement& element, MapEntry& entry);
  void Check();
  MapEntry root_;
  std::shared_ptr<std::vector<std::string>> errors_;
};

}  // namespace content::kit
