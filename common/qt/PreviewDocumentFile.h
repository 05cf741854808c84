#pragma once
#include <string>

#include "common/qt/PreviewDocument.h"

namespace pc::preview {

// A preview document's pages kept in a file of our own, so that a window
// can render into a file and load it into its preview, replacing what the
// preview shows or adding the pages after it.

// Writes every page of `document` to `path`; raises 75 naming the file.
void savePreviewDocument(const PreviewDocument& document, const std::string& path);

// Reads the pages of `path` into `document`: after its pages when `append`,
// else in their place. Raises 75 for a file that cannot be read and 321
// for one that is not a saved document; `document` is then unchanged.
void loadPreviewDocument(PreviewDocument& document, const std::string& path, bool append);

}  // namespace pc::preview
