/*
 * Draws the level maps from the stored records and turns button presses into a selected map, level
 * and difficulty. Enabling a map sets the game mode first, because Chapter::setUI() reads it to
 * choose between story and boss records. On the story map, a change of page or difficulty redraws
 * the chapters, and the difficulty in force is shared through DataHolder. Page and difficulty are
 * also written to the preferences, from which onEnable() restores them. Selecting a level stores
 * the choice in DataHolder and then shows the pre-play panel.
 */
#include "level/SelectLevel.h"

#include <algorithm>

#include "data/DataHolder.h"
#include "data/GameConfig.h"
#include "data/GameSave.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/SoundManager.h"

namespace {

void setShown(const zb::Ref<zb::GameObject>& obj, bool shown) {
    if (auto* o = obj.get()) o->setActive(shown);
}

bool shownSelf(const zb::Ref<zb::GameObject>& obj) {
    const auto* o = obj.get();
    return o && o->activeSelf();
}

std::optional<HighScoreLevel> storyRecord(const std::string& levelName, int difficult) {
    return HighScore::getInstance().getRecord(levelName, difficult);
}

std::string storyName(int map, int level) { return std::to_string(map) + "-" + std::to_string(level); }

}  // namespace

// ---------------------------------------------------------------- message panel

void NotifierSelecmap::init(const std::string& text) {
    if (auto* t = content.get()) t->setText(text);
}

// ---------------------------------------------------------------- level buttons

void Chapter::Level::showLocked() {
    // Stars go dark here because showPlayed() only lights them; without this a redraw at another
    // difficulty would keep old stars.
    for (const auto& star : stars) setShown(star, false);
    setShown(textLevel, false);
    setShown(locked, true);
    setShown(selected, false);
}

// Makes the level playable and marks it as not yet played. The path line is lit only when a level
// before it was won, so the very first level passes false.
void Chapter::Level::open(bool lightLine, const std::string& lightSprite) {
    setShown(textLevel, true);
    setShown(locked, false);
    setShown(selected, true);
    if (lightLine) {
        if (auto* line = prevLine.get()) line->sprite = lightSprite;
    }
}

void Chapter::Level::showPlayed(int numStar) {
    setShown(locked, false);
    setShown(textLevel, true);
    setShown(selected, false);
    // The clamp keeps a record's star count inside the array, whatever number was stored.
    const int lit = std::clamp(numStar, 0, static_cast<int>(stars.size()));
    for (int k = 0; k < lit; ++k) setShown(stars[static_cast<std::size_t>(k)], true);
}

void Chapter::Level::setUI(const std::optional<HighScoreLevel>& data, const std::string& darkSprite,
                           const std::string& lightSprite, int level, const std::string& chapterCode) {
    // The button starts as locked and the steps below lift that: first the record of the level
    // before, then the level's own. Their order matters, since showPlayed() must clear the mark
    // that open() sets.
    showLocked();
    if (auto* line = prevLine.get()) line->sprite = darkSprite;
    // The first level of chapter 2 follows the last one of chapter 1.
    const std::string before =
        level == 1 && chapterCode == "2" ? storyName(1, SelectLevel::kLevelsPerChapter) : chapterCode + "-" + std::to_string(level - 1);
    const auto prev = storyRecord(before, DataHolder::difficult);
    if (!prev) {
        // Level 1 of chapter 1 looks for "1-0"; with no such record it is opened here, as nothing
        // comes before it.
        if (level == 1 && chapterCode == "1") open(false, lightSprite);
    } else if (prev->numStar >= 1) {
        open(true, lightSprite);
    }
    // An own record unlocks the level even when the one before has no record or no star.
    if (data) showPlayed(data->numStar);
    // The lock picture decides whether the button can be pressed, so this has to follow all the
    // drawing steps. Without a lock object the button counts as unlocked.
    if (auto* b = btn.get()) b->interactable = !shownSelf(locked);
}

void Chapter::Level::setUI(const std::optional<HighScoreLevelBoss>& data, const std::string& darkSprite,
                           const std::string& lightSprite, int level) {
    showLocked();
    if (auto* line = prevLine.get()) line->sprite = darkSprite;
    // Boss records are looked up by name alone, without a difficulty. Level 1 asks for "b1-0" and
    // is opened below when that is absent.
    const auto prev = HighScoreBoss::getInstance().getRecord("b1-" + std::to_string(level - 1));
    if (!prev) {
        if (level == 1) open(false, lightSprite);
    } else if (prev->numStar >= 1) {
        open(true, lightSprite);
    }
    if (data) showPlayed(data->numStar);
    if (auto* b = btn.get()) b->interactable = !shownSelf(locked);
}

void Chapter::setUI() {
    const int mode = GameConfig::numModeGame;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const int level = static_cast<int>(i) + 1;
        // The type of the record picks the setUI() overload. A mode other than 0 or 1 leaves the
        // buttons as they were.
        if (mode == 0) {
            const auto own = storyRecord(chapterName + "-" + std::to_string(level), DataHolder::difficult);
            levels[i].setUI(own, darkLineSprite, lightLineSprite, level, chapterName);
        } else if (mode == 1) {
            const auto own = HighScoreBoss::getInstance().getRecord("b1-" + std::to_string(level));
            levels[i].setUI(own, darkLineSprite, lightLineSprite, level);
        }
    }
}

// ---------------------------------------------------------------- story map

void SelectLevel::onEnable() {
    DataHolder::watchedVideoAddStat = false;
    GameConfig::numModeGame = 0;
    // Back from a level with "next": the menu picks the page, the level and the difficulty itself.
    if (GameSave::isNextGame) return;
    // The page must be read before the difficulty, because difficultyOpens() judges the gate by
    // the current page.
    curLevelStack = GameSave::getPrefsInt(kStackKey);
    // A page can keep a difficulty that its gate would refuse (the page's fall-back rule asks less),
    // so reading it back may be refused; a message nobody asked for would greet the player then.
    setDifficul(GameSave::getPrefsInt(kDifficultKey), false);
    setActiveMap();
}

bool SelectLevel::difficultyOpens(int value) const {
    // On the first page, difficulty 1 needs "1-15" won at difficulty 0, and difficulty 2 needs it
    // won at difficulty 1. Callers pass 1 or 2 only.
    const auto gate = storyRecord(storyName(curLevelStack + 1, kLevelsPerChapter), value - 1);
    return gate && gate->numStar >= 1;
}

void SelectLevel::setDifficul(int value) { setDifficul(value, true); }

void SelectLevel::setDifficul(int value, bool tell) {
    if (value == 0) {
        applyDifficulty(0);
    } else if (value == 1 || value == 2) {
        if (difficultyOpens(value)) {
            applyDifficulty(value);
        } else if (tell) {
            SoundManager::play("ButtonClick");
            if (auto* panel = notiferPanel.get()) {
                // Refusals start at index 0 for difficulty 1, hence the minus one.
                panel->init(refusals[static_cast<std::size_t>(value - 1)]);
                panel->gameObject().setActive(true);
            }
        }
    }
    // This stores the difficulty in force, not the requested value, so a refused request leaves
    // the earlier choice saved.
    GameSave::setPrefsInt(kDifficultKey, DataHolder::difficult);
}

void SelectLevel::applyDifficulty(int d) {
    // Set before the redraw, since the chapters look up their records with this value.
    DataHolder::difficult = d;
    refreshChapters();
    for (std::size_t i = 0; i < difficultIcons.size(); ++i) {
        if (auto* icon = difficultIcons[i].get()) {
            icon->sprite = static_cast<int>(i) == d ? difficultSprites[0] : difficultSprites[1];
        }
    }
    for (std::size_t i = 0; i < difficultLabels.size(); ++i) {
        auto* label = difficultLabels[i].get();
        if (!label) continue;
        if (static_cast<int>(i) == d) {
            label->color = chosenLabelColor;
        } else if (i < difficultColors.size()) {
            // A label without a colour of its own keeps its present one.
            label->color = difficultColors[i];
        }
    }
    if (auto* t = titleTxt.get(); t && static_cast<std::size_t>(d) < difficultColors.size()) {
        t->color = difficultColors[static_cast<std::size_t>(d)];
    }
}

void SelectLevel::refreshChapters() {
    for (auto& chapter : chapters) chapter.setUI();
}

void SelectLevel::setActiveMap() {
    // A stored page this map does not have (an older or edited save) shows the first one.
    if (curLevelStack < 0 || curLevelStack >= pageCount()) curLevelStack = 0;
    for (const auto& page : levelsStack) setShown(page, false);
    GameSave::setPrefsInt(kStackKey, curLevelStack);
    const auto page = static_cast<std::size_t>(curLevelStack);
    if (page < levelsStack.size()) setShown(levelsStack[page], true);
    if (auto* t = titleTxt.get(); t && page < titles.size()) t->setText(titles[page]);
    if (auto* bg = bgChapterImg.get(); bg && page < chapterSprites.size()) bg->sprite = chapterSprites[page];
    setBtn();
    // A page is drawn from the records as it is shown: a refused difficulty on the way in, or a level
    // completed from the menu, would otherwise leave it as it was drawn before.
    refreshChapters();
    // Staying above difficulty 0 asks only for some record of the page's first level one
    // difficulty lower: on the second page at difficulty 2, "2-1" at difficulty 1. Otherwise the
    // page falls back to 0, which is never refused.
    if (DataHolder::difficult > 0 && !storyRecord(storyName(curLevelStack + 1, 1), DataHolder::difficult - 1)) {
        setDifficul(0);
    }
}

void SelectLevel::nextMap() {
    // At least 1, so that a map without pages does not divide by zero below.
    const int pages = std::max(pageCount(), 1);
    curLevelStack = (curLevelStack + 1) % pages;
    setActiveMap();
}

void SelectLevel::prevMap() {
    const int pages = std::max(pageCount(), 1);
    // Adding the page count keeps the left side from going negative: from page 0 of 2, (0 - 1 + 2)
    // % 2 gives page 1.
    curLevelStack = (curLevelStack - 1 + pages) % pages;
    setActiveMap();
}

void SelectLevel::setBtn() {
    // The buttons stop at the ends, although nextMap() and prevMap() themselves wrap around.
    setShown(nextBtn, curLevelStack < pageCount() - 1);
    setShown(backBtn, curLevelStack > 0);
}

void SelectLevel::selectLevel(int level) {
    // The choice is written before the panel is shown, so code run by its activation finds the new
    // level. Button 4 on page 1 means map 2, level 5.
    DataHolder::selectedMap = curLevelStack + 1;
    DataHolder::selectedlevel = level + 1;
    setShown(prePlay, true);
}

// ---------------------------------------------------------------- boss battles

void SelectLevelBoss::onEnable() {
    GameConfig::numModeGame = 1;
    chapter.setUI();
}

void SelectLevelBoss::selectLevel(int level) {
    // Boss levels all belong to map 1, matching the "b1-" record names.
    DataHolder::selectedMap = 1;
    DataHolder::selectedlevel = level + 1;
    setShown(prePlay, true);
}
