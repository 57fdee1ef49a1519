#pragma once
#include <cstdint>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace zb {

class Component;

// The live components of a scene manager grouped by their class, so a look-up by type visits only
// the classes that are that type (or derive from it) instead of casting every component.
class TypeIndex {
public:
    void add(Component& c);
    void remove(Component& c);

    // Calls visit(Component&) on every indexed component whose class is T or derives from it, in no
    // particular order.
    template <class T, class F>
    void forEach(F&& visit) {
        for (std::uint32_t id : matching(typeid(T), &is<T>)) {
            for (Component* c : buckets_[id].members) visit(*c);
        }
    }
    // Grows whenever a component that is a T joins; unchanged means none joined since.
    template <class T>
    std::uint64_t additionsOf() {
        std::uint64_t sum = 0;
        for (std::uint32_t id : matching(typeid(T), &is<T>)) sum += buckets_[id].added;
        return sum;
    }

private:
    using IsA = bool (*)(Component&);
    template <class T>
    static bool is(Component& c) {
        if constexpr (std::is_base_of_v<T, Component>) {
            return true;
        } else {
            return dynamic_cast<T*>(&c) != nullptr;
        }
    }

    struct Bucket {
        std::vector<Component*> members;
        std::uint64_t added = 0;
    };
    // What a queried type is known to match. A class is judged on one of its live components, so one
    // with none alive yet waits in `unknown` until it has one.
    struct Query {
        std::uint32_t bucketsSeen = 0;
        std::vector<std::uint32_t> matching;
        std::vector<std::uint32_t> unknown;
    };
    const std::vector<std::uint32_t>& matching(std::type_index type, IsA isA);

    std::vector<Bucket> buckets_;
    std::unordered_map<std::type_index, std::uint32_t> ids_;
    std::unordered_map<std::type_index, Query> queries_;
};

}  // namespace zb
