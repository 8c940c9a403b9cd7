#pragma once
// Text placement and face, shared by the canvas texts and the immediate-mode GUI styles.

namespace engine {

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight
};

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

}  // namespace engine
