/*
 * Moves records between their JSON text and the preference store, shipped content or a remote
 * database. Each source ends in overwriteFromJson, which turns bad input into a RecordError before
 * any member changes. Loads from a given or remote text then save, while shipped values stay in
 * memory until something calls save.
 */
#include "data/DataModel.h"

#include "data/FirebaseDB.h"
#include "platform/core/Content.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/net/HttpClient.h"
#include "platform/store/PrefStore.h"
#include "platform/store/Quarantine.h"

bool DataModel::loadShipped(const std::string& resourcePath) {
    auto text = zb::Engine::current().content().loadText(resourcePath);
    if (!text) return false;
    try {
        overwriteFromJson(*text);
        return true;
    } catch (const RecordError& e) {
        zb::Log::error("content " + resourcePath + ": " + e.what());
        return false;
    }
}

// The key is computed at call time. A text applied just before may have replaced `str`, and the
// write then goes to the new key.
void DataModel::save() { zb::PrefStore::get().setString(storageKey(), toJson()); }

void DataModel::overwriteFromJson(const std::string& text) {
    // With exceptions off, a syntax error yields a discarded value, so callers only need to catch
    // RecordError.
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded()) throw RecordError(typeName() + ": not a JSON text");
    if (!overwriteFromParsed(j)) throw RecordError(typeName() + ": a member has the wrong type");
}

void DataModel::quarantine(const std::string& key, const std::string& text, const std::string& why) {
    auto& store = zb::PrefStore::get();
    // The copy takes a name not yet in use, so an earlier quarantined text is not overwritten.
    const std::string copy =
        zb::freeQuarantineName(key + ".corrupt", [&](const std::string& k) { return store.hasKey(k); });
    store.setString(copy, text);
    const std::string msg = "stored record " + key + " cannot be read (" + why + "); kept as " + copy;
    zb::Log::error(msg);
    throw RecordError(msg);
}

void DataModel::loadFromPref() {
    auto& store = zb::PrefStore::get();
    const std::string key = storageKey();
    const auto type = store.typeOf(key);
    // A number is caught before the text read: an int 7 is kept as "7". quarantine throws, so
    // control never continues below.
    if (type == zb::PrefStore::Type::Int || type == zb::PrefStore::Type::Float) {
        const std::string text = type == zb::PrefStore::Type::Int ? std::to_string(store.getInt(key))
                                                                  : std::to_string(store.getFloat(key));
        quarantine(key, text, "a number where a record belongs");
    }
    const std::string text = store.getString(key);
    if (text.empty()) {
        initFirstTime();
        // Saved at once, so the next load finds a text and skips the first-run values.
        save();
        return;
    }
    try {
        overwriteFromJson(text);
    } catch (const RecordError& e) {
        quarantine(key, text, e.what());
    }
}

namespace {
// Returns one member as JSON text again, so calls can be chained: keys "a", "b" on
// {"a":{"b":{"str":"x"}}} give {"b":{"str":"x"}}, then {"str":"x"}.
std::string memberText(const std::string& text, const std::string& key) {
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) throw RecordError("not a JSON object: cannot take member " + key);
    auto it = j.find(key);
    if (it == j.end()) throw RecordError("no member " + key);
    return it->dump();
}
}  // namespace

void DataModel::loadFromJson(const std::string& jsonData) {
    overwriteFromJson(jsonData);
    save();
}

void DataModel::loadFromJson(const std::string& jsonData, const std::string& key) {
    overwriteFromJson(memberText(jsonData, key));
    save();
}

void DataModel::loadFromJson(const std::string& jsonData, const std::vector<std::string>& keys) {
    std::string current = jsonData;
    // With no keys, the whole text is applied.
    for (const auto& k : keys) current = memberText(current, k);
    overwriteFromJson(current);
    save();
}

namespace {
void reportRemoteLoad(const char* status) {
    if (DataModel::onRemoteLoaded) DataModel::onRemoteLoaded(status);
}
}  // namespace

void DataModel::loadFromRemotePath(const std::string& path, bool reportBeforeSave) {
    FirebaseDB* db = FirebaseDB::Instance.get();
    // The store is read before reporting, so the listener finds the fallback values in place.
    auto fail = [this](const std::string&) {
        loadFromPref();
        reportRemoteLoad("fail");
    };
    if (!db) {
        fail("Error");
        return;
    }
    db->getData(
        path,
        [this, reportBeforeSave, path](const std::string& text) {
            zb::Log::info("remote " + path + ": " + zb::HttpClient::forLog(text));
            overwriteFromJson(text);
            // Reporting first lets changes the listener makes to this record go into the save.
            if (reportBeforeSave) reportRemoteLoad("success");
            save();
            if (!reportBeforeSave) reportRemoteLoad("success");
        },
        fail);
}

void DataModel::remoteNotSupported() const {
    // A logic_error is no RecordError, so handlers for unreadable records do not swallow it.
    throw std::logic_error("not implemented: " + typeName() + " has no remote form");
}
