#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/api/EngineEnums.h"
#include "engine/output/ColumnLayout.h"
#include "engine/output/DocumentFormat.h"

namespace pc::engine {

// The layouts a writer has met, each parsed once and its texts worked out
// once per page: a detailed statement starts the same few layouts dozens of
// times. A layout text that does not parse raises at every use and is not
// kept.
class LayoutCache {
 public:
  // What a layout's texts depend on besides the layout.
  struct Page {
    OutputModes mode = OM_RTFBox;
    // The width that tables fill.
    int32_t width = 0;
    // Centred and right-aligned columns are written left-aligned.
    bool forceLeft = false;
    // The RTF page set-up, written where a layout starts a new page.
    std::string_view setup;
  };

  // `columns` as parseColumns reads it, unscaled.
  const ColumnLayout& parsed(std::string_view columns);
  // The texts of `columns` on `page` in `format` (the mode's), worked out
  // again whenever the page differs from the one they were worked out for.
  std::shared_ptr<const LayoutTexts> texts(std::string_view columns, const Page& page,
                                           const DocumentFormat& format);

 private:
  // More distinct layouts than a definition has start the cache afresh.
  static constexpr size_t kMaxLayouts = 256;

  struct Entry {
    ColumnLayout parsed;
    // The texts, and the page they were worked out for (null until then).
    std::shared_ptr<const LayoutTexts> texts;
    OutputModes mode = OM_RTFBox;
    int32_t width = 0;
    bool forceLeft = false;
    std::string setup;
  };

  Entry& entry(std::string_view columns);

  // By the layout text as written.
  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace pc::engine
