/*
 * Keeps the hero panel's bars, percentages, level and combo label up to date. HP is passed in by
 * the caller, while EXP and level are read from the player data. Each bar's fraction is computed
 * once and stored, then drives both its text and its fill.
 */
#include "hero/UIHeroInfo.h"

#include <algorithm>
#include <string>

#include "data/DataHolder.h"
#include "data/PlayerData.h"
#include "platform/anim/StateAnimator.h"
#include "platform/core/FindInstance.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {
std::string percentText(float fraction) {
    // The cast cuts off the fraction, so 0.999 shows as 99% and a barely living hero at 0.004
    // shows as 0%.
    return std::to_string(static_cast<int>(fraction * 100.0f)) + "%";
}
}  // namespace

UIHeroInfo* UIHeroInfo::Instance() {
    return zb::findInstance(instance_);
}

void UIHeroInfo::updateUIHP(int hp) {
    // A panel whose maximum was never set shows an empty bar instead of dividing by zero.
    HPPercent = HP > 0 ? static_cast<float>(hp) / static_cast<float>(HP) : 0.0f;
    if (auto* t = txtHP.get()) t->setText(percentText(HPPercent));
    if (auto* i = imgHP.get()) i->setFillAmount(HPPercent);
}

void UIHeroInfo::updateUIEXP() {
    DataHolder* hub = DataHolder::Instance();
    if (!hub || !hub->playerData) return;
    const PlayerData& player = *hub->playerData;
    const int next = player.getNextLevelExp();
    // 90 EXP out of 120 gives 0.75. A next-level cost of zero or less shows an empty bar.
    EXPPercent = next > 0 ? static_cast<float>(player.exp) / static_cast<float>(next) : 0.0f;
    if (auto* t = txtEXP.get()) t->setText(percentText(EXPPercent));
    if (auto* i = imgEXP.get()) i->setFillAmount(EXPPercent);
    // Levels are kept from 0 and shown from 1.
    if (auto* t = txtLevel.get()) t->setText(std::to_string(player.level + 1));
}

void UIHeroInfo::comboCount() {
    ++count;
    if (auto* t = txtCombo.get()) t->setText(std::to_string(count) + " Hit!");
    if (auto* a = _comboCount.get()) a->play("count");
    // comborestart leaves comboMax alone, so it holds the longest run.
    comboMax = std::max(comboMax, count);
}

void UIHeroInfo::comborestart() {
    count = 0;
}

float UIHeroInfo::getPercent() const {
    const auto* i = imgHP.get();
    return i ? i->fillAmount() : 0.0f;
}
