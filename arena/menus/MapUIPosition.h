#pragma once
// The map page's design rectangles (960 x 640 design space, placed with AutoRect::AutoPos) and
// the cells of its "Map" atlas (scaled by the sprite scale once, at first use).
#include <array>

#include "engine/core/Rect.h"

struct MapUIPosition {
  engine::Rect Background{0, 0, 960, 640};
  engine::Rect FactoryButton{132, 370, 266, 202};
  engine::Rect HospitalButton{406, 286, 164, 244};
  engine::Rect ParkingButton{354, 72, 230, 184};
  engine::Rect VillageButton{627, 298, 186, 260};
  engine::Rect ShopButton{624, 58, 204, 192};
  engine::Rect OptionsButton{808, 0, 130, 74};
  engine::Rect ReturnButton{34, 0, 130, 70};
  engine::Rect DaysPanel{70, 570, 264, 64};

  // The button rectangle of map k (0 factory, 1 hospital, 2 car park, 3 village).
  const engine::Rect& MapButton(int k) const {
    const engine::Rect* rects[] = {&FactoryButton, &HospitalButton, &ParkingButton, &VillageButton};
    return *rects[k];
  }
  // Where map k's zombie stands relative to its button rectangle.
  static engine::Rect ZombieOffset(int k) {
    static constexpr float dx[] = {46, 66, 66, 76};
    return {dx[k], -30, 0, 0};
  }
};

struct MapUITexturePosition {
  engine::Rect Background, FactoryImg, HospitalImg, ParkingImg, ShopImg, Village, ZombieAnimation1,
      ZombieAnimation2, ZombieAnimation3;

  // Map k's picture.
  const engine::Rect& MapImg(int k) const {
    const engine::Rect* rects[] = {&FactoryImg, &HospitalImg, &ParkingImg, &Village};
    return *rects[k];
  }

  static const MapUITexturePosition& Get();
  static void ResetForTests();
};
