#pragma once
#include <cstdint>

namespace pc {

// The busy pointer of a long operation: shows the hourglass while the object
// lives and puts back the pointer it found, also when the operation ends
// through an error. Nested objects put theirs back in reverse order.
class clsMousePointer {
 public:
  clsMousePointer();
  ~clsMousePointer();
  clsMousePointer(const clsMousePointer&) = delete;
  clsMousePointer& operator=(const clsMousePointer&) = delete;

  // Shows another pointer meanwhile (0 the normal one, say while a message
  // box is up); what is put back at the end stays the same. A code the
  // screen does not take raises 380.
  void setMousePointer(int32_t vPointer);

 private:
  int16_t saved_;
};

}  // namespace pc
