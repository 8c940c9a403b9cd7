#pragma once
// A textured, coloured quad in screen pixels (origin lower-left, y up). The quad caches its four
// corners and texture coordinates and recomputes them only when something they depend on has
// changed. Corner order, for corners and UVs alike: 0 upper-left, 1 upper-right, 2 lower-right,
// 3 lower-left (before rotation).
//
// The material is shared with the cache that loaded it, so a quad never points at a material
// that has been unloaded under it.
#include <array>
#include <cstdint>
#include <memory>

#include "engine/assets/Assets.h"
#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

class Sprite {
 public:
  static constexpr int MinLayer = 0;
  static constexpr int MaxLayer = 15;

  Sprite() = default;
  virtual ~Sprite() = default;

  const engine::Vector2& Size() const { return m_Size; }
  virtual void SetSize(engine::Vector2 size);
  // The centre of the quad.
  const engine::Vector2& Position() const { return m_Position; }
  virtual void SetPosition(engine::Vector2 position);
  // Radians, counter-clockwise, about the centre.
  float Rotation() const { return m_Rotation; }
  void SetRotation(float rotation);
  int Layer() const { return m_Layer; }
  // A layer outside MinLayer..MaxLayer is ignored.
  void SetLayer(int layer);
  const std::shared_ptr<engine::Material>& Material() const { return m_Material; }
  void SetMaterial(std::shared_ptr<engine::Material> material);
  // Pixels of the material's main texture from its upper-left corner, y down.
  const engine::Rect& TextureRect() const { return m_TextureRect; }
  void SetTextureRect(const engine::Rect& rect);
  bool FlipX() const { return m_FlipX; }
  void SetFlipX(bool flip);
  bool FlipY() const { return m_FlipY; }
  void SetFlipY(bool flip);
  const engine::Color& Color() const { return m_Color; }
  void SetColor(const engine::Color& color) {
    m_Color = color;
    Touch();
  }

  // The cached corners and texture coordinates (z always 0), recomputed first when stale.
  const std::array<engine::Vector3, 4>& Vertices();
  const std::array<engine::Vector3, 4>& UV();
  // The six indices {0, 3, 1, 3, 2, 1} that every quad shares.
  static const std::array<int, 6>& Triangles() { return m_Triangles; }

  bool VerticesStale() const { return m_UpdateVertices; }
  bool UVStale() const { return m_UpdateUV; }
  // Changes whenever the quad's corners, texture coordinates, colour or material change; never
  // the same for two states of two quads.
  uint64_t Revision() const { return m_Revision; }
  // The last revision of any quad: while it stays, no quad has changed.
  static uint64_t LastRevision();

  virtual void UpdateVertices();
  virtual void UpdateUV();

 protected:
  // The unrotated rectangle of the quad with its lower-left corner cut toward zero to whole
  // pixels; width and height as they are.
  engine::Rect SnappedRect() const;
  // A recompute flag; raising it counts as a change of some quad.
  class Stale {
   public:
    Stale& operator=(bool stale) {
      m_Stale = stale;
      if (stale) NextRevision();
      return *this;
    }
    operator bool() const { return m_Stale; }

   private:
    bool m_Stale = true;
  };
  // Turns a point about the quad's centre by the rotation.
  engine::Vector3 Turned(engine::Vector2 point) const;
  // UVs of a texture rectangle of the material's main texture, flips applied.
  void ComputeUV(const engine::Rect& t);
  void Touch() { m_Revision = NextRevision(); }

  engine::Vector2 m_Size;
  engine::Vector2 m_Position;
  float m_Rotation = 0;
  int m_Layer = 0;
  std::shared_ptr<engine::Material> m_Material;
  engine::Rect m_TextureRect;
  bool m_FlipX = false;
  bool m_FlipY = false;
  engine::Color m_Color = engine::Color::white();
  std::array<engine::Vector3, 4> m_Vertices{};
  Stale m_UpdateVertices;
  std::array<engine::Vector3, 4> m_UV{};
  Stale m_UpdateUV;

 private:
  static uint64_t NextRevision();
  static constexpr std::array<int, 6> m_Triangles = {0, 3, 1, 3, 2, 1};
  uint64_t m_Revision = NextRevision();
};
