#include "data/FirebaseDB.h"

namespace {
// Ends at once: a connected source would answer through its own callbacks.
zb::Routine emptyRead() { co_return; }
}  // namespace

void FirebaseDB::init(TextCallback /*success*/, TextCallback /*fail*/) {}

void FirebaseDB::getData(const std::string& /*path*/, TextCallback /*success*/, TextCallback fail) {
    if (!inited) {
        if (fail) fail("Error");
        return;
    }
    startRoutine(emptyRead());
}

void FirebaseDB::restoreInitialValues() {
    inited = false;
    doneInit = false;
    Instance.reset();
}
