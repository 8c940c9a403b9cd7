// A 400-quad sprite screen: the per-frame cost of a static screen against one whose quads all
// move every frame, and a rebuild of the mesh against a plain fill of the same arrays. The Ratio
// benchmarks time both sides in turn inside every iteration and report one over the other.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/scene/GameObjectCore.h"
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

using Clock = std::chrono::steady_clock;

template <class M, class R>
void Ratio(benchmark::State& state, const char* counter, M&& measured, R&& reference, int rounds) {
  double m = 0, r = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    for (int i = 0; i < rounds; ++i) measured();
    auto t1 = Clock::now();
    for (int i = 0; i < rounds; ++i) reference();
    auto t2 = Clock::now();
    m += std::chrono::duration<double>(t1 - t0).count();
    r += std::chrono::duration<double>(t2 - t1).count();
  }
  state.counters[counter] = r > 0 ? m / r : 0;
}

// Moves every quad a little, as an animated screen does each frame.
void Move(Screen400& screen, float& offset) {
  offset = offset > 10 ? 0 : offset + 0.5f;
  for (size_t i = 0; i < screen.images.size(); ++i) {
    UIImage* image = screen.images[i];
    engine::Rect r = image->Rect();
    image->SetRect(engine::Rect(static_cast<float>(i % 10) * 90 + offset, r.y, r.width, r.height));
  }
}

// The same arrays the mesh holds, filled from the same quads by a plain loop: the floor of a
// rebuild.
struct PlainFill {
  std::vector<engine::Vector3> vertices;
  std::vector<engine::Vector2> uv;
  std::vector<engine::Color> colors;
  std::vector<std::vector<int>> triangles;
  void Fill(const std::vector<UIImage*>& images) {
    size_t n = images.size();
    vertices.resize(4 * n);
    uv.resize(4 * n);
    colors.resize(4 * n);
    triangles.resize(4);
    for (auto& t : triangles) t.clear();
    for (size_t q = 0; q < n; ++q) {
      Sprite* s = images[q]->GetSprite(0);
      const auto& v = s->Vertices();
      const auto& u = s->UV();
      for (size_t c = 0; c < 4; ++c) {
        vertices[4 * q + c] = v[c];
        uv[4 * q + c] = engine::Vector2(u[c].x, u[c].y);
        colors[4 * q + c] = s->Color();
      }
      for (int i : Sprite::Triangles()) triangles[q / 100].push_back(static_cast<int>(4 * q) + i);
    }
    benchmark::DoNotOptimize(vertices.data());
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
    Move(screen, offset);
    screen.sim.rt().Step();
  }
  state.SetItemsProcessed(state.iterations() * kQuads);
}
BENCHMARK(BM_MovingScreen400);

void BM_Ratio_MovingOverStaticScreen400(benchmark::State& state) {
  Screen400 moving;
  float offset = 0;
  Ratio(
      state, "moving_over_static",
      [&] {
        Move(moving, offset);
        moving.sim.rt().Step();
      },
      [&] { moving.sim.rt().Step(); }, 100);
}
BENCHMARK(BM_Ratio_MovingOverStaticScreen400);

// The mesh rebuild alone, from a list that is already collected, with one quad changed.
void BM_MeshRebuild400(benchmark::State& state) {
  Screen400 screen;
  UIMesh* mesh = screen.manager->GetUIMesh();
  float offset = 0;
  for (auto _ : state) {
    offset = offset > 10 ? 0 : offset + 0.5f;
    screen.images[0]->SetRect(engine::Rect(offset, 0, 64, 64));
    mesh->DoLateUpdate();
  }
  state.SetItemsProcessed(state.iterations() * kQuads);
}
BENCHMARK(BM_MeshRebuild400);

// The mesh's share of a frame: a rebuild after every quad moved against the same quads again.
void BM_Ratio_MeshMovedOverUnchanged400(benchmark::State& state) {
  Screen400 screen;
  UIMesh* mesh = screen.manager->GetUIMesh();
  float offset = 0;
  double moved = 0, unchanged = 0;
  for (auto _ : state) {
    for (int i = 0; i < 100; ++i) {
      Move(screen, offset);
      auto t0 = Clock::now();
      mesh->DoLateUpdate();
      auto t1 = Clock::now();
      mesh->DoLateUpdate();
      auto t2 = Clock::now();
      moved += std::chrono::duration<double>(t1 - t0).count();
      unchanged += std::chrono::duration<double>(t2 - t1).count();
    }
  }
  state.counters["moved_over_unchanged"] = unchanged > 0 ? moved / unchanged : 0;
}
BENCHMARK(BM_Ratio_MeshMovedOverUnchanged400);

void BM_PlainFill400(benchmark::State& state) {
  Screen400 screen;
  PlainFill fill;
  float offset = 0;
  for (auto _ : state) {
    offset = offset > 10 ? 0 : offset + 0.5f;
    screen.images[0]->SetRect(engine::Rect(offset, 0, 64, 64));
    fill.Fill(screen.images);
  }
  state.SetItemsProcessed(state.iterations() * kQuads);
}
BENCHMARK(BM_PlainFill400);

void BM_Ratio_MeshRebuildOverPlainFill400(benchmark::State& state) {
  Screen400 screen;
  UIMesh* mesh = screen.manager->GetUIMesh();
  PlainFill fill;
  float offset = 0;
  Ratio(
      state, "rebuild_over_fill",
      [&] {
        offset = offset > 10 ? 0 : offset + 0.5f;
        screen.images[0]->SetRect(engine::Rect(offset, 0, 64, 64));
        mesh->DoLateUpdate();
      },
      [&] {
        offset = offset > 10 ? 0 : offset + 0.5f;
        screen.images[0]->SetRect(engine::Rect(offset, 0, 64, 64));
        fill.Fill(screen.images);
      },
      200);
}
BENCHMARK(BM_Ratio_MeshRebuildOverPlainFill400);

}  // namespace

BENCHMARK_MAIN();
