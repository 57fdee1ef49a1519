/*
 * Puts the process-wide state of the game back by hand, one statement per class or value, so that
 * cases sharing one test process do not meet each other's leftovers. Classes with static values of
 * their own are asked to restore them, single instances are reset, class-wide events lose their
 * subscribers and installed hooks go back to null. The engine fixture runs it before it makes an
 * engine and again after it has destroyed one, and the helpers that run the whole game or read a
 * save run it around their own work. A static that is not listed here carries its value from one
 * case into the next, so a new one needs its line.
 */
#include "data/CounterFather.h"
#include "data/DataHolder.h"
#include "data/DatePassHelper.h"
#include "data/FirebaseDB.h"
#include "data/GameConfig.h"
#include "data/GameSave.h"
#include "data/PlayerData.h"
#include "economy/AchievementData.h"
#include "economy/ChestManager.h"
#include "economy/EconomyLinks.h"
#include "economy/GiftClaims.h"
#include "enemies/BossInfo.h"
#include "enemies/EnemiesPooling.h"
#include "hero/BonusIconControl.h"
#include "hero/Hero.h"
#include "enemies/CameraShake.h"
#include "level/CameraFollow.h"
#include "level/GameManager.h"
#include "level/GameResult.h"
#include "level/HighScore.h"
#include "level/HighScoreBoss.h"
#include "level/LevelUpPopup.h"
#include "level/MoveController.h"
#include "level/PlayerCommands.h"
#include "level/Timer.h"
#include "ui/TutorialGamePlay.h"
#include "ui/TutorialManager.h"
#include "enemies/ListCoins.h"
#include "hero/UIHeroInfo.h"
#include "economy/MissionData.h"
#include "economy/SkillData.h"
#include "economy/MissionNotifer.h"
#include "economy/SkillNotifer.h"
#include "economy/SkillTreeManager.h"
#include "economy/VideoGiftData.h"
#include "economy/VidGiftNotifier.h"
#include "items/CrafItem.h"
#include "items/InventoryManager.h"
#include "items/ItemFactory.h"
#include "items/MainItemInven.h"
#include "items/UpgradeNotifier.h"
#include "platform/audio/AudioBackend.h"
#include "platform/core/AppExit.h"
#include "platform/core/Camera.h"
#include "platform/core/InputBindings.h"
#include "platform/core/Random.h"
#include "platform/render/CanvasRenderer.h"
#include "platform/render/SpriteCache.h"
#include "platform/device/Device.h"
#include "platform/services/AdService.h"
#include "platform/services/PurchaseService.h"
#include "economy/IAPBuy.h"
#include "economy/KeyNews.h"
#include "platform/ui/Sprites.h"
#include "services/AdsController.h"
#include "services/FANController.h"
#include "services/YFB.h"
#include "services/YFireBaseAnalytic.h"
#include "services/YFirebaseCM.h"
#include "support/TestEngine.h"
#include "ui/GiftPopup.h"
#include "ui/MenuKeys.h"
#include "ui/NotificationPopup.h"
#include "ui/UIController.h"
#include "ui/RateUs.h"
#include "ui/Setting.h"
#include "ui/SoundManager.h"
#include "ui/SpecialSoundManager.h"

namespace zbtest {

// Works on statics alone and touches no engine. EngineTest destroys its engine before calling
// this, in restart() as in TearDown(), so the scenes' objects are gone by the time the globals
// they used are reset; a new caller should keep that order.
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
    // These events belong to classes, not to objects, so they outlive the engine. A handler left
    // subscribed by an earlier case would still be called in a later one, with whatever it
    // captured from objects that are gone.
    MissionData::onChanged.clear();
    AchievementData::onChanged.clear();
    VideoGiftData::onChanged.clear();
    PlayerData::onGiftChanged.clear();
    PlayerData::onChanged.clear();
    MainItemInven::onUpgraded.clear();
    // Hooks are plain pointers or functions that some other code installs. Null means nothing is
    // installed, so a case that depends on one has to get it installed again after the reset.
    DataModel::onRemoteLoaded = nullptr;
    ProfileLinks::installed = nullptr;
    ItemLinks::installed = nullptr;
    EconomyLinks::installed = nullptr;
    VidGiftNotifier::Instance.reset();
    GiftClaims::restoreInitialValues();
    ItemFactory::restoreInitialValues();
    InventoryManager::restoreInitialValues();
    SkillData::onUpgraded.clear();
    SkillNotifer::Instance.reset();
    SkillTreeManager::restoreInitialValues();
    Setting::onChangeVolume.clear();
    SoundManager::Instance.reset();
    CrafItem::restoreInitialValues();
    ChestManager::restoreInitialValues();
    UpgradeNotifier::Instance.reset();
    MissionNotifer::Instance.reset();
    UIController::restoreInitialValues();
    SpecialSoundManager::restoreInitialValues();
    NotificationPopup::instance.reset();
    GiftPopup::ins.reset();
    RateUs::ins.reset();
    UIHeroInfo::restoreInitialValues();
    BonusIconControl::restoreInitialValues();
    BossInfo::restoreInitialValues();
    EnemiesPooling::restoreInitialValues();
    Hero::restoreInitialValues();
    CameraFollow::restoreInitialValues();
    CameraShake::restoreInitialValues();
    ListCoins::restoreInitialValues();
    // A bare static number without a restore method, hence the direct assignment. Without it the
    // count would go on from the games of earlier cases.
    GameManager::numGame = 0;
    GameResult::restoreInitialValues();
    HighScore::restoreInitialValues();
    HighScoreBoss::restoreInitialValues();
    LevelUpPopup::instance.reset();
    MenuKeys::restoreInitialValues();
    zb::AppExit::restoreInitialValues();
    Timer::restoreInitialValues();
    TutorialGamePlay::restoreInitialValues();
    TutorialManager::restoreInitialValues();
    MoveController::restoreInitialValues();
    PlayerCommands::restoreInitialValues();
    // The seed of a case is not set here: restart() hands it to the new engine in its options.
    zb::Random::restorePresentation();
    zb::Device::restoreInitialValues();
    zb::Sprites::restoreInitialValues();
    zb::CanvasRenderer::clearWidgetAnimations();
    // A case may have switched the cache off or given it a game state of its own. The cache goes
    // back on and lets go of that state, which may not outlive the case.
    zb::SpriteCache::setEnabled(true);
    zb::SpriteCache::setGameState(nullptr);
    // The audio backend, like the ad and purchase services below, is not emptied but replaced: a
    // silent, a local and a sandbox one are installed. This drops whatever a case had put there
    // and leaves the next one with something to call.
    zb::AudioBackend::installSilent();
    zb::Camera::restoreInitialValues();
    zb::InputBindings::restoreInitialValues();
    AdsController::Instance.reset();
    FANController::Settings::restoreInitialValues();
    zb::AdService::installLocal();
    zb::PurchaseService::installSandbox();
    IAPBuy::restoreInitialValues();
    KeyNews::restoreInitialValues();
}

}  // namespace zbtest
