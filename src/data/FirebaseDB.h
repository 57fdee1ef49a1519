#pragma once
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Component.h"

// Client of the remote definitions source. No source is connected: it never becomes ready, every
// read fails at once, and the records keep their stored or shipped values. A real source plugs in
// by setting `inited` and answering reads.
class FirebaseDB : public zb::Component {
public:
    using TextCallback = std::function<void(const std::string&)>;

    static inline bool inited = false;
    static inline bool doneInit = false;
    static inline zb::Ref<FirebaseDB> Instance;

    TextCallback onSuccess;
    TextCallback onFail;
    std::optional<nlohmann::json> jsonData;  // the last whole document received

    void init(TextCallback success, TextCallback fail);
    void getData(const std::string& path, TextCallback success, TextCallback fail);
    void newGet() {}

    static void restoreInitialValues();
};
