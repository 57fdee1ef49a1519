#pragma once
#include <string>

#include "platform/core/Component.h"

// The data hub: owns every record for the whole run and survives scene changes.
class DataHolder : public zb::Component {
public:
    // The hub of the loaded scenes; never creates one, so callers test for presence.
    static DataHolder* Instance();

    // Remote definition loads: expected and finished (nothing reads them but the log).
    static inline int totalFireBaseLoad = 6;
    static inline int fireBaseLoaded = 0;
    void addLoadedFireBase(const std::string& status);

    static void restoreInitialValues();

private:
    static inline zb::Ref<DataHolder> instance_;
};
