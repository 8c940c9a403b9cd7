/*
 * Keeps one page current and links each opened page to the one before it through PanelBefore.
 * Every way of opening closes all the pages first and then activates the chosen one, so that order
 * must hold. Closing runs through StartDisable, which lets an active page finish its animation
 * before it is hidden.
 */
#include "survival/manage/PanelsManager.h"

#include "engine/scene/GameObject.h"

namespace {
engine::Animator* LiveAnimator(PanelInstance* page) {
  engine::Animator* a = page->GetComponent<engine::Animator>();
  return a && a->isActiveAndEnabled() ? a : nullptr;
}
}  // namespace

void PanelsManager::Awake() {
  // The check protects front(), which is undefined on an empty vector.
  if (!Pages.empty()) OpenPanel(Pages.front().get());
}

PanelInstance* PanelsManager::FindPage(const std::string& name) const {
  for (const auto& page : Pages)
    if (page && page->gameObject()->name == name) return page.get();
  return nullptr;
}

void PanelsManager::OpenPanel(PanelInstance* page) {
  if (!page) return;
  // Must precede the change of currentPanel, or the page would record itself. Opening "FindGame"
  // from "Welcome" stores "Welcome" here.
  page->PanelBefore = currentPanel;
  currentPanel = page;
  // This closes the page being opened too, if it is in the list, hence the activation afterwards.
  CloseAllPanels();
  page->isClosed = false;
  page->gameObject()->SetActive(true);
  if (engine::Animator* a = LiveAnimator(page)) a->SetBool("Open", true);
}

void PanelsManager::OpenPanelByName(const std::string& name) { OpenPanel(FindPage(name)); }

void PanelsManager::OpendPanelByName(const std::string& name) {
  PanelInstance* page = FindPage(name);
  if (!page) return;
  if (auto* a = page->GetComponent<engine::Animator>()) a->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
  OpenPanel(page);
}

void PanelsManager::OpenPanelByNameNoPreviousSave(const std::string& name) {
  PanelInstance* page = FindPage(name);
  if (!page) return;
  // PanelBefore is left as an earlier OpenPanel set it, so OpenPreviousPanel still follows that
  // older link.
  currentPanel = page;
  CloseAllPanels();
  page->isClosed = false;
  page->gameObject()->SetActive(true);
  if (engine::Animator* a = LiveAnimator(page)) a->SetBool("Open", true);
}

// Leaves the links alone, so repeated calls walk back: after A, B and C were opened in turn, the
// first call shows B and the second A. A page without a predecessor ends the walk and stays open.
void PanelsManager::OpenPreviousPanel() {
  PanelInstance* current = currentPanel.get();
  if (!current || !current->PanelBefore) return;
  PanelInstance* before = current->PanelBefore.get();
  CloseAllPanels();
  before->isClosed = false;
  before->gameObject()->SetActive(true);
  if (engine::Animator* a = LiveAnimator(before)) a->SetBool("Open", true);
  currentPanel = before;
}

bool PanelsManager::TogglePanelByName(const std::string& name) {
  PanelInstance* page = FindPage(name);
  if (!page) return false;
  if (currentPanel.get() == page) {
    ClosePanel(page);
    return false;
  }
  OpenPanel(page);
  return true;
}

void PanelsManager::ClosePanel(PanelInstance* page) {
  // Cleared even when the page is null or not the current one, so OpenPreviousPanel then does
  // nothing until another page is opened.
  currentPanel = nullptr;
  if (!page) return;
  page->OpenPanel(false);
  StartDisable(page);
}

void PanelsManager::ClosePanelByName(const std::string& name) {
  if (PanelInstance* page = FindPage(name)) ClosePanel(page);
}

void PanelsManager::CloseAllPanels() {
  for (const auto& page : Pages) {
    if (!page) continue;
    page->OpenPanel(false);
    if (page->isActiveAndEnabled()) StartDisable(page.get());
  }
}

void PanelsManager::CloseAllPanelsInTheScene() {
  for (PanelsManager* manager : engine::GameObject::FindObjectsOfType<PanelsManager>()) manager->CloseAllPanels();
}

// Hides the pages directly, with no wait for animations, and leaves currentPanel and isClosed
// unchanged.
void PanelsManager::DisableAllPanels() {
  for (const auto& page : Pages)
    if (page) page->gameObject()->SetActive(false);
}

bool PanelsManager::IsPanelOpened(const std::string& name) const {
  PanelInstance* page = FindPage(name);
  // A page that is itself active but sits under a hidden parent counts as not opened.
  return page && page->gameObject()->activeInHierarchy();
}

void PanelsManager::StartDisable(PanelInstance* page) {
  // A coroutine needs an active object to run on, so an inactive page is switched off directly.
  if (page->isActiveAndEnabled())
    page->StartCoroutine(page->DisableDelay());
  else
    page->gameObject()->SetActive(false);
}
