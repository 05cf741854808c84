/*
 * Runs a table of rules against the record; a text is built only after its rule fires, so it may
 * rely on what the condition established.
 */
#include "engine/input/validation/Rule.h"

namespace pc::engine::validation {

void reportErrors(std::span<const Rule> rules, const clsInput& record, Findings& findings) {
  for (const Rule& rule : rules)
    if (rule.fires(record)) findings.error(rule.text(record));
}

void reportWarnings(std::span<const Rule> rules, const clsInput& record, Findings& findings) {
  for (const Rule& rule : rules)
    if (rule.fires(record)) findings.warning(rule.text(record));
}

}  // namespace pc::engine::validation
