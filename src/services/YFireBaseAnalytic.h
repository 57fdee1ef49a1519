#pragma once
#include <string>

#include "platform/core/Component.h"

// Analytics facade. Events are only written to the log here; a real service plugs in behind these
// calls without touching the callers. Callers that may run before it exists check THIS first.
class YFireBaseAnalytic : public zb::Component {
public:
    static inline zb::Ref<YFireBaseAnalytic> THIS;

    std::string deviceID;

    void awake() override;
    void start() override;

    void InitializeFirebase();
    void AnalyticLogin();
    void AnalyticLevelup(int level);
    void AnalyticLevelPassed(int level);
    void AnalyticLevelPassed(const std::string& /*levelCode*/) {}
    void AnalyticLevelFailed(const std::string& /*levelCode*/) {}
    void AnalyticWatchVidContinueGame(const std::string& /*levelName*/) {}
    void AnalyticBuyContinueGame(const std::string& /*levelName*/) {}
    void AnalyticClickBuyIAP(const std::string& /*productCode*/) {}
    void AnalyticCancelBuyIAP(const std::string& /*productCode*/) {}
    void AnalyticBuyItem(const std::string& /*itemCode*/, int /*price*/) {}
    void AnalyticWatchVidReward(const std::string& /*giftId*/) {}
    void AnalyticCompletedMission(const std::string& /*missionId*/) {}
    void AnalyticCompletedAchie(const std::string& /*achievementId*/) {}
    void AnalyticRewardDaily(const std::string& /*giftId*/) {}
    void AnalyticOpenTreasure(const std::string& /*chestId*/) {}
    void AnalyticCompletedTutorial() {}
    void AnalyticRateUsFromGameLose() {}
    void AnalyticSkillTree() {}
    void AnalyticItemUpgrade() {}
};
