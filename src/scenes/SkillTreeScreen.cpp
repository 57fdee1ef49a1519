/*
 * Builds two menu screens out of UI nodes: a scrolling skill tree with a detail panel beside it,
 * and a library that shows skills on a wheel. For each hero with loaded data, the saved skill list
 * is split into attacks and passives, the links between skills are turned into columns and rows,
 * and slots and link lines are drawn from those. The widgets are handed to components on the panel
 * roots as references, so after the build the code here runs only in button callbacks that pass
 * the press on. Skill data is read once, during the build, so the data holder must be filled
 * before these functions are called.
 */
#include "scenes/SkillTreeScreen.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/DataHolder.h"
#include "data/GameSave.h"
#include "economy/CharacterLibary.h"
#include "economy/LimitScrollSkill.h"
#include "economy/LineSkillUI.h"
#include "economy/SkillData.h"
#include "economy/SkillDefine.h"
#include "economy/SkillNotifer.h"
#include "economy/SkillSlotUI.h"
#include "economy/SkillTreeManager.h"
#include "economy/SkillWheel.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/UiBuilder.h"
#include "scenes/MenuPanel.h"
#include "scenes/SceneStyle.h"
#include "ui/MenuKeys.h"
#include "ui/SoundManager.h"

using namespace zb;

namespace {

// The layout constants depend on each other. Slots 96 wide in columns 200 apart leave 104 between
// neighbours for the link lines, and the first column's centre at 90 puts its slots at x 42 to
// 138. The row step of 122 is the slot plus the 26 high level text, so a larger slot or text needs
// a larger step or the rows overlap.
constexpr float kSlotSize = 96.0f;
constexpr float kColumnStep = 200.0f;
constexpr float kFirstColumn = 90.0f;
constexpr float kRowStep = 122.0f;  // a slot and its level line under it
constexpr float kGroupGap = 32.0f;
constexpr float kLineWidth = 6.0f;
constexpr Color kLineDark = Color::rgba(0.25f, 0.27f, 0.38f);
constexpr Color kLineLight = Color::rgba(1.0f, 0.82f, 0.25f);
constexpr Color kRed = Color::rgba(0.9f, 0.1f, 0.1f);

void click() {
    SoundManager::play("ButtonClick");
}

// A slot's place on the tree: a column per step along the links, a row per branch.
struct SlotPlace {
    std::string code;
    // Column index, 0 for a skill that no other skill of its group leads to.
    int depth = 0;
    // Row index within the group, not the whole tree; the group's top offset is added when the
    // slot is positioned.
    int row = 0;
};

// Lays out one group of skills (attacks or passives) from the links of their definitions: roots on
// the left, every skill one column right of the deepest skill leading to it, each branch its own row.
std::vector<SlotPlace> layoutGroup(const std::vector<std::string>& codes, const SkillDefine& define) {
    const std::set<std::string> inGroup(codes.begin(), codes.end());
    // Links are kept only when both ends are in this group and differ. A link from an attack to a
    // passive therefore neither shifts a column nor counts as a parent, and the passive can still
    // be a root.
    std::map<std::string, std::vector<std::string>> children;
    std::set<std::string> hasParent;
    for (const auto& c : codes) {
        const Skill* s = define.getSkill(c);
        // A code without a definition stays in the layout as a skill with no links out, so it
        // still gets a place.
        if (!s) continue;
        for (const auto& n : s->nextSkill) {
            if (inGroup.count(n) && n != c) {
                children[c].push_back(n);
                hasParent.insert(n);
            }
        }
    }
    std::map<std::string, int> depth;
    for (const auto& c : codes) depth[c] = 0;
    // Longest path; a loop in the links cannot run away, depths stop at the group's size.
    for (std::size_t pass = 0; pass < codes.size(); ++pass) {
        for (const auto& c : codes) {
            for (const auto& n : children[c]) {
                // Each pass pushes a skill at least one column past every skill leading to it.
                // With A to B, A to C and B to C, C is first set to 1 by A and then raised to 2 by
                // B. The longest chain has one link fewer than there are skills, so this many
                // passes are enough whatever order the codes come in.
                depth[n] = std::max(depth[n], std::min(depth[c] + 1, static_cast<int>(codes.size())));
            }
        }
    }
    std::map<std::string, int> row;
    int nextRow = 0;
    // Depth-first walk that gives a row to every skill it reaches. A skill takes the row of the
    // first child it places itself, and one with no such child opens a new row. With A to B and A
    // to C, B opens row 0, C opens row 1, and A sits on row 0 in line with B.
    auto place = [&](auto& self, const std::string& c) -> int {
        if (auto it = row.find(c); it != row.end()) return it->second;
        // The entry must exist before the children are visited: a link back to this skill then
        // finds it in the map and is skipped, where otherwise the recursion would never end.
        row[c] = -1;  // being placed
        int mine = -1;
        for (const auto& n : children[c]) {
            // A child shared by two parents keeps the row its first parent gave it. With A to C
            // and B to C, A and C share row 0, and B, left with nothing to place, opens row 1.
            if (row.count(n)) continue;
            const int r = self(self, n);
            if (mine < 0) mine = r;
        }
        if (mine < 0) mine = nextRow++;
        row[c] = mine;
        return mine;
    };
    for (const auto& c : codes) {
        if (!hasParent.count(c)) place(place, c);
    }
    // Skills that only link round in a circle all have a parent, so the root loop never reaches
    // them. This second loop gives them rows too; for skills already placed it returns at once.
    for (const auto& c : codes) place(place, c);
    std::vector<SlotPlace> out;
    // Results follow the order of the input codes, which is also the order in which the slots are
    // later created.
    for (const auto& c : codes) out.push_back({c, depth[c], row[c]});
    return out;
}

// Turns a place into the slot's centre in tree coordinates, where top is the centre line of the
// group's first row, not its upper edge.
Vec2 slotCenter(const SlotPlace& p, float top) {
    return {kFirstColumn + kColumnStep * static_cast<float>(p.depth), top + kRowStep * static_cast<float>(p.row)};
}

// The segments of a link, right from one slot and over to the next one's row.
void lineSegments(RectTransform& parent, Vec2 from, Vec2 to, Color color) {
    const float half = kSlotSize * 0.5f;
    const float startX = from.x + half;
    const float endX = to.x - half;
    // On a level link the bend moves to the end, so the first segment covers the whole way and the
    // other two are left out. Otherwise the bend is halfway: from column centre 90 to 290 the line
    // runs from x 138 to 242 and turns at 190.
    const float midX = std::abs(from.y - to.y) < 1.0f ? endX : (startX + endX) * 0.5f;
    const float w = kLineWidth;
    // The width never drops below the line's thickness. Where links form a loop, the next slot may
    // not lie to the right, and the plain difference would be zero or negative.
    UiBuilder::panel(parent, "Seg0", UiPlace::at(startX, from.y - w * 0.5f, std::max(w, midX - startX), w), color);
    if (std::abs(from.y - to.y) >= 1.0f) {
        const float y0 = std::min(from.y, to.y);
        const float y1 = std::max(from.y, to.y);
        // The upright is one thickness longer than the distance between the rows, half at each
        // end, which fills the corners where it meets the level segments.
        UiBuilder::panel(parent, "Seg1", UiPlace::at(midX - w * 0.5f, y0 - w * 0.5f, w, y1 - y0 + w), color);
        UiBuilder::panel(parent, "Seg2", UiPlace::at(midX, to.y - w * 0.5f, std::max(w, endX - midX), w), color);
    }
}

// One hero's tree: its attacks on the upper rows, the passives below, links drawn under the slots.
RectTransform& heroTree(RectTransform& content, const std::string& name, const SkillData& record,
                        const SkillDefine& define, SkillTreeManager& manager) {
    auto& tree = UiBuilder::node(content, name, UiPlace::fill());
    std::vector<std::string> actives, passives;
    // Saved order decides which branches get the upper rows. A code known as an attack is not
    // looked up as a passive, and a code that is neither gets no slot.
    for (const auto& s : record.skillSaves) {
        if (define.getActive(s.code)) {
            actives.push_back(s.code);
        } else if (define.getPassive(s.code)) {
            passives.push_back(s.code);
        }
    }
    struct Group {
        const char* title;
        std::vector<SlotPlace> places;
        float top = 0.0f;
    };
    Group groups[] = {{"SKILLS", layoutGroup(actives, define), 0.0f},
                      {"PASSIVES", layoutGroup(passives, define), 0.0f}};
    // Title and rows are measured from the first row's centre: with top at 76 the title takes y 0
    // to 26 and the slots start at 28. After a group of two rows, top becomes 76 + 244 + 32 = 352
    // and the next title starts at 276, just below the last level text, which ends at 272.
    float top = 76.0f;  // room for the group title above the first row
    for (auto& g : groups) {
        int rows = 0;
        for (const auto& p : g.places) rows = std::max(rows, p.row + 1);
        g.top = top;
        UiBuilder::text(tree, std::string(g.title) + "Title", UiPlace::at(20, top - 76, 300, 26), g.title, 22,
                        SceneStyle::kGold, TextAlign::MiddleLeft);
        top += kRowStep * static_cast<float>(rows) + kGroupGap;
    }

    // The lines node is created before the slots node to keep the links beneath the slots,
    // although the loop below fills both in turn.
    auto& lines = UiBuilder::node(tree, "Lines", UiPlace::fill());
    auto& slotsNode = UiBuilder::node(tree, "Slots", UiPlace::fill());
    for (const auto& g : groups) {
        // All centres of a group are gathered before any link is drawn, since a link may point to
        // a skill that comes later in the list. The map holds one group only, so links to the
        // other group are not found and not drawn.
        std::map<std::string, Vec2> centers;
        for (const auto& p : g.places) centers[p.code] = slotCenter(p, g.top);
        for (const auto& p : g.places) {
            const Skill* skill = define.getSkill(p.code);
            const Vec2 c = centers[p.code];
            auto& button = UiBuilder::button(slotsNode, "Slot_" + p.code,
                                             UiPlace::at(c.x - kSlotSize * 0.5f, c.y - kSlotSize * 0.5f,
                                                         kSlotSize, kSlotSize),
                                             "", {}, "skill/slot");
            GameObject& obj = button.gameObject();
            auto& slot = obj.addComponent<SkillSlotUI>();
            slot.code = p.code;
            slot.icon = UiBuilder::image(obj, "Icon", UiPlace::centered(80, 80), skill ? skill->icon : "")
                            .ref<Image>();
            slot.lockImg = UiBuilder::image(obj, "Lock", UiPlace::centered(44, 44), "ui/lock").gameObject().ref();
            slot.levelTxt = UiBuilder::text(obj, "Level", UiPlace::at(-20, kSlotSize, kSlotSize + 40, 26), "",
                                            20)
                                .ref<Text>();
            auto& badge = UiBuilder::image(obj, "RedBadge", UiPlace::corner({1, 0}, 24, 24, 6, -6), "ui/dot", kRed);
            slot.redBadge = badge.gameObject().ref();
            badge.gameObject().setActive(false);
            // The callback keeps a plain pointer; the slot component sits on the button's own
            // object, so the two belong together.
            SkillSlotUI* slotPtr = &slot;
            button.onClick.subscribe([slotPtr] {
                click();
                slotPtr->onClick();
            });
            if (skill) {
                for (const auto& n : skill->nextSkill) {
                    auto it = centers.find(n);
                    if (it == centers.end() || n == p.code) continue;
                    auto& link = UiBuilder::node(lines, "Line_" + p.code + "_" + n, UiPlace::fill());
                    auto& line = link.gameObject().addComponent<LineSkillUI>();
                    line.nextSkill = n;
                    auto& dark = UiBuilder::node(link, "Dark", UiPlace::fill());
                    auto& light = UiBuilder::node(link, "Light", UiPlace::fill());
                    // Both colours trace the same path, one under each node, and the line
                    // component receives a reference to each so that it can show one or the other.
                    lineSegments(dark, c, it->second, kLineDark);
                    lineSegments(light, c, it->second, kLineLight);
                    line.dark = dark.gameObject().ref();
                    line.light = light.gameObject().ref();
                    line.hide();
                    // A link is stored with the slot it starts from, and names the skill at its
                    // far end in nextSkill.
                    slot.lines.push_back(line.ref<LineSkillUI>());
                }
            }
            // One list serves both heroes: slots are added in build order, each tree's attacks
            // ahead of its passives.
            manager.slots.push_back(slot.ref<SkillSlotUI>());
        }
    }
    return tree;
}

// Makes one of the two upgrade buttons. The price text is the return value and the button comes
// back through buttonRef, so the caller can store both on the manager. The type goes unchanged to
// the manager's upgrade call and tells it which currency was chosen. The button starts hidden.
Text& priceButton(UiParent parent, const char* name, const UiPlace& place, const char* icon, Color color,
                  SkillTreeManager& manager, int type, Ref<Button>& buttonRef) {
    // The callback outlives this function, so it copies a pointer to the manager and the type
    // instead of capturing the parameters by reference.
    SkillTreeManager* m = &manager;
    auto& b = UiBuilder::button(parent, name, place, "", [m, type] { m->callUpgardeSkill(type); });
    UiBuilder::text(b, "Caption", UiPlace::at(0, 4, place.size.x, 30), "UPGRADE", 20, SceneStyle::kInk);
    UiBuilder::image(b, "Icon", UiPlace::at(20, 40, 40, 40), icon, color);
    // The price in its currency's colour would vanish on the gold face: ink, ruby prices a dark red.
    const Color ink = color == SceneStyle::kRuby ? SceneStyle::kRubyInk : SceneStyle::kInk;
    auto& price = UiBuilder::text(b, "Price", UiPlace::at(66, 36, place.size.x - 76, 48), "", 28, ink,
                                  TextAlign::MiddleLeft);
    buttonRef = b.ref<Button>();
    b.gameObject().setActive(false);
    return price;
}

// Builds the panel to the right of the tree view, which ends at x 820, and fills in the manager's
// references to it. Hint and preview share the same area: the hint is there from the start, and
// the preview, hidden at first, covers it once it is switched on.
void detailPanel(RectTransform& body, SkillTreeManager& m) {
    auto& panel = UiBuilder::panel(body, "SkillDetail", UiPlace::at(830, 10, 440, 600), SceneStyle::kPanel);
    UiBuilder::text(panel, "Hint", UiPlace::at(20, 260, 400, 60), "Choose a skill on the tree", 24,
                    Color::rgba(0.7f, 0.7f, 0.8f));
    // Opaque, so the hint under it never shows through a chosen skill's text.
    Color face = SceneStyle::kPanel;
    face.a = 1.0f;
    auto& preview = UiBuilder::panel(panel, "PreviewGroup", UiPlace::fill(), face);
    m.previewGroup = preview.gameObject().ref();
    m.previewIcon = UiBuilder::image(preview, "Icon", UiPlace::at(20, 20, 110, 110), "").ref<Image>();
    m.nameTxt = UiBuilder::text(preview, "Name", UiPlace::at(145, 18, 280, 44), "", 30, SceneStyle::kGold,
                                TextAlign::MiddleLeft)
                    .ref<Text>();
    m.levelTxt = UiBuilder::text(preview, "Level", UiPlace::at(145, 64, 280, 30), "", 24, Color::white(),
                                 TextAlign::MiddleLeft)
                     .ref<Text>();
    auto& nodes = UiBuilder::node(preview, "LevelNodes", UiPlace::at(145, 104, 280, 16));
    // One pip per level node, 22 wide at steps of 28, so the 280 wide row has room for ten. The
    // manager gets only the inner marks; the dark backs stay visible as empty pips.
    for (int i = 0; i < SkillTreeManager::kLevelNodes; ++i) {
        auto& node = UiBuilder::panel(nodes, "Node" + std::to_string(i),
                                      UiPlace::at(static_cast<float>(i) * 28.0f, 0, 22, 16), SceneStyle::kBarBack);
        auto& mark = UiBuilder::panel(node, "Mark", UiPlace::fill(2), SceneStyle::kExp);
        mark.gameObject().setActive(false);
        m.levelNodes.push_back(mark.gameObject().ref());
    }
    m.desTxt = UiBuilder::text(preview, "Description", UiPlace::at(20, 145, 400, 270), "", 22, Color::white(),
                               TextAlign::UpperLeft)
                   .ref<Text>();
    auto& require = UiBuilder::text(preview, "Require", UiPlace::at(20, 420, 400, 60), "", 24,
                                    Color::rgba(1.0f, 0.45f, 0.4f));
    m.requireTxt = require.ref<Text>();
    require.gameObject().setActive(false);
    m.goldTxt = priceButton(preview, "BtnGold", UiPlace::at(20, 494, 190, 90), "ui/gold", SceneStyle::kGold, m,
                            SkillTreeManager::kPayGold, m.goldBtn)
                    .ref<Text>();
    m.rubyTxt = priceButton(preview, "BtnRuby", UiPlace::at(230, 494, 190, 90), "ui/ruby", SceneStyle::kRuby, m,
                            SkillTreeManager::kPayRuby, m.rubyBtn)
                    .ref<Text>();
    preview.gameObject().setActive(false);
}

// The screen's own message when the wallet falls short, over the whole screen.
GameObject& shortPanel(GameObject& root, const char* name, const char* message, const char* icon, Color color) {
    auto& dim = UiBuilder::panel(root, name, UiPlace::fill(), SceneStyle::kDim);
    auto& box = UiBuilder::panel(dim, "Panel", UiPlace::centered(520, 280), SceneStyle::kPanelLight);
    UiBuilder::image(box, "Icon", UiPlace::at(230, 24, 60, 60), icon, color);
    UiBuilder::text(box, "Message", UiPlace::at(20, 100, 480, 60), message, 32, color);
    // The button lies inside the dimmed layer it hides, so the pointer refers to its own ancestor.
    GameObject* self = &dim.gameObject();
    auto& ok = UiBuilder::button(box, "BtnOkNotEnough", UiPlace::corner({0.5f, 1.0f}, 200, 64, 0, -24), "OK", [self] {
        SoundManager::play("Back");
        self->setActive(false);
    });
    // Over the screen, it takes the keys while it is shown.
    MenuKeys::forPopup(dim.gameObject(), {ok.ref<Button>()}, {ok.ref<Button>()}, false);
    dim.gameObject().setActive(false);
    return dim.gameObject();
}

// Adds the red counter to a menu entry. The counter text is a child of the red dot, so hiding the
// dot hides both, while the component that holds the references sits on the entry itself and is
// not switched off with them.
void skillBadge(GameObject& entry) {
    auto& note = UiBuilder::image(entry, "RedNote", UiPlace::corner({1, 0}, 34, 34, 8, -8), "ui/dot", kRed);
    auto& count = UiBuilder::text(note, "Counter", UiPlace::fill(), "0", 20);
    auto& badge = entry.addComponent<SkillNotifer>();
    badge.redNote = note.gameObject().ref();
    badge.counterTxt = count.ref<Text>();
    note.gameObject().setActive(false);
}

}  // namespace

// Builds the tree screen, and the library with it, so the library needs no separate call. The
// manager component is added first because the trees, the detail panel and the shortage messages
// all store their references in it.
void buildSkillTreeScreen(Canvas& canvas, RectTransform& menuBar) {
    MenuPanel panel = makeMenuPanel(canvas, "SkillTree", "SKILL TREE");
    auto& manager = panel.root.addComponent<SkillTreeManager>();

    auto& view = UiBuilder::panel(panel.body, "TreeView", UiPlace::at(0, 0, 820, 560), Color::clear());
    view.gameObject().addComponent<RectMask>();
    // The strip is 1180 wide in a view of 820, so centred it would overhang by 180 on each side.
    // Six columns fit, the sixth centred at x 1090. In height, two groups with four rows between
    // them end at y 548 of 560; a fifth row would fall outside the masked view.
    auto& content = UiBuilder::node(view, "Content", UiPlace::centered(1180, 560));
    auto& clamp = view.gameObject().addComponent<LimitScrollSkill>();
    clamp.content = content.ref<RectTransform>();
    // Opens on the roots of the trees, at the left end of the strip.
    content.transform().localPosition.x = clamp.maxX;

    DataHolder* hub = DataHolder::Instance();
    // Without the definitions no tree is built, and a hero without skill data is left out alone;
    // the rest of the screen is still made.
    if (hub && hub->skillDefine) {
        if (hub->brakkon_skillData) {
            auto& tree = heroTree(content, "BrakkonTree", *hub->brakkon_skillData, *hub->skillDefine, manager);
            // The whole tree is registered under its hero as a single object, so a hero's slots,
            // lines and titles can be switched together.
            manager.brakkonSlotSet.push_back(tree.gameObject().ref());
        }
        if (hub->princessDark_skillData) {
            auto& tree =
                heroTree(content, "PrincessDarkTree", *hub->princessDark_skillData, *hub->skillDefine, manager);
            manager.princessDarkSlotSet.push_back(tree.gameObject().ref());
        }
    }
    detailPanel(panel.body, manager);

    GameObject& library = buildSkillLibraryScreen(canvas);
    GameObject* libraryPtr = &library;
    UiBuilder::button(panel.body, "BtnLibrary", UiPlace::at(16, 566, 220, 48), "SKILL LIBRARY", [libraryPtr] {
        click();
        libraryPtr->setActive(true);
    });

    // Parented to the panel's root instead of its body, and created after the tree and the detail
    // panel, so the dimmed layer lies over both.
    manager.notEnoughGold =
        shortPanel(panel.root, "NotEnoughGold", "Not Enough Gold!!!", "ui/gold", SceneStyle::kGold).ref();
    manager.notEnoughRuby =
        shortPanel(panel.root, "NotEnoughRuby", "Not Enough Ruby!!!", "ui/ruby", SceneStyle::kRuby).ref();

    GameObject& entry = addMenuEntry(menuBar, "BtnSkills", "SKILLS", panel.root);
    skillBadge(entry);
}

// Builds the library panel and returns its root. The wheel and the skill list are two ways to the
// same call: a press on either passes the skill's code to select. Both are filled for the hero
// whose data is current during the build.
GameObject& buildSkillLibraryScreen(Canvas& canvas) {
    MenuPanel panel = makeMenuPanel(canvas, "SkillLibrary", "SKILL LIBRARY");
    auto& library = panel.root.addComponent<CharacterLibary>();
    CharacterLibary* lib = &library;

    // The wheel of the hero's attacks, the chosen one turned to the top under the pointer.
    auto& area = UiBuilder::node(panel.body, "WheelArea", UiPlace::at(40, 20, 560, 580));
    auto& disc = UiBuilder::image(area, "Wheel", UiPlace::centered(440, 440, 0, 20), "ui/wheel",
                                  SceneStyle::kPanelLight);
    disc.gameObject().addComponent<SkillWheel>().library = library.ref<CharacterLibary>();
    library.wheel = disc.rectTransform()->ref<RectTransform>();
    DataHolder* hub = DataHolder::Instance();
    // Used only while building; the callbacks keep copies of the codes, not pointers into the
    // definitions.
    const SkillDefine* define = hub ? hub->skillDefine.get() : nullptr;
    // The ring has the same size and place as the disc but is its sibling, not its child, so
    // turning the disc does not turn the icons with it.
    auto& ring = UiBuilder::node(area, "Ring", UiPlace::centered(440, 440, 0, 20));
    for (const auto& stop : CharacterLibary::wheelStops(GameSave::numHero)) {
        const Skill* skill = define ? define->getSkill(stop.code) : nullptr;
        const std::string code = stop.code;
        // A stop without a definition still gets its button, with an empty icon, so no stop of the
        // wheel is lost.
        auto& b = UiBuilder::button(ring, std::string("WheelIcon_") + stop.code, UiPlace::centered(90, 90), "",
                                    [lib, code] {
                                        click();
                                        lib->select(code);
                                    },
                                    skill ? skill->icon : "");
        // Every icon is created at the ring's centre. Its rect is stored with its stop's angle,
        // from which the library can work out where it belongs.
        library.ringIcons.push_back({b.getComponent<RectTransform>()->ref<RectTransform>(), stop.angle});
    }
    UiBuilder::image(area, "Pointer", UiPlace::centered(40, 30, 0, -232), "ui/arrowDown", SceneStyle::kGold);
    UiBuilder::button(area, "BtnPrev", UiPlace::at(0, 265, 60, 80), "<", [lib] {
        click();
        lib->prev();
    });
    UiBuilder::button(area, "BtnNext", UiPlace::at(500, 265, 60, 80), ">", [lib] {
        click();
        lib->next();
    });

    library.icon = UiBuilder::image(panel.body, "Icon", UiPlace::at(640, 30, 120, 120), "").ref<Image>();
    library.nameTxt = UiBuilder::text(panel.body, "Name", UiPlace::at(780, 40, 460, 50), "", 34, SceneStyle::kGold,
                                      TextAlign::MiddleLeft)
                          .ref<Text>();
    library.desTxt = UiBuilder::text(panel.body, "Description", UiPlace::at(640, 170, 600, 200), "", 24,
                                     Color::white(), TextAlign::UpperLeft)
                         .ref<Text>();

    // Every skill of the current hero, attacks and passives.
    auto& list = UiBuilder::node(panel.body, "SkillList", UiPlace::at(640, 390, 600, 220));
    // Eight cells of 68 with seven gaps of 8 make exactly the 600 of the list's width, and three
    // rows fill its 220 height, so 24 skills fit.
    auto& grid = UiBuilder::layout(list, LayoutGroup::Kind::Grid, 8.0f);
    grid.cellSize = {68.0f, 68.0f};
    grid.columns = 8;
    if (hub && hub->skillData && define) {
        for (const auto& s : hub->skillData->skillSaves) {
            const Skill* skill = define->getSkill(s.code);
            // Unlike on the wheel, a skill without a definition is left out, and the next one
            // takes its cell.
            if (!skill) continue;
            const std::string code = s.code;
            UiBuilder::button(list, "Skill_" + code, UiPlace::sized(68, 68), "",
                              [lib, code] {
                                  click();
                                  lib->select(code);
                              },
                              skill->icon);
        }
    }
    return panel.root;
}
