#pragma once
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/store/Fields.h"

// A stored record could not be read, or a text could not be applied to a record.
class RecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Base of every persisted record. A record lives in the preference store as one JSON text under
// its type name followed by `str`; the JSON holds `str` first and then the record's members in
// declaration order. Reading a text assigns only the members it holds.
class DataModel {
public:
    DataModel() = default;
    explicit DataModel(std::string s) : str(std::move(s)) {}
    virtual ~DataModel() = default;
    DataModel(const DataModel&) = default;
    DataModel& operator=(const DataModel&) = default;

    // Told "success" or "fail" when a remote refresh ends; the hub counts them toward its load.
    static inline std::function<void(const std::string&)> onRemoteLoaded;

    // Storage key suffix, authored per instance. Two records of one type need different values.
    std::string str;

    // Stored type name, namespace included with a dot ("Shop.ShopDefine").
    virtual std::string typeName() const = 0;
    virtual std::string storageKey() const { return typeName() + str; }

    virtual void save();
    virtual void initFirstTime() = 0;
    virtual void loadFromFireBase() = 0;
    // Reads the stored text over the record; on a first run (no key, or an empty text) puts in
    // first-run values and stores them. A stored text that cannot be read is kept under
    // key + ".corrupt" (numbered when taken), logged, and reported with a RecordError.
    virtual void loadFromPref();

    void loadFromJson(const std::string& jsonData);
    void loadFromJson(const std::string& jsonData, const std::string& key);
    void loadFromJson(const std::string& jsonData, const std::vector<std::string>& keys);

    // Puts in the shipped values from an authored file (the same JSON form as the stored text).
    // A missing or unreadable file keeps the built-in values and logs an error; false then.
    bool loadShipped(const std::string& resourcePath);
    // Where a record's shipped values live: "Records/" followed by its storage key.
    std::string shippedPath() const { return "Records/" + storageKey(); }
    bool loadShippedRecord() { return loadShipped(shippedPath()); }

    virtual std::string toJson() const = 0;
    // Overwrites the present members from a JSON object text. Throws RecordError, leaving the
    // record as it was, when the text is no object or a present member has the wrong type.
    void overwriteFromJson(const std::string& text);

protected:
    virtual bool overwriteFromParsed(const nlohmann::json& j) = 0;
    // The remote refresh shared by the definition records: on success overwrite, save and report
    // "success" through onRemoteLoaded (before saving when asked); on failure fall back to the
    // store and report "fail".
    void loadFromRemotePath(const std::string& path, bool reportBeforeSave = false);
    // Records that only live on the device have no remote form.
    [[noreturn]] void remoteNotSupported() const;
    // Keeps an unreadable stored text and reports it.
    [[noreturn]] void quarantine(const std::string& key, const std::string& text, const std::string& why);
};

// Implements the JSON form from the derived type's field list:
//   class PlayerData : public Record<PlayerData> {
//   public:
//       static constexpr const char* kTypeName = "PlayerData";
//       template <class V> void fields(V& v) { v("name", name); ... }
//   };
template <class Derived>
class Record : public DataModel {
public:
    using DataModel::DataModel;

    std::string typeName() const override { return Derived::kTypeName; }

    std::string toJson() const override {
        std::string out;
        out.reserve(512);
        out += '{';
        zb::fields::Writer w{out};
        auto& self = const_cast<Derived&>(static_cast<const Derived&>(*this));
        w("str", self.str);
        self.fields(w);
        out += '}';
        return out;
    }

    bool sameValues(const Derived& other) const { return toJson() == other.toJson(); }

protected:
    bool overwriteFromParsed(const nlohmann::json& j) override {
        if (!j.is_object()) return false;
        auto& self = static_cast<Derived&>(*this);
        zb::fields::Checker c{j};
        c("str", self.str);
        if (c.ok) self.fields(c);
        if (!c.ok) return false;
        zb::fields::Assigner a{j};
        a("str", self.str);
        self.fields(a);
        return true;
    }
};
