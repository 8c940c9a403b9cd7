/*
 * Watches the world at two rates: the chat log is looked at in each frame with tracing on, the
 * rest goes into one "world" event per interval. Objects are looked up anew each time, and a part
 * that is missing leaves its field out of the event.
 */
#include "content/survival/WorldProbe.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/TextForm.h"
#include "engine/core/Trace.h"
#include "engine/render/Camera.h"
#include "engine/render/Terrain.h"
#include "engine/scene/GameObject.h"
#include "survival/manage/ChatLog.h"
#include "survival/manage/DayNightCycle.h"
#include "survival/manage/SpectreCamera.h"
#include "survival/world/ItemData.h"

namespace content {

void WorldProbe::Update() {
  if (!engine::Trace::Enabled()) return;
  if (ChatLog* chat = engine::GameObject::FindObjectOfType<ChatLog>()) {
    // chatSeen is the index of the last piece handled: a log growing from three pieces to five
    // emits pieces 3 and 4. If the log shrinks, the index falls back with it.
    std::vector<std::string> lines = engine::Split(chat->Log, '\n');
    for (size_t i = chatSeen + 1; i < lines.size(); ++i) engine::Trace::Emit(engine::TraceEvent("chat").Str("line", lines[i]));
    chatSeen = lines.empty() ? 0 : lines.size() - 1;
  }
  if (engine::Time::time() - lastTime < interval) return;
  lastTime = engine::Time::time();
  engine::TraceEvent e("world");
  // The timer is rounded to thousandths, so 0.12345 is traced as 0.123.
  if (DayNightCycle* day = engine::GameObject::FindObjectOfType<DayNightCycle>())
    e.Num("day", std::round(static_cast<double>(day->Timer) * 1000) / 1000);
  if (engine::Terrain* terrain = engine::GameObject::FindObjectOfType<engine::Terrain>())
    if (terrain->terrainData) e.Int("trees", terrain->terrainData->treeInstanceCount());
  long long wood = 0;  // logs lying in the world, whatever they carry
  for (ItemData* item : engine::GameObject::FindObjectsOfType<ItemData>())
    if (item->CompareTag("Item") && item->ItemName == "Wood" && !item->taken()) ++wood;
  e.Int("wood", wood);
  if (SpectreCamera* spectre = engine::GameObject::FindObjectOfType<SpectreCamera>(true)) {
    engine::Camera* camera = spectre->GetComponent<engine::Camera>();
    e.Bool("spectre", camera && camera->enabled());
    if (spectre->LookAtObject) e.Str("watching", spectre->LookAtObject->name);
  }
  engine::Trace::Emit(e);
}

}  // namespace content
