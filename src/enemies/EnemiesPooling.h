#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"

class Enemies;

// The enemies free for reuse, kept across scene changes. Entries whose scene is gone read as absent.
class EnemiesPooling : public zb::Component {
public:
    static EnemiesPooling* instance();
    // A free enemy and its kind, remembered so that an entry whose scene is gone still answers
    // for its kind.
    struct Pooled {
        zb::Ref<Enemies> enemy;
        std::string code;
    };
    std::vector<Pooled> listEnemy;

    // The first pooled entry of that kind code when its enemy still exists; none otherwise (a
    // stale first match is no match, and it stays in the list).
    zb::Ref<Enemies> getEnemy(const std::string& code) const;
    bool removeObj(const Enemies* enemy);
    // Every pooled enemy dead, idle and hidden.
    void disableAll();
    // No pooled enemy carries a drop into the next level.
    void resetItemDrop();
    void add(Enemies& enemy);

    // The first pool made becomes the one and is kept across loads; later copies remove themselves.
    void awake() override;
    void onDestroy() override;
    static void restoreInitialValues() { instance_.reset(); }

private:
    static inline zb::Ref<EnemiesPooling> instance_;
};
