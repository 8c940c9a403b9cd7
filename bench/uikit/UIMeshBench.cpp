// A 400-quad sprite screen: the per-frame cost of drawing its controls and rebuilding the mesh,
// for a static screen (cached corners) and one whose quads all move every frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/Sim.h"
#include "uikit/UIImage.h"
#include "uikit/UIManager.h"
#include "uikit/UIPanel.h"

namespace {

constexpr int kQuads = 400;

std::shared_ptr<engine::Material> Atlas(const std::string& name) {
  auto texture = std::make_shared<engine::Texture>();
  texture->width = 1024;
  texture->height = 1024;
  auto material = std::make_shared<engine::Material>();
  material->name = name;
  material->mainTexture = texture;
  return material;
}

// Four pages of 100 images, each page on its own atlas: four material runs.
struct Screen400 {
  engine::testing::Sim sim;
  UIManager* manager = nullptr;
  std::vector<std::unique_ptr<UIPanel>> pages;
  std::vector<UIImage*> images;

  Screen400() {
    manager = engine::GameObject::Create("UI")->AddComponent<UIManager>();
    manager->SetParameter(8, 1, false);
    for (int p = 0; p < 4; ++p) {
      auto page = std::make_unique<UIPanel>();
      auto atlas = Atlas("Atlas" + std::to_string(p));
      for (int i = 0; i < kQuads / 4; ++i) {
        auto image = std::make_unique<UIImage>();
        image->SetTexture(atlas, engine::Rect(static_cast<float>(i % 10) * 64, 0, 64, 64));
        image->SetRect(
            engine::Rect(static_cast<float>(i % 10) * 90, static_cast<float>(i / 10) * 60, 64, 64));
        images.push_back(page->Adopt(std::move(image)));
      }
      page->Show();
      manager->Add(page.get());
      pages.push_back(std::move(page));
    }
    sim.Frames(2);
  }
};

void BM_StaticScreen400(benchmark::State& state) {
  Screen400 screen;
  for (auto _ : state) screen.sim.rt().Step();
  state.SetItemsProcessed(state.iterations() * kQuads);
}
BENCHMARK(BM_StaticScreen400);

void BM_MovingScreen400(benchmark::State& state) {
  Screen400 screen;
  float offset = 0;
  for (auto _ : state) {
    offset = offset > 10 ? 0 : offset + 0.5f;
    for (size_t i = 0; i < screen.images.size(); ++i) {
      UIImage* image = screen.images[i];
      engine::Rect r = image->Rect();
      image->SetRect(
          engine::Rect(static_cast<float>(i % 10) * 90 + offset, r.y, r.width, r.height));
    }
    screen.sim.rt().Step();
  }
  state.SetItemsProcessed(state.iterations() * kQuads);
}
BENCHMARK(BM_MovingScreen400);

// The mesh rebuild alone, from a list that is already collected.
void BM_MeshRebuild400(benchmark::State& state) {
  Screen400 screen;
  UIMesh* mesh = screen.manager->GetUIMesh();
  for (auto _ : state) mesh->DoLateUpdate();
  state.SetItemsProcessed(state.iterations() * kQuads);
}
BENCHMARK(BM_MeshRebuild400);

}  // namespace

BENCHMARK_MAIN();
