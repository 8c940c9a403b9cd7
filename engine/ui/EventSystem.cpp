/*
 * Lays out the root canvases, raycasts pointers against their graphics and sends the resulting
 * events to handlers. BeforeGui drives a pass: layout first, since the raycasts read screen
 * rectangles, then queued scripted clicks, then the mouse or touch. Both kinds of pointer go
 * through Process, which loads a Pointer's handles into a PointerEventData, runs the press, drag
 * and release stages on it in that order, and stores it for the next pass. RootCanvases feeds
 * layout, draw order and hit testing alike, so the graphic listed last in draw order is hit first.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {
namespace {

constexpr float kMultiClickInterval = 0.3f;

std::string PathOf(const GameObject* go) {
  std::string path = go->name;
  for (const Transform* t = go->transform()->parent(); t; t = t->parent())
    path = t->gameObject()->name + "/" + path;
  return path;
}

int Depth(const GameObject* go) {
  int depth = 0;
  for (const Transform* t = go->transform()->parent(); t; t = t->parent()) ++depth;
  return depth;
}

// Compares each ancestor of a, starting with a itself, with those of b, so the nearest shared
// object wins. That can be a or b when one lies under the other; null means separate trees or a
// null argument.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
  if (!a || !b) return nullptr;
  for (Transform* ta = a->transform(); ta; ta = ta->parent())
    for (Transform* tb = b->transform(); tb; tb = tb->parent())
      if (ta == tb) return ta->gameObject();
  return nullptr;
}

// The camera a canvas element's events are reported with: its root canvas's, unless that
// canvas is drawn over the screen.
Camera* EventCamera(GameObject* element) {
  Canvas* canvas = element ? element->GetComponentInParent<Canvas>() : nullptr;
  if (canvas) canvas = canvas->rootCanvas();
  if (!canvas || canvas->renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
  return canvas->worldCamera.get();
}

}  // namespace

// A pointer's state between frames, kept as handles.
struct EventSystem::Pointer {
  int id = -1;
  Ref<GameObject> enter, press, rawPress, drag, lastPress, current, pressRaycast;
  Ref<Camera> pressCamera;
  // Objects that were sent enter and not yet exit. HandleEnterExit edits this list directly, so
  // Load and Store leave it out.
  std::vector<Ref<GameObject>> hovered;
  Vector2 position, pressPosition;
  // False until the first sample has been stored; Process then reports a zero delta instead of a
  // jump from the default position.
  bool hasPosition = false;
  bool dragging = false, eligibleForClick = false, useDragThreshold = true;
  int clickCount = 0;
  float clickTime = 0;

  PointerEventData Load() const {
    PointerEventData d;
    d.pointerId = id;
    d.position = position;
    d.pressPosition = pressPosition;
    d.pointerEnter = enter.get();
    d.pointerPress = press.get();
    d.rawPointerPress = rawPress.get();
    d.pointerDrag = drag.get();
    d.lastPress = lastPress.get();
    d.currentRaycastObject = current.get();
    d.pressRaycastObject = pressRaycast.get();
    d.pressEventCamera = pressCamera.get();
    d.dragging = dragging;
    d.eligibleForClick = eligibleForClick;
    d.useDragThreshold = useDragThreshold;
    d.clickCount = clickCount;
    d.clickTime = clickTime;
    return d;
  }
  void Store(const PointerEventData& d) {
    position = d.position;
    pressPosition = d.pressPosition;
    enter = d.pointerEnter;
    press = d.pointerPress;
    rawPress = d.rawPointerPress;
    drag = d.pointerDrag;
    lastPress = d.lastPress;
    current = d.currentRaycastObject;
    pressRaycast = d.pressRaycastObject;
    pressCamera = d.pressEventCamera;
    dragging = d.dragging;
    eligibleForClick = d.eligibleForClick;
    useDragThreshold = d.useDragThreshold;
    clickCount = d.clickCount;
    clickTime = d.clickTime;
  }
};

EventSystem::EventSystem() : mouse_(std::make_unique<Pointer>()), scripted_(std::make_unique<Pointer>()) {
  scripted_->id = 0;
  // Clicks go to whichever runtime is current when they come.
  Input::SetClickHandler(0, [](const std::string& path) {
    if (!Runtime::HasCurrent()) return false;
    GameObject* go = GameObject::Find(path);
    if (!go || !go->GetComponent<RectTransform>()) return false;
    // The path counts as taken even when Click refuses the element with a warning, so it is not
    // offered to the handlers further down.
    EventSystem::current()->Click(go);
    return true;
  });
  Input::SetClickPaths(0, [] {
    std::vector<std::string> paths;
    if (!Runtime::HasCurrent()) return paths;
    for (Canvas* canvas : EventSystem::current()->RootCanvases())
      for (Selectable* control : canvas->gameObject()->GetComponentsInChildren<Selectable>()) {
        std::string path = control->gameObject()->name;
        for (Transform* t = control->transform()->parent(); t; t = t->parent())
          path = t->gameObject()->name + "/" + path;
        paths.push_back(std::move(path));
      }
    return paths;
  });
}

EventSystem::~EventSystem() = default;

EventSystem* EventSystem::current() { return &Runtime::Current().Get<EventSystem>(); }

// ---- canvases and raycasting ----

void EventSystem::RegisterCanvas(Canvas* canvas) {
  // Handles of canvases that are gone are dropped first; a canvas already in the list is then left
  // alone, keeping its place and the cached roots.
  std::erase_if(canvases_, [](const Ref<Canvas>& c) { return !c; });
  for (auto& c : canvases_)
    if (c.get() == canvas) return;
  canvases_.emplace_back(canvas);
  ++canvasesVersion_;
}

void EventSystem::UnregisterCanvas(Canvas* canvas) {
  std::erase_if(canvases_, [canvas](const Ref<Canvas>& c) { return !c || c.get() == canvas; });
  ++canvasesVersion_;
}

std::vector<Canvas*> EventSystem::RootCanvases() const {
  // Which canvases are live roots changes only with the scene's objects and components; their
  // sorting order may change at any time.
  if (roots_.sceneSerial != detail::sceneSerial || roots_.canvasesVersion != canvasesVersion_) {
    roots_.list.clear();
    for (auto& ref : canvases_)
      if (Canvas* c = ref.get(); c && !c->IsDestroying() && c->isActiveAndEnabled() && c->isRootCanvas())
        roots_.list.push_back(c);
    roots_.sceneSerial = detail::sceneSerial;
    roots_.canvasesVersion = canvasesVersion_;
  }
  // Sorts a copy, so the cache stays in registration order and canvases with equal sortingOrder
  // keep that order. Canvases A, B, C registered with orders 5, 0, 5 come out as B, A, C.
  std::vector<Canvas*> roots = roots_.list;
  std::stable_sort(roots.begin(), roots.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return roots;
}

std::vector<Graphic*> EventSystem::GraphicsInDrawOrder() const {
  std::vector<Graphic*> out;
  for (Canvas* c : RootCanvases())
    for (Graphic* g : c->gameObject()->GetComponentsInChildren<Graphic>())
      if (g->IsVisible()) out.push_back(g);
  return out;
}

void EventSystem::UpdateLayout() {
  for (Canvas* c : RootCanvases()) c->rectTransform()->SyncCanvasTree();
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPosition) const {
  std::vector<RaycastResult> hits;
  int depth = 0;
  for (Canvas* c : RootCanvases()) {
    for (Graphic* g : c->gameObject()->GetComponentsInChildren<Graphic>()) {
      // Counted before the hit test and across all canvases, so depths compare between canvases.
      // If the first and third of three graphics are hit, they get depths 1 and 3.
      ++depth;
      if (!g->Raycast(screenPosition)) continue;
      RaycastResult r;
      r.gameObject = g->gameObject();
      r.graphic = g;
      r.sortingOrder = c->sortingOrder;
      r.depth = depth;
      r.screenPosition = screenPosition;
      hits.push_back(r);
    }
  }
  // Hits were gathered bottom first; ObjectAt relies on the top-most being at the front.
  std::reverse(hits.begin(), hits.end());
  return hits;
}

GameObject* EventSystem::ObjectAt(Vector2 screenPosition) const {
  auto hits = RaycastAll(screenPosition);
  return hits.empty() ? nullptr : hits.front().gameObject;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  if (pointerId >= 0) {
    for (const Touch& t : Input::touches())
      if (t.fingerId == pointerId) return ObjectAt(t.position) != nullptr;
    return false;
  }
  Vector3 m = Input::mousePosition();
  Vector2 pos(m.x, m.y);
  // The button-up frame counts as pressing, so a query made while a finger or button is being
  // released still finds the object.
  bool pressing = Input::touchCount() > 0 || Input::GetMouseButton(0) || Input::GetMouseButtonUp(0);
  // A lifted finger leaves no pointer behind; a mouse that never moved is not one yet.
  if (!pressing && pos == lastMouse_ && (touchMode_ || !mouseSeen_)) return false;
  return ObjectAt(pos) != nullptr;
}

// ---- selection ----

void EventSystem::SetSelectedGameObject(GameObject* go) {
  if (selecting_) {
    Debug::LogWarning("EventSystem: selection changed while it was changing; ignored");
    return;
  }
  if (selected_.get() == go) return;
  selecting_ = true;
  BaseEventData e;
  e.selectedObject = go;
  // Deselect goes out before selected_ changes and select after it, so OnDeselect still sees the
  // old object as the current selection and OnSelect sees the new one. A null go just clears the
  // selection.
  ExecuteEvents::Execute<IDeselectHandler>(selected_.get(), e, &IDeselectHandler::OnDeselect);
  selected_ = go;
  ExecuteEvents::Execute<ISelectHandler>(go, e, &ISelectHandler::OnSelect);
  selecting_ = false;
}

// Clears the selection when the nearest select handler at or above the pressed object is not the
// selected one. Pressing a child of the selected object keeps it, unless something between them
// handles select. Nothing is selected here.
void EventSystem::DeselectIfSelectionChanged(GameObject* over) {
  GameObject* selectable = ExecuteEvents::GetEventHandler<ISelectHandler>(over);
  if (selectable != selected_.get()) SetSelectedGameObject(nullptr);
}

// ---- pointer processing ----

void EventSystem::HandleEnterExit(PointerEventData& d, Pointer& p, GameObject* newEnter) {
  // With no new object, or no valid previous one to walk up from, everything still in the hovered
  // list is left. The list covers the case where the entered object was destroyed but its parents
  // still need their exit.
  if (!newEnter || !d.pointerEnter) {
    auto hovered = std::move(p.hovered);
    p.hovered.clear();
    std::erase_if(hovered, [](const Ref<GameObject>& h) { return !h; });
    // Deepest first, so children are left before their parents.
    std::stable_sort(hovered.begin(), hovered.end(), [](const Ref<GameObject>& a, const Ref<GameObject>& b) {
      return Depth(a.get()) > Depth(b.get());
    });
    for (auto& h : hovered)
      ExecuteEvents::Execute<IPointerExitHandler>(h.get(), d, &IPointerExitHandler::OnPointerExit);
    if (!newEnter) {
      d.pointerEnter = nullptr;
      return;
    }
  }
  if (d.pointerEnter == newEnter) return;
  // Objects at or above the common one stay hovered and get no event. Moving from Menu/A/Icon to
  // Menu/B sends exit to Icon and A and enter to B, and nothing to Menu.
  GameObject* common = CommonRoot(d.pointerEnter, newEnter);
  if (d.pointerEnter) {
    for (Transform* t = d.pointerEnter->transform(); t; t = t->parent()) {
      GameObject* go = t->gameObject();
      if (go == common) break;
      ExecuteEvents::Execute<IPointerExitHandler>(go, d, &IPointerExitHandler::OnPointerExit);
      std::erase_if(p.hovered, [go](const Ref<GameObject>& h) { return !h || h.get() == go; });
    }
  }
  d.pointerEnter = newEnter;
  // Enter goes out from the deepest object upwards, and each one is recorded so that it can be
  // sent its exit later.
  for (Transform* t = newEnter->transform(); t; t = t->parent()) {
    GameObject* go = t->gameObject();
    if (go == common) break;
    ExecuteEvents::Execute<IPointerEnterHandler>(go, d, &IPointerEnterHandler::OnPointerEnter);
    p.hovered.emplace_back(go);
  }
}

// Handles one sample of one pointer. A sample may be both pressed and released, as scripted clicks
// are, so the press block has to come before the release block.
void EventSystem::Process(Pointer& p, const Sample& s) {
  // Handlers share this copy, and their changes to it steer the later steps. Its raw pointers hold
  // for the whole pass because handlers may only use Destroy, which waits for the end of the
  // frame.
  PointerEventData d = p.Load();
  d.delta = p.hasPosition ? s.position - p.position : Vector2::zero();
  d.position = s.position;
  GameObject* over = ObjectAt(s.position);
  d.currentRaycastObject = over;

  if (s.pressed) {
    d.eligibleForClick = true;
    d.delta = Vector2::zero();
    d.dragging = false;
    // Reset on every press, ahead of OnInitializePotentialDrag, so a handler that turns the
    // threshold off does so for this press only.
    d.useDragThreshold = true;
    d.pressPosition = s.position;
    d.pressRaycastObject = over;
    d.pressEventCamera = EventCamera(over);
    DeselectIfSelectionChanged(over);
    if (d.pointerEnter != over) HandleEnterExit(d, p, over);

    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        over, d, &IPointerDownHandler::OnPointerDown);
    // When nothing takes the down event, the nearest click handler still counts as pressed;
    // without this an object handling only clicks would never get one.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    float now = Time::unscaledTime();
    // Presses on one object at 1.0, 1.2 and 1.6 seconds count 1, 2 and 1, since the last gap of
    // 0.4 is over the interval. Time is measured from press to press, and lastPress is null after
    // a drag that took over the press, which restarts the count.
    if (pressed && pressed == d.lastPress && now - d.clickTime < kMultiClickInterval)
      ++d.clickCount;
    else
      d.clickCount = 1;
    d.clickTime = now;
    d.pointerPress = pressed;
    d.rawPointerPress = over;
    // Fixed at press time, so the drag keeps going to this object wherever the pointer moves.
    d.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    if (d.pointerDrag)
      ExecuteEvents::Execute<IInitializePotentialDragHandler>(
          d.pointerDrag, d, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
  } else {
    HandleEnterExit(d, p, over);
  }

  // The release sample is included, so movement arriving together with the release still reaches
  // the drag handler before end drag.
  if ((s.held || s.released) && d.pointerDrag && d.IsPointerMoving()) {
    if (!d.dragging) {
      float threshold = static_cast<float>(pixelDragThreshold);
      // Squared lengths are compared. With a threshold of 10 the limit is 100: a move of (6, 8)
      // gives 100 and begins the drag, (6, 7) gives 85 and does not.
      if (!d.useDragThreshold ||
          (s.position - d.pressPosition).sqrMagnitude() >= threshold * threshold) {
        ExecuteEvents::Execute<IBeginDragHandler>(d.pointerDrag, d, &IBeginDragHandler::OnBeginDrag);
        d.dragging = true;
      }
    }
    if (d.dragging && d.pointerDrag) {
      // A drag takes over from the press: the pressed object is let go and will not click.
      if (d.pointerPress != d.pointerDrag) {
        ExecuteEvents::Execute<IPointerUpHandler>(d.pointerPress, d, &IPointerUpHandler::OnPointerUp);
        d.eligibleForClick = false;
        d.pointerPress = nullptr;
        d.rawPointerPress = nullptr;
      }
      ExecuteEvents::Execute<IDragHandler>(d.pointerDrag, d, &IDragHandler::OnDrag);
    }
  }

  if (s.released) {
    ExecuteEvents::Execute<IPointerUpHandler>(d.pointerPress, d, &IPointerUpHandler::OnPointerUp);
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    // A click needs the nearest click handler under the release point to be the pressed object, so
    // pressing a button's label and releasing on its icon still clicks. An object that takes both
    // press and drag can be clicked after dragging, and then no drop is sent.
    if (d.pointerPress && d.pointerPress == clickHandler && d.eligibleForClick)
      ExecuteEvents::Execute<IPointerClickHandler>(d.pointerPress, d, &IPointerClickHandler::OnPointerClick);
    else if (d.pointerDrag && d.dragging)
      ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, d, &IDropHandler::OnDrop);
    if (d.pointerDrag && d.dragging)
      ExecuteEvents::Execute<IEndDragHandler>(d.pointerDrag, d, &IEndDragHandler::OnEndDrag);
    d.eligibleForClick = false;
    // Remembered before pointerPress is cleared, for the multi-click test at the next press.
    d.lastPress = d.pointerPress;
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
    d.pointerDrag = nullptr;
    d.dragging = false;
    if (s.touch) HandleEnterExit(d, p, nullptr);
  }

  p.Store(d);
  p.hasPosition = true;
}

void EventSystem::ProcessMouse() {
  Vector3 m = Input::mousePosition();
  Vector2 pos(m.x, m.y);
  bool pressed = Input::GetMouseButtonDown(0);
  bool released = Input::GetMouseButtonUp(0);
  bool held = Input::GetMouseButton(0);
  bool touching = Input::touchCount() > 0;
  bool moved = pos != lastMouse_;
  lastMouse_ = pos;
  // A finger is a pointer only while it is down; the mouse hovers.
  if (touching)
    touchMode_ = true;
  else if (pressed || moved)
    touchMode_ = false;
  if (pressed || released || held || moved || touching) mouseSeen_ = true;
  // Until some input arrives there is no pointer, so nothing is hovered at the initial mouse
  // position.
  if (!mouseSeen_) return;
  // After a finger lifts, its last position must not hover. The release frame itself still passes,
  // so up, click and the final exits go out.
  if (touchMode_ && !touching && !pressed && !released && !held) return;
  Process(*mouse_, Sample{pos, pressed, released, held, touchMode_});
}

// ---- scripted clicks ----

bool EventSystem::Click(const std::string& path) {
  GameObject* go = GameObject::Find(path);
  if (!go) {
    Debug::LogWarning("click: no canvas element at \"" + path + "\"");
    return false;
  }
  return Click(go);
}

bool EventSystem::Click(GameObject* element) {
  if (!element || element->IsDestroying()) {
    Debug::LogWarning("click: no canvas element");
    return false;
  }
  std::string path = PathOf(element);
  if (!element->activeInHierarchy()) {
    Debug::LogWarning("click: canvas element \"" + path + "\" is inactive");
    return false;
  }
  Canvas* canvas = element->GetComponentInParent<Canvas>();
  if (!canvas || !canvas->isActiveAndEnabled() || !element->GetComponent<RectTransform>()) {
    Debug::LogWarning("click: \"" + path + "\" is not on an active canvas");
    return false;
  }
  // Only queued here: ProcessClicks runs it after layout, when the element's screen rectangle is
  // up to date.
  pendingClicks_.emplace_back(element);
  return true;
}

void EventSystem::ProcessClicks() {
  // The queue is emptied before any handler runs, so clicks requested by handlers wait for the
  // next GUI pass.
  auto clicks = std::move(pendingClicks_);
  pendingClicks_.clear();
  for (auto& ref : clicks) {
    GameObject* element = ref.get();
    if (!element || !element->activeInHierarchy()) {
      Debug::LogWarning("click: the canvas element went away before the click");
      continue;
    }
    Vector2 centre = RectTransform::Of(element)->ScreenRect().center();
    GameObject* hit = ObjectAt(centre);
    // Only a warning: the click still goes to whatever is on top at that point.
    if (!hit || !hit->transform()->IsChildOf(element->transform()))
      Debug::LogWarning("click on \"" + PathOf(element) + "\" landed on " +
                        (hit ? "\"" + PathOf(hit) + "\"" : std::string("nothing")));
    // Forgetting the last position gives each click a zero delta. lastPress and clickTime do carry
    // over, so two quick scripted clicks on one object count as a double click.
    scripted_->hasPosition = false;
    Process(*scripted_, Sample{centre, true, true, false, true});
  }
}

PointerEventData EventSystem::PointerState() const { return mouse_->Load(); }

void EventSystem::AfterFrameStep() {
  laidOutAfterLate_ = false;
  UpdateLayout();
}

void EventSystem::AfterLateStep() {
  UpdateLayout();
  laidOutAfterLate_ = true;
}

void EventSystem::BeforeGui() {
  // No game code runs between the late step and the GUI pass: the layout made after the late
  // step stands.
  if (!laidOutAfterLate_) UpdateLayout();
  // Cleared after use, so a GUI pass with no late step before it lays out again.
  laidOutAfterLate_ = false;
  ProcessClicks();
  ProcessMouse();
}

}  // namespace engine
