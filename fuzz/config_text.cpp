// The toolkit's configuration text: any text loads (wholly or up to a bad row), and what Save
// writes loads back to a document that saves the same.
#include <cstdint>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "uikit/Configure.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietLog();
  Configure doc;
  doc.Load(fuzz::Text(data, size));
  for (const auto& section : doc.Sections())
    for (const auto& value : section.values) {
      (void)doc.GetSingle(section.section, value.key);
      for (int i = -1, n = doc.CountArray(section.section, value.key); i <= n; ++i)
        (void)doc.GetArray(section.section, value.key, i);
      for (int i = -1, n = doc.CountArray2(section.section, value.key); i <= n; ++i)
        (void)doc.GetArray2(section.section, value.key, i, 0);
    }
  const std::string saved = doc.Save();
  Configure again;
  if (!again.Load(saved) || again.Save() != saved) std::abort();
  return 0;
}
