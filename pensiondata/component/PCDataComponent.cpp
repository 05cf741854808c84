#include "pensiondata/component/PCDataComponent.h"

#include "common/core/Checked.h"
#include "common/core/Module.h"
#include "pensiondata/query/Secrets.h"

namespace pc::pensiondata {
namespace {

// Any object of this library: its address locates the component's folder.
const char kModuleAnchor = 0;

// Both components log under the same title.
constexpr const char* kTitle = "QVRPData2";

// The component's version, reported as "<prefix>major.minor.revision".
constexpr int kMajor = 2, kMinor = 0, kRevision = 7;

}  // namespace

PCDataComponent::PCDataComponent(const ComponentFlavour& flavour)
    : flavour_(flavour),
      errors_(kTitle, moduleFolder(&kModuleAnchor), MessageTable::PensionData) {}

PCDataComponent::~PCDataComponent() { ReleaseObjects(); }

void PCDataComponent::raiseTrapped(std::string_view procedure, const std::string& step) {
  const std::string source = std::string(flavour_.label) + ":" + std::string(procedure);
  const Error cause = currentError().value_or(Error(0, {}, {}));
  // A run-time error of this component names the component as its source.
  // Whatever the error carries from outside (a path, a driver's message,
  // an echoed connection string) reaches neither the log nor the caller
  // with a password in it.
  const std::vector<std::string> secrets = this->secrets();
  const Error shown(cause.number(),
                    cause.source().empty() ? std::string(flavour_.library)
                                           : withoutSecrets(cause.source(), secrets),
                    withoutSecrets(cause.description(), secrets), cause.helpFile(),
                    cause.helpContext());
  try {
    throw shown;
  } catch (...) {
    errors_.Raise(0, source, withoutSecrets(step, secrets));
  }
  throw shown;  // the handler raises in its show mode; this keeps the error going if it did not
}

std::vector<std::string> PCDataComponent::secrets() const {
  std::vector<std::string> found = passwordsIn(pensionDatabase_);
  if (!password_.empty()) found.push_back(password_);
  return found;
}

OpenedDatabase& PCDataComponent::database() { return checkedRef(database_.get()); }

std::string PCDataComponent::Version() const {
  return std::string(flavour_.versionPrefix) + std::to_string(kMajor) + "." +
         std::to_string(kMinor) + "." + std::to_string(kRevision);
}

void PCDataComponent::setPensionDatabase(const std::string& vsPensionDatabase) {
  trapped("PensionDatabase Let", [&] {
    pensionDatabase_ = vsPensionDatabase;
    // All or nothing: whatever happens, the database open until now goes,
    // and only a database whose every standing query is set up takes its place.
    database_.reset();
    setupDB();
  });
}

void PCDataComponent::setupDB() {
  std::string step;
  try {
    database_ = OpenedDatabase::open(flavour_, pensionDatabase_, user_, password_, step);
  } catch (...) {
    raiseTrapped("SetupDB", flavour_.setupStepText ? step : std::string());
  }
}

void PCDataComponent::ReleaseObjects() {
  database_.reset();
  modelParm_.reset();
}

void PCDataComponent::setModelParm(std::shared_ptr<Dispatchable> rParmObject) {
  modelParm_ = std::move(rParmObject);
  loadParms();
}

}  // namespace pc::pensiondata
