#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "level/HighScore.h"
#include "level/HighScoreBoss.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Color.h"

namespace zb {
class Button;
class Image;
class Text;
}  // namespace zb

// The message panel of the story map: one text, shown over the map.
class NotifierSelecmap : public zb::Component {
public:
    zb::Ref<zb::Text> content;
    void init(const std::string& text);
};

// One page of level buttons: a story chapter, or the boss battles.
class Chapter {
public:
    // One level button with its stars, the path line from the level before and its marks.
    class Level {
    public:
        std::string name;
        std::array<zb::Ref<zb::GameObject>, 3> stars;
        zb::Ref<zb::Image> prevLine;
        // Marks the open level that has not been played yet.
        zb::Ref<zb::GameObject> selected;
        zb::Ref<zb::GameObject> locked;
        zb::Ref<zb::GameObject> textLevel;
        zb::Ref<zb::Button> btn;

        // Story form: `level` counts from 1; `data` is the level's own record at the current difficulty.
        void setUI(const std::optional<HighScoreLevel>& data, const std::string& darkSprite,
                   const std::string& lightSprite, int level, const std::string& chapterCode);
        // Boss-battle form, with the boss record of "b1-" + level.
        void setUI(const std::optional<HighScoreLevelBoss>& data, const std::string& darkSprite,
                   const std::string& lightSprite, int level);

    private:
        void showLocked();
        void open(bool lightLine, const std::string& lightSprite);
        void showPlayed(int numStar);
    };

    std::vector<Level> levels;
    // The map number as text: "1" or "2".
    std::string chapterName;
    std::string lightLineSprite;
    std::string darkLineSprite;

    // Redraws every button from the records of the current game mode and difficulty.
    void setUI();
};

// The story map: two chapter pages of 15 levels, the difficulty switch and the way into the
// pre-play panel. The page and difficulty shown last come back through the preference store.
class SelectLevel : public zb::Component {
public:
    static constexpr const char* kStackKey = "LAST-STACK-LEVEL-ID";
    static constexpr const char* kDifficultKey = "LAST-DIFFICUL";
    static constexpr int kLevelsPerChapter = 15;
    static inline const std::array<std::string, 2> titles{"CHAPTER 1", "CHAPTER 2"};
    static inline const std::array<std::string, 2> refusals{R"(You must complete "Easy mode" !)",
                                                             R"(You must complete "Normal" mode !)"};

    zb::Ref<zb::GameObject> prePlay;
    zb::Ref<NotifierSelecmap> notiferPanel;
    int curLevelStack = 0;
    std::vector<zb::Ref<zb::GameObject>> levelsStack;
    zb::Ref<zb::GameObject> nextBtn;
    zb::Ref<zb::GameObject> backBtn;
    zb::Ref<zb::Text> titleTxt;
    std::vector<Chapter> chapters;
    std::vector<zb::Color> difficultColors;
    std::vector<std::string> chapterSprites;
    zb::Ref<zb::Image> bgChapterImg;
    // The picture of the chosen difficulty, then of the others.
    std::array<std::string, 2> difficultSprites;
    std::vector<zb::Ref<zb::Image>> difficultIcons;
    // The difficulty buttons' labels: the chosen one is on a bright face and takes `chosenLabelColor`,
    // the others keep their difficulty's colour on their dark faces.
    std::vector<zb::Ref<zb::Text>> difficultLabels;
    zb::Color chosenLabelColor = zb::Color::black();

    void onEnable() override;

    // `level` is the button's index, from 0.
    void selectLevel(int level);
    void nextMap();
    void prevMap();
    void setDifficul(int value);
    void setActiveMap();
    void setBtn();

    // Whether difficulty 1 or 2 may be chosen on the page: the chapter's last level won with at least
    // one star at the difficulty below.
    bool difficultyOpens(int value) const;

private:
    // `tell` false: a stored choice read back on the way in, refused without the sound and message the
    // player gets for a press.
    void setDifficul(int value, bool tell);
    void applyDifficulty(int d);
    void refreshChapters();
    int pageCount() const { return static_cast<int>(levelsStack.size()); }
};

// The boss-battle map: one page of levels, all of map 1.
class SelectLevelBoss : public zb::Component {
public:
    zb::Ref<zb::GameObject> prePlay;
    Chapter chapter;

    void onEnable() override;
    void selectLevel(int level);
};
