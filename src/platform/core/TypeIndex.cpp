/*
 * Groups components into one bucket per exact class and remembers, for each type asked about,
 * which buckets match it. A component stores its own bucket and slot, so leaving needs no search.
 * Buckets are never removed, which keeps the ids in remembered queries valid.
 */
#include "platform/core/TypeIndex.h"

#include <algorithm>

#include "platform/core/Component.h"

namespace zb {

void TypeIndex::add(Component& c) {
    if (c.indexedIn_) return;
    auto [it, fresh] =
        ids_.try_emplace(std::type_index(typeid(c)), static_cast<std::uint32_t>(buckets_.size()));
    if (fresh) buckets_.emplace_back();
    Bucket& b = buckets_[it->second];
    c.indexedIn_ = this;
    c.typeBucket_ = it->second;
    c.typeSlot_ = static_cast<std::uint32_t>(b.members.size());
    b.members.push_back(&c);
    ++b.added;
}

void TypeIndex::remove(Component& c) {
    if (c.indexedIn_ != this) return;
    c.indexedIn_ = nullptr;
    auto& members = buckets_[c.typeBucket_].members;
    // Order within a class does not matter: callers sort by scene order.
    Component* last = members.back();
    // The last member fills the gap, so its stored slot must follow it; when c is itself the last,
    // nothing changes before the pop.
    members[c.typeSlot_] = last;
    last->typeSlot_ = c.typeSlot_;
    members.pop_back();
}

const std::vector<std::uint32_t>& TypeIndex::matching(std::type_index type, IsA isA) {
    Query& q = queries_[type];
    for (auto id = q.bucketsSeen; id < buckets_.size(); ++id) q.unknown.push_back(id);
    q.bucketsSeen = static_cast<std::uint32_t>(buckets_.size());
    if (!q.unknown.empty()) {
        // An empty bucket stays unknown for a later call. One with a member is tested once and the
        // answer kept, which holds because its members share one exact class.
        std::erase_if(q.unknown, [&](std::uint32_t id) {
            const auto& members = buckets_[id].members;
            if (members.empty()) return false;
            if (isA(*members.front())) q.matching.push_back(id);
            return true;
        });
    }
    return q.matching;
}

}  // namespace zb
