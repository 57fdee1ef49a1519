#pragma once
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "support/LocalHttpServer.h"

namespace zbtest {

// The backup half of the web service on 127.0.0.1, answering as the service does: saveData.php stores
// "dataSave" for the "game_id" and "device_id" and replies "success"; getData.php replies with the
// stored text, or nothing. A test can hold replies back, or have getData answer a text of its own.
// Running the cases against the real service means starting it here instead and keeping base().
class FakeBackupService {
public:
    FakeBackupService() {
        local.server.Post("/zorvik-brawl2/saveData.php", [this](const httplib::Request& req, httplib::Response& res) {
            ++saves;
            waitWhileHeld();
            std::lock_guard lock(mutex_);
            stored_[key(req)] = req.get_param_value("dataSave");
            res.set_content(saveReply, "text/plain");
        });
        local.server.Post("/zorvik-brawl2/getData.php", [this](const httplib::Request& req, httplib::Response& res) {
            ++loads;
            waitWhileHeld();
            std::lock_guard lock(mutex_);
            if (loadReply) {
                res.set_content(*loadReply, "text/plain");
                return;
            }
            auto it = stored_.find(key(req));
            res.set_content(it == stored_.end() ? "" : it->second, "text/plain");
        });
    }
    ~FakeBackupService() { stop(); }

    bool start() { return local.start(); }
    void stop() {
        release();
        local.stop();
    }
    std::string base() const { return local.base(); }

    // Replies wait (at most a few seconds of real time) until release().
    void hold() {
        std::lock_guard lock(mutex_);
        held_ = true;
    }
    void release() {
        std::lock_guard lock(mutex_);
        held_ = false;
        cv_.notify_all();
    }
    std::optional<std::string> storedFor(const std::string& deviceId) {
        std::lock_guard lock(mutex_);
        auto it = stored_.find("zorvik-brawl2/" + deviceId);
        if (it == stored_.end()) return std::nullopt;
        return it->second;
    }
    void setLoadReply(std::optional<std::string> reply) {
        std::lock_guard lock(mutex_);
        loadReply = std::move(reply);
    }

    std::atomic<int> saves{0};
    std::atomic<int> loads{0};
    std::string saveReply = "success";

private:
    static std::string key(const httplib::Request& req) {
        return req.get_param_value("game_id") + "/" + req.get_param_value("device_id");
    }
    void waitWhileHeld() {
        std::unique_lock lock(mutex_);
        cv_.wait_for(lock, std::chrono::seconds(5), [this] { return !held_; });
    }

    LocalHttpServer local;
    std::mutex mutex_;
    std::condition_variable cv_;
    std::map<std::string, std::string> stored_;
    std::optional<std::string> loadReply;
    bool held_ = false;
};

}  // namespace zbtest
