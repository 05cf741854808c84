#pragma once
// The body of a report value's getter, generated from its list line: the
// guard first, so a failed guard reads nothing, then the source and the value.
// Included only by the files that define a family's getters.
#define PC_OUTPUT_VALUE_DEFINITION(name, kind, guard, from, value, format) \
  report::kind::type clsOutput::name() const {                            \
    [[maybe_unused]] EngineView& e = engine();                                 \
    if (!(guard)) return report::kind::notApplicable();                   \
    [[maybe_unused]] auto& s = source##from();                            \
    return as##format(value);                                             \
  }
