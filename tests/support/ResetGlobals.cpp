#include "data/DataHolder.h"
#include "data/DatePassHelper.h"
#include "data/FirebaseDB.h"
#include "data/GameConfig.h"
#include "data/GameSave.h"
#include "items/ItemFactory.h"
#include "services/YFB.h"
#include "services/YFireBaseAnalytic.h"
#include "services/YFirebaseCM.h"
#include "support/TestEngine.h"

namespace zbtest {

void resetGlobals() {
    GameConfig::restoreInitialValues();
    GameSave::restoreInitialValues();
    DatePassHelper::ins.reset();
    DataHolder::restoreInitialValues();
    FirebaseDB::restoreInitialValues();
    YFireBaseAnalytic::THIS.reset();
    YFB::restoreInitialValues();
    YFirebaseCM::ins.reset();
    ItemFactory::restoreInitialValues();
}

}  // namespace zbtest
