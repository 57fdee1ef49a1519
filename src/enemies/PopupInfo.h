#pragma once
#include <functional>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "ui/PopupsBase.h"

class Enemies;
class EnemyInfo;

// A developers' popup for tuning: every enemy the game holds with its current name, level, attack,
// defence and HP. It lists the free enemies of the pool and, during a fight, those on the field and
// still waiting in the waves, each once. The list is read again every time the popup comes up, so it
// shows the values as they are at that moment, not as they were when it was built.
class PopupInfo : public PopupsBase {
public:
    static constexpr int kSortingOrder = 90;

    // The scroll view's content, which the rows go in.
    zb::Ref<zb::RectTransform> content;
    zb::Ref<zb::Button> btnClose;
    // Handed by the level during a fight: the enemies on the field and still waiting in the waves,
    // in any order and maybe twice. Without a fight the popup lists the pool alone.
    std::function<std::vector<zb::Ref<Enemies>>()> fieldEnemies;

    // Lists the enemies and brings the popup up.
    void onShow();
    const std::vector<zb::Ref<EnemyInfo>>& rows() const { return rows_; }

    // Shown by any means (also by activating its object), the popup lists afresh.
    void onEnable() override;

    // The popup in its own layer over the fight, hidden until shown.
    static PopupInfo& build(zb::Canvas& canvas);

private:
    void refresh();
    std::vector<Enemies*> enemies();
    std::vector<zb::Ref<EnemyInfo>> rows_;
};
