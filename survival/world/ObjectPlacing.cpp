#include "survival/world/ObjectPlacing.h"

bool ObjectPlacing::IsUniqueID(const std::string& text) {
  int parts = 1;
  size_t run = 0;
  for (char c : text) {
    if (c == '-') {
      if (run == 0) return false;
      ++parts;
      run = 0;
    } else if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')) {
      if (++run > 16) return false;
    } else {
      return false;
    }
  }
  return parts == 3 && run > 0;
}
