/*
 * Saves the placed objects of the active scene as four parallel preference texts and places them
 * again through the item catalogue. Entry i of each text belongs to the same object, so all four
 * are built in one loop and written together. OnStartClient loads or clears them, and Update saves
 * on a timer while the server runs. Loading trusts no entry: each is checked and, where possible,
 * repaired before the catalogue is asked to place it.
 */
#include "survival/manage/SceneSave.h"

#include <cmath>
#include <set>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/TextForm.h"
#include "engine/core/Vector3.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "survival/manage/Bastio.h"
#include "survival/world/ItemManager.h"
#include "survival/world/ObjectPlacing.h"

using engine::Prefs;

namespace {

// The numbers of a stored position or rotation: exactly `count` finite ones, or none.
std::vector<float> Numbers(const std::string& text, size_t count) {
  std::vector<float> out;
  std::vector<std::string> parts = engine::Split(text, ',');
  // A wrong count rejects the whole entry: "1,2" read with a count of 3 gives an empty vector,
  // which callers take as damaged.
  if (parts.size() != count) return {};
  for (const std::string& part : parts) {
    std::optional<float> v = engine::ParseFloat(part);
    if (!v || !std::isfinite(*v)) return {};
    out.push_back(*v);
  }
  return out;
}

}  // namespace

// In a scene named "Town", "OBJID" becomes "TownOBJID", so scenes with different names keep
// separate lists.
std::string SceneSave::Key(const char* what) { return engine::SceneManager::GetActiveSceneName() + what; }

void SceneSave::Start() { timeTemp = engine::Time::time(); }

// This also runs on clients that are not the host; there LoadObjectPlacing returns at its isServer
// check.
void SceneSave::OnStartClient() {
  if (ClearEveryplay)
    ClearObjectPlacing();
  else
    LoadObjectPlacing();
}

void SceneSave::Update() {
  if (!isServer() || !AutoSave) return;
  // With SaveInterval 3 and a last save at 10 s, the next one falls in the first frame after 13 s.
  // The timer restarts from the actual time, so a late save is not made up for.
  if (engine::Time::time() - timeTemp > SaveInterval) {
    SaveObjectPlacing();
    timeTemp = engine::Time::time();
  }
}

void SceneSave::SaveObjectPlacing() {
  if (!isServer()) return;
  std::string ids, uids, positions, rotations;
  for (ObjectPlacing* placed : engine::GameObject::FindObjectsOfType<ObjectPlacing>()) {
    const engine::Vector3 p = placed->transform()->position();
    const engine::Quaternion r = placed->transform()->rotation();
    ids += placed->ItemID.get() + ",";
    uids += placed->ItemUID.get() + ",";
    positions += engine::FormatFloat(p.x) + "," + engine::FormatFloat(p.y) + "," + engine::FormatFloat(p.z) + "|";
    rotations += engine::FormatFloat(r.x) + "," + engine::FormatFloat(r.y) + "," + engine::FormatFloat(r.z) + "," +
                 engine::FormatFloat(r.w) + "|";
  }
  // Written even when nothing was found, so that objects removed from the scene do not return at
  // the next load.
  Prefs::SetString(Key("OBJID"), ids);
  Prefs::SetString(Key("OBJUID"), uids);
  Prefs::SetString(Key("OBJPOS"), positions);
  Prefs::SetString(Key("OBJROT"), rotations);
}

void SceneSave::LoadObjectPlacing() {
  ItemManager* catalogue = Bastio::itemManager.get();
  if (!isServer() || !catalogue) return;
  const std::vector<std::string> ids = engine::Split(Prefs::GetString(Key("OBJID"), ""), ',');
  const std::vector<std::string> uids = engine::Split(Prefs::GetString(Key("OBJUID"), ""), ',');
  const std::vector<std::string> positions = engine::Split(Prefs::GetString(Key("OBJPOS"), ""), '|');
  const std::vector<std::string> rotations = engine::Split(Prefs::GetString(Key("OBJROT"), ""), '|');
  std::set<std::string> placedUids;
  // The objects already standing (authored ones keep their own ids).
  for (ObjectPlacing* standing : engine::GameObject::FindObjectsOfType<ObjectPlacing>(true))
    if (!standing->ItemUID.get().empty()) placedUids.insert(standing->ItemUID.get());
  for (size_t i = 0; i < ids.size(); ++i) {
    const std::string& id = ids[i];
    // An empty id names nothing to place. The index still advances, so later ids keep matching
    // their own positions and rotations.
    if (id.empty()) continue;
    auto skip = [&](const std::string& why) {
      engine::Debug::LogWarning("Placed object " + std::to_string(i) + " (" + id + ") of " +
                                engine::SceneManager::GetActiveSceneName() + " skipped: " + why);
    };
    // A list shorter than the ids gives an empty vector here and is treated like an unreadable
    // position.
    const std::vector<float> p = i < positions.size() ? Numbers(positions[i], 3) : std::vector<float>();
    if (p.empty()) {
      skip("its position is damaged");
      continue;
    }
    // A missing or unreadable rotation becomes all zeros; its length is then 0 and the test below
    // skips the object.
    const std::vector<float> r = i < rotations.size() ? Numbers(rotations[i], 4) : std::vector<float>();
    engine::Quaternion rotation(r.empty() ? 0 : r[0], r.empty() ? 0 : r[1], r.empty() ? 0 : r[2],
                                r.empty() ? 0 : r[3]);
    const float length = std::sqrt(rotation.x * rotation.x + rotation.y * rotation.y + rotation.z * rotation.z +
                                   rotation.w * rotation.w);
    if (!(length > 1e-3f)) {
      skip("its rotation is damaged");
      continue;
    }
    // Scaled to unit length, as a rotation must be: (0, 0, 0, 2) has length 2 and becomes (0, 0,
    // 0, 1).
    rotation = engine::Quaternion(rotation.x / length, rotation.y / length, rotation.z / length, rotation.w / length);
    std::string uid = i < uids.size() ? uids[i] : std::string();
    // An empty unique id is no duplicate; it passes here and is replaced further down.
    if (!uid.empty() && placedUids.count(uid)) {
      skip("its unique id " + uid + " is placed already");
      continue;
    }
    // A placed storage box keeps its content under its unique id: one without a readable id
    // gets a new one rather than a key that others may share.
    if (!ObjectPlacing::IsUniqueID(uid)) {
      engine::Debug::LogWarning("Placed object " + std::to_string(i) + " (" + id + ") had no readable unique id");
      uid = ObjectPlacing::GetUniqueID();
    }
    if (!catalogue->DirectPlacingObject(id, uid, engine::Vector3(p[0], p[1], p[2]), rotation)) {
      skip("the catalogue has nothing to place for it");
      continue;
    }
    // Recorded only after the placing succeeded, so a failed entry does not block a later one with
    // the same unique id.
    placedUids.insert(uid);
  }
}

// Emptying the ids is what stops a reload, since LoadObjectPlacing walks that list and never
// reaches unique ids left behind.
void SceneSave::ClearObjectPlacing() {
  Prefs::SetString(Key("OBJID"), "");
  Prefs::SetString(Key("OBJPOS"), "");
  Prefs::SetString(Key("OBJROT"), "");
}
