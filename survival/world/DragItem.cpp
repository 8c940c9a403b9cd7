/*
 * Gives the drag image a slot view's picture: the image on the same object comes first, then the
 * collector's Icon; with neither, the sprite stays as it was.
 */
#include "survival/world/DragItem.h"

#include "engine/scene/GameObjectCore.h"
#include "engine/ui/Image.h"
#include "survival/world/GUIItemCollector.h"

void DragItem::Start() {
  if (!GUIItem) GUIItem = GetComponent<GUIItemCollector>();
}

void DragItem::CopyIcon(engine::Image& icon) {
  if (auto* own = GetComponent<engine::Image>()) icon.sprite = own->sprite;
  else if (GUIItemCollector* view = GUIItem.get(); view && view->Icon) icon.sprite = view->Icon->sprite;
}
