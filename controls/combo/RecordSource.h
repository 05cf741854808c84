#pragma once
#include <cstdint>

#include "common/core/Export.h"
#include "common/core/Variant.h"

namespace pc::controls {

// Rows a combo box can fill its list from (a query result, a record navigator).
class PC_EXPORT RecordSource {
 public:
  virtual ~RecordSource() = default;
  virtual void MoveFirst() = 0;
  virtual bool atEnd() const = 0;  // past the last row (EOF)
  virtual void MoveNext() = 0;
  // The value of a column of the current row; columns count from 0.
  virtual Variant column(int16_t index) const = 0;
};

}  // namespace pc::controls
