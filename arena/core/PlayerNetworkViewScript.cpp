/*
 * Passes copies of the transform's local position and rotation through one network stream,
 * position first, so both ends must keep that order. Nothing is written back to the transform, and
 * the log line is made only when the stream is writing.
 */
#include "arena/core/PlayerNetworkViewScript.h"

#include "engine/core/Log.h"
#include "engine/core/TextForm.h"
#include "engine/scene/Transform.h"

namespace {
std::string Text(const engine::Vector3& v) {
  return "(" + engine::FormatFloat(v.x) + ", " + engine::FormatFloat(v.y) + ", " + engine::FormatFloat(v.z) + ")";
}
std::string Text(const engine::Quaternion& q) {
  return "(" + engine::FormatFloat(q.x) + ", " + engine::FormatFloat(q.y) + ", " + engine::FormatFloat(q.z) + ", " +
         engine::FormatFloat(q.w) + ")";
}
}  // namespace

void PlayerNetworkViewScript::OnSerializeNetworkView(engine::BitStream* stream) {
  if (!stream) return;
  engine::Vector3 position = transform()->localPosition();
  engine::Quaternion rotation = transform()->localRotation();
  stream->Serialize(position);
  stream->Serialize(rotation);
  if (stream->isWriting()) engine::Debug::Log("send packets:" + Text(position) + "," + Text(rotation));
}
