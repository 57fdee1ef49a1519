#include "data/NetworkAble.h"

#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/net/HttpClient.h"

namespace {

struct Reply {
    bool arrived = false;
    zb::HttpResponse response;
};

// The request lives exactly as long as the routine's frame. A routine stopped with its object
// (deactivated, destroyed, scene unloaded, engine shut down) cancels the request on its way out, so
// the client never calls back into a frame that is gone; the reply slot is shared for the same reason.
class PendingRequest {
public:
    PendingRequest(zb::HttpClient& client, const std::string& url, const NetworkAble::Fields& fields)
        : client_(client), reply_(std::make_shared<Reply>()) {
        id_ = client_.postForm(url, fields, [reply = reply_](const zb::HttpResponse& r) {
            reply->arrived = true;
            reply->response = r;
        });
    }
    ~PendingRequest() {
        if (!reply_->arrived) client_.cancel(id_);
    }
    PendingRequest(const PendingRequest&) = delete;
    PendingRequest& operator=(const PendingRequest&) = delete;

    const std::shared_ptr<Reply>& reply() const { return reply_; }

private:
    zb::HttpClient& client_;
    std::shared_ptr<Reply> reply_;
    zb::HttpClient::RequestId id_ = 0;
};

}  // namespace

std::string NetworkAble::apiUrl(const std::string& path) {
    std::string base = zb::Engine::current().options().serverUrl;
    if (base.empty()) return {};
    // "--server http://host/" and "http://host" must both give "http://host/path".
    if (base.back() == '/' && !path.empty() && path.front() == '/') base.pop_back();
    return base + path;
}

zb::Routine NetworkAble::callAPI(std::string URL, Fields datas, TextCallback onSuccess, TextCallback onFail) {
    // The routine may be run by another component's scheduler; this one may be gone by the reply.
    const zb::Ref<NetworkAble> self = ref<NetworkAble>();
    isRequestDone = false;
    PendingRequest request(zb::Engine::current().http(), URL, datas);
    const std::shared_ptr<Reply> reply = request.reply();
    auto arrived = zb::WaitUntil([reply] { return reply->arrived; });
    co_await arrived;
    if (!self) co_return;
    isRequestDone = true;
    if (reply->response.networkError) {
        zb::Log::error("error: " + reply->response.error + (URL.empty() ? "" : " (" + URL + ")"));
        if (onFail) onFail("Error");
    } else if (onSuccess) {
        onSuccess(reply->response.body);
    }
}

zb::Routine NetworkAble::timeOut(std::function<void()> callback) {
    const zb::Ref<NetworkAble> self = ref<NetworkAble>();
    co_await zb::Wait(kTimeOutSeconds);
    if (self && !isRequestDone && callback) callback();
}
