#include "data/CounterFather.h"
#include "data/DataHolder.h"
#include "data/DatePassHelper.h"
#include "data/FirebaseDB.h"
#include "data/GameConfig.h"
#include "data/GameSave.h"
#include "economy/AchievementData.h"
#include "economy/MissionData.h"
#include "economy/SkillData.h"
#include "economy/VideoGiftData.h"
#include "items/ItemFactory.h"
#include "platform/audio/AudioBackend.h"
#include "services/YFB.h"
#include "services/YFireBaseAnalytic.h"
#include "services/YFirebaseCM.h"
#include "support/TestEngine.h"
#include "ui/Setting.h"
#include "ui/SoundManager.h"
#include "ui/SpecialSoundManager.h"

namespace zbtest {

void resetGlobals() {
    GameConfig::restoreInitialValues();
    GameSave::restoreInitialValues();
    DatePassHelper::ins.reset();
    DataHolder::restoreInitialValues();
    CounterFather::restoreInitialValues();
    FirebaseDB::restoreInitialValues();
    YFireBaseAnalytic::THIS.reset();
    YFB::restoreInitialValues();
    YFirebaseCM::ins.reset();
    MissionData::onChanged.clear();
    AchievementData::onChanged.clear();
    VideoGiftData::onChanged.clear();
    ItemFactory::restoreInitialValues();
    SkillData::onUpgraded.clear();
    Setting::onChangeVolume.clear();
    SoundManager::Instance.reset();
    SpecialSoundManager::restoreInitialValues();
    zb::AudioBackend::installSilent();
}

}  // namespace zbtest
