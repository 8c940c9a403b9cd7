/*
 * Reaches the hub's scene objects by name and reads or changes their state. Each accessor goes
 * through Find, and the text ones pass its result on to FirstChild or TextOf, which hand a null
 * along. A missing object, child or component therefore ends as a skipped write, false or an empty
 * string. RestoreMainPage and ShowMessage are fixed sequences of these accessors.
 */
#include "arena/menus/HubCanvas.h"

#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/GlobalValue.h"

namespace {

engine::Text* TextOf(engine::GameObject* go) { return go ? go->GetComponent<engine::Text>() : nullptr; }

engine::GameObject* FirstChild(engine::GameObject* go) {
  return go && go->transform()->childCount() > 0 ? go->transform()->GetChild(0)->gameObject() : nullptr;
}

}  // namespace

engine::GameObject* HubCanvas::Find(const std::string& path) { return engine::GameObject::Find("Canvas/" + path); }

void HubCanvas::SetActive(const std::string& path, bool active) {
  if (engine::GameObject* go = Find(path)) go->SetActive(active);
}

bool HubCanvas::IsActive(const std::string& path) {
  engine::GameObject* go = Find(path);
  return go && go->activeSelf();
}

void HubCanvas::SetText(const std::string& path, const std::string& text) {
  if (engine::Text* t = TextOf(Find(path))) t->text = text;
}

std::string HubCanvas::GetText(const std::string& path) {
  engine::Text* t = TextOf(Find(path));
  // An empty result can mean a missing object, an object without a text, or a text that is empty;
  // callers can't tell these apart.
  return t ? t->text : std::string();
}

void HubCanvas::SetChildText(const std::string& path, const std::string& text) {
  if (engine::Text* t = TextOf(FirstChild(Find(path)))) t->text = text;
}

std::string HubCanvas::GetChildText(const std::string& path) {
  engine::Text* t = TextOf(FirstChild(Find(path)));
  return t ? t->text : std::string();
}

void HubCanvas::SetScale(const std::string& path, const engine::Vector3& scale) {
  if (engine::GameObject* go = Find(path)) go->transform()->SetLocalScale(scale);
}

// Nothing here removes an earlier listener, so wire a path once per loaded scene.
void HubCanvas::Listen(const std::string& path, std::function<void()> action) {
  engine::GameObject* go = Find(path);
  if (auto* button = go ? go->GetComponent<engine::Button>() : nullptr) button->onClick.AddListener(std::move(action));
}

void HubCanvas::RestoreMainPage() {
  SetActive("VideoBtn1", GlobalValue::VideoAppear() == 1);
  SetActive("VideoBtn2", false);
  SetActive("VideoBtn3", false);
  for (const char* name : {"ArmoryBtn", "EquipBtn", "CharacterBtn", "MapBtn", "GamesBtn"}) SetActive(name, true);
  SetActive("Prompts_txt", true);
  SetText("Prompts_txt", "商 店");
}

void HubCanvas::ShowMessage(const std::string& text) {
  // Other heights leave the scale untouched, and nothing here sets it back to 1.
  if (engine::Screen::height() == 720) SetScale("DialogBtn", engine::Vector3(0.7f, 0.7f, 0.7f));
  SetActive("DialogBtn", true);
  SetText("DialogBtn/Dialog_txt", text);
}
