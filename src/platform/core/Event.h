/*
 * Calls listeners in the order they subscribed, each known by the id that subscribe returned.
 * Raising walks a copy but checks every entry against the live list. A listener removed during the
 * event is therefore skipped, and one added during it waits for the next raise.
 */
#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace zb {

// A list of listeners. Raising copies the list first, so a listener may subscribe or
// unsubscribe (itself or others) while the event runs.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;
    using Id = std::uint64_t;

    Id subscribe(Listener l) {
        // Ids start at 1 and are not reused, even after clear, so an old id cannot remove a newer
        // listener.
        Id id = ++nextId_;
        listeners_.push_back({id, std::move(l)});
        return id;
    }
    bool unsubscribe(Id id) {
        auto it = std::find_if(listeners_.begin(), listeners_.end(), [id](auto& e) { return e.id == id; });
        if (it == listeners_.end()) return false;
        listeners_.erase(it);
        return true;
    }
    void raise(Args... args) const {
        auto copy = listeners_;
        for (auto& e : copy) {
            // The arguments are not moved, as that could leave later listeners with emptied
            // values.
            if (isSubscribed(e.id)) e.fn(args...);
        }
    }
    void operator()(Args... args) const { raise(args...); }
    bool empty() const { return listeners_.empty(); }
    std::size_t size() const { return listeners_.size(); }
    void clear() { listeners_.clear(); }

private:
    bool isSubscribed(Id id) const {
        return std::any_of(listeners_.begin(), listeners_.end(), [id](auto& e) { return e.id == id; });
    }
    struct Entry {
        Id id;
        Listener fn;
    };
    std::vector<Entry> listeners_;
    Id nextId_ = 0;
};

}  // namespace zb
