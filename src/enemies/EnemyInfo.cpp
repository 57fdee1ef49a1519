/*
 * Makes one row of four texts and fills it in two steps: build lays out the columns and returns
 * the row with blank texts, and onShow writes the values in afterwards.
 */
#include "enemies/EnemyInfo.h"

namespace {
void set(const zb::Ref<zb::Text>& text, std::string value) {
    if (auto* t = text.get()) t->setText(std::move(value));
}
}  // namespace

void EnemyInfo::onShow(const std::string& name, int level, int att, int def, int hp) {
    set(txtName, name + " :lv " + std::to_string(level + 1));
    set(txtAtt, "Att = " + std::to_string(att));
    set(txtDef, "Def = " + std::to_string(def));
    set(txtHP, "HP = " + std::to_string(hp));
}

EnemyInfo& EnemyInfo::build(zb::UiParent parent, const std::string& name, float width) {
    using zb::UiBuilder;
    using zb::UiPlace;
    auto& row = UiBuilder::node(parent, name, UiPlace::sized(width, kRowHeight));
    auto& info = row.gameObject().addComponent<EnemyInfo>();
    // The name takes the widest column: kind codes run longer than the numbers.
    const float nameWidth = width * 0.4f;
    // The three number columns share equally what the name leaves: a row 840 wide gives the name
    // 336 and each number 168.
    const float valueWidth = (width - nameWidth) / 3.0f;
    const auto column = [&](const char* label, float x, float w) {
        return UiBuilder::text(row, label, UiPlace::at(x, 0, w, kRowHeight), "", 24, zb::Color::white(),
                               zb::TextAlign::MiddleLeft)
            .ref<zb::Text>();
    };
    // The inset of 16 comes off the name's width as well, so the name still ends where the attack
    // column starts.
    info.txtName = column("TxtName", 16.0f, nameWidth - 16.0f);
    info.txtAtt = column("TxtAtt", nameWidth, valueWidth);
    info.txtDef = column("TxtDef", nameWidth + valueWidth, valueWidth);
    info.txtHP = column("TxtHP", nameWidth + 2.0f * valueWidth, valueWidth);
    return info;
}
