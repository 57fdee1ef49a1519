#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

// Base of the components that talk to the web service (the data hub, the backup panel, the
// pre-play panel). Requests are form POSTs; replies come back on the main thread as plain text.
class NetworkAble : public zb::Component {
public:
    using Fields = std::vector<std::pair<std::string, std::string>>;
    using TextCallback = std::function<void(const std::string&)>;

    static constexpr float kTimeOutSeconds = 10.0f;

    // False while any request this component started is outstanding. There is one flag for all of
    // them, so the first reply sets it back even when another request is still out.
    bool isRequestDone = true;

    // The web service address for a path, or "" when no server is configured (the game is offline,
    // and every call then fails with "Error" on the next frame).
    static std::string apiUrl(const std::string& path);

    // One POST of the fields, in their order. A network failure logs "error" and calls onFail("Error");
    // any reply, whatever its HTTP status and even empty, goes to onSuccess unchanged. Neither runs
    // once the component is destroyed, or when the routine was stopped with its object.
    zb::Routine callAPI(std::string URL, Fields datas, TextCallback onSuccess, TextCallback onFail);

    // Runs the callback after kTimeOutSeconds of game time if a request is still outstanding then.
    zb::Routine timeOut(std::function<void()> callback);
};
