/*
 * Finds the entry for a layout text, parsing it on first use, and keeps with it the texts for the
 * last page asked for, which a different page replaces.
 */
#include "engine/output/LayoutCache.h"

namespace pc::engine {

LayoutCache::Entry& LayoutCache::entry(std::string_view columns) {
  if (const auto found = entries_.find(columns); found != entries_.end()) return found->second;
  Entry fresh;
  fresh.parsed = parseColumns(columns);
  // Parsing has already succeeded here, so a layout that raises empties nothing. Clearing ends the
  // references that parsed() gave out.
  if (entries_.size() >= kMaxLayouts) entries_.clear();
  return entries_.emplace(std::string(columns), std::move(fresh)).first->second;
}

const ColumnLayout& LayoutCache::parsed(std::string_view columns) { return entry(columns).parsed; }

std::shared_ptr<const LayoutTexts> LayoutCache::texts(std::string_view columns, const Page& page,
                                                      const DocumentFormat& format) {
  Entry& e = entry(columns);
  if (!e.texts || e.mode != page.mode || e.width != page.width || e.forceLeft != page.forceLeft ||
      e.setup != page.setup) {
    // Scaled on a copy, since the entry's layout must stay unscaled for the next page.
    ColumnLayout scaled = e.parsed;
    scaleColumns(scaled, page.width, page.forceLeft);
    e.texts = std::make_shared<const LayoutTexts>(format.layout(scaled, {page.setup, page.width}));
    e.mode = page.mode;
    e.width = page.width;
    e.forceLeft = page.forceLeft;
    e.setup = page.setup;
  }
  // Shared ownership keeps the caller's texts alive after a page change or a clearing.
  return e.texts;
}

}  // namespace pc::engine
