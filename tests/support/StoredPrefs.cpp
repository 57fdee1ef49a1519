/*
 * Reads a save by starting an engine on its directory and turning each stored record into text
 * that names its type, so a test can compare types as well as values.
 */
#include "support/StoredPrefs.h"

#include "platform/core/Engine.h"
#include "platform/store/PrefStore.h"
#include "support/TestEngine.h"

namespace zbtest {

std::map<std::string, std::string> storedPrefs(const std::filesystem::path& dir) {
    std::map<std::string, std::string> all;
    zb::EngineOptions eo;
    eo.seed = 0x5eed;
    eo.dataDir = dir;
    {
        // The inner block ends the engine before resetGlobals() runs. The reset also hits the
        // caller's globals, so state that a test wants to keep does not survive this call.
        zb::Engine engine(eo);
        zb::PrefStore& prefs = engine.prefs();
        for (const std::string& key : prefs.keys()) {
            switch (prefs.typeOf(key)) {
                case zb::PrefStore::Type::Int: all[key] = "int " + std::to_string(prefs.getInt(key)); break;
                // std::to_string writes six decimals, so a stored 0.5 reads "float 0.500000".
                case zb::PrefStore::Type::Float: all[key] = "float " + std::to_string(prefs.getFloat(key)); break;
                default: all[key] = "string " + prefs.getString(key); break;
            }
        }
    }
    resetGlobals();
    return all;
}

}  // namespace zbtest
